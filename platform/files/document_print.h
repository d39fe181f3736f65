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

} // namespace kova::platform
