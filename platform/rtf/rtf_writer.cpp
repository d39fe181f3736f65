// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a document as RTF that this program reads back unchanged and that other word
// processors show with its fonts, styles, colours, alignment, bullets and pictures.
// Paragraphs are separated by \par, so N paragraphs come back as N, an empty last one too; a
// table's rows end with \row, and a nested table's with \nestrow.
#include "platform/rtf/rtf_codec.h"

#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/rtf/rtf_tabs.h"
#include "platform/rtf/rtf_writer_lists.h"
#include "platform/rtf/rtf_writer_objects.h"
#include "platform/rtf/rtf_writer_output.h"
#include "platform/rtf/rtf_writer_tables.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <vector>

namespace kova::platform {
namespace {

constexpr char kBulletFont[] = "Symbol";
constexpr unsigned char kSymbolBullet = 0xB7;

// Character properties as RTF sees them; colour 0 is the automatic colour.
struct CharState {
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;
    int background = 0;                                                       // 0: none
    QTextCharFormat::VerticalAlignment script = QTextCharFormat::AlignNormal; // super or sub only
    int raise = 0;                                 // half-points, > 0 up, < 0 down
    QFont::Capitalization caps = QFont::MixedCase; // all or small capitals only
};

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& document) : document_(document) {}
    QByteArray write();

private:
    void collectTables();
    int fontIndex(const QString& family);
    int colourIndex(const QColor& colour);
    QString familyOf(const QTextCharFormat& format) const;
    CharState stateOf(const QTextCharFormat& format);
    void writeHeader();
    void writeParagraph(const QTextBlock& block);
    bool writeFrame(QTextFrame::iterator it);
    void writeTable(const QTextTable& table);
    int textWidth() const;
    void writeParagraphFormat(const QTextBlock& block);
    void writeSpacing(const QTextBlockFormat& format);
    void writeTabs(const QTextBlockFormat& format);
    void writeNumber(const QTextBlock& block);
    void writePage();
    void switchTo(const CharState& next);
    void writeFragment(const QTextFragment& fragment);
    void writeObjectCharacter(const QTextCharFormat& format);
    void switchLink(const QString& address);

    const QTextDocument& document_;
    RtfOutput out_;
    QStringList fonts_;
    std::vector<QColor> colours_;
    int bulletFont_ = -1;
    RtfListTable lists_;
    CharState state_;
    QString link_;         // the address of the hyperlink field being written
    CharState beforeLink_; // the state that closing the field's groups brings back
    int tableDepth_ = 0;   // of the paragraphs being written
    bool nestedTables_ = false; // the outer table holds tables: its paragraphs say their depth
};

int twips(qreal pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

bool isBulleted(const QTextBlock& block) {
    return block.textList() != nullptr;
}

const char* numberStyleWord(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
        return "pnlcltr";
    case QTextListFormat::ListUpperAlpha:
        return "pnucltr";
    case QTextListFormat::ListLowerRoman:
        return "pnlcrm";
    case QTextListFormat::ListUpperRoman:
        return "pnucrm";
    default:
        return "pndec";
    }
}

int RtfWriter::fontIndex(const QString& family) {
    const qsizetype at = fonts_.indexOf(family);
    if (at >= 0)
        return int(at);
    fonts_.append(family);
    return int(fonts_.size() - 1);
}

int RtfWriter::colourIndex(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    for (size_t i = 0; i < colours_.size(); ++i) {
        if (colours_[i].rgb() == rgb)
            return int(i) + 1;
    }
    colours_.push_back(colour);
    return int(colours_.size());
}

QString RtfWriter::familyOf(const QTextCharFormat& format) const {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    const QString family = format.stringProperty(QTextFormat::FontFamily);
    if (!family.isEmpty())
        return family;
    return document_.defaultFont().family();
}

CharState RtfWriter::stateOf(const QTextCharFormat& format) {
    CharState s;
    s.font = fontIndex(familyOf(format));
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = document_.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    s.halfPoints = qRound(points * 2);
    s.bold = format.fontWeight() >= QFont::Bold;
    s.italic = format.fontItalic();
    s.underline = format.fontUnderline();
    s.strike = format.fontStrikeOut();
    s.colour = format.hasProperty(QTextFormat::ForegroundBrush)
                   ? colourIndex(format.foreground().color())
                   : 0;
    s.background = format.hasProperty(QTextFormat::BackgroundBrush) &&
                           format.background().style() != Qt::NoBrush
                       ? colourIndex(format.background().color())
                       : 0;
    const QTextCharFormat::VerticalAlignment script = format.verticalAlignment();
    if (script == QTextCharFormat::AlignSuperScript || script == QTextCharFormat::AlignSubScript)
        s.script = script;
    else
        s.raise = qRound(format.baselineOffset() * s.halfPoints / 100.0);
    const QFont::Capitalization caps = format.fontCapitalization();
    if (caps == QFont::AllUppercase || caps == QFont::SmallCaps)
        s.caps = caps;
    return s;
}

