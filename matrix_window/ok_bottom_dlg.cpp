// SPDX-License-Identifier: GPL-2.0-or-later
// TOKBottomDlg: the error dialog of the solve commands.
#include "matrix_window/ok_bottom_dlg.h"

#include "platform/widgets/window_kit.h"
#include "resources/resources.h"
#include "solvers/error_text.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Lays out a small error dialog at fixed pixel positions, with its texts taken from two solver
// constants, and decides where it appears and which keys close it. The constructor builds
// everything once, while each showing centres the frame again and puts the focus back on OK, so
// one instance can be run repeatedly.
kova::platform::WindowInstance<TOKBottomDlg> OKBottomDlg;

// CustomizeWindowHint drops the default title-bar hints, so just the title, system menu and close
// box listed here are requested.
TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    kova::ui::initResources();
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Error"));
    setFont(kova::ui::sansSerifFont(11));
    // No layout manager is used, so the size must hold the coordinates below: the bevel ends at y
    // = 169 and OK spans 180 to 205 of 207.
    setFixedSize(210, 207);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 196, 161);

    Error = new QLabel(kova::ui::multiLineText(kova::kErrorTitle), this);
    Error->setObjectName(QStringLiteral("Error"));
    Error->setFont(kova::ui::sansSerifFont(24));
    Error->setGeometry(17, 14, 173, 29);
    kova::ui::shrinkFontToFit(Error);

    Label1 = new QLabel(kova::ui::multiLineText(kova::kErrorMessage), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(19, 48, 173, 104);
    kova::ui::shrinkFontToFit(Label1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/matrix_window/error_picture.svg")));
    Image1->setScaledContents(true);
    Image1->setGeometry(96, 80, 97, 81);
    Image1->setAccessibleName(QStringLiteral("Imagen decorativa"));
    Image1->raise(); // drawn over the label's short lines

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(79, 180, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setAccessibleName(QStringLiteral("OK"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    setAccessibleName(QStringLiteral("Error"));
    // Read back from the labels, so it must follow their creation; assistive tools then get the
    // wording shown.
    setAccessibleDescription(Error->text() + QLatin1Char('\n') + Label1->text());
}

void TOKBottomDlg::showEvent(QShowEvent* event) {
    // Centred on the screen each time, wherever the window that failed stands.
    QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                   : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        // Uses the area free of taskbars: with 1920 x 1040 at the origin, a 210 x 207 frame lands
        // at (855, 416).
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    OKBtn->setFocus();
    QDialog::showEvent(event);
}

void TOKBottomDlg::keyPressEvent(QKeyEvent* event) {
    // No control of the dialog answers Escape: only OK, Enter and the close box close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning here skips QDialog's handler, which would reject the dialog on Escape.
        event->accept();
        return;
    }
    // Enter gets through to QDialog, which clicks the default button.
    QDialog::keyPressEvent(event);
}
