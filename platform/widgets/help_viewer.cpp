// The help file reader, the help window and the application-wide F1 handler.
#include "platform/widgets/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace kova::platform {

namespace {

constexpr char kHelpContextProperty[] = "kovaHelpContext";

QString& helpFileNameStore() {
    static QString name;
    return name;
}

QPointer<HelpViewer>& viewerStore() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

void deleteViewer() {
    delete viewerStore().data();
}

int menuTopic(const QMenu* menu) {
    // The highlighted entry, then the entries that lead to it, outwards; never the window.
    const QAction* entry = menu->activeAction();
    while (entry) {
        if (int context = helpContext(entry))
            return context;
        if (!menu)
            break;
        entry = menu->menuAction();
        const QMenu* holder = nullptr;
        for (QObject* owner : entry->associatedObjects())
            if (auto* parentMenu = qobject_cast<const QMenu*>(owner))
                holder = parentMenu;
        menu = holder;
    }
    return 0;
}

// F1 anywhere in the program: the topic of what has the keyboard.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        const int topic = contextHelpTopicFor(watched);
        // An open menu, or the menu bar in its keyboard mode, hands a key it does not use on to
        // the window behind it. F1 there is about the highlighted entry alone: without a number
        // of its own or of an enclosing entry it shows nothing.
        const bool inMenu = qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched);
        if (topic == 0 && !inMenu)
            return false;
        showHelpTopic(topic);
        return true;
    }
};

} // namespace

std::map<int, HelpTopic> parseHelpFile(const QString& text) {
    static const QRegularExpression header(QStringLiteral("^@tema\\s+(\\d+)\\s*(.*)$"));
    std::map<int, HelpTopic> topics;
    HelpTopic* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto match = header.match(line);
        if (match.hasMatch()) {
            HelpTopic& topic = topics[match.captured(1).toInt()];
            topic = HelpTopic{match.captured(2).trimmed(), QString()};
            current = &topic;
            continue;
        }
        if (current)
            current->markdown += line + QLatin1Char('\n');
    }
    for (auto& [number, topic] : topics)
        topic.markdown = topic.markdown.trimmed();
    return topics;
}

void setHelpFileName(const QString& name) {
    helpFileNameStore() = name;
}

QString helpFileName() {
    return helpFileNameStore();
}

QString resolveHelpFile(const QString& name) {
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isAbsolute())
        return name;
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {appDir + QLatin1Char('/') + name, appDir + QStringLiteral("/../share/kovaline/") + name,
          QStringLiteral(":/help/") + name}) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

void setHelpContext(QObject* object, int context) {
    object->setProperty(kHelpContextProperty, context);
}

int helpContext(const QObject* object) {
    return object ? object->property(kHelpContextProperty).toInt() : 0;
}

int contextHelpTopicFor(const QObject* target) {
    if (auto* menu = qobject_cast<const QMenu*>(target))
        return menuTopic(menu);
    if (qobject_cast<const QMenuBar*>(target)) {
        const QAction* entry = static_cast<const QMenuBar*>(target)->activeAction();
        return helpContext(entry);
    }
    for (auto* widget = qobject_cast<const QWidget*>(target); widget;
         widget = widget->parentWidget()) {
        if (int context = helpContext(widget))
            return context;
        if (widget->isWindow())
            break;
    }
    return 0;
}

void installContextHelp() {
    static QPointer<ContextHelpFilter> filter;
    if (filter || !qApp)
        return;
    filter = new ContextHelpFilter(qApp);
    qApp->installEventFilter(filter);
}

bool showHelpTopic(int topic) {
    if (topic == 0)
        return false;
    if (!viewerStore()) {
        viewerStore() = new HelpViewer;
        qAddPostRoutine(deleteViewer);
    }
    HelpViewer* viewer = viewerStore();
    // A modal dialog blocks every window but its own, so the help about it belongs to it while
    // it is open (and to no window otherwise).
    QWidget* modal = QApplication::activeModalWidget();
    if (viewer->parentWidget() != modal)
        viewer->setParent(modal, viewer->windowFlags());
    if (!viewer->showTopic(topic))
        return false;
    if (modal) {
        const QScreen* screen = modal->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QRect place = placeBeside(modal->frameGeometry(), viewer->frameGeometry().size(),
                                        area, HelpViewer::kMinimumWidth);
        const QSize frame = viewer->frameGeometry().size() - viewer->size();
        viewer->resize(place.size() - frame);
        viewer->move(place.topLeft());
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

QRect placeBeside(const QRect& anchor, const QSize& size, const QRect& area, int minimumWidth) {
    if (area.isEmpty())
        return QRect(anchor.topRight() + QPoint(1, 0), size);
    const int roomRight = area.right() - anchor.right();
    const int roomLeft = anchor.left() - area.left();
    const bool right = roomRight >= size.width() || roomRight >= roomLeft;
    const int width = std::max(std::min(size.width(), right ? roomRight : roomLeft), minimumWidth);
    const int height = std::min(size.height(), area.height());
    int left = right ? anchor.right() + 1 : anchor.left() - width;
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - width));
    const int top =
        std::clamp(anchor.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
    return QRect(left, top, width, height);
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), page_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Ayuda de Kovaline"));
    resize(460, 420);
    page_->setObjectName(QStringLiteral("HelpPage"));
    page_->setAccessibleName(QStringLiteral("Texto de la ayuda"));
    page_->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Cerrar"));
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setAccessibleName(QStringLiteral("Cerrar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
}

HelpViewer* HelpViewer::instance() {
    return viewerStore();
}

bool HelpViewer::showTopic(int topic) {
    if (!loaded_) {
        QFile file(resolveHelpFile(helpFileName()));
        if (file.open(QIODevice::ReadOnly))
            topics_ = parseHelpFile(QString::fromUtf8(file.readAll()));
        loaded_ = true;
    }
    const auto found = topics_.find(topic);
    if (found == topics_.end())
        return false;
    topic_ = topic;
    setWindowTitle(QStringLiteral("Ayuda de Kovaline - ") + found->second.title);
    page_->setMarkdown(QStringLiteral("# ") + found->second.title + QStringLiteral("\n\n") +
                       found->second.markdown);
    return true;
}

QString HelpViewer::pageText() const {
    return page_->toPlainText();
}

} // namespace kova::platform
