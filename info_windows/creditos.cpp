#include "info_windows/creditos.h"

#include "info_windows/info_window_frame.h"

#include <QFrame>
#include <QToolButton>

TCreditos* Creditos = nullptr;

TCreditos::TCreditos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Panel1(kova::ui::setUpInfoWindow(*this, QStringLiteral("Creditos"), {368, 399}, {194, 120})),
      SpeedButton1(kova::ui::makeAcceptButton(*Panel1, {224, 358, 89, 29})) {
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TCreditos::SpeedButton1Click(QObject*) {
    close();
}
