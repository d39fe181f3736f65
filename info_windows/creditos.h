// TCreditos: the credits window, shown modally from the main window: a page of pictures and
// texts that scrolls slowly by itself while "Movie" is ticked, the mail and web links, a month
// calendar, and the buttons that open the institution window and close this one.
#pragma once

#include "info_windows/desktop_link.h"
#include "info_windows/page_scroll.h"
#include "platform/widgets/window_instance.h"

#include <QDialog>

class QCalendarWidget;
class QCheckBox;
class QFrame;
class QScrollArea;
class QTimer;
class QToolButton;

namespace kova::platform {
class LinkLabel;
class ShadowLabel;
class SvgPicture;
} // namespace kova::platform

class TCreditos : public QDialog {
    Q_OBJECT
public:
    // The page turns upward once its position passes this, one short of its greatest position.
    static constexpr int TurnUpAbove = 820;

    explicit TCreditos(QWidget* parent = nullptr);

    QFrame* Panel1; // lowered panel filling the window

    // ---- the page ----
    QScrollArea* ScrollBox1;               // the self-scrolling page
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

    // ---- bottom bar ----
    QFrame* Panel2;
    QCheckBox* CheckBox1;      // "Movie": the page scrolls by itself while ticked
    QToolButton* SpeedButton2; // "OBRIN": opens the institution window
    QToolButton* SpeedButton1; // "Aceptar": closes the window

    QTimer* Timer1; // the scrolling pace

    // Hands the links to the desktop; tests put a recorder here.
    kova::info::DesktopOpener shellOpen = kova::info::openOnDesktop;

    void FormCreate(QObject* sender);
    void FormActivate(QObject* sender);
    void Timer1Timer(QObject* sender);
    void Label4Click(QObject* sender);
    void Label5Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);

protected:
    bool event(QEvent* event) override;

private:
    void buildPage();
    void buildCalendar();
    void showCalendarInPaletteColours();
    void buildBottomBar();

    kova::info::ScrollDirection direction_ = kova::info::ScrollDirection::Down;
};

extern kova::platform::WindowInstance<TCreditos> Creditos;
