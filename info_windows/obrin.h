// SPDX-License-Identifier: GPL-2.0-or-later
// TOBRIN: the institution window, shown modally from the credits window: a page with the
// institution's logo, its description and the education authority's logo that scrolls slowly
// by itself while "Movie" is ticked.
#pragma once

#include "info_windows/scrolling_page_window.h"
#include "platform/widgets/window_instance.h"

class QLabel;

namespace kova::platform {
class ShadowLabel;
class SvgPicture;
} // namespace kova::platform

// Panel1, ScrollBox1, Panel2, CheckBox1 ("Movie"), SpeedButton1 ("Aceptar"), Timer1 and the
// handlers FormCreate, FormActivate, Timer1Timer and SpeedButton1Click come with the page window.
class TOBRIN : public kova::info::ScrollingPageWindow {
    Q_OBJECT
public:
    explicit TOBRIN(QWidget* parent = nullptr);

    // ---- the page ----
    kova::platform::SvgPicture* Image1;    // the institution's logo
    kova::platform::ShadowLabel* RxLabel1; // the institution's description
    kova::platform::SvgPicture* Image2;    // the education authority's logo
    QLabel* Label2;                        // a row of full stops closing the page

private:
    void buildPage();
};

extern kova::platform::WindowInstance<TOBRIN> OBRIN;
