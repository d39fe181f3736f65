// SPDX-License-Identifier: GPL-2.0-or-later
// Plain-text files: UTF-8 out with CR LF between paragraphs; in, UTF-8 when the bytes are valid
// UTF-8, else Windows-1252. Pictures and embedded objects have no text form and are left out;
// list items begin with their number or bullet; a table's rows are lines of tab-separated cells;
// raised and lowered text is written in Unicode's superscript and subscript characters where it
// has them all (x², aᵢⱼ).
#include "platform/files/plain_text.h"

#include "platform/document/document_model.h"
#include "platform/files/prefault.h"
#include "platform/files/script_characters.h"
#include "platform/rtf/windows1252.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <vector>

namespace kova::platform {
namespace {

std::optional<QString> decodeUtf8(QByteArrayView data) {
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeWindows1252(QByteArrayView data) {
    QString text(data.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : data)
        *out++ = fromWindows1252(static_cast<unsigned char>(byte));
    return text;
}

// The number or bullet the editor shows before a list item, then a tab, as word processors write
// list items as text.
QString listMark(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return {};
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
        return QStringLiteral("\u2022\t");
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6\t");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA\t");
    default:
        return listItemText(block) + u'\t';
    }
}

// The innermost table around each paragraph, for paragraphs taken in document order. Asking a
// cursor at every paragraph looked its frame up from the root each time, a quarter of the
// writing time of a long document with tables.
class TablesInOrder {
public:
    explicit TablesInOrder(const QTextFrame* root) { collect(root); }

    const QTextTable* at(int position) {
        for (; next_ < tables_.size() && tables_[next_].first <= position; ++next_) {
            closeBefore(tables_[next_].first);
            open_.push_back(tables_[next_]);
        }
        closeBefore(position);
        return open_.empty() ? nullptr : open_.back().table;
    }

private:
    struct Span {
        const QTextTable* table;
        int first, last;
    };
    // Child frames come in document order, so a walk before the children lists the tables by
    // their first position.
    void collect(const QTextFrame* frame) {
        for (const QTextFrame* child : frame->childFrames()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                tables_.push_back({table, table->firstPosition(), table->lastPosition()});
            collect(child);
        }
    }
    void closeBefore(int position) {
        while (!open_.empty() && open_.back().last < position)
            open_.pop_back();
    }

    std::vector<Span> tables_;
    size_t next_ = 0;
    std::vector<Span> open_; // outermost first
};

// What comes before a paragraph: a line end, or between the cells of a table row a tab (a tab for
// each cell that a cell above covers at the start of its row).
QString separatorBefore(const QTextBlock& block, const QTextTable* table) {
    if (!table)
        return QStringLiteral("\r\n");
    const QTextTableCell cell = table->cellAt(block.position());
    if (cell.firstPosition() != block.position() || cell.column() == 0)
        return QStringLiteral("\r\n");
    int covered = 0;
    for (int c = 0; c < cell.column(); ++c) {
        const QTextTableCell before = table->cellAt(cell.row(), c);
        if (before.row() == cell.row())
            return QStringLiteral("\t");
        if (before.column() == c)
            ++covered;
    }
    return QStringLiteral("\r\n") + QString(covered, u'\t');
}

// The empty paragraph that a table at the very start keeps before it has no text of its own.
bool onlyBeforeTable(const QTextBlock& block) {
    return block.length() == 1 && block.next().isValid() &&
           QTextCursor(block.next()).currentTable();
}

// Raised or lowered text as the superscript or subscript characters it reads as, where Unicode
// has them all.
QString shownText(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    const QTextCharFormat::VerticalAlignment script = format.verticalAlignment();
    const qreal offset = format.baselineOffset();
    if (script != QTextCharFormat::AlignSuperScript && script != QTextCharFormat::AlignSubScript &&
        offset == 0)
        return fragment.text();
    const bool up = script == QTextCharFormat::AlignSuperScript ||
                    (script != QTextCharFormat::AlignSubScript && offset > 0);
    return scriptCharacters(fragment.text(), up).value_or(fragment.text());
}

// A paragraph's text as it reads: pictures and objects leave nothing, line breaks end lines.
void appendShown(QString& line, const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QString shown = shownText(it.fragment());
        // Nearly every fragment has neither mark; Qt's search for one is vectorised.
        if (!shown.contains(QChar::ObjectReplacementCharacter) &&
            !shown.contains(QChar::LineSeparator)) {
            line += shown;
            continue;
        }
        for (const QChar c : shown) {
            if (c == QChar::LineSeparator)
                line += QLatin1String("\r\n");
            else if (c != QChar::ObjectReplacementCharacter)
                line += c;
        }
    }
}

} // namespace

bool readPlainText(const QByteArray& data, QTextDocument& document) {
    if (data.contains('\0'))
        return false;
    const std::optional<QString> utf8 = decodeUtf8(data);
    QString text = utf8 ? *utf8 : decodeWindows1252(data);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document.setPlainText(text);
    return true;
}

QByteArray writePlainText(const QTextDocument& document) {
    // UTF-8 goes straight into one buffer, a paragraph at a time: the whole text as UTF-16 first,
    // then converted, took twice the memory, and first touching it cost more than the writing.
    // QString's own conversion writes a lone surrogate as '?', as files always had it.
    QByteArray out;
    const qsizetype expected = document.characterCount() + document.characterCount() / 8;
    out.reserve(expected);
    prefault(out.data(), size_t(expected));
    // Documents without tables, nearly all of them, skip looking for cells.
    const bool tables = !document.rootFrame()->childFrames().isEmpty();
    TablesInOrder tablesInOrder(document.rootFrame());
    QTextBlock block = document.begin();
    if (tables && onlyBeforeTable(block))
        block = block.next();
    QString line; // one buffer for every paragraph: clearing it keeps its room
    for (const QTextBlock first = block; block.isValid(); block = block.next()) {
        line.resize(0);
        if (block != first)
            line += tables ? separatorBefore(block, tablesInOrder.at(block.position()))
                           : QStringLiteral("\r\n");
        line += listMark(block);
        appendShown(line, block);
        out += line.toUtf8();
    }
    return out;
}

} // namespace kova::platform