// The tables come first in the file, so one pass over the text fills them before writing.
void RtfWriter::collectTables() {
    // Fonts are numbered in order of use, so \deff0 is the font the text starts with.
    bool bulleted = false;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        bulleted = bulleted || isBulleted(block);
        lists_.add(block);
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush) &&
            block.blockFormat().background().style() != Qt::NoBrush)
            colourIndex(block.blockFormat().background().color());
        if (block.length() <= 1)
            stateOf(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat() && format.objectType() != EmbeddedObjectType)
                stateOf(format);
        }
    }
    collectTableColours(*document_.rootFrame(),
                        [this](const QColor& colour) { return colourIndex(colour); });
    if (fonts_.isEmpty())
        fontIndex(document_.defaultFont().family());
    if (bulleted)
        bulletFont_ = fontIndex(QString::fromLatin1(kBulletFont));
}

void RtfWriter::writeHeader() {
    out_.open();
    out_.control("rtf", 1);
    out_.control("ansi");
    out_.control("ansicpg", 1252);
    out_.control("deff", 0);
    out_.control("uc", 1);
    out_.lineBreak();
    out_.open();
    out_.control("fonttbl");
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        out_.open();
        out_.control("f", i);
        out_.control("fnil");
        out_.control("fcharset", i == bulletFont_ ? 2 : 0);
        out_.text(fonts_[i]);
        out_.text(u";");
        out_.close();
    }
    out_.close();
    out_.lineBreak();
    out_.open();
    out_.control("colortbl");
    out_.text(u";"); // entry 0: the automatic colour
    for (const QColor& colour : colours_) {
        out_.control("red", colour.red());
        out_.control("green", colour.green());
        out_.control("blue", colour.blue());
        out_.text(u";");
    }
    out_.close();
    out_.lineBreak();
    if (!lists_.isEmpty())
        lists_.write(out_);
    out_.open();
    out_.destination("generator");
    out_.text(u"Kovaline;");
    out_.close();
    out_.control("viewkind", 4);
    out_.lineBreak();
    writePage();
}

void RtfWriter::writeParagraphFormat(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    out_.control("pard");
    if (tableDepth_ > 0)
        out_.control("intbl");
    if (tableDepth_ > 1 || (tableDepth_ == 1 && nestedTables_))
        out_.control("itap", tableDepth_);
    if (isNumberedItem(block)) {
        writeNumber(block);
        const int hanging = twips(format.leftMargin());
        out_.control("fi", -hanging);
        out_.control("li", hanging);
    } else if (isBulleted(block)) {
        // The \pntext group is what readers that ignore \pn show; \pn is the bullet itself.
        out_.open();
        out_.control("pntext");
        out_.control("f", bulletFont_);
        out_.codePageByte(kSymbolBullet);
        out_.control("tab");
        out_.close();
        out_.open();
        out_.destination("pn");
        out_.control("pnlvlblt");
        out_.control("pnf", bulletFont_);
        out_.control("pnindent", 0);
        out_.open();
        out_.control("pntxtb");
        out_.codePageByte(kSymbolBullet);
        out_.close();
        out_.close();
        const int hanging = twips(format.leftMargin());
        out_.control("fi", -hanging);
        out_.control("li", hanging);
    } else {
        if (const int indent = twips(format.textIndent()))
            out_.control("fi", indent);
        if (const int left = twips(format.leftMargin()))
            out_.control("li", left);
    }
    if (const int right = twips(format.rightMargin()))
        out_.control("ri", right);
    writeSpacing(format);
    writeTabs(format);
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        out_.control("cbpat", colourIndex(format.background().color()));
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out_.control("qc");
    else if (alignment & Qt::AlignJustify)
        out_.control("qj");
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out_.control("qr");
    else
        out_.control("ql");
}

// A numbered item: \pntext shows the number to readers that know neither the list table nor \pn,
// \pn is the numbering for readers without the list table, \ls and \ilvl for the others.
void RtfWriter::writeNumber(const QTextBlock& block) {
    const QTextList* list = block.textList();
    const QTextListFormat format = list->format();
    const int start = listStart(format);
    out_.open();
    out_.control("pntext");
    out_.text(listItemText(block));
    out_.control("tab");
    out_.close();
    out_.open();
    out_.destination("pn");
    out_.control("pnlvlbody");
    out_.control(numberStyleWord(format.style()));
    out_.control("pnstart", start);
    out_.control("pnindent", 0);
    if (const QString prefix = format.numberPrefix(); !prefix.isEmpty()) {
        out_.open();
        out_.control("pntxtb");
        out_.text(prefix);
        out_.close();
    }
    out_.open();
    out_.control("pntxta");
    out_.text(format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                 : QStringLiteral("."));
    out_.close();
    out_.close();
    lists_.writeParagraph(out_, list);
}

