// TForm1: handlers of the formatting and of the editing, search and insertion commands. They
// are connected to their controls already and get their work when those commands are built.
#include "editor/form1.h"

// Editing, search and insertion
void TForm1::Action15Execute(QObject*) {}
void TForm1::Action16Execute(QObject*) {}
void TForm1::Action17Execute(QObject*) {}
void TForm1::Action19Execute(QObject*) {}
void TForm1::Action20Execute(QObject*) {}
void TForm1::SeleccionarTodo1Click(QObject*) {}
void TForm1::Imagen1Click(QObject*) {}
void TForm1::WordWarp1Click(QObject*) {}
