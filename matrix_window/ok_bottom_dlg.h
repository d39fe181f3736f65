// SPDX-License-Identifier: GPL-2.0-or-later
// TOKBottomDlg: the error dialog shown when a solve command fails; fixed text, no logic.
#pragma once

#include "platform/widgets/window_instance.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    // Help topic asked for by F1 while the dialog is open.
    static constexpr int kHelpContext = 6;

    QFrame* Bevel1;     // lowered frame around the title, the text and the picture
    QLabel* Error;      // "Error de sintaxis"
    QLabel* Label1;     // what may have gone wrong
    QLabel* Image1;     // decorative picture, over the right part of Label1
    QPushButton* OKBtn; // default button, closes the dialog

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern kova::platform::WindowInstance<TOKBottomDlg> OKBottomDlg;
