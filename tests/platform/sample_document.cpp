// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sample_document.h"

#include "platform/picture_fixtures.h"

#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace kova::test {

using namespace platform;

namespace {

// Builds a rich text document with a range of formats and objects, and turns a document into lines
// of text, so that two documents compare as two string lists. buildSampleDocument inserts
// everything through one cursor, so the order of its calls is the order of the content.
// describeDocument walks the blocks and their fragments, passing object characters to
// describeObjectCharacter and the format of the remaining text to describeFormat. Picture pixels
// and object bytes enter the lines as short hashes. picturesOf makes the same walk but returns the
// pictures themselves.
QTextCharFormat run(const char* family, int points, bool bold = false, bool italic = false,
                    bool underline = false, bool strike = false, QColor colour = {}) {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(family)});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strike);
    if (colour.isValid())
        format.setForeground(colour);
    return format;
}

// The first-line indent counts from the left margin, so left 30 with first -15 starts the first
// line at 15 and the others at 30. The format carries no list membership, so a block inserted with
// it is not a list item.
QTextBlockFormat paragraph(Qt::Alignment alignment, qreal left = 0, qreal first = 0,
                           qreal right = 0) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLeftMargin(left);
    format.setTextIndent(first);
    format.setRightMargin(right);
    return format;
}

// Keeps the first 12 of the 40 hex digits of a SHA-1: equal bytes give equal text and the line
// stays short.
QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())
        .left(12);
}

QString pixelsOf(const QImage& image) {
    // Brought to one format first, so that equal pixels hash alike however the image stored them;
    // at 32 bits a pixel the rows have no padding bytes either.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return hashOf(
        QByteArray(reinterpret_cast<const char*>(argb.constBits()), qsizetype(argb.sizeInBytes())));
}

QString sizeOf(QSizeF size) {
    return QStringLiteral("%1x%2").arg(size.width(), 0, 'f', 2).arg(size.height(), 0, 'f', 2);
}

// Without a default label a compiler can warn when a new kind has no case here; the question mark
// is left for values outside the listed ones.
const char* kindAsWritten(PictureKind kind) {
    switch (kind) {
    case PictureKind::Png:
    case PictureKind::Bitmap:
    case PictureKind::Icon:
        return "png";
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Emf:
        return "emf";
    case PictureKind::Wmf:
        return "wmf";
    }
    return "?";
}

QString describeFormat(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    QString d =
        QStringLiteral("%1 %2pt").arg(families.value(0), QString::number(format.fontPointSize()));
    if (format.fontWeight() >= QFont::Bold)
        d += QStringLiteral(" bold");
    if (format.fontItalic())
        d += QStringLiteral(" italic");
    if (format.fontUnderline())
        d += QStringLiteral(" underline");
    if (format.fontStrikeOut())
        d += QStringLiteral(" strike");
    // Asks whether a colour was set, not which one: explicit black reads as colour #000000, a
    // format without a foreground as automatic.
    d += format.hasProperty(QTextFormat::ForegroundBrush)
             ? QStringLiteral(" colour ") + format.foreground().color().name()
             : QStringLiteral(" automatic");
    return d;
}

QString describeObjectCharacter(const QTextCharFormat& format) {
    if (const std::optional<Picture> picture = pictureFromFormat(format)) {
        return QStringLiteral("  picture %1 pixels %2 shown %3")
            .arg(QLatin1String(kindAsWritten(picture->kind)),
                 pixelsOf(decodePicture(picture->bytes, picture->kind)),
                 sizeOf(picture->displaySize));
    }
    if (const std::optional<EmbeddedObject> object = embeddedObjectFromFormat(format)) {
        // One arg call fills all placeholders in a single pass, so a percent sign in a file name
        // is not taken for a placeholder. A size of 64 by 48 reads 64.00x48.00, and a set icon
        // flag reads 1.
        return QStringLiteral("  object type '%1' file '%2' link '%3' bytes %4 icon %5 shown %6")
            .arg(object->typeName, object->fileName, object->linkPath, hashOf(object->bytes),
                 QString::number(object->displayAsIcon), sizeOf(object->displaySize));
    }
    return QStringLiteral("  unknown object");
}

} // namespace

EmbeddedObject sampleEmbeddedObject() {
    EmbeddedObject object;
    object.typeName = QStringLiteral("Documento de texto");
    object.fileName = QStringLiteral("notas {año} \\ 1.txt");
    // The length is given because the data has a zero byte inside, where the array would otherwise
    // end. In UTF-8 it is 18 bytes through the line break, 14 for the second line, the zero and 3
    // for the last word: 36.
    object.bytes = QByteArray("Determinante: 18\r\nÚltima línea\0fin", 36);
    object.displayAsIcon = true;
    object.displaySize = QSizeF(64, 48);
    return object;
}

