// The frame the two information windows share.
#include "info_windows/info_window_frame.h"

#include <QDialog>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

QFrame* setUpInfoWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place) {
    window.setObjectName(name);
    window.setWindowTitle(name);
    window.setFixedSize(clientSize);
    window.move(place);

    auto* panel = new QFrame(&window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

QToolButton* makeAcceptButton(QFrame& panel, const QRect& geometry) {
    auto* button = new QToolButton(&panel);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setText(QStringLiteral("Aceptar"));
    button->setAccessibleName(QStringLiteral("Aceptar"));
    button->setAutoRaise(true);
    button->setGeometry(geometry);
    return button;
}