void RtfWriter::writeSpacing(const QTextBlockFormat& format) {
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out_.control("pagebb");
    if (const int before = twips(format.topMargin()))
        out_.control("sb", before);
    if (const int after = twips(format.bottomMargin()))
        out_.control("sa", after);
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (qRound(format.lineHeight()) != 100) {
            out_.control("sl", qRound(format.lineHeight() * 240 / 100));
            out_.control("slmult", 1);
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        out_.control("sl", twips(format.lineHeight()));
        out_.control("slmult", 0);
        break;
    case QTextBlockFormat::FixedHeight:
        out_.control("sl", -twips(format.lineHeight()));
        out_.control("slmult", 0);
        break;
    default:
        break;
    }
}

// Each stop's leader and kind come before the \tx that places it; RTF counts from the text's left
// edge, the document from where the paragraph's first line starts.
void RtfWriter::writeTabs(const QTextBlockFormat& format) {
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    const QString leaders = format.stringProperty(TabLeaders);
    const qreal start = format.leftMargin() + format.textIndent();
    for (qsizetype i = 0; i < tabs.size() && i < kMaxTabs; ++i) {
        const int position = twips(tabs[i].position + start);
        if (position < 0)
            continue;
        const QChar leader = i < leaders.size() ? leaders[i] : QChar(u' ');
        for (const RtfTabLeader& known : kRtfTabLeaders)
            if (known.leader == leader)
                out_.control(known.name);
        switch (tabs[i].type) {
        case QTextOption::RightTab:
            out_.control("tqr");
            break;
        case QTextOption::CenterTab:
            out_.control("tqc");
            break;
        case QTextOption::DelimiterTab:
            out_.control("tqdec");
            break;
        default:
            break;
        }
        out_.control("tx", position);
    }
}

void RtfWriter::writePage() {
    const std::optional<PageSettings> page = pageSettings(document_);
    if (!page)
        return;
    out_.control("paperw", page->width);
    out_.control("paperh", page->height);
    out_.control("margl", page->left);
    out_.control("margr", page->right);
    out_.control("margt", page->top);
    out_.control("margb", page->bottom);
    if (page->landscape)
        out_.control("landscape");
    out_.lineBreak();
}

void RtfWriter::switchTo(const CharState& next) {
    if (next.font != state_.font)
        out_.control("f", next.font);
    if (next.halfPoints != state_.halfPoints)
        out_.control("fs", next.halfPoints);
    if (next.bold != state_.bold)
        next.bold ? out_.control("b") : out_.control("b", 0);
    if (next.italic != state_.italic)
        next.italic ? out_.control("i") : out_.control("i", 0);
    if (next.underline != state_.underline)
        next.underline ? out_.control("ul") : out_.control("ulnone");
    if (next.strike != state_.strike)
        next.strike ? out_.control("strike") : out_.control("strike", 0);
    if (next.colour != state_.colour)
        out_.control("cf", next.colour);
    if (next.background != state_.background)
        out_.control("chcbpat", next.background);
    if (next.script != state_.script)
        out_.control(next.script == QTextCharFormat::AlignSuperScript ? "super"
                     : next.script == QTextCharFormat::AlignSubScript ? "sub"
                                                                      : "nosupersub");
    if (next.raise != state_.raise)
        next.raise < 0 ? out_.control("dn", -next.raise) : out_.control("up", next.raise);
    if (next.caps != state_.caps) {
        if (state_.caps != QFont::MixedCase)
            out_.control(state_.caps == QFont::SmallCaps ? "scaps" : "caps", 0);
        if (next.caps != QFont::MixedCase)
            out_.control(next.caps == QFont::SmallCaps ? "scaps" : "caps");
    }
    state_ = next;
}

void RtfWriter::writeObjectCharacter(const QTextCharFormat& format) {
    if (format.isImageFormat()) {
        if (const std::optional<Picture> picture = pictureFromFormat(format)) {
            writePicture(out_, *picture);
            return;
        }
        const QTextImageFormat image = format.toImageFormat();
        const QVariant resource =
            document_.resource(QTextDocument::ImageResource, QUrl(image.name()));
        writeImage(out_, qvariant_cast<QImage>(resource), QSizeF(image.width(), image.height()));
        return;
    }
    if (format.objectType() == EmbeddedObjectType) {
        if (const std::optional<EmbeddedObject> object = embeddedObjectFromFormat(format))
            writeEmbeddedObject(out_, *object);
    }
}

