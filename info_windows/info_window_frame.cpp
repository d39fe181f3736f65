// The frame the two information windows share.
#include "info_windows/info_window_frame.h"

#include "platform/widgets/readable_colours.h"
#include "platform/widgets/window_kit.h"
#include "resources/resources.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kova::info {

namespace {

// It comes off the visible height twice: a box 264 high shows 260 pixels, so a page of 1081
// scrolls to 1081 - 260 = 821 at most.
constexpr int kPageBorder = 2; // the sunken border of the scroll box, each side

QIcon picture(const char* name) {
    return QIcon(QStringLiteral(":/info_windows/%1.svg").arg(QLatin1String(name)));
}

} // namespace

// Resources are initialised before the window icon is looked up in them. The returned panel
// belongs to the window and fills it through the layout; it has no layout of its own here, so its
// children need explicit geometry.
QFrame* setUpInfoWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place) {
    kova::ui::initResources();
    window.setObjectName(name);
    window.setWindowTitle(name);
    window.setAccessibleName(name);
    window.setWindowIcon(picture("kovaline"));
    window.setFont(kova::ui::sansSerifFont(11));
    window.setFixedSize(clientSize);
    window.move(place);

    QFrame* panel = kova::ui::makePanel(&window, "Panel1", QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

QFrame* makePanel(QWidget& parent, const char* name, const QRect& geometry) {
    QFrame* panel = kova::ui::makePanel(&parent, name, QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

// The box belongs to parent, and setWidget hands the parentless page to the box. Callers reach the
// page through widget() to put their contents on it.
QScrollArea* makePageBox(QWidget& parent, const QRect& geometry, int pageHeight) {
    auto* box = new QScrollArea(&parent);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    box->setAccessibleName(QStringLiteral("Página"));
    // A plain panel frame is exactly two pixels on every style, so the page shows exactly
    // the height the greatest scroll position is counted from.
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(kPageBorder);
    box->setGeometry(geometry);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->verticalScrollBar()->setAccessibleName(QStringLiteral("Desplazamiento de la página"));

    // As wide as the box leaves beside the style's own scroll bar, as tall as the page.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page"));
    page->setFixedHeight(pageHeight);
    // The page shows the brand's navy links and black shadowed texts: light on every desktop.
    kova::ui::useBrandedPalette(page);
    // Resizing lets the page's width follow the viewport, while its fixed height still holds and
    // keeps the scroll range.
    box->setWidgetResizable(true);
    box->setWidget(page);
    return box;
}

// Call it once text and font are set, since the size hint depends on both. It only widens: a label
// 95 wide with a hint of 120 becomes 120, with a hint of 80 it stays 95.
void growToText(QWidget& text) {
    text.resize(std::max(text.width(), text.sizeHint().width()), text.height());
}

QCheckBox* makeMovieBox(QWidget& bar) {
    auto* box = new QCheckBox(QStringLiteral("Movie"), &bar);
    box->setObjectName(QStringLiteral("CheckBox1"));
    box->setAccessibleName(QStringLiteral("Movie"));
    box->setToolTip(QStringLiteral("de Pelicula...."));
    box->setGeometry(8, 8, 97, 17);
    box->setChecked(true);
    return box;
}

QToolButton* makeFlatButton(QWidget& parent, const char* name, const QString& caption,
                            const QRect& geometry) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A tool button takes focus by Tab alone by default; this adds focus by click.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(geometry);
    return button;
}

QToolButton* makeAcceptButton(QWidget& parent, const QRect& geometry) {
    QToolButton* button =
        makeFlatButton(parent, "SpeedButton1", QStringLiteral("Aceptar"), geometry);
    QIcon icon = picture("aceptar");
    // Without its own disabled picture, Qt would derive a greyed one from the normal icon.
    icon.addFile(QStringLiteral(":/info_windows/aceptar_disabled.svg"), {}, QIcon::Disabled);
    button->setIcon(icon);
    return button;
}

// The timer starts with the first interval and keeps it until restartPage sets the scrolling one.
// Connecting its timeout is left to the caller.
QTimer* makePageTimer(QDialog& window) {
    auto* timer = new QTimer(&window);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(kTimerFirstInterval);
    timer->start();
    return timer;
}

// Changing the interval of a running timer restarts its wait, so the first step from the top comes
// a full kScrollInterval later. The scroll direction is the caller's and stays as it was.
void restartPage(QTimer& timer, QScrollArea& box) {
    timer.setInterval(kScrollInterval);
    box.verticalScrollBar()->setValue(0);
}

// One timer tick. The position is read back from the bar, so scrolling by hand is carried on from,
// and the direction lives in the caller's variable between ticks. Unticking the box pauses the
// page with both kept.
void scrollPageStep(const QCheckBox& movie, QScrollArea& box, ScrollDirection& direction,
                    int turnUpAbove) {
    if (!movie.isChecked())
        return;
    QScrollBar& bar = *box.verticalScrollBar();
    const PageScroll next = scrollStep({bar.value(), direction}, bar.maximum(), turnUpAbove);
    bar.setValue(next.position);
    direction = next.direction;
}

} // namespace kova::info
