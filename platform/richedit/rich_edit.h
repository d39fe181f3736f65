// SPDX-License-Identifier: GPL-2.0-or-later
// RichEdit: the rich-text editor control of the main window, a QTextEdit that reads and writes
// RTF and plain text, holds pictures and embedded objects, and appends report lines.
#pragma once

#include "platform/document/document_error.h"
#include "platform/files/pending_lines.h"

#include <QColor>
#include <QTextEdit>

#include <memory>
#include <optional>

class QMimeData;
class QMouseEvent;
class QPaintEvent;
class QPrinter;
class QResizeEvent;
class QTextDocument;
class QTimer;

namespace kova::platform {

class EmbeddedObjectOpener;
class InlineObjectResizer;
class RichEdit;

// The editor's line-oriented operations, reached as RichEdit2->Lines.Add(...).
class RichEditLines {
public:
    explicit RichEditLines(RichEdit& edit) : edit_(edit) {}
    // Appends one paragraph after everything else, outside the undo history; caret after it.
    // Throws DocumentError when it would pass the document's limit.
    void Add(const QString& text);
    // From BeginUpdate to its EndUpdate, Add checks the limit at once (and throws as it would)
    // but holds the line; the outermost EndUpdate puts the held lines in as one edit, caret
    // after them. A command's report then costs one layout, not one a line.
    void BeginUpdate();
    // Throws DocumentError, the earlier lines in, if the document changed so that a held line
    // no longer fits; no line stays held either way.
    void EndUpdate();
    // Writer chosen by the extension: "txt" plain text, anything else RTF. Throws DocumentError.
    void SaveToFile(const QString& fileName);
    // Reader chosen by the extension with fallback to the other; caret to 0. Throws DocumentError.
    void LoadFromFile(const QString& fileName);

private:
    void showAppended(const QTextCursor& after);

    RichEdit& edit_;
    PendingLines pending_;
    int updates_ = 0; // BeginUpdate calls not yet ended
};

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);

    RichEditLines Lines{*this};

    void Clear(); // text, formats, pictures, objects; clears Modified
    bool Modified() const;
    void setModified(bool modified);
    // One print job titled title; the page is the printer's whole printable area.
    void Print(const QString& title, QPrinter& printer);

    // The editor's background colour: the whole editing area; not part of the document, so it
    // is not saved and stays when the document is cleared or replaced.
    QColor Color() const;
    void setColor(const QColor& colour);

    // Selection character format (empty selection: the format of the text typed next). Reading
    // reports the format of the selection's first character.
    QString selFontName() const;
    void setSelFontName(const QString& name);
    int selSize() const; // whole points
    void setSelSize(int points);
    bool selBold() const;
    bool selItalic() const;
    bool selUnderline() const;
    bool selStrikeOut() const;
    // All four styles at once: a style button changes one and passes the other three back.
    void setSelStyle(bool bold, bool italic, bool underline, bool strikeOut);
    std::optional<QColor> selColor() const; // nullopt: automatic colour
    void setSelColor(const std::optional<QColor>& color);
    // Everything a font can give at once: name, whole-point size, weight, italic, underline,
    // strike-out and the colour (nullopt: automatic).
    void setSelFont(const QFont& font, const std::optional<QColor>& color);
    // Paragraph format of the paragraphs the selection touches.
    Qt::Alignment paragraphAlignment() const;
    void setParagraphAlignment(Qt::Alignment alignment);
    bool paragraphBullet() const;
    void setParagraphBullet(bool bullet);
    int paragraphLeftIndent() const; // hanging indent, whole points
    void setParagraphLeftIndent(int points);

    // The document now shown: replaces the current one, keeps the modified state, installs the
    // embedded-object drawing and puts the caret at 0.
    void replaceDocument(std::unique_ptr<QTextDocument> document);
    // The "open" verb of embedded objects (a double click on an object runs it).
    EmbeddedObjectOpener* objectOpener() const { return opener_; }

    // Word wrap at the window's edge with a vertical scroll bar only; off, lines run on and a
    // horizontal bar appears as needed. Neither the document nor its modified state changes.
    bool wordWrap() const;
    void setWordWrap(bool on);

signals:
    // After each change of the content.
    void OnChange();

protected:
    // Tab and Shift+Tab in a table move between its cells (table_navigation.h).
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    // The clipboard and drag-and-drop forms (rich_edit_clipboard.h).
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    friend class RichEditLines;
    void scheduleLinkMarks();
    void markLinks();
    bool inSelectionBar(const QPoint& widgetPos) const;

    EmbeddedObjectOpener* opener_ = nullptr;
    InlineObjectResizer* resizer_ = nullptr; // drag handles of pictures and objects
    QTimer* linkTimer_ = nullptr;
    bool selectingLines_ = false;
    bool appending_ = false; // scrolling repaints later instead of moving pixels now
    int lineAnchor_ = 0;     // the line the press in the selection bar selected
    int lineAnchorEnd_ = 0;
};

} // namespace kova::platform
