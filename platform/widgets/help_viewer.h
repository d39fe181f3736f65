// The program's help: a help file of numbered topics, a small window that shows one topic, and
// F1 context help that asks for the topic of the nearest control, window or menu entry that has
// a help context number (as the desktop's help call did).
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <map>

class QObject;
class QTextBrowser;

namespace kova::platform {

struct HelpTopic {
    QString title;
    QString markdown; // the body
};

// The help file format: lines before the first topic are comments; "@tema <n> <título>" starts
// topic n; the lines up to the next "@tema" are its body in Markdown.
std::map<int, HelpTopic> parseHelpFile(const QString& text);

// The help file name the application names at start ("KOVA.HLP"); a bare name is looked up
// beside the executable, in ../share/kovaline/ and then in the program's embedded resources.
void setHelpFileName(const QString& name);
QString helpFileName();
QString resolveHelpFile(const QString& name);

// Help context numbers, 0 (none) by default. Widgets and menu actions carry them.
void setHelpContext(QObject* object, int context);
int helpContext(const QObject* object);
// The topic that F1 asks for: the number of the widget or its nearest enclosing widget that
// has one; for a QMenu, that of its highlighted entry or of the nearest enclosing entry.
int contextHelpTopicFor(const QObject* target);

// Installs, once, the application-wide F1 handler.
void installContextHelp();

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
