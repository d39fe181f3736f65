// SPDX-License-Identifier: GPL-2.0-or-later
// Builds a QTextTable from RTF rows: the columns, the cells' spans, borders, shading and padding.
#include "platform/rtf/rtf_read_grid.h"

#include "platform/rtf/rtf_read_tables.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace kova::platform {
namespace {

constexpr int kMinWidth = 15;       // one pixel: edges that do not rise are spread apart by this
constexpr int kDefaultWidth = 1440; // a cell without an edge of its own
constexpr int kEdgeTolerance = 20;  // writers round the same edge differently from row to row
// Qt redoes a table's grid after each change of its cells, so a column put between others costs
// a merge and a new grid for each row above: past this many rows an edge takes the nearest column.
constexpr int kRowsForNewInnerEdges = 64;
constexpr int kRowsAhead = 64; // rows made at once: the grid is redone once for them

qreal pixels(int twips) {
    return twips / qreal(kTwipsPerPixel);
}

// The row's cell edges, rising, as the table's columns take them.
std::vector<int> rowEdges(const RtfRowDefinition& row, int left) {
    std::vector<int> edges;
    int previous = left;
    for (const RtfCellDefinition& cell : row.cells) {
        previous = std::max(cell.right, previous + kMinWidth);
        edges.push_back(previous);
    }
    return edges;
}

QTextFrameFormat::BorderStyle borderStyle(RtfBorder::Style style) {
    switch (style) {
    case RtfBorder::Double:
        return QTextFrameFormat::BorderStyle_Double;
    case RtfBorder::Dotted:
        return QTextFrameFormat::BorderStyle_Dotted;
    case RtfBorder::Dashed:
        return QTextFrameFormat::BorderStyle_Dashed;
    default:
        return QTextFrameFormat::BorderStyle_Solid;
    }
}

// Shading lays the pattern colour (black unless given) over the background (white unless given)
// at its percentage.
QColor cellBackground(const RtfCellDefinition& cell, const RtfReadTables& colours) {
    const QColor background = cell.background > 0 ? colours.colour(cell.background) : QColor();
    if (cell.shading <= 0)
        return background;
    const QColor base = background.isValid() ? background : QColor(Qt::white);
    const QColor pattern = cell.pattern > 0 && colours.colour(cell.pattern).isValid()
                               ? colours.colour(cell.pattern)
                               : QColor(Qt::black);
    const double share = cell.shading / 10000.0;
    const auto mix = [share](int under, int over) {
        return qRound(under + (over - under) * share);
    };
    return QColor(mix(base.red(), pattern.red()), mix(base.green(), pattern.green()),
                  mix(base.blue(), pattern.blue()));
}

} // namespace

RtfTableGrid::RtfTableGrid(QTextCursor& cursor, const RtfRowDefinition& row) : left_(row.left) {
    edges_ = rowEdges(row, left_);
    if (edges_.empty())
        edges_.push_back(left_ + kDefaultWidth);
    verticalTop_.assign(edges_.size(), -1);
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    table_ = cursor.insertTable(1, int(edges_.size()), format);
    row_ = -1;
}

int RtfTableGrid::columnOf(int edge) {
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), edge - kEdgeTolerance);
    if (at == edges_.end())
        return int(edges_.size()) - 1;
    return int(at - edges_.begin());
}

// A column whose right edge is `edge`, unless the table has one there (or all it may). Cells of
// earlier rows that reach over the new edge span the new column too.
void RtfTableGrid::addEdge(int edge) {
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), edge - kEdgeTolerance);
    if ((at != edges_.end() && *at <= edge + kEdgeTolerance) ||
        int(edges_.size()) >= kMaxTableColumns ||
        (at != edges_.end() && row_ >= kRowsForNewInnerEdges))
        return;
    if (at == edges_.end()) {
        table_->appendColumns(1);
        edges_.push_back(edge);
        verticalTop_.push_back(-1);
        return;
    }
    const int column = int(at - edges_.begin());
    table_->insertColumns(column, 1);
    edges_.insert(at, edge);
    verticalTop_.insert(verticalTop_.begin() + column, verticalTop_[size_t(column)]);
    for (int r = 0; r <= row_; ++r) {
        const QTextTableCell right = table_->cellAt(r, column + 1);
        if (!right.isValid() || right.row() != r || table_->cellAt(r, column) == right)
            continue;
        const bool text = right.firstCursorPosition() != right.lastCursorPosition();
        table_->mergeCells(r, column, right.rowSpan(), right.columnSpan() + 1);
        // Qt puts a space between the merged cells' texts, here before the only one.
        QTextCursor merged = table_->cellAt(r, column).firstCursorPosition();
        merged.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (text && merged.selectedText() == u" ")
            merged.removeSelectedText();
    }
}

