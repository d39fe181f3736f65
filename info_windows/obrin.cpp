#include "platform/widgets/window_kit.h"
#include "info_windows/obrin.h"

#include "info_windows/info_window_frame.h"
#include "info_windows/page_texts.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/svg_picture.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

using namespace kova::info;
using kova::platform::ShadowLabel;
using kova::platform::SvgPicture;

kova::platform::WindowInstance<TOBRIN> OBRIN;

namespace {

constexpr int kPageHeight = 752; // the bottom of the row of full stops

} // namespace

TOBRIN::TOBRIN(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Panel1(setUpInfoWindow(*this, QStringLiteral("OBRIN"), {390, 340}, {258, 181})) {
    buildPage();
    Panel2 = makePanel(*Panel1, "Panel2", {1, 298, 388, 41});
    CheckBox1 = makeMovieBox(*Panel2);
    SpeedButton1 = makeAcceptButton(*Panel2, {151, 6, 89, 29});
    Timer1 = makePageTimer(*this);
    FormCreate(this);

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TOBRIN::buildPage() {
    ScrollBox1 = makePageBox(*Panel1, {1, 1, 388, 297}, kPageHeight);
    QWidget* page = ScrollBox1->widget();

    Image1 = new SvgPicture(QStringLiteral(":/info_windows/itsr_logo.svg"), page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 27, 351, 199);
    Image1->setAccessibleName(QStringLiteral("Logotipo del ITSR, Instituto Técnico Superior "
                                             "Regional"));

    RxLabel1 = new ShadowLabel(institutionText(), page);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setGeometry(5, 236, 345, 240);
    RxLabel1->setFont(kova::ui::sansSerifFont(13));
    RxLabel1->setAccessibleName(QStringLiteral("El ITSR"));

    Image2 = new SvgPicture(QStringLiteral(":/info_windows/autoridad_educativa.svg"), page);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, 494, 341, 181);
    Image2->setAccessibleName(QStringLiteral("Logotipo del Consejo Regional de Educación"));

    Label2 = new QLabel(closingDots(), page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(76, 739, 189, 13);
    Label2->setAccessibleName(QStringLiteral("Fin de la página"));
    growToText(*RxLabel1);
    growToText(*Label2);
}

bool TOBRIN::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QDialog::event(event);
}

void TOBRIN::FormCreate(QObject*) {
    direction_ = ScrollDirection::Down;
}

void TOBRIN::FormActivate(QObject*) {
    restartPage(*Timer1, *ScrollBox1);
}

void TOBRIN::Timer1Timer(QObject*) {
    scrollPageStep(*CheckBox1, *ScrollBox1, direction_, TurnUpAbove);
}

void TOBRIN::SpeedButton1Click(QObject*) {
    close();
}