// A link is a HYPERLINK field whose result is the linked text; "#name" is a place in the document.
void RtfWriter::switchLink(const QString& address) {
    if (address == link_)
        return;
    if (!link_.isEmpty()) {
        out_.close();
        out_.close();
        state_ = beforeLink_;
    }
    link_ = address;
    if (address.isEmpty())
        return;
    beforeLink_ = state_;
    const bool local = address.startsWith(u'#');
    QString target = local ? address.mid(1) : address;
    target.replace(u'"', QLatin1String("%22")); // a quote would end the argument
    out_.open();
    out_.control("field");
    out_.open();
    out_.destination("fldinst");
    out_.text(local ? u"HYPERLINK \\l \"" : u"HYPERLINK \"");
    out_.text(target);
    out_.text(u"\"");
    out_.close();
    out_.open();
    out_.control("fldrslt");
}

void RtfWriter::writeFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    switchLink(format.isAnchor() ? format.anchorHref() : QString());
    // Pictures and objects show no font: switching to theirs would only add noise.
    const bool objectsOnly = format.isImageFormat() || format.objectType() == EmbeddedObjectType;
    if (!objectsOnly)
        switchTo(stateOf(format));
    const QString text = fragment.text();
    qsizetype start = 0;
    // Identical adjacent pictures share one fragment: one object character each.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QChar::ObjectReplacementCharacter)
            continue;
        out_.text(QStringView(text).sliced(start, i - start));
        writeObjectCharacter(format);
        start = i + 1;
    }
    out_.text(QStringView(text).sliced(start));
}

void RtfWriter::writeParagraph(const QTextBlock& block) {
    writeParagraphFormat(block);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        writeFragment(it.fragment());
    switchLink(QString());
    // The paragraph mark carries the block's character format, which is what an empty
    // paragraph (and text typed into it) shows.
    if (block.length() <= 1)
        switchTo(stateOf(block.charFormat()));
    // LibreOffice holds back superscript text until the superscript ends (it may be a note's
    // mark), and a paragraph mark reached before that moves the text into a later paragraph.
    if (state_.script != QTextCharFormat::AlignNormal) {
        out_.control("nosupersub");
        state_.script = QTextCharFormat::AlignNormal;
    }
}

// The paragraphs and tables of a frame or cell, in order; true when the last paragraph still wants
// its end mark (\par, \cell), false after a table, whose last row ends it.
bool RtfWriter::writeFrame(QTextFrame::iterator it) {
    bool open = false;
    for (; !it.atEnd(); ++it) {
        const QTextTable* table = qobject_cast<const QTextTable*>(it.currentFrame());
        if (!table && it.currentFrame())
            continue; // the document holds no frames but tables
        if (open) {
            out_.control("par");
            out_.lineBreak();
        }
        if (table) {
            writeTable(*table);
            open = false;
        } else {
            writeParagraph(it.currentBlock());
            open = true;
        }
    }
    return open;
}

int RtfWriter::textWidth() const {
    const PageSettings page = pageSettings(document_).value_or(PageSettings());
    return std::max(page.width - page.left - page.right, 1440);
}

// Rows of the outermost table carry their definition before their cells, which every reader
// takes; a nested table's come at the end of its rows, where readers of nested tables look.
void RtfWriter::writeTable(const QTextTable& table) {
    ++tableDepth_;
    if (tableDepth_ == 1)
        nestedTables_ = !table.childFrames().isEmpty();
    const std::vector<int> edges = columnEdges(table, textWidth());
    const RtfColourIndex colours = [this](const QColor& colour) { return colourIndex(colour); };
    for (int r = 0; r < table.rows(); ++r) {
        if (tableDepth_ == 1) {
            writeRowDefinition(out_, table, r, edges, colours);
            out_.lineBreak();
        }
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.column() != c)
                continue;
            if (cell.row() == r) {
                writeFrame(cell.begin());
            } else {
                // Under a cell that spans rows: an empty cell that the merge joins to it.
                out_.control("pard");
                out_.control("intbl");
                if (tableDepth_ > 1 || nestedTables_)
                    out_.control("itap", tableDepth_);
            }
            out_.control(tableDepth_ > 1 ? "nestcell" : "cell");
            out_.lineBreak();
        }
        if (tableDepth_ == 1) {
            out_.control("row");
        } else {
            out_.open();
            out_.destination("nesttableprops");
            writeRowDefinition(out_, table, r, edges, colours);
            out_.control("nestrow");
            out_.close();
            out_.open();
            out_.control("nonesttables");
            out_.control("par");
            out_.close();
        }
        out_.lineBreak();
    }
    --tableDepth_;
}

QByteArray RtfWriter::write() {
    collectTables();
    writeHeader();
    writeFrame(document_.rootFrame()->begin());
    out_.close();
    out_.lineBreak();
    return out_.take();
}

} // namespace

QByteArray writeRtf(const QTextDocument& document) {
    return RtfWriter(document).write();
}

} // namespace kova::platform
