// SPDX-License-Identifier: GPL-2.0-or-later
// How a Kovaline document is held in a QTextDocument: the one model that the editor, the RTF
// reader and writer, the plain-text codec and the clipboard all share.
//
// Characters (QTextCharFormat)
//   font name      fontFamilies().first()        size    fontPointSize() (whole points)
//   bold           fontWeight() >= QFont::Bold   italic  fontItalic()
//   underline      fontUnderline()               strike  fontStrikeOut()
//   colour         foreground() when set (explicit colour); no foreground property at all means
//                  the automatic colour (the window-text colour, following the system).
//   shading        background() when set: \chcbpat (read also from \highlight), written as \chcbpat
//   link           isAnchor() with anchorHref(): a web or mail address, or "#name" for a place in
//                  the document. RTF: {\field{\*\fldinst HYPERLINK "address"}{\fldrslt text}}
//                  (HYPERLINK \l "name" for "#name"); the text keeps its own look.
//   raised         verticalAlignment() AlignSuperScript / AlignSubScript (RTF \super, \sub; shown
//                  smaller, as word processors do), or baselineOffset() in percent of the font
//                  size, > 0 up, < 0 down, at full size (RTF \upN, \dnN, N in half-points)
//   capitals       fontCapitalization() AllUppercase (RTF \caps) or SmallCaps (\scaps)
// Paragraphs (QTextBlockFormat), lengths in document pixels (1 px = 15 twips = 3/4 point)
//   alignment      alignment(): AlignLeft, AlignHCenter, AlignRight, AlignJustify
//   indents        leftMargin() (RTF \li), textIndent() (\fi, may be negative), rightMargin() (\ri)
//   spacing        topMargin() (RTF \sb), bottomMargin() (\sa); lineHeight() with
//                  ProportionalHeight (\slN\slmult1, N = percent * 2.4), MinimumHeight (\slN, N >
//                  0) or FixedHeight (\sl-N), in pixels for the last two
//   shading        background() when set (RTF \cbpat)
//   page break     pageBreakPolicy() PageBreak_AlwaysBefore (read from \page and \pagebb, written
//                  as \pagebb)
//   tab stops      tabPositions(): LeftTab, RightTab (RTF \tqr), CenterTab (\tqc), DelimiterTab on
//                  the locale's decimal point (\tqdec); positions from where the first line starts
//                  (leftMargin() + textIndent()), as Qt lays them out, where RTF's \txN counts
//                  from the text's left edge. The TabLeaders property keeps each stop's leader.
//   bullet         the block belongs to a QTextList of style ListDisc with indent() 0; its hanging
//                  indent (bullet to text) is leftMargin(), textIndent() is 0.
//   numbered       the same with style ListDecimal, ListLowerAlpha, ListUpperAlpha,
//                  ListLowerRoman or ListUpperRoman; the list's ListStart property keeps the
//                  first number (Qt 6.4 shows every list from 1; listItemText() counts from it). A level is a list of its own, set
//                  apart by leftMargin(). RTF: read from \ls with the list tables or from \pn,
//                  written as \pn (\pndec ... \pnstart) with a \pntext of the number.
// Page: size, orientation and margins of the file it came from (pageSettings below), kept with the
//   document to be written back; the screen and printing do not use them.
// Pictures: a QTextImageFormat whose name() is pictureResourceName(bytes); the original file bytes
//   and their kind ride on the format (PictureBytes, PictureKindProperty) so that saving writes
//   them back unchanged; width()/height() are the display size in document pixels. The decoded
//   image is registered as the document's image resource under that name (insertPicture does it).
// Embedded objects: an object replacement character U+FFFC whose QTextCharFormat has
//   objectType() EmbeddedObjectType and the Object* properties below; drawn by the handler that
//   registerEmbeddedObjectHandler() installs on the document.
//
// RTF form of a bitmap or icon (RTF has no blip for them): a \pngblip of the same pixels for
//   other readers, carrying the file's own bytes in {\*\kovaoriginal <hex>} inside the \pict group.
// RTF form of an embedded object (writer and reader agree on this exactly):
//   {\object\objemb\objw<twips>\objh<twips>{\*\objclass <type name>}
//    {\*\kovaobject{\*\kovafile <file name>}{\*\kovalink <linked path>}\kovaicon<0|1>
//     {\*\kovadata <hex of the embedded bytes>}}
//    {\result {\pict\pngblip\picwgoal<twips>\pichgoal<twips> <hex of the shown PNG>}}}
//   \objlink instead of \objemb for a link (then \kovadata is absent). Other programs skip the
//   unknown \* destination and show the \result picture. Texts are written with \uN escapes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

