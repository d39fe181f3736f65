// SPDX-License-Identifier: GPL-2.0-or-later
// Printing the document on a printer as one job.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

namespace kova::platform {

// One job titled title; the page is the printer's whole printable area with no further margin;
// pages follow until the text ends (an empty document gives one blank page). Throws
// DocumentError when the printer reports a failure.
void printDocument(const QTextDocument& document, const QString& title, QPrinter& printer);

// Whether the printer is a real one (or a file a test prints to), not Qt's stand-in for none.
bool hasPrinter(const QPrinter& printer);
// Throws DocumentError "No hay ninguna impresora instalada" when there is no printer.
void requirePrinter(const QPrinter& printer);

} // namespace kova::platform
