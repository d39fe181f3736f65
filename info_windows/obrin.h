// TOBRIN: the institution window, shown modally from the credits window. For now the window
// itself (caption, size, place, "Aceptar"); its self-scrolling page comes later.
#pragma once

#include <QDialog>

class QFrame;
class QToolButton;

class TOBRIN : public QDialog {
    Q_OBJECT
public:
    explicit TOBRIN(QWidget* parent = nullptr);

    QFrame* Panel1;
    QToolButton* SpeedButton1; // "Aceptar": closes the window

    void SpeedButton1Click(QObject* sender);
};

extern TOBRIN* OBRIN;
