#include "info_windows/obrin.h"

#include "info_windows/info_window_frame.h"

#include <QFrame>
#include <QToolButton>

TOBRIN* OBRIN = nullptr;

TOBRIN::TOBRIN(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Panel1(kova::ui::setUpInfoWindow(*this, QStringLiteral("OBRIN"), {390, 340}, {258, 181})),
      SpeedButton1(kova::ui::makeAcceptButton(*Panel1, {151, 304, 89, 29})) {
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TOBRIN::SpeedButton1Click(QObject*) {
    close();
}