void RtfTableGrid::startRow(const RtfRowDefinition& row) {
    const std::vector<int> edges = rowEdges(row, row.left);
    for (const int edge : edges)
        addEdge(edge);
    if (row_ >= 0 && row_ + 1 >= table_->rows())
        table_->appendRows(std::clamp(table_->rows(), 1, kRowsAhead));
    ++row_;
    spans_.clear();
    for (const int edge : edges) {
        const int first = spans_.empty() ? 0 : spans_.back().end;
        const int end = columnOf(edge) + 1;
        // An edge that found no column of its own shares the cell before it.
        spans_.push_back(end > first ? Span{first, end}
                                     : (spans_.empty() ? Span{0, 1} : spans_.back()));
    }
}

int RtfTableGrid::cellColumn(int index) {
    while (int(spans_.size()) <= index) {
        const int next = spans_.empty() ? 0 : spans_.back().end;
        if (next < table_->columns()) {
            spans_.push_back({next, next + 1});
        } else if (table_->columns() < kMaxTableColumns) {
            table_->appendColumns(1);
            edges_.push_back(edges_.back() + kDefaultWidth);
            verticalTop_.push_back(-1);
            spans_.push_back({next, next + 1});
        } else {
            spans_.push_back(spans_.back());
        }
    }
    return spans_[size_t(index)].first;
}

int RtfTableGrid::cellPosition(int index) {
    return table_->cellAt(row_, cellColumn(index)).lastCursorPosition().position();
}

// A nested table's row gives its definition at its end, after its cells: the first row, built
// before its edges were known, takes them then.
void RtfTableGrid::reshapeFirstRow(const RtfRowDefinition& row) {
    for (size_t i = 0; i < spans_.size(); ++i)
        if (spans_[i].first != int(i) || spans_[i].end != int(i) + 1)
            return;
    const int cells = std::min(int(row.cells.size()), kMaxTableColumns);
    if (cells > table_->columns())
        table_->appendColumns(cells - table_->columns());
    std::vector<int> edges = rowEdges(row, row.left);
    edges.resize(size_t(cells));
    while (int(edges.size()) < table_->columns())
        edges.push_back(edges.back() + kDefaultWidth);
    edges_ = edges;
    verticalTop_.assign(edges_.size(), -1);
    left_ = row.left;
    spans_.clear();
    for (int i = 0; i < cells; ++i)
        spans_.push_back({i, i + 1});
}

void RtfTableGrid::finishRow(const RtfRowDefinition& row, const RtfReadTables& colours) {
    if (row_ == 0 && !row.cells.empty() && rowEdges(row, row.left) != edges_)
        reshapeFirstRow(row);
    const size_t cells = std::min(row.cells.size(), spans_.size());
    for (size_t i = 0; i < cells; ++i)
        applyFormat(int(i), row, colours);
    mergeRow(row);
    if (row_ == 0) {
        alignment_ = row.alignment;
        left_ = row.left;
    }
    if (!headersEnded_ && row.header)
        headerRows_ = row_ + 1;
    else
        headersEnded_ = true;
}