// Expects an empty document: the cursor starts at the beginning, and the first paragraph reuses
// the block an empty document already has. Each insertText names its full format, so no colour or
// style carries over from the run before.
void buildSampleDocument(QTextDocument& document) {
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    QTextCursor c(&document);
    c.setBlockFormat(paragraph(Qt::AlignLeft));
    c.insertText(QStringLiteral("Simple "), run("Arial", 8));
    c.insertText(QStringLiteral("negrita "), run("Arial", 8, true));
    c.insertText(QStringLiteral("cursiva "), run("Arial", 8, false, true));
    c.insertText(QStringLiteral("subrayado "), run("Arial", 8, false, false, true));
    c.insertText(QStringLiteral("tachado "), run("Arial", 8, false, false, false, true));
    c.insertText(QStringLiteral("todo "), run("Times New Roman", 14, true, true, true, true));
    c.insertText(QStringLiteral("rojo "), run("Arial", 8, false, false, false, false, Qt::red));
    c.insertText(QStringLiteral("verde oscuro"),
                 run("Courier New", 11, false, false, false, false, QColor(0, 128, 0)));
    c.insertText(QStringLiteral(" automático"), run("Arial", 8));

    c.insertBlock(paragraph(Qt::AlignHCenter), run("Arial", 12));
    c.insertText(QStringLiteral("Centrado: ñÑáéíóú ü ¿¡ € “comillas” 中文 😀 {llaves} \\barra"),
                 run("Arial", 12));
    c.insertBlock(paragraph(Qt::AlignRight), run("Arial", 8));
    c.insertText(QStringLiteral("A la derecha"), run("Arial", 8));
    c.insertBlock(paragraph(Qt::AlignJustify, 30, -15, 45), run("Arial", 8));
    c.insertText(QStringLiteral("Justificado con sangrías: izquierda, primera línea y derecha."),
                 run("Arial", 8));

    c.insertBlock(paragraph(Qt::AlignLeft, 20), run("Arial", 10));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // The list adds no indent of its own, so the left margin of 20 alone places the items.
    bullets.setIndent(0);
    QTextList* list = c.createList(bullets);
    c.insertText(QStringLiteral("Viñeta uno"), run("Arial", 10));
    c.insertBlock(paragraph(Qt::AlignLeft, 20), run("Arial", 10));
    // createList took in only the block under the cursor, and the new block's format names no
    // list, so it has to be added here.
    list->add(c.block());
    c.insertText(QStringLiteral("Viñeta dos"), run("Arial", 10));

    c.insertBlock(paragraph(Qt::AlignLeft), run("Arial", 8));
    c.setBlockFormat(paragraph(Qt::AlignLeft)); // out of the list
    if (QTextList* inList = c.currentList())
        inList->remove(c.block());
    c.insertText(QStringLiteral("Imágenes:"), run("Arial", 8));
    for (const PictureFixture& fixture : pictureFixtures()) {
        c.insertText(QStringLiteral(" "), run("Arial", 8));
        insertPicture(c, Picture{readPictureFixture(fixture.file), fixture.kind, {}});
    }
    c.insertText(QStringLiteral(" "), run("Arial", 8));
    insertPicture(c, Picture{readPictureFixture("tiny.png"), PictureKind::Png, {50, 30}});

    c.insertBlock(paragraph(Qt::AlignLeft), run("Arial", 8));
    c.insertText(QStringLiteral("Objeto: "), run("Arial", 8));
    registerEmbeddedObjectHandler(&document);
    insertEmbeddedObject(c, sampleEmbeddedObject());
    c.insertText(QStringLiteral(" fin"), run("Arial", 8));

    c.insertBlock(paragraph(Qt::AlignLeft), run("Arial", 8));
    // The line separator breaks the line inside the same paragraph, where a newline would start
    // another one.
    c.insertText(QStringLiteral("tab\tdentro") + QChar(QChar::LineSeparator) +
                     QStringLiteral("salto de línea"),
                 run("Arial", 8));
    c.insertBlock(paragraph(Qt::AlignLeft), run("Arial", 8)); // the empty last paragraph
}

QStringList describeDocument(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        QString alignment = QStringLiteral("left");
        if (f.alignment() & Qt::AlignHCenter)
            alignment = QStringLiteral("centre");
        else if (f.alignment() & Qt::AlignJustify)
            alignment = QStringLiteral("justify");
        else if (f.alignment() & Qt::AlignRight)
            alignment = QStringLiteral("right");
        lines << QStringLiteral("paragraph %1 left %2 first %3 right %4%5")
                     .arg(alignment, QString::number(f.leftMargin(), 'f', 2),
                          QString::number(f.textIndent(), 'f', 2),
                          QString::number(f.rightMargin(), 'f', 2),
                          block.textList() ? QStringLiteral(" bullet") : QString());
        // A block's length counts its separator, so 1 means no text. There is no fragment to read
        // a format from, so the block's own is used: the sample's last paragraph gives "empty,
        // mark Arial 8pt automatic".
        if (block.length() <= 1)
            lines << QStringLiteral("  empty, mark ") + describeFormat(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Neighbouring objects of equal format share one fragment, so each object character
            // gets its own line, ahead of the fragment's text.
            for (const QChar ch : fragment.text()) {
                if (ch == QChar::ObjectReplacementCharacter)
                    lines << describeObjectCharacter(format);
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty())
                continue;
            // The paragraph line is already in the list, so last() has something to return. That
            // line does not start with spaces, so runs of two paragraphs cannot join.
            const QString line =
                QStringLiteral("  ") + describeFormat(format) + QStringLiteral(": ");
            // Runs split differently on both sides still describe the same text.
            if (lines.last().startsWith(line))
                lines.last() += text;
            else
                lines << line + text;
        }
    }
    return lines;
}

std::vector<Picture> picturesOf(const QTextDocument& document) {
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (const std::optional<Picture> picture = pictureFromFormat(fragment.charFormat())) {
                // One fragment can stand for several equal pictures, so the picture is added once
                // for each object character.
                for (qsizetype i = 0; i < fragment.text().count(QChar::ObjectReplacementCharacter);
                     ++i)
                    pictures.push_back(*picture);
            }
        }
    }
    return pictures;
}

} // namespace kova::test
