// TOBRIN: the institution window, shown modally from the credits window: a page with the
// institution's logo, its description and the education authority's logo that scrolls slowly
// by itself while "Movie" is ticked.
#pragma once

#include "info_windows/page_scroll.h"
#include "platform/widgets/window_instance.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;

namespace kova::platform {
class ShadowLabel;
class SvgPicture;
} // namespace kova::platform

class TOBRIN : public QDialog {
    Q_OBJECT
public:
    // The page turns upward once its position passes this, one short of its greatest position.
    static constexpr int TurnUpAbove = 458;

    explicit TOBRIN(QWidget* parent = nullptr);

    QFrame* Panel1; // lowered panel filling the window

    // ---- the page ----
    QScrollArea* ScrollBox1;               // the self-scrolling page
    kova::platform::SvgPicture* Image1;    // the institution's logo
    kova::platform::ShadowLabel* RxLabel1; // the institution's description
    kova::platform::SvgPicture* Image2;    // the education authority's logo
    QLabel* Label2;                        // a row of full stops closing the page

    // ---- bottom bar ----
    QFrame* Panel2;
    QCheckBox* CheckBox1;      // "Movie": the page scrolls by itself while ticked
    QToolButton* SpeedButton1; // "Aceptar": closes the window

    QTimer* Timer1; // the scrolling pace

    void FormCreate(QObject* sender);
    void FormActivate(QObject* sender);
    void Timer1Timer(QObject* sender);
    void SpeedButton1Click(QObject* sender);

protected:
    bool event(QEvent* event) override;

private:
    void buildPage();

    kova::info::ScrollDirection direction_ = kova::info::ScrollDirection::Down;
};

extern kova::platform::WindowInstance<TOBRIN> OBRIN;
