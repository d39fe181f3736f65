// SPDX-License-Identifier: GPL-2.0-or-later
// The help window and where it stands.
#include "platform/widgets/help_viewer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace kova::platform {

namespace {

// Keeps one help window and shows a topic of the help file in it. showHelpTopic creates the window
// when there is none, gives it to the active modal dialog, lets showTopic fill the page and places
// it with placeBeside before showing it. The shared pointer turns null by itself when the window
// dies, for instance with a dialog that owns it, and the next call then builds a new one.
QPointer<HelpViewer>& viewerStore() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

void deleteViewer() {
    delete viewerStore().data();
}

} // namespace

bool showHelpTopic(int topic) {
    if (topic == 0)
        return false;
    if (!viewerStore()) {
        viewerStore() = new HelpViewer;
        // The routine runs as the application object is destroyed. It may be registered again for
        // a later window, which does no harm, as deleting a null pointer does nothing.
        qAddPostRoutine(deleteViewer);
    }
    HelpViewer* viewer = viewerStore();
    // A modal dialog blocks every window but its own, so the help about it belongs to it while
    // it is open (and to no window otherwise).
    QWidget* modal = QApplication::activeModalWidget();
    // Passing the present flags keeps the viewer a window; setParent with the parent alone would
    // make it a child drawn inside the dialog. setParent also hides it, so show() must come later.
    if (viewer->parentWidget() != modal)
        viewer->setParent(modal, viewer->windowFlags());
    if (!viewer->showTopic(topic))
        return false;
    if (modal) {
        const QScreen* screen = modal->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QRect place = placeBeside(modal->frameGeometry(), viewer->frameGeometry().size(),
                                        area, HelpViewer::kMinimumWidth);
        // placeBeside works with frames but resize() takes the size without one, so the difference
        // comes off: a frame of 470x450 around 460x420 gives 10x30.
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
    // With an area of 0 to 1919 and an anchor of 600 to 1399 there are 520 columns on the right
    // and 600 on the left: a width of 470 goes right, 560 goes left.
    const bool right = roomRight >= size.width() || roomRight >= roomLeft;
    const int width = std::max(std::min(size.width(), right ? roomRight : roomLeft), minimumWidth);
    const int height = std::min(size.height(), area.height());
    int left = right ? anchor.right() + 1 : anchor.left() - width;
    // The minimum width can exceed the room; the window is then pushed back into the area and
    // overlaps the anchor. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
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
    // An empty result counts as loaded too, so the file is read once in the life of a window.
    if (!loaded_) {
        topics_ = readHelpFile(helpFileName());
        loaded_ = true;
    }
    const auto found = topics_.find(topic);
    // An unknown topic leaves the previous page, title and topic_ as they were.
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
