// TForm1: handlers of the formatting and of the editing, search and insertion commands. They
// are connected to their controls already and get their work when those commands are built.
#include "editor/form1.h"

// Character and paragraph formatting
void TForm1::Action5Execute(QObject*) {}
void TForm1::Fonts1Click(QObject*) {}
void TForm1::FontComboBox1Change(QObject*) {}
void TForm1::RxSpinEdit1Change(QObject*) {}
void TForm1::RxSpinEdit1TopClick(QObject*) {}
void TForm1::RxSpinEdit1BottomClick(QObject*) {}
void TForm1::ColorComboBox1Change(QObject*) {}
void TForm1::SpeedButton33Click(QObject*) {}
void TForm1::SpeedButton34Click(QObject*) {}
void TForm1::SpeedButton35Click(QObject*) {}
void TForm1::SpeedButton22Click(QObject*) {}
void TForm1::SpeedButton24Click(QObject*) {}
void TForm1::SpeedButton25Click(QObject*) {}
void TForm1::SpeedButton8Click(QObject*) {}
void TForm1::Colordefondodeedicin1Click(QObject*) {}

// Editing, search and insertion
void TForm1::PropiedadesdelObjeto1Click(QObject*) {}
void TForm1::Objeto1Click(QObject*) {}
void TForm1::SpeedButton7Click(QObject*) {}
void TForm1::runCalculator() {}
