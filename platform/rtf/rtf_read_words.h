// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF control words the reader acts on, looked up once per word by name.
#pragma once

#include <QByteArrayView>

namespace kova::platform {

enum class RtfWord {
    Unknown,
    // Destinations
    SkippedDestination,
    FontTable,
    ColourTable,
    Picture,
    Object,
    ObjectClass,
    ObjectResult,
    KovaObject,
    KovaFile,
    KovaLink,
    KovaData,
    KovaOriginal, // a picture's own file bytes where the blip is a converted copy
    ShapePicture,
    NonShapePicture,
    Field,
    FieldInstruction,
    FieldResult,
    Shape,              // \shp: a text box, frame or drawn shape
    ShapeInstructions,  // \shpinst
    ShapeText,          // \shptxt
    ShapeResult,        // \shprslt: the same shape for readers that ignore \shpinst
    ShapeProperty,      // \sp
    ShapePropertyName,  // \sn
    ShapePropertyValue, // \sv
    ListTable,
    ListDefinition, // \list
    ListLevel,
    LevelText, // \leveltext
    ListOverrideTable,
    ListOverride,
    StyleSheet,
    DefaultFormat, // \defchp, \defpap: the formats \plain and \pard go back to
    Footnote,      // \footnote: a footnote, or with \ftnalt an endnote
    Annotation,    // \annotation: a comment on the text
    CommentInitials, // \atnid
    CommentAuthor,   // \atnauthor
    Header,        // \header, \headerl, \headerr, \headerf
    Footer,        // \footer and the like
    // \nesttableprops: a nested row's definition and end
    NestedTableProperties,
    BulletDefinition, // \pn; the last of the destinations
    // Document
    Ansi,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    PaperWidth,
    PaperHeight,
    MarginLeft,
    MarginRight,
    MarginTop,
    MarginBottom,
    Landscape,
    // Font and colour tables
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    // Characters
    Plain,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Colour,
    Background, // \chcbpat, \highlight
    Hidden,
    Superscript, // \super
    Subscript,   // \sub
    NoSuperSub,
    Raise, // \up
    Lower, // \dn
    AllCaps,
    SmallCaps,
    Unicode,
    UnicodeSkip,
    Character, // a special character, its code point in the entry
    // Paragraphs
    Pard,
    Par,
    SectionBreak, // \sect, \column: a break only where the paragraph has text
    PageBreak,    // \page: the same, and the next paragraph starts a page
    PageBreakBefore,
    ParagraphBackground, // \cbpat
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    FirstIndent,
    RightIndent,
    TabPosition,   // \tx
    TabRight,      // \tqr
    TabCentre,     // \tqc
    TabDecimal,    // \tqdec
    TabDots,       // \tldot
    TabMiddleDots, // \tlmdot
    TabHyphens,    // \tlhyph
    TabUnderline,  // \tlul
    TabThickLine,  // \tlth
    TabEquals,     // \tleq
    TabBar,        // \tb: a vertical bar, not a stop for text
    ListItem,      // \ls
    BulletLevel,
    BulletContinue,
    NumberDecimal, // \pndec and the other \pn number styles
    NumberLowerLetter,
    NumberUpperLetter,
    NumberLowerRoman,
    NumberUpperRoman,
    NumberStart,       // \pnstart
    LevelNumberFormat, // \levelnfc
    LevelStart,        // \levelstartat
    ListId,
    ListLevelNumber, // \ilvl
    InTable,
    Cell,
    Row,
    TableWord, // the other table words; the entry's character is an RtfTableWord
    // Styles and notes
    ParagraphStyle, // \s
    CharacterStyle, // \cs
    OtherStyle,     // \ds, \ts: section and table styles
    BasedOn,        // \sbasedon
    NoteMark,       // \chftn: the note's number
    Endnote,        // \ftnalt
    CommentMark,    // \chatn: the comment's mark
    // Objects
    ObjectEmbedded,
    ObjectLinked,
    ObjectWidth,
    ObjectHeight,
    KovaIcon,
};

struct RtfWordEntry {
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0;
};

RtfWordEntry lookUpRtfWord(QByteArrayView name);

} // namespace kova::platform
