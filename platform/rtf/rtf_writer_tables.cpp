// SPDX-License-Identifier: GPL-2.0-or-later
// Row definitions for the RTF writer's tables.
#include "platform/rtf/rtf_writer_tables.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_writer_output.h"

#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace kova::platform {
namespace {

// Turns a QTextTable's layout into RTF row properties. The colour pass, collectTableColours, walks
// the nested frames and asks for an index for the border and background colours in use;
// columnEdges turns the column constraints into running right edges; writeRowDefinition then
// writes one row from those edges. Both cell walks share kSides, borderColour and hasBackground,
// so the row writer asks for the same colours the colour pass has already named. The edges passed
// for a row must belong to the same table, because they are looked up by column number.
constexpr int kMinColumnTwips = 300;

int twips(qreal pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

struct Side {
    QTextFormat::Property width, style, brush;
    const char* word;
};

// In the order RTF writers give them.
constexpr Side kSides[] = {
    {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
     QTextFormat::TableCellTopBorderBrush, "clbrdrt"},
    {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
     QTextFormat::TableCellLeftBorderBrush, "clbrdrl"},
    {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
     QTextFormat::TableCellBottomBorderBrush, "clbrdrb"},
    {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
     QTextFormat::TableCellRightBorderBrush, "clbrdrr"},
};

// Dash patterns with dots fall back to plain dashes. A style not listed, including the 0 of an
// unset property, becomes a single line.
const char* borderWord(int style) {
    switch (style) {
    case QTextFrameFormat::BorderStyle_Double:
        return "brdrdb";
    case QTextFrameFormat::BorderStyle_Dotted:
        return "brdrdot";
    case QTextFrameFormat::BorderStyle_Dashed:
    case QTextFrameFormat::BorderStyle_DotDash:
    case QTextFrameFormat::BorderStyle_DotDotDash:
        return "brdrdash";
    default:
        return "brdrs";
    }
}

QColor borderColour(const QTextTableCellFormat& format, QTextFormat::Property brush) {
    return format.hasProperty(brush) ? format.brushProperty(brush).color() : QColor(Qt::black);
}

// A background can be set and still be Qt::NoBrush; such a cell counts as unshaded.
bool hasBackground(const QTextTableCellFormat& format) {
    return format.hasProperty(QTextFormat::BackgroundBrush) &&
           format.background().style() != Qt::NoBrush;
}

void collectCells(const QTextTable& table, const RtfColourIndex& colourIndex) {
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            // A spanning cell comes back for every slot it covers, so colourIndex has to accept
            // the same colour repeatedly. Its result is dropped here.
            const QTextTableCellFormat format = table.cellAt(r, c).format().toTableCellFormat();
            for (const Side& side : kSides)
                if (format.doubleProperty(side.width) > 0)
                    colourIndex(borderColour(format, side.brush));
            if (hasBackground(format))
                colourIndex(format.background().color());
        }
    }
}

} // namespace

void collectTableColours(const QTextFrame& frame, const RtfColourIndex& colourIndex) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
            collectCells(*table, colourIndex);
        // Descends into plain frames as well as tables, so a table inside either is found.
        collectTableColours(*child, colourIndex);
    }
}

std::vector<int> columnEdges(const QTextTable& table, int textWidth) {
    const QTextTableFormat format = table.format();
    const QList<QTextLength> lengths = format.columnWidthConstraints();
    const int columns = table.columns();
    // -1 marks a free column, one with neither a fixed nor a percentage width; those split what
    // the others leave.
    std::vector<int> widths(size_t(columns), -1);
    int given = 0, free = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength length = c < lengths.size() ? lengths[c] : QTextLength();
        if (length.type() == QTextLength::FixedLength)
            widths[size_t(c)] = twips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            widths[size_t(c)] = qRound(textWidth * length.rawValue() / 100);
        if (widths[size_t(c)] >= 0)
            given += widths[size_t(c)];
        else
            ++free;
    }
    // With 9000 twips of text, one column of 3000 and two free ones, each free column gets 3000.
    // If the given widths leave too little, each still gets kMinColumnTwips and the table grows
    // past the text width.
    const int share = free > 0 ? std::max(kMinColumnTwips, (textWidth - given) / free) : 0;
    std::vector<int> edges;
    int edge = format.alignment() & Qt::AlignLeft ? twips(format.leftMargin()) : 0;
    for (const int width : widths) {
        // The floor of 15 twips keeps the edges strictly increasing even for a column given as 0.
        edge += std::max(width >= 0 ? width : share, 15);
        edges.push_back(edge);
    }
    return edges;
}

void writeRowDefinition(RtfOutput& out, const QTextTable& table, int row,
                        const std::vector<int>& edges, const RtfColourIndex& colourIndex) {
    const QTextTableFormat tableFormat = table.format();
    out.control("trowd");
    out.control("trgaph", 0);
    const Qt::Alignment alignment = tableFormat.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out.control("trqc");
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out.control("trqr");
    else
        out.control("trql");
    // Matches columnEdges, which starts its edges at the left margin for the same alignment.
    if (const int left = twips(tableFormat.leftMargin()); left > 0 && (alignment & Qt::AlignLeft))
        out.control("trleft", left);
    if (row < tableFormat.headerRowCount())
        out.control("trhdr");
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        // cellAt returns the spanning cell for covered slots too; writing it only at its first
        // column gives one \cellx per RTF cell.
        if (cell.column() != c)
            continue; // inside a cell that spans columns
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (cell.row() < row)
            out.control("clvmrg");
        else if (cell.rowSpan() > 1)
            out.control("clvmgf");
        if (format.verticalAlignment() == QTextCharFormat::AlignMiddle)
            out.control("clvertalc");
        else if (format.verticalAlignment() == QTextCharFormat::AlignBottom)
            out.control("clvertalb");
        for (const Side& side : kSides) {
            const qreal width = format.doubleProperty(side.width);
            if (width <= 0)
                continue;
            out.control(side.word);
            out.control(borderWord(format.intProperty(side.style)));
            // A visible border that rounds to 0 twips is still written as 1.
            out.control("brdrw", std::clamp(twips(width), 1, 255));
            out.control("brdrcf", colourIndex(borderColour(format, side.brush)));
        }
        if (hasBackground(format))
            out.control("clcbpat", colourIndex(format.background().color()));
        // Word's \clpadl is the top padding and \clpadt the left one; readers follow it.
        out.control("clpadl", twips(format.topPadding()));
        out.control("clpadfl", 3);
        out.control("clpadt", twips(format.leftPadding()));
        out.control("clpadft", 3);
        out.control("clpadb", twips(format.bottomPadding()));
        out.control("clpadfb", 3);
        out.control("clpadr", twips(format.rightPadding()));
        out.control("clpadfr", 3);
        // A cell at column 1 spanning 2 of 4 columns ends at edges[2], the right edge of the last
        // column it covers.
        const int last = std::min(c + cell.columnSpan(), int(edges.size())) - 1;
        out.control("cellx", edges[size_t(std::max(last, 0))]);
    }
}

} // namespace kova::platform
