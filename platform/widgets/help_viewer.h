// SPDX-License-Identifier: GPL-2.0-or-later
// The help window, which shows one topic of the help file, and where it stands beside a modal
// dialog. The windows include this header for all of the help: the file, F1 and the window.
#pragma once

#include "platform/widgets/help_context.h"
#include "platform/widgets/help_file.h"

#include <QDialog>
#include <QRect>
#include <QString>

#include <map>

class QTextBrowser;

namespace kova::platform {

// Shows topic `topic` of the help file in the help window; 0 or an unknown topic shows
// nothing and returns false.
bool showHelpTopic(int topic);

// Where the help window goes beside the window `anchor` (frame rectangles) within `area` (the
// screen's free area) so that it covers none of it: to the right, or to the left when only
// there is room, narrowed to the room on the roomier side, never below `minimumWidth`; the tops
// line up as far as the area allows.
QRect placeBeside(const QRect& anchor, const QSize& size, const QRect& area, int minimumWidth);

// The help window: a title and a page; one instance, modeless, created on first use. While a
// modal dialog is open the help shown belongs to that dialog and stands beside it.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 200;

    explicit HelpViewer(QWidget* parent = nullptr);
    static HelpViewer* instance(); // nullptr until help was first shown

    bool showTopic(int topic); // loads the help file on first use
    int topic() const { return topic_; }
    QString pageText() const; // the shown page as plain text

private:
    QTextBrowser* page_;
    std::map<int, HelpTopic> topics_;
    bool loaded_ = false;
    int topic_ = 0;
};

} // namespace kova::platform
