// TCreditos: the credits window, shown modally from the main window. For now the window itself
// (caption, size, place, "Aceptar"); its self-scrolling page comes with the information windows.
#pragma once

#include <QDialog>

class QFrame;
class QToolButton;

class TCreditos : public QDialog {
    Q_OBJECT
public:
    explicit TCreditos(QWidget* parent = nullptr);

    QFrame* Panel1;
    QToolButton* SpeedButton1; // "Aceptar": closes the window

    void SpeedButton1Click(QObject* sender);
};

extern TCreditos* Creditos;