#include <optional>

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextImageFormat;
class QTextListFormat;

namespace kova::platform {

enum DocumentProperty {
    PictureBytes = QTextFormat::UserProperty + 1, // QByteArray: the file's own bytes
    PictureKindProperty,                          // int: PictureKind
    ObjectBytes,                                  // QByteArray: embedded file content
    ObjectFileName,                               // QString: name of the embedded/linked file
    ObjectTypeName,                               // QString: full type name, e.g. "Documento PDF"
    ObjectLinkPath,                               // QString: linked file path; empty if embedded
    ObjectDisplayAsIcon,                          // bool
    ObjectDisplaySize,                            // QSizeF: display size in document pixels
    ListStart,                                    // int on a QTextListFormat: the first number
    TabLeaders, // QString on a QTextBlockFormat: one leader a tab stop, ' ' for none (rtf_tabs.h)
};

constexpr int EmbeddedObjectType = QTextFormat::UserObject + 1;

enum class PictureKind { Png, Jpeg, Bitmap, Icon, Emf, Wmf };

struct Picture {
    QByteArray bytes; // as read from the file or the RTF
    PictureKind kind = PictureKind::Png;
    QSizeF displaySize; // document pixels; empty = natural size
};

struct EmbeddedObject {
    QString typeName;
    QString fileName;
    QString linkPath; // non-empty: a link, bytes empty
    QByteArray bytes; // embedded copy
    bool displayAsIcon = true;
    QSizeF displaySize; // document pixels; empty = natural size
};

// A page in twips, RTF's defaults (US Letter, 1.25" and 1" margins) where a file gives none.
struct PageSettings {
    int width = 12240, height = 15840;
    int left = 1800, right = 1800, top = 1440, bottom = 1440;
    bool landscape = false;
    bool operator==(const PageSettings&) const = default;
};

// Page settings (page_settings.cpp); nothing for a document that came with none.
void setPageSettings(QTextDocument& document, const PageSettings& page);
std::optional<PageSettings> pageSettings(const QTextDocument& document);

// List numbers (list_numbers.cpp): the first number of a list, and an item's number or bullet
// text counted from it ("5.", "v.", "e."), which the screen of Qt 6.4 shows counted from 1.
int listStart(const QTextListFormat& format);
QString listItemText(const QTextBlock& block);
QString romanNumber(int number, bool upper); // 1 to 4999

// Pictures (pictures.cpp)
QString pictureResourceName(const QByteArray& bytes);
QImage decodePicture(const QByteArray& bytes, PictureKind kind); // null image if undecodable
QSizeF naturalPictureSize(const QImage& image);                  // document pixels
QByteArray pngBytes(const QImage& image); // how a picture without file bytes of its own is kept
// Registers the decoded image on the cursor's document and inserts it. False if undecodable.
bool insertPicture(QTextCursor& cursor, const Picture& picture);
std::optional<Picture> pictureFromFormat(const QTextFormat& format);

// Embedded objects (embedded_object.cpp)
void registerEmbeddedObjectHandler(QTextDocument* document);
void insertEmbeddedObject(QTextCursor& cursor, const EmbeddedObject& object);
std::optional<EmbeddedObject> embeddedObjectFromFormat(const QTextFormat& format);
QImage embeddedObjectImage(const EmbeddedObject& object); // what the document shows

} // namespace kova::platform
