// SPDX-License-Identifier: GPL-2.0-or-later
// TCreditos: the credits window, shown modally from the main window: a page of pictures and
// texts that scrolls slowly by itself while "Movie" is ticked, the mail and web links, a month
// calendar, and the buttons that open the institution window and close this one.
#pragma once

#include "info_windows/desktop_link.h"
#include "info_windows/scrolling_page_window.h"
#include "platform/widgets/window_instance.h"

class QCalendarWidget;
class QFrame;
class QToolButton;

namespace kova::platform {
class LinkLabel;
class ShadowLabel;
class SvgPicture;
} // namespace kova::platform

// Panel1, ScrollBox1, Panel2, CheckBox1 ("Movie"), SpeedButton1 ("Aceptar"), Timer1 and the
// handlers FormCreate, FormActivate, Timer1Timer and SpeedButton1Click come with the page window.
class TCreditos : public kova::info::ScrollingPageWindow {
    Q_OBJECT
public:
    explicit TCreditos(QWidget* parent = nullptr);

    // ---- the page ----
    kova::platform::SvgPicture* Image1;    // the institution's logo
    kova::platform::SvgPicture* Image2;    // the education authority's logo
    kova::platform::ShadowLabel* RxLabel1; // the authority's acronym
    kova::platform::ShadowLabel* RxLabel2; // the credits
    kova::platform::ShadowLabel* RxLabel3; // "Comentarios, sugerencias o Bugs ..."
    kova::platform::LinkLabel* Label4;     // the contact mail address
    kova::platform::ShadowLabel* RxLabel4; // "Sitio Web:"
    kova::platform::LinkLabel* Label5;     // the web address
    kova::platform::ShadowLabel* RxLabel5; // the note without warranty

    QFrame* Panel3;
    QCalendarWidget* Calendar1; // the month of the day the program started, that day selected

    // ---- bottom bar, beside "Movie" and "Aceptar" ----
    QToolButton* SpeedButton2; // "OBRIN": opens the institution window

    // Hands the links to the desktop; tests put a recorder here.
    kova::info::DesktopOpener shellOpen = kova::info::openOnDesktop;

    void Label4Click(QObject* sender);
    void Label5Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);

private:
    void buildPage();
    void buildCalendar();
    void showCalendarInPaletteColours();
    void buildBottomBar();
};

extern kova::platform::WindowInstance<TCreditos> Creditos;
