#include "info_windows/creditos.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

TCreditos* Creditos = nullptr;

TCreditos::TCreditos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Panel1(new QFrame(this)), SpeedButton1(new QToolButton(Panel1)) {
    setObjectName(QStringLiteral("Creditos"));
    setWindowTitle(QStringLiteral("Creditos"));
    setFixedSize(368, 399);
    move(194, 120);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Aceptar"));
    SpeedButton1->setAccessibleName(QStringLiteral("Aceptar"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(224, 358, 89, 29);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TCreditos::SpeedButton1Click(QObject*) {
    close();
}
