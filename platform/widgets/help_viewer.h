// The program's help: a help file of numbered topics, a small window that shows one topic, and
// F1 context help that asks for the topic of the nearest control, window or menu entry that has
// a help context number (as the desktop's help call did).
#pragma once

#include <QDialog>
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

// The help window: a title and a page; one instance, modeless, created on first use.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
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
