// The frame the two information windows share.
#include "info_windows/info_window_frame.h"

#include "platform/widgets/window_kit.h"

#include <QDialog>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

namespace kova::ui {

QFrame* setUpInfoWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place) {
    window.setObjectName(name);
    window.setWindowTitle(name);
    window.setFixedSize(clientSize);
    window.move(place);

    QFrame* panel = makePanel(&window, "Panel1", QFrame::Panel | QFrame::Sunken);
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

} // namespace kova::ui