void RtfTableGrid::applyFormat(int index, const RtfRowDefinition& row,
                               const RtfReadTables& colours) {
    const RtfCellDefinition& definition = row.cells[size_t(index)];
    const bool firstCell = index == 0, lastCell = size_t(index) + 1 == row.cells.size();
    // The row's own borders frame cells that give none: its outer sides at the table's edges,
    // its inside lines between cells.
    const auto rowBorder = [&](int side) {
        const RtfBorder& inside = row.borders[side % 2 == 0 ? 4 : 5];
        const bool outer = side == 0   ? row_ == 0
                           : side == 1 ? firstCell
                           : side == 3 ? lastCell
                                       : false;
        return outer || !inside.given ? row.borders[size_t(side)] : inside;
    };
    QTextTableCell cell = table_->cellAt(row_, spans_[size_t(index)].first);
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    for (int side = 0; side < 4; ++side) {
        const RtfBorder border = definition.borders[size_t(side)].given
                                     ? definition.borders[size_t(side)]
                                     : rowBorder(side);
        if (border.width <= 0)
            continue;
        const qreal width = std::max(pixels(border.width), 1.0);
        const QColor colour = border.colour > 0 && colours.colour(border.colour).isValid()
                                  ? colours.colour(border.colour)
                                  : QColor(Qt::black);
        const QTextFrameFormat::BorderStyle style = borderStyle(border.style);
        switch (side) {
        case 0:
            format.setTopBorder(width);
            format.setTopBorderStyle(style);
            format.setTopBorderBrush(colour);
            break;
        case 1:
            format.setLeftBorder(width);
            format.setLeftBorderStyle(style);
            format.setLeftBorderBrush(colour);
            break;
        case 2:
            format.setBottomBorder(width);
            format.setBottomBorderStyle(style);
            format.setBottomBorderBrush(colour);
            break;
        default:
            format.setRightBorder(width);
            format.setRightBorderStyle(style);
            format.setRightBorderBrush(colour);
            break;
        }
    }
    if (const QColor background = cellBackground(definition, colours); background.isValid())
        format.setBackground(background);
    // Padding: the cell's, else the row's, else half the gap between cells at the sides.
    std::array<int, 4> padding = definition.padding;
    for (size_t side = 0; side < 4; ++side) {
        if (padding[side] < 0)
            padding[side] = row.padding[side];
        if (padding[side] < 0 && side % 2 == 1)
            padding[side] = row.gap;
        if (padding[side] < 0)
            padding[side] = side % 2 == 1 ? 108 : 0; // what word processors use unless told
    }
    format.setTopPadding(pixels(padding[0]));
    format.setLeftPadding(pixels(padding[1]));
    format.setBottomPadding(pixels(padding[2]));
    format.setRightPadding(pixels(padding[3]));
    if (definition.vertical == Qt::AlignVCenter)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (definition.vertical == Qt::AlignBottom)
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    cell.setFormat(format);
}

void RtfTableGrid::mergeRow(const RtfRowDefinition& row) {
    const size_t cells = std::min(row.cells.size(), spans_.size());
    // A cell that reaches over other rows' edges; a cell sharing its span (an edge that found no
    // column) is the same cell.
    for (size_t i = 0; i < cells; ++i)
        if (spans_[i].end - spans_[i].first > 1 &&
            (i == 0 || spans_[i].first != spans_[i - 1].first))
            table_->mergeCells(row_, spans_[i].first, 1, spans_[i].end - spans_[i].first);
    for (size_t i = 0; i < cells; ++i) {
        if (!row.cells[i].mergeFirst)
            continue;
        size_t last = i;
        while (last + 1 < cells && row.cells[last + 1].mergeNext)
            ++last;
        if (last > i)
            table_->mergeCells(row_, spans_[i].first, 1, spans_[last].end - spans_[i].first);
        i = last;
    }
    for (size_t i = 0; i < cells; ++i) {
        const int column = spans_[i].first;
        int& top = verticalTop_[size_t(column)];
        if (row.cells[i].verticalNext && top >= 0 && top < row_) {
            const QTextTableCell first = table_->cellAt(top, column);
            const int end = std::max(first.column() + first.columnSpan(), spans_[i].end);
            table_->mergeCells(first.row(), first.column(), row_ - first.row() + 1,
                               end - first.column());
        } else {
            top = row.cells[i].verticalFirst ? row_ : -1;
        }
    }
}

void RtfTableGrid::finish() {
    if (table_->rows() > row_ + 1)
        table_->removeRows(row_ + 1, table_->rows() - row_ - 1);
    QTextTableFormat format = table_->format();
    QList<QTextLength> widths;
    int previous = left_;
    for (const int edge : edges_) {
        widths.append(
            QTextLength(QTextLength::FixedLength, pixels(std::max(edge - previous, kMinWidth))));
        previous = edge;
    }
    format.setColumnWidthConstraints(widths);
    format.setHeaderRowCount(headerRows_);
    format.setAlignment(alignment_);
    if (left_ > 0 && alignment_ == Qt::AlignLeft)
        format.setLeftMargin(pixels(left_));
    table_->setFormat(format);
}

void fitTablesToWidth(QTextDocument& document, qreal width) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        QList<QTextLength> widths = format.columnWidthConstraints();
        qreal total = format.leftMargin();
        for (const QTextLength& length : widths)
            total += length.type() == QTextLength::FixedLength ? length.rawValue() : 0;
        if (total <= width || widths.isEmpty())
            continue;
        for (QTextLength& length : widths)
            length = QTextLength(QTextLength::PercentageLength, length.rawValue() * 100 / total);
        format.setColumnWidthConstraints(widths);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setLeftMargin(0);
        table->setFormat(format);
    }
}

} // namespace kova::platform
