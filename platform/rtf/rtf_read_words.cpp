// SPDX-License-Identifier: GPL-2.0-or-later
// The table of control words; anything not here is ignored, as RTF asks of a reader.
#include "platform/rtf/rtf_read_words.h"

#include "platform/rtf/rtf_read_rows.h"
#include "platform/rtf/rtf_tabs.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace kova::platform {

namespace {

// Control words are a few letters long and come every ten bytes or so: an open-addressing table
// with a multiply-and-xor hash over the letters finds most at the first slot, where the standard
// map's general string hash and bucket division cost a twentieth of reading a document.
class Table {
public:
    // Finds the slot for a name, or claims a free one, and hands back its entry by reference for
    // the caller to assign. Storing a name a second time reaches the same slot, so the later value
    // replaces the earlier one and used_ does not grow.
    RtfWordEntry& operator[](std::string_view name) {
        size_t at = slotOf(name);
        // An empty name marks a free slot. The probe steps over slots taken by other names and
        // wraps from 1023 to 0, so two names with the same hash end up in neighbouring slots.
        while (!slots_[at].name.empty() && slots_[at].name != name)
            at = (at + 1) % kSlots;
        if (slots_[at].name.empty()) {
            // The slot keeps a view, not a copy, of the name, so the characters must live as long
            // as the table; the string literals given in makeTable do.
            slots_[at].name = name;
            ++used_;
            // With 1024 slots, the 512th distinct name trips this in a debug build. Free slots are
            // what end the probe loops here and in find, so kSlots has to grow with the list of
            // words.
            Q_ASSERT(used_ < kSlots / 2);
        }
        return slots_[at].entry;
    }
    // Follows the same path as operator[] but never claims a slot, so it can run on a const table.
    // The entry comes back by value.
    RtfWordEntry find(std::string_view name) const {
        // Names are never removed, so the first free slot on the path proves that the name was not
        // stored. If two names hash to slot 7, the second sits in 8, and looking it up compares 7,
        // then 8.
        for (size_t at = slotOf(name); !slots_[at].name.empty(); at = (at + 1) % kSlots)
            if (slots_[at].name == name)
                return slots_[at].entry;
        // A default entry carries RtfWord::Unknown, which the reader tests for before anything
        // else.
        return {};
    }

private:
    static constexpr size_t kSlots = 1024; // a power of two, over twice the words
    // Both operator[] and find start here, so a name has to give the same slot each time. The
    // shift by 32 and the constants need a 64-bit size_t.
    static size_t slotOf(std::string_view name) {
        size_t hash = 14695981039346656037u; // FNV-1a
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would flip all the high bits of the hash.
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        // The remainder by 1024 keeps only the lowest ten bits, so the upper half is folded in
        // first to let it affect the slot too.
        return (hash ^ (hash >> 32)) % kSlots;
    }
    // A name and its entry side by side; the slot is free while the name is empty.
    struct Slot {
        std::string_view name;
        RtfWordEntry entry;
    };
    // The braces give every slot an empty name, the state that both probe loops take as free.
    std::array<Slot, kSlots> slots_{};
    // Counts distinct names, only to check how full the table is.
    size_t used_ = 0;
};

// Fills the table once, on the first lookup. Names are stored without the backslash and without a
// number: \s3 is found as "s", and the 3 travels in the token. The order of the lines matters only
// where a name is given twice, since the last one holds.
Table makeTable() {
    Table t;
    // The character is 0 except for two kinds of word: RtfWord::Character, where it is the code
    // point to insert, and RtfWord::TableWord, where it holds an RtfTableWord.
    auto put = [&t](std::string_view name, RtfWord word, char16_t ch = 0) { t[name] = {word, ch}; };
    // Destinations whose content is not document text.
    for (std::string_view name : {"info",

                                  "revtbl",
                                  "filetbl",
                                  "pntext",
                                  "listtext",
                                  "pntxta",
                                  "pntxtb",
                                  "objdata",
                                  "objalias",
                                  "objsect",
                                  "objname",
                                  "objtime",
                                  "xe",
                                  "tc",
                                  "txe",
                                  "rxe",
                                  "template",
                                  "docvar",
                                  "author",
                                  "operator",
                                  "title",
                                  "subject",
                                  "keywords",
                                  "comment",
                                  "doccomm",
                                  "company",
                                  "creatim",
                                  "revtim",
                                  "printim",
                                  "buptim",
                                  "bkmkstart",
                                  "bkmkend",
                                  "datafield",
                                  "atnref",
                                  "atndate",
                                  "atntime",
                                  "atnicn",
                                  "atnparent",
                                  "atrfstart",
                                  "atrfend",
                                  "private",
                                  "pgdsctbl",
                                  "rsidtbl",
                                  "generator",
                                  "xmlnstbl",
                                  "themedata",
                                  "colorschememapping",
                                  "latentstyles",
                                  "datastore",

                                  "userprops",
                                  "ftnsep",
                                  "ftnsepc",
                                  "ftncn",
                                  "aftnsep",
                                  "aftnsepc",
                                  "aftncn",
                                  "formfield",
                                  "picprop",
                                  "blipuid",
                                  "fchars",
                                  "lchars",
                                  "pnseclvl",
                                  "panose",
                                  "falt",
                                  "nesttableprops",
                                  "nonesttables",
                                  "mmathPr",
                                  "listpicture",
                                  "background",
                                  "factoidname",
                                  "ffdeftext"})
        put(name, RtfWord::SkippedDestination);
    // These words open destinations. The reader recognises them by an enum value no greater than
    // RtfWord::BulletDefinition, so moving an enumerator across that mark changes how its word is
    // handled.
    put("fonttbl", RtfWord::FontTable);
    put("colortbl", RtfWord::ColourTable);
    put("pict", RtfWord::Picture);
    put("object", RtfWord::Object);
    put("objclass", RtfWord::ObjectClass);
    put("result", RtfWord::ObjectResult);
    put("kovaobject", RtfWord::KovaObject);
    put("kovafile", RtfWord::KovaFile);
    put("kovalink", RtfWord::KovaLink);
    put("kovadata", RtfWord::KovaData);
    put("kovaoriginal", RtfWord::KovaOriginal);
    put("shppict", RtfWord::ShapePicture);
    put("nonshppict", RtfWord::NonShapePicture);
    put("pn", RtfWord::BulletDefinition);
    put("stylesheet", RtfWord::StyleSheet);
    // The character and the paragraph defaults share one word.
    put("defchp", RtfWord::DefaultFormat);
    put("defpap", RtfWord::DefaultFormat);
    put("footnote", RtfWord::Footnote);
    put("annotation", RtfWord::Annotation);
    put("atnid", RtfWord::CommentInitials);
    put("atnauthor", RtfWord::CommentAuthor);
    // The variants for left, right and first pages share one word, so the reader cannot tell from
    // the entry which of them it met.
    for (std::string_view name : {"header", "headerl", "headerr", "headerf"})
        put(name, RtfWord::Header);
    for (std::string_view name : {"footer", "footerl", "footerr", "footerf"})
        put(name, RtfWord::Footer);
    // The style words are not destinations: they stand where text goes and take the style's number
    // as their parameter.
    put("s", RtfWord::ParagraphStyle);
    put("cs", RtfWord::CharacterStyle);
    put("ds", RtfWord::OtherStyle);
    put("ts", RtfWord::OtherStyle);
    put("sbasedon", RtfWord::BasedOn);
    put("chftn", RtfWord::NoteMark);
    // Reaches the reader's textWord, which marks the note being read as an endnote; outside a note
    // it has no effect.
    put("ftnalt", RtfWord::Endnote);
    put("chatn", RtfWord::CommentMark);
    put("field", RtfWord::Field);
    put("fldinst", RtfWord::FieldInstruction);
    put("fldrslt", RtfWord::FieldResult);
    put("shp", RtfWord::Shape);
    put("shpinst", RtfWord::ShapeInstructions);
    put("shptxt", RtfWord::ShapeText);
    put("shprslt", RtfWord::ShapeResult);
    put("sp", RtfWord::ShapeProperty);
    put("sn", RtfWord::ShapePropertyName);
    put("sv", RtfWord::ShapePropertyValue);

    // Each of the next five changes how bytes turn into text: the first four of them, with
    // \ansicpg, pick the code page, and \deff picks the default font.
    put("ansi", RtfWord::Ansi);
    put("ansicpg", RtfWord::AnsiCodePage);
    put("mac", RtfWord::Mac);
    put("pc", RtfWord::Pc);
    put("pca", RtfWord::Pca);
    put("deff", RtfWord::DefaultFont);
    // A section's page words count as the document's: the page is kept for the whole document.
    struct PageWord {
        std::string_view document, section;
        RtfWord word;
    };
    // Both spellings write the same page value, so the last one in the file holds: \paperw12240
    // followed by \pgwsxn15840 leaves a width of 15840.
    for (const PageWord& page : {PageWord{"paperw", "pgwsxn", RtfWord::PaperWidth},
                                 PageWord{"paperh", "pghsxn", RtfWord::PaperHeight},
                                 PageWord{"margl", "marglsxn", RtfWord::MarginLeft},
                                 PageWord{"margr", "margrsxn", RtfWord::MarginRight},
                                 PageWord{"margt", "margtsxn", RtfWord::MarginTop},
                                 PageWord{"margb", "margbsxn", RtfWord::MarginBottom},
                                 PageWord{"landscape", "lndscpsxn", RtfWord::Landscape}}) {
        put(page.document, page.word);
        put(page.section, page.word);
    }
    put("fcharset", RtfWord::FontCharset);
    put("cpg", RtfWord::FontCodePage);
    put("red", RtfWord::Red);
    put("green", RtfWord::Green);
    put("blue", RtfWord::Blue);

    put("plain", RtfWord::Plain);
    put("f", RtfWord::Font);
    put("fs", RtfWord::FontSize);
    put("b", RtfWord::Bold);
    put("i", RtfWord::Italic);
    for (std::string_view name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                  "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                  "ulthldash", "ululdbwave", "ulw", "ulwave"})
        put(name, RtfWord::Underline);
    put("ulnone", RtfWord::UnderlineNone);
    // Single and double strike share one flag, so \striked0 also ends a \strike.
    put("strike", RtfWord::Strike);
    put("striked", RtfWord::Strike);
    put("cf", RtfWord::Colour);
    // Both give a colour table index for the background behind characters; \cbpat below is the one
    // for the whole paragraph.
    put("chcbpat", RtfWord::Background);
    put("highlight", RtfWord::Background);
    put("cbpat", RtfWord::ParagraphBackground);
    put("v", RtfWord::Hidden);
    put("super", RtfWord::Superscript);
    put("sub", RtfWord::Subscript);
    put("nosupersub", RtfWord::NoSuperSub);
    put("up", RtfWord::Raise);
    put("dn", RtfWord::Lower);
    put("caps", RtfWord::AllCaps);
    put("scaps", RtfWord::SmallCaps);
    put("u", RtfWord::Unicode);
    put("uc", RtfWord::UnicodeSkip);

    // The reader inserts these code points as ordinary text, so they take the formats in force.
    // They are Unicode values and pass through no code page.
    put("tab", RtfWord::Character, u'\t');
    // The Unicode line separator, which QTextDocument shows as a line break inside a paragraph;
    // \par is the word that ends one.
    put("line", RtfWord::Character, 0x2028);
    put("emdash", RtfWord::Character, 0x2014);
    put("endash", RtfWord::Character, 0x2013);
    put("bullet", RtfWord::Character, 0x2022);
    put("lquote", RtfWord::Character, 0x2018);
    put("rquote", RtfWord::Character, 0x2019);
    put("ldblquote", RtfWord::Character, 0x201C);
    put("rdblquote", RtfWord::Character, 0x201D);
    put("emspace", RtfWord::Character, 0x2003);
    put("enspace", RtfWord::Character, 0x2002);
    put("qmspace", RtfWord::Character, 0x2005);
    // The joiners and the zero-width break opportunity have no width but affect shaping and line
    // breaking, so they are kept as characters.
    put("zwj", RtfWord::Character, 0x200D);
    put("zwnj", RtfWord::Character, 0x200C);
    put("zwbo", RtfWord::Character, 0x200B);

    // \pard restores the default paragraph format and \par ends the paragraph; the names differ by
    // one letter and the effects are unrelated.
    put("pard", RtfWord::Pard);
    put("par", RtfWord::Par);
    put("sect", RtfWord::SectionBreak);
    put("page", RtfWord::PageBreak);
    // A property of the paragraph, which \pagebb0 turns off, unlike \page, which breaks where it
    // stands.
    put("pagebb", RtfWord::PageBreakBefore);
    put("sb", RtfWord::SpaceBefore);
    put("sa", RtfWord::SpaceAfter);
    put("sl", RtfWord::LineSpacing);
    put("slmult", RtfWord::LineMultiple);
    put("column", RtfWord::SectionBreak);
    put("ql", RtfWord::AlignLeft);
    put("qc", RtfWord::AlignCentre);
    put("qr", RtfWord::AlignRight);
    put("qj", RtfWord::AlignJustify);
    // Distributed text is treated as justified.
    put("qd", RtfWord::AlignJustify);
    put("li", RtfWord::LeftIndent);
    put("fi", RtfWord::FirstIndent);
    put("ri", RtfWord::RightIndent);
    // A tab's kind and leader words come before its \tx, which places the stop and uses them up.
    put("tx", RtfWord::TabPosition);
    put("tqr", RtfWord::TabRight);
    put("tqc", RtfWord::TabCentre);
    put("tqdec", RtfWord::TabDecimal);
    // Names and words come from the same list that tabWord searches for the leader, so a leader
    // added there is both recognised here and applied by the reader.
    for (const RtfTabLeader& leader : kRtfTabLeaders)
        put(leader.name, leader.word);
    put("tb", RtfWord::TabBar);
    put("ls", RtfWord::ListItem);
    for (std::string_view name : {"pnlvlblt", "pnlvlbody", "pnlvl"})
        put(name, RtfWord::BulletLevel);
    put("pnlvlcont", RtfWord::BulletContinue);
    put("pndec", RtfWord::NumberDecimal);
    put("pnlcltr", RtfWord::NumberLowerLetter);
    put("pnucltr", RtfWord::NumberUpperLetter);
    put("pnlcrm", RtfWord::NumberLowerRoman);
    put("pnucrm", RtfWord::NumberUpperRoman);
    put("pnstart", RtfWord::NumberStart);
    put("listtable", RtfWord::ListTable);
    put("list", RtfWord::ListDefinition);
    put("listlevel", RtfWord::ListLevel);
    put("listoverridetable", RtfWord::ListOverrideTable);
    put("listoverride", RtfWord::ListOverride);
    // Both spellings of the number format count as the same word.
    put("levelnfc", RtfWord::LevelNumberFormat);
    put("levelnfcn", RtfWord::LevelNumberFormat);
    put("levelstartat", RtfWord::LevelStart);
    put("leveltext", RtfWord::LevelText);
    put("listid", RtfWord::ListId);
    put("ilvl", RtfWord::ListLevelNumber);
    put("intbl", RtfWord::InTable);
    put("cell", RtfWord::Cell);
    put("row", RtfWord::Row);
    // A later entry wins: \nesttableprops is read, not skipped.
    put("nesttableprops", RtfWord::NestedTableProperties);
    // The cast is undone in paragraphWord, so \cellx travels as TableWord with CellEdge in the
    // character field and arrives in tableWord as CellEdge again. RtfTableWord values must
    // therefore fit in 16 bits.
    const auto table = [&put](std::string_view name, RtfTableWord word) {
        put(name, RtfWord::TableWord, char16_t(word));
    };
    table("trowd", RtfTableWord::RowDefaults);
    table("cellx", RtfTableWord::CellEdge);
    table("clmgf", RtfTableWord::MergeFirst);
    table("clmrg", RtfTableWord::MergeNext);
    table("clvmgf", RtfTableWord::VerticalFirst);
    table("clvmrg", RtfTableWord::VerticalNext);
    table("clbrdrt", RtfTableWord::CellBorderTop);
    table("clbrdrl", RtfTableWord::CellBorderLeft);
    table("clbrdrb", RtfTableWord::CellBorderBottom);
    table("clbrdrr", RtfTableWord::CellBorderRight);
    table("trbrdrt", RtfTableWord::RowBorderTop);
    table("trbrdrl", RtfTableWord::RowBorderLeft);
    table("trbrdrb", RtfTableWord::RowBorderBottom);
    table("trbrdrr", RtfTableWord::RowBorderRight);
    table("trbrdrh", RtfTableWord::RowBorderInsideH);
    table("trbrdrv", RtfTableWord::RowBorderInsideV);
    // Paragraph, character and page borders share one value that is neither a cell's nor a row's
    // edge. Having a value of their own keeps them from being mistaken for the edges listed above.
    for (std::string_view name : {"brdrt", "brdrl", "brdrb", "brdrr", "brdrbtw", "brdrbar", "box",
                                  "chbrdr", "pgbrdrt", "pgbrdrl", "pgbrdrb", "pgbrdrr"})
        table(name, RtfTableWord::OtherBorder);
    // The many line patterns fold into single, double, dotted and dashed. The finer pattern is
    // lost here, because the entry carries only the kind.
    for (std::string_view name : {"brdrs", "brdrth", "brdrsh", "brdrhair", "brdrinset",
                                  "brdroutset", "brdremboss", "brdrengrave", "brdrframe"})
        table(name, RtfTableWord::BorderSingle);
    for (std::string_view name :
         {"brdrdb", "brdrtriple", "brdrtnthsg", "brdrthtnsg", "brdrtnthtnsg", "brdrtnthmg",
          "brdrthtnmg", "brdrtnthtnmg", "brdrtnthlg", "brdrthtnlg", "brdrtnthtnlg", "brdrwavydb"})
        table(name, RtfTableWord::BorderDouble);
    table("brdrdot", RtfTableWord::BorderDotted);
    for (std::string_view name :
         {"brdrdash", "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrdashdotstr", "brdrwavy"})
        table(name, RtfTableWord::BorderDashed);
    // Two spellings of no border.
    table("brdrnone", RtfTableWord::BorderNone);
    table("brdrnil", RtfTableWord::BorderNone);
    table("brdrw", RtfTableWord::BorderWidth);
    table("brdrcf", RtfTableWord::BorderColour);
    table("clcbpat", RtfTableWord::CellBackground);
    table("clcfpat", RtfTableWord::CellPattern);
    table("clshdng", RtfTableWord::CellShading);
    table("trpaddt", RtfTableWord::PaddingTop);
    table("trpaddl", RtfTableWord::PaddingLeft);
    table("trpaddb", RtfTableWord::PaddingBottom);
    table("trpaddr", RtfTableWord::PaddingRight);
    table("clpadl", RtfTableWord::CellPaddingTop);
    table("clpadt", RtfTableWord::CellPaddingLeft);
    table("clpadb", RtfTableWord::CellPaddingBottom);
    table("clpadr", RtfTableWord::CellPaddingRight);
    table("trgaph", RtfTableWord::Gap);
    table("trleft", RtfTableWord::RowLeft);
    table("trql", RtfTableWord::AlignLeft);
    table("trqc", RtfTableWord::AlignCentre);
    table("trqr", RtfTableWord::AlignRight);
    table("trhdr", RtfTableWord::Header);
    table("clvertalt", RtfTableWord::VerticalTop);
    table("clvertalc", RtfTableWord::VerticalCentre);
    table("clvertalb", RtfTableWord::VerticalBottom);
    table("itap", RtfTableWord::Nesting);
    table("nestcell", RtfTableWord::NestCell);
    table("nestrow", RtfTableWord::NestRow);

    put("objemb", RtfWord::ObjectEmbedded);
    // A link that updates itself is read as any other link.
    put("objlink", RtfWord::ObjectLinked);
    put("objautlink", RtfWord::ObjectLinked);
    put("objw", RtfWord::ObjectWidth);
    put("objh", RtfWord::ObjectHeight);
    put("kovaicon", RtfWord::KovaIcon);
    return t;
}

} // namespace

// The table is built on the first call, which C++ makes safe across threads, and is only read
// after that. The match is exact, including case, as in "mmathPr". A name that is not listed gives
// RtfWord::Unknown.
RtfWordEntry lookUpRtfWord(QByteArrayView name) {
    static const Table table = makeTable();
    return table.find(std::string_view(name.data(), size_t(name.size())));
}

} // namespace kova::platform
