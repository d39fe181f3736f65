// TOKBottomDlg: the error dialog of the solve commands.
#include "matrix_window/ok_bottom_dlg.h"

#include "matrix_window/hint_text.h"
#include "matrix_window/window_fonts.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TOKBottomDlg* OKBottomDlg = nullptr;

static void initMatrixWindowResources() {
    Q_INIT_RESOURCE(matrix_window);
}

TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    initMatrixWindowResources();
    setObjectName("OKBottomDlg");
    setWindowTitle("Error");
    setFont(msSansSerif(11));
    setFixedSize(210, 207);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 196, 161);

    Error = new QLabel("Error de sintaxis", this);
    Error->setObjectName("Error");
    Error->setFont(msSansSerif(24));
    Error->setGeometry(17, 14, 173, 29);
    shrinkFontToFit(Error);

    Label1 = new QLabel(multiLineText("Unicamente se pueden usar valores \r\n"
                                      "numericos sin dejar ninguna casilla \r\n"
                                      "vacia.\r\n\r\nPosiblemente\r\ndiv/0\r\n\r\nR = t."),
                        this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(19, 48, 173, 104);
    shrinkFontToFit(Label1);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(QPixmap(":/matrix_window/error_picture.svg"));
    Image1->setScaledContents(true);
    Image1->setGeometry(96, 80, 97, 81);
    Image1->setAccessibleName("Imagen decorativa");
    Image1->raise(); // drawn over the label's short lines

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(79, 180, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setAccessibleName("OK");
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    setAccessibleName("Error");
    setAccessibleDescription(Error->text() + "\n" + Label1->text());
}

void TOKBottomDlg::showEvent(QShowEvent* event) {
    // Centred on the screen each time, wherever the window that failed stands.
    QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                   : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    OKBtn->setFocus();
    QDialog::showEvent(event);
}

void TOKBottomDlg::keyPressEvent(QKeyEvent* event) {
    // No control of the dialog answers Escape: only OK, Enter and the close box close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
