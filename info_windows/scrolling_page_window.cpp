// SPDX-License-Identifier: GPL-2.0-or-later
// The window both information windows are built on: its frame, its self-scrolling page and the
// bottom bar they share.
#include "info_windows/scrolling_page_window.h"

#include "platform/widgets/readable_colours.h"
#include "platform/widgets/window_kit.h"
#include "resources/resources.h"

#include <QCheckBox>
#include <QEvent>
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

constexpr int kPageBorder = 2; // the sunken border of the scroll box, each side

QIcon picture(const char* name) {
    return QIcon(QStringLiteral(":/info_windows/%1.svg").arg(QLatin1String(name)));
}

// Names, sizes and places the window, gives it the program's icon; returns its lowered panel
// `Panel1`.
QFrame* setUpWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place) {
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

// `ScrollBox1` at geometry with a two-pixel sunken border, a vertical scroll bar only and a page
// `pageHeight` pixels tall (the scroll box's widget).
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
    box->setWidgetResizable(true);
    box->setWidget(page);
    return box;
}

} // namespace

ScrollingPageWindow::ScrollingPageWindow(const PageWindowLayout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Panel1(setUpWindow(*this, QLatin1String(layout.name), layout.clientSize, layout.place)),
      ScrollBox1(makePageBox(*Panel1, layout.pageBox, layout.pageHeight)), Timer1(new QTimer(this)),
      turnUpAbove_(layout.turnUpAbove) {
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Never stopped: see kTimerFirstInterval.
    Timer1->setInterval(kTimerFirstInterval);
    Timer1->start();
    FormCreate(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
}

QFrame* ScrollingPageWindow::addPanel(const char* name, const QRect& geometry) {
    QFrame* panel = kova::ui::makePanel(Panel1, name, QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

void ScrollingPageWindow::addBottomBar(const QRect& geometry) {
    Panel2 = addPanel("Panel2", geometry);
    CheckBox1 = place(new QCheckBox(QStringLiteral("Movie"), Panel2), "CheckBox1", {8, 8, 97, 17},
                      QStringLiteral("Movie"));
    CheckBox1->setToolTip(QStringLiteral("de Pelicula...."));
    CheckBox1->setChecked(true);
}

QToolButton* ScrollingPageWindow::addBarButton(const char* name, const QString& caption,
                                               const QRect& geometry) {
    auto* button = place(new QToolButton(Panel2), name, geometry, caption);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void ScrollingPageWindow::addAcceptButton(const QRect& geometry) {
    SpeedButton1 = addBarButton("SpeedButton1", QStringLiteral("Aceptar"), geometry);
    QIcon icon = picture("aceptar");
    icon.addFile(QStringLiteral(":/info_windows/aceptar_disabled.svg"), {}, QIcon::Disabled);
    SpeedButton1->setIcon(icon);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void ScrollingPageWindow::growToText(QWidget& text) {
    text.resize(std::max(text.width(), text.sizeHint().width()), text.height());
}

bool ScrollingPageWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QDialog::event(event);
}

void ScrollingPageWindow::FormCreate(QObject*) {
    direction_ = ScrollDirection::Down;
}

// The page starts again from the top and the timer takes the scrolling pace.
void ScrollingPageWindow::FormActivate(QObject*) {
    Timer1->setInterval(kScrollInterval);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// One step while the "Movie" box is ticked; the direction turns at the ends.
void ScrollingPageWindow::Timer1Timer(QObject*) {
    if (!CheckBox1->isChecked())
        return;
    QScrollBar& bar = *ScrollBox1->verticalScrollBar();
    const PageScroll next = scrollStep({bar.value(), direction_}, bar.maximum(), turnUpAbove_);
    bar.setValue(next.position);
    direction_ = next.direction;
}

void ScrollingPageWindow::SpeedButton1Click(QObject*) {
    close();
}

} // namespace kova::info
