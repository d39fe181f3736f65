// SPDX-License-Identifier: GPL-2.0-or-later
// The credits window: its page, its calendar, its bottom bar and its handlers.
#include "info_windows/creditos.h"

#include "info_windows/obrin.h"
#include "info_windows/page_texts.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/svg_picture.h"
#include "platform/widgets/window_kit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QScrollArea>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

using namespace kova::info;
using kova::platform::LinkLabel;
using kova::platform::ShadowLabel;
using kova::platform::SvgPicture;

kova::platform::WindowInstance<TCreditos> Creditos;

namespace {

constexpr int kPageHeight = 1081; // the bottom of the note without warranty
// One short of the page's greatest position (821), so the page turns as it reaches the bottom.
constexpr int kTurnUpAbove = 820;

} // namespace

TCreditos::TCreditos(QWidget* parent)
    : ScrollingPageWindow(
          {"Creditos", {368, 399}, {194, 120}, {1, 1, 366, 264}, kPageHeight, kTurnUpAbove},
          parent) {
    buildPage();
    buildCalendar();
    buildBottomBar();

    connect(Label4, &LinkLabel::clicked, this, [this] { Label4Click(Label4); });
    connect(Label5, &LinkLabel::clicked, this, [this] { Label5Click(Label5); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
}

void TCreditos::buildPage() {
    QWidget* page = ScrollBox1->widget();

    Image1 = place(new SvgPicture(QStringLiteral(":/info_windows/itsr_logo.svg"), page), "Image1",
                   {3, 37, 330, 225},
                   QStringLiteral("Logotipo del ITSR, Instituto Técnico Superior Regional"));
    Image2 = place(new SvgPicture(QStringLiteral(":/info_windows/autoridad_educativa.svg"), page),
                   "Image2", {233, 96, 98, 56},
                   QStringLiteral("Logotipo del Consejo Regional de Educación"));

    RxLabel1 = place(new ShadowLabel(authorityBanner(), page), "RxLabel1", {104, 270, 109, 55},
                     authorityBanner());
    QFont banner(QStringLiteral("Times New Roman"));
    banner.setStyleHint(QFont::Serif);
    banner.setPixelSize(48);
    RxLabel1->setFont(banner);

    RxLabel2 = place(new ShadowLabel(creditsText(), page), "RxLabel2", {29, 323, 283, 377},
                     QStringLiteral("Créditos"));
    RxLabel2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    RxLabel3 = place(new ShadowLabel(commentsCaption(), page), "RxLabel3", {29, 713, 162, 26},
                     QString(commentsCaption()).replace(QLatin1Char('\n'), QString()));
    Label4 = place(new LinkLabel(contactMail(), page), "Label4", {48, 750, 95, 13}, contactMail());
    RxLabel4 = place(new ShadowLabel(webSiteCaption(), page), "RxLabel4", {34, 778, 51, 13},
                     webSiteCaption());
    Label5 = place(new LinkLabel(webSite(), page), "Label5", {49, 805, 195, 13}, webSite());
    RxLabel5 = place(new ShadowLabel(noWarrantyText(), page), "RxLabel5", {35, 860, 246, 221},
                     QStringLiteral("Aviso sin garantía"));

    // The texts keep their places and heights but grow to their width, as self-sizing labels
    // do: the desktop's sans face is wider than the one these sizes were measured in.
    for (QWidget* text : std::initializer_list<QWidget*>{RxLabel1, RxLabel2, RxLabel3, Label4,
                                                         RxLabel4, Label5, RxLabel5})
        growToText(*text);
}

void TCreditos::buildCalendar() {
    Panel3 = addPanel("Panel3", {1, 265, 366, 92});
    Panel3->setFrameStyle(QFrame::NoFrame);
    Calendar1 = place(new QCalendarWidget(Panel3), "Calendar1", {2, 2, 361, 88},
                      QStringLiteral("Calendario"));
    Calendar1->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setGridVisible(true);
    // Seven rows in 88 pixels: the grid's rows may be lower than Qt's default for the font.
    Calendar1->setFont(kova::ui::sansSerifFont(10));
    if (auto* grid = Calendar1->findChild<QTableView*>()) {
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->horizontalHeader()->setMinimumSectionSize(1);
    }
    // One month, that of the day the program started: the grid shows no other.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    Calendar1->setDateRange(first, first.addMonths(1).addDays(-1));
    Calendar1->setSelectedDate(today);
    showCalendarInPaletteColours();
}

// The day names are drawn on the palette's alternate base, which a dark scheme may leave light
// under light text; they go on the base with the text colour instead, and the weekend's red is
// made readable on it.
void TCreditos::showCalendarInPaletteColours() {
    const QPalette colours = Calendar1->palette();
    const QColor base = colours.color(QPalette::Base);
    QTextCharFormat header;
    header.setBackground(base);
    header.setForeground(kova::ui::readableOn(colours.color(QPalette::Text), base, 4.5));
    Calendar1->setHeaderTextFormat(header);
    QTextCharFormat weekend;
    // Small day names are drawn partly covered: the red gets a margin over 4.5:1.
    weekend.setForeground(kova::ui::readableOn(QColor(Qt::red), base, 6));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        Calendar1->setWeekdayTextFormat(day, weekend);
}

void TCreditos::buildBottomBar() {
    addBottomBar({1, 357, 366, 41});
    SpeedButton2 = addBarButton("SpeedButton2", QStringLiteral("OBRIN"), {120, 7, 89, 29});
    SpeedButton2->setIcon(QIcon(QStringLiteral(":/info_windows/obrin.svg")));
    addAcceptButton({224, 7, 89, 29});
}

void TCreditos::Label4Click(QObject*) {
    shellOpen(QStringLiteral("MailTo:") + Label4->text());
}

void TCreditos::Label5Click(QObject*) {
    shellOpen(Label5->text());
}

void TCreditos::SpeedButton2Click(QObject*) {
    if (!OBRIN)
        return;
    OBRIN->exec();
    // Not every desktop hands activation back to the window below a closed dialog; asking
    // for it makes the page start again from the top on all of them.
    activateWindow();
}
