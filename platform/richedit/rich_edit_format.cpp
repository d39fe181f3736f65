// SPDX-License-Identifier: GPL-2.0-or-later
// The selection's character and paragraph formats, read and written in the shared model.
#include "platform/richedit/rich_edit.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <functional>
#include <vector>

namespace kova::platform {

namespace {

// Document pixels per point: one pixel is three quarters of a point.
constexpr double kPixelsPerPoint = 4.0 / 3.0;

// Changes one member of the format of every character of the selection, leaving the others as
// each character has them; with no selection, the format of the text typed next.
void changeSelection(QTextEdit& edit, const std::function<void(QTextCharFormat&)>& change) {
    QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        change(format);
        cursor.setCharFormat(format);
        // An empty paragraph shows (and keeps) the new format as its own.
        if (cursor.block().length() == 1)
            cursor.setBlockCharFormat(format);
        edit.setTextCursor(cursor);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The runs are gathered before any is changed: a change merges and splits fragments, which
    // would leave an iterator over them pointing anywhere.
    struct Run {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = edit.document()->findBlock(start);
         block.isValid() && block.position() <= end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }
    QTextCursor part(edit.document());
    part.beginEditBlock();
    for (Run& run : runs) {
        change(run.format);
        part.setPosition(run.from);
        part.setPosition(run.to, QTextCursor::KeepAnchor);
        part.setCharFormat(run.format);
    }
    part.endEditBlock();
}

// Changes the block format of every paragraph the selection touches.
void changeParagraphs(QTextEdit& edit,
                      const std::function<void(QTextBlock, QTextCursor&)>& change) {
    const QTextCursor cursor = edit.textCursor();
    QTextCursor part(edit.document());
    part.beginEditBlock();
    const QTextBlock last = edit.document()->findBlock(cursor.selectionEnd());
    for (QTextBlock block = edit.document()->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        part.setPosition(block.position());
        change(block, part);
        if (block == last)
            break;
    }
    part.endEditBlock();
}

// The format a reader of the selection gets: with a selection, that of its first character
// (whichever way it was made); with none, the format of the text typed next.
QTextCharFormat reportedFormat(const QTextEdit& edit) {
    const QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection())
        return edit.currentCharFormat();
    QTextCursor first(edit.document());
    first.setPosition(cursor.selectionStart() + 1);
    return first.charFormat();
}

// A font's size in whole points, also when it was given in pixels.
int wholePoints(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return font.pixelSize() > 0 ? static_cast<int>(font.pixelSize() / kPixelsPerPoint) : 0;
}

} // namespace

QColor RichEdit::Color() const {
    return palette().color(QPalette::Active, QPalette::Base);
}

void RichEdit::setColor(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}

QString RichEdit::selFontName() const {
    const QStringList families = reportedFormat(*this).fontFamilies().toStringList();
    return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

void RichEdit::setSelFontName(const QString& name) {
    changeSelection(*this, [&](QTextCharFormat& f) { f.setFontFamilies({name}); });
}

int RichEdit::selSize() const {
    const double points = reportedFormat(*this).fontPointSize();
    return static_cast<int>(points > 0 ? points : document()->defaultFont().pointSizeF());
}

void RichEdit::setSelSize(int points) {
    changeSelection(*this, [&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

bool RichEdit::selBold() const {
    return reportedFormat(*this).fontWeight() >= QFont::Bold;
}

bool RichEdit::selItalic() const {
    return reportedFormat(*this).fontItalic();
}

bool RichEdit::selUnderline() const {
    return reportedFormat(*this).fontUnderline();
}

bool RichEdit::selStrikeOut() const {
    return reportedFormat(*this).fontStrikeOut();
}

void RichEdit::setSelStyle(bool bold, bool italic, bool underline, bool strikeOut) {
    changeSelection(*this, [&](QTextCharFormat& f) {
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(italic);
        f.setFontUnderline(underline);
        f.setFontStrikeOut(strikeOut);
    });
}

std::optional<QColor> RichEdit::selColor() const {
    const QTextCharFormat format = reportedFormat(*this);
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return std::nullopt;
    return format.foreground().color();
}

void RichEdit::setSelColor(const std::optional<QColor>& color) {
    changeSelection(*this, [&](QTextCharFormat& f) {
        if (color)
            f.setForeground(*color);
        else
            f.clearForeground(); // automatic: the window-text colour, whatever it becomes
    });
}

void RichEdit::setSelFont(const QFont& font, const std::optional<QColor>& color) {
    const int points = wholePoints(font);
    changeSelection(*this, [&](QTextCharFormat& f) {
        f.setFontFamilies({font.family()});
        if (points > 0)
            f.setFontPointSize(points);
        f.setFontWeight(font.weight());
        f.setFontItalic(font.italic());
        f.setFontUnderline(font.underline());
        f.setFontStrikeOut(font.strikeOut());
        if (color)
            f.setForeground(*color);
        else
            f.clearForeground();
    });
}

Qt::Alignment RichEdit::paragraphAlignment() const {
    const Qt::Alignment alignment =
        textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    return alignment & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify) ? alignment
                                                                              : Qt::AlignLeft;
}

void RichEdit::setParagraphAlignment(Qt::Alignment alignment) {
    changeParagraphs(*this, [&](QTextBlock, QTextCursor& part) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        part.mergeBlockFormat(format);
    });
}

bool RichEdit::paragraphBullet() const {
    return textCursor().currentList() != nullptr;
}

void RichEdit::setParagraphBullet(bool bullet) {
    QPointer<QTextList> list; // Qt deletes a list that loses its last block
    changeParagraphs(*this, [&](QTextBlock block, QTextCursor& part) {
        QTextBlockFormat format = block.blockFormat();
        if (bullet) {
            // One list for the run of paragraphs, so a later renumbering style stays shared.
            if (!list) {
                QTextListFormat style;
                style.setStyle(QTextListFormat::ListDisc);
                style.setIndent(0);
                list = part.createList(style);
            } else if (block.textList() != list) {
                list->add(block);
            }
            // In a bulleted paragraph the hanging indent is the left margin alone.
            format = part.blockFormat();
            format.setTextIndent(0);
            part.setBlockFormat(format);
        } else if (QTextList* current = block.textList()) {
            current->remove(block);
            // The text keeps its place; the lines after the first keep their hanging indent.
            format = part.blockFormat();
            format.setTextIndent(-format.leftMargin());
            part.setBlockFormat(format);
        }
    });
}

int RichEdit::paragraphLeftIndent() const {
    const QTextBlockFormat format = textCursor().blockFormat();
    const double pixels = textCursor().currentList() ? format.leftMargin() : -format.textIndent();
    return std::max(0, static_cast<int>(std::lround(pixels / kPixelsPerPoint)));
}

void RichEdit::setParagraphLeftIndent(int points) {
    const double hanging = points * kPixelsPerPoint;
    changeParagraphs(*this, [&](QTextBlock block, QTextCursor& part) {
        QTextBlockFormat format = block.blockFormat();
        if (block.textList()) {
            format.setLeftMargin(hanging);
            format.setTextIndent(0);
        } else {
            // The first line stays where it starts; the lines after it move.
            const double firstLine = format.leftMargin() + format.textIndent();
            format.setLeftMargin(firstLine + hanging);
            format.setTextIndent(-hanging);
        }
        part.setBlockFormat(format);
    });
}

} // namespace kova::platform
