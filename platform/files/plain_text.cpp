// Plain-text files: UTF-8 out with CR LF between paragraphs; in, UTF-8 when the bytes are valid
// UTF-8, else Windows-1252. Pictures and embedded objects have no text form and are left out;
// list items begin with their number or bullet; a table's rows are lines of tab-separated cells;
// raised and lowered text is written in Unicode's superscript and subscript characters where it
// has them all (x², aᵢⱼ).
#include "platform/files/plain_text.h"

#include "platform/document/document_model.h"
#include "platform/files/script_characters.h"
#include "platform/rtf/windows1252.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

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

// What comes before a paragraph: a line end, or between the cells of a table row a tab (a tab for
// each cell that a cell above covers at the start of its row).
QString separatorBefore(const QTextBlock& block) {
    const QTextTable* table = QTextCursor(block).currentTable();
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
    QString text;
    // Documents without tables, nearly all of them, skip looking for cells.
    const bool tables = !document.rootFrame()->childFrames().isEmpty();
    QTextBlock block = document.begin();
    if (tables && onlyBeforeTable(block))
        block = block.next();
    for (const QTextBlock first = block; block.isValid(); block = block.next()) {
        if (block != first)
            text += tables ? separatorBefore(block) : QStringLiteral("\r\n");
        text += listMark(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Whole stretches between marks are copied at once: a character at a time made
            // writing a long document cost as much as reading it.
            const QString shown = shownText(it.fragment());
            qsizetype from = 0;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QChar c = shown[i];
                if (c != QChar::ObjectReplacementCharacter && c != QChar::LineSeparator)
                    continue;
                text += QStringView(shown).sliced(from, i - from);
                if (c == QChar::LineSeparator)
                    text += QLatin1String("\r\n");
                from = i + 1;
            }
            text += QStringView(shown).sliced(from);
        }
    }
    return text.toUtf8();
}

} // namespace kova::platform
