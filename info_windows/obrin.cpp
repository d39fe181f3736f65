// SPDX-License-Identifier: GPL-2.0-or-later
// The institution window: its page and its bottom bar.
#include "info_windows/obrin.h"

#include "info_windows/page_texts.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/svg_picture.h"
#include "platform/widgets/window_kit.h"

#include <QLabel>
#include <QScrollArea>

using namespace kova::info;
using kova::platform::ShadowLabel;
using kova::platform::SvgPicture;

kova::platform::WindowInstance<TOBRIN> OBRIN;

namespace {

constexpr int kPageHeight = 752; // the bottom of the row of full stops
// One short of the page's greatest position (459), so the page turns as it reaches the bottom.
constexpr int kTurnUpAbove = 458;

} // namespace

TOBRIN::TOBRIN(QWidget* parent)
    : ScrollingPageWindow(
          {"OBRIN", {390, 340}, {258, 181}, {1, 1, 388, 297}, kPageHeight, kTurnUpAbove}, parent) {
    buildPage();
    addBottomBar({1, 298, 388, 41});
    addAcceptButton({151, 6, 89, 29});
}

void TOBRIN::buildPage() {
    QWidget* page = ScrollBox1->widget();
    Image1 = place(new SvgPicture(QStringLiteral(":/info_windows/itsr_logo.svg"), page), "Image1",
                   {1, 27, 351, 199},
                   QStringLiteral("Logotipo del ITSR, Instituto Técnico Superior Regional"));
    RxLabel1 = place(new ShadowLabel(institutionText(), page), "RxLabel1", {5, 236, 345, 240},
                     QStringLiteral("El ITSR"));
    RxLabel1->setFont(kova::ui::sansSerifFont(13));
    Image2 = place(new SvgPicture(QStringLiteral(":/info_windows/autoridad_educativa.svg"), page),
                   "Image2", {1, 494, 341, 181},
                   QStringLiteral("Logotipo del Consejo Regional de Educación"));
    Label2 = place(new QLabel(closingDots(), page), "Label2", {76, 739, 189, 13},
                   QStringLiteral("Fin de la página"));
    growToText(*RxLabel1);
    growToText(*Label2);
}
