// SPDX-License-Identifier: GPL-2.0-or-later
// The print dialog and the printer set-up dialog as the program offers them: Qt's print dialog
// without the choices the program does not make.
#pragma once

#include <QPrintDialog>

class QPrinter;

// Choice of printer, its properties and the number of copies; no page range or page set, no
// printing of the selection only and no printing to a file. (With CUPS, Qt shows its page
// range even when the program asks for none.)
class DocumentPrintDialog : public QPrintDialog {
public:
    DocumentPrintDialog(QPrinter* printer, QWidget* parent);

    void setVisible(bool visible) override;
};
