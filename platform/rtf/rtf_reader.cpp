// The RTF reader: an iterative state machine over the tokenizer's output. Each '{' pushes a copy
// of the current state and each '}' pops it, so group depth costs a vector entry, never a stack
// frame; destinations the document does not show are skipped by counting braces.
#include "platform/rtf/rtf_reader.h"

#include "platform/rtf/rtf_codec.h"

#include <QTextDocument>

#include <algorithm>

namespace kova::platform {
namespace {

constexpr int kMaxIndentTwips = 31680; // 22 inches, the widest page a word processor allows

bool on(const RtfToken& token) {
    return !token.hasParam || token.param != 0;
}

} // namespace

RtfReader::RtfReader(QTextDocument& document) : cursor_(&document) {}

bool RtfReader::fail(const QString& message) {
    if (error_.isEmpty())
        error_ = message;
    return false;
}

bool RtfReader::read(QByteArrayView data, QString* error) {
    auto done = [&](bool ok) {
        if (error)
            *error = ok ? QString() : error_;
        return ok;
    };
    if (!data.startsWith("{\\rtf")) {
        fail(QStringLiteral("El archivo no es RTF"));
        return done(false);
    }
    // One edit block for the whole load: the cursor then skips laying out the line after each
    // insertion, which made loading quadratic in the paragraph length.
    cursor_.beginEditBlock();
    const bool ok = readTokens(data);
    cursor_.endEditBlock();
    return done(ok);
}

bool RtfReader::readTokens(QByteArrayView data) {
    RtfTokenizer tokenizer(data);
    while (!finished_) {
        const RtfToken token = tokenizer.next();
        bool ok = true;
        switch (token.kind) {
        case RtfToken::End:
            // A file cut short keeps what was read, as word processors do with a truncated
            // file; the open groups are simply taken as closed.
            finished_ = true;
            break;
        case RtfToken::Error:
            ok = fail(QStringLiteral("Un dato binario se sale del archivo"));
            break;
        case RtfToken::GroupOpen:
            ok = openGroup();
            break;
        case RtfToken::GroupClose:
            ok = closeGroup();
            break;
        case RtfToken::ControlWord:
            ok = controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            ok = controlSymbol(token);
            break;
        case RtfToken::Text:
            ok = text(token.word);
            break;
        case RtfToken::Binary:
            ok = binary(token.word);
            break;
        }
        if (!ok || !error_.isEmpty()) // a limit reached deep inside ends the load at once
            return false;
    }
    if (!stack_.empty())
        last_ = stack_.back();
    flushBytes();
    if (pictureDepth_ > 0 && !finishPicture())
        return false;
    if (objectDepth_ > 0)
        finishObject();
    flushRun();
    if (!error_.isEmpty())
        return false;
    // The last paragraph mark of a file usually just closes the last paragraph (as other word
    // processors write and read it); only text after it, or a new paragraph opened with \pard
    // (as this program writes an empty last paragraph), makes one more.
    if (needBlock_ && pardAfterPar_)
        openContent();
    if (!needBlock_)
        applyParagraph(last_.para, last_.chr);
    return true;
}

bool RtfReader::openGroup() {
    flushBytes();
    ucSkip_ = 0;
    starPending_ = false;
    if (qsizetype(stack_.size()) + skipDepth_ >= kMaxDepth)
        return fail(QStringLiteral("Demasiados grupos anidados"));
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    Group group = stack_.empty() ? Group{} : top();
    group.alternative = Alternative::None;
    group.lastChild = Alternative::None;
    stack_.push_back(group);
    return true;
}

bool RtfReader::closeGroup() {
    flushBytes();
    ucSkip_ = 0;
    starPending_ = false;
    if (skipDepth_ > 0) {
        if (--skipDepth_ == 0 && !stack_.empty())
            top().lastChild = Alternative::None;
        return true;
    }
    if (stack_.empty()) // a stray brace before the first group cannot happen past the header
        return true;
    const qsizetype depth = stack_.size();
    if (top().dest == Dest::FontTable)
        commitFont();
    if (depth == pictureDepth_ && !finishPicture())
        return false;
    if (depth == objectDepth_)
        finishObject();
    if (depth == 1) {
        // Whatever follows the outermost group is not part of the document.
        last_ = top();
        stack_.pop_back();
        finished_ = true;
        return true;
    }
    const Group closing = top();
    stack_.pop_back();
    top().lastChild = closing.alternative;
    if (closing.dest == Dest::BulletDefinition && top().dest == Dest::Normal)
        top().para.bullet = closing.para.bullet;
    return true;
}

void RtfReader::skipGroup() {
    // The document's own group is never skipped: what follows it would be read as a new one.
    if (stack_.size() <= 1)
        return;
    // A picture or object whose own group turns out to be skipped is dropped with it.
    if (pictureDepth_ == qsizetype(stack_.size()))
        pictureDepth_ = 0;
    if (objectDepth_ == qsizetype(stack_.size()))
        objectDepth_ = 0;
    // The group was pushed at its '{'; from here on only its braces are counted.
    stack_.pop_back();
    skipDepth_ = 1;
}

bool RtfReader::controlWord(const RtfToken& token) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return true;
    }
    const RtfWordEntry entry = lookUpRtfWord(token.word);
    const bool starred = starPending_;
    starPending_ = false;
    if (top().dest == Dest::Picture && entry.word == RtfWord::Unknown && !starred) {
        picture_.controlWord(token.word, token.hasParam, token.param);
        return true;
    }
    if (entry.word == RtfWord::Unknown) {
        if (starred) // an optional destination we do not know
            skipGroup();
        return true;
    }
    if (entry.word <= RtfWord::BulletDefinition)
        return destination(entry);
    flushBytes();
    const int value = token.hasParam ? token.param : 0;
    Group& g = top();
    switch (g.dest) {
    case Dest::FontTable:
        if (entry.word == RtfWord::Font)
            startFont(value);
        else if (entry.word == RtfWord::FontCharset && fonts_.contains(currentFont_))
            fonts_[currentFont_].charset = value;
        else if (entry.word == RtfWord::FontCodePage && fonts_.contains(currentFont_))
            fonts_[currentFont_].codePage = value;
        return true;
    case Dest::ColourTable:
        if (entry.word == RtfWord::Red)
            red_ = std::clamp(value, 0, 255);
        else if (entry.word == RtfWord::Green)
            green_ = std::clamp(value, 0, 255);
        else if (entry.word == RtfWord::Blue)
            blue_ = std::clamp(value, 0, 255);
        return true;
    case Dest::Picture:
        picture_.controlWord(token.word, token.hasParam, value);
        return true;
    case Dest::Object:
        if (entry.word == RtfWord::ObjectLinked)
            object_.linked = true;
        else if (entry.word == RtfWord::ObjectWidth)
            object_.width = value;
        else if (entry.word == RtfWord::ObjectHeight)
            object_.height = value;
        return true;
    case Dest::KovaObject:
        if (entry.word == RtfWord::KovaIcon)
            object_.object.displayAsIcon = on(token);
        return true;
    case Dest::BulletDefinition:
        if (entry.word == RtfWord::BulletLevel)
            g.para.bullet = true;
        else if (entry.word == RtfWord::BulletContinue)
            g.para.bullet = false;
        return true;
    case Dest::KovaData:
    case Dest::KovaOriginal:
        return true;
    case Dest::ObjectText:
    case Dest::Normal:
        break;
    }
    switch (entry.word) {
    case RtfWord::Ansi:
        ansiCodePage_ = 1252;
        break;
    case RtfWord::AnsiCodePage:
        if (value > 0)
            ansiCodePage_ = value;
        break;
    case RtfWord::Mac:
        ansiCodePage_ = 10000;
        break;
    case RtfWord::Pc:
        ansiCodePage_ = 437;
        break;
    case RtfWord::Pca:
        ansiCodePage_ = 850;
        break;
    case RtfWord::DefaultFont:
        defaultFont_ = value;
        formatCache_.clear();
        break;
    case RtfWord::Unicode: {
        // \uN is a signed 16-bit value; some writers give code points above the BMP directly.
        const qint64 code = value < 0 ? qint64(value) + 65536 : value;
        if (code >= 0 && code <= 0xFFFF) {
            addText(QString(QChar(char16_t(code))));
        } else if (code <= 0x10FFFF) {
            const char32_t c = char32_t(code);
            addText(QString::fromUcs4(&c, 1));
        } else {
            addText(QString(QChar::ReplacementCharacter));
        }
        ucSkip_ = g.uc;
        break;
    }
    case RtfWord::UnicodeSkip:
        g.uc = std::clamp(value, 0, 255);
        break;
    case RtfWord::Character:
        addText(QString(QChar(entry.character)));
        break;
    default:
        if (g.dest == Dest::Normal) {
            characterWord(entry, token);
            paragraphWord(entry, token);
        }
        break;
    }
    return true;
}

bool RtfReader::destination(const RtfWordEntry& entry) {
    flushBytes();
    Group& g = top();
    const Dest dest = g.dest;
    switch (entry.word) {
    case RtfWord::FontTable:
        if (dest != Dest::Normal)
            break;
        g.dest = Dest::FontTable;
        currentFont_ = -1;
        fontName_.clear();
        return true;
    case RtfWord::ColourTable:
        if (dest != Dest::Normal)
            break;
        g.dest = Dest::ColourTable;
        colours_.clear();
        formatCache_.clear();
        red_ = green_ = blue_ = -1;
        return true;
    case RtfWord::Picture:
        if (dest != Dest::Normal || pictureDepth_ > 0)
            break;
        g.dest = Dest::Picture;
        picture_ = RtfPictureBuilder();
        pictureDepth_ = stack_.size();
        return true;
    case RtfWord::Object:
        if (dest != Dest::Normal || objectDepth_ > 0)
            break;
        g.dest = Dest::Object;
        object_ = ObjectState();
        objectDepth_ = stack_.size();
        return true;
    case RtfWord::ObjectClass:
        if (dest != Dest::Object)
            break;
        g.dest = Dest::ObjectText;
        g.text = &object_.object.typeName;
        return true;
    case RtfWord::ObjectResult:
        // Our own object draws itself; another program's is shown by its result.
        if (dest == Dest::Object && !object_.ours) {
            g.dest = Dest::Normal;
            return true;
        }
        if (dest == Dest::Normal)
            return true;
        break;
    case RtfWord::KovaObject:
        if (dest != Dest::Object)
            break;
        g.dest = Dest::KovaObject;
        object_.ours = true;
        return true;
    case RtfWord::KovaFile:
    case RtfWord::KovaLink:
        if (dest != Dest::KovaObject)
            break;
        g.dest = Dest::ObjectText;
        g.text =
            entry.word == RtfWord::KovaFile ? &object_.object.fileName : &object_.object.linkPath;
        return true;
    case RtfWord::KovaData:
        if (dest != Dest::KovaObject)
            break;
        g.dest = Dest::KovaData;
        return true;
    case RtfWord::KovaOriginal:
        if (dest != Dest::Picture)
            break;
        g.dest = Dest::KovaOriginal;
        return true;
    case RtfWord::ShapePicture:
    case RtfWord::NonShapePicture: {
        // A picture comes twice, for new and old readers; the first of the pair is shown.
        const Alternative mine =
            entry.word == RtfWord::ShapePicture ? Alternative::Shape : Alternative::NonShape;
        const Alternative sibling =
            stack_.size() >= 2 ? stack_[stack_.size() - 2].lastChild : Alternative::None;
        if (dest != Dest::Normal || (sibling != Alternative::None && sibling != mine))
            break;
        g.alternative = mine;
        return true;
    }
    case RtfWord::BulletDefinition:
        if (dest != Dest::Normal)
            break;
        g.dest = Dest::BulletDefinition;
        g.para.bullet = false;
        return true;
    default:
        break;
    }
    skipGroup();
    return true;
}

void RtfReader::characterWord(const RtfWordEntry& entry, const RtfToken& token) {
    CharState& c = top().chr;
    const int value = token.hasParam ? token.param : 0;
    switch (entry.word) {
    case RtfWord::Plain:
        c = CharState();
        break;
    case RtfWord::Font:
        if (value >= 0)
            c.font = value;
        break;
    case RtfWord::FontSize:
        if (token.hasParam && value > 0)
            c.halfPoints = std::clamp(value, 2, 3276); // 1 to 1638 points
        break;
    case RtfWord::Bold:
        c.bold = on(token);
        break;
    case RtfWord::Italic:
        c.italic = on(token);
        break;
    case RtfWord::Underline:
        c.underline = on(token);
        break;
    case RtfWord::UnderlineNone:
        c.underline = false;
        break;
    case RtfWord::Strike:
        c.strike = on(token);
        break;
    case RtfWord::Colour:
        c.colour = value;
        break;
    case RtfWord::Hidden:
        c.hidden = on(token);
        break;
    default:
        break;
    }
}

void RtfReader::paragraphWord(const RtfWordEntry& entry, const RtfToken& token) {
    ParaState& p = top().para;
    const int value =
        token.hasParam ? std::clamp(token.param, -kMaxIndentTwips, kMaxIndentTwips) : 0;
    switch (entry.word) {
    case RtfWord::Pard:
        p = ParaState();
        pardAfterPar_ = needBlock_;
        break;
    case RtfWord::Par:
        // Cells are flattened into one paragraph a row, so a paragraph mark inside a cell
        // becomes a line break, and none at all before the cell's end.
        if (p.inTable) {
            flushBytes();
            cellLinePending_ = true;
        } else {
            endParagraph();
        }
        break;
    case RtfWord::Row:
        cellLinePending_ = false;
        endParagraph();
        break;
    case RtfWord::InTable:
        p.inTable = true;
        break;
    case RtfWord::SectionBreak:
        if (paragraphHasContent_)
            endParagraph();
        break;
    case RtfWord::AlignLeft:
        p.alignment = Qt::AlignLeft;
        break;
    case RtfWord::AlignCentre:
        p.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        p.alignment = Qt::AlignRight;
        break;
    case RtfWord::AlignJustify:
        p.alignment = Qt::AlignJustify;
        break;
    case RtfWord::LeftIndent:
        p.left = value;
        break;
    case RtfWord::FirstIndent:
        p.first = value;
        break;
    case RtfWord::RightIndent:
        p.right = value;
        break;
    case RtfWord::ListItem:
        p.bullet = value > 0;
        break;
    case RtfWord::Cell:
        // Tables are flattened: cells of a row become tab-separated text of one paragraph.
        cellLinePending_ = false;
        if (cellPending_)
            addText(QString());
        cellPending_ = true;
        break;
    default:
        break;
    }
}

bool RtfReader::controlSymbol(const RtfToken& token) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return true;
    }
    if (token.symbol == '\'') {
        const char byte = char(token.param);
        if (top().dest == Dest::FontTable)
            fontName_.append(byte);
        else
            addBytes(QByteArrayView(&byte, 1));
        return true;
    }
    flushBytes();
    switch (token.symbol) {
    case '*':
        starPending_ = true;
        return true;
    case '~':
        addText(QString(QChar(0x00A0)));
        return true;
    case '-':
        addText(QString(QChar(0x00AD)));
        return true;
    case '_':
        addText(QString(QChar(0x2011)));
        return true;
    case '{':
    case '}':
    case '\\':
        if (top().dest == Dest::FontTable)
            fontName_.append(token.symbol);
        else
            addBytes(QByteArrayView(&token.symbol, 1));
        return true;
    case '\n':
        if (top().dest == Dest::Normal)
            endParagraph();
        return true;
    default:
        return true;
    }
}

bool RtfReader::text(QByteArrayView bytes) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        const qsizetype skipped = std::min<qsizetype>(ucSkip_, bytes.size());
        ucSkip_ -= int(skipped);
        bytes = bytes.sliced(skipped);
    }
    starPending_ = false;
    switch (top().dest) {
    case Dest::Normal:
    case Dest::ObjectText:
        addBytes(bytes);
        return true;
    case Dest::FontTable:
        for (const char c : bytes) {
            if (c == ';')
                commitFont();
            else
                fontName_.append(c);
        }
        return true;
    case Dest::ColourTable:
        for (const char c : bytes)
            if (c == ';')
                commitColour();
        return true;
    case Dest::Picture:
        if (!picture_.appendHex(bytes))
            return fail(QStringLiteral("Una imagen es demasiado grande"));
        return true;
    case Dest::KovaOriginal:
        if (!picture_.appendOriginalHex(bytes))
            return fail(QStringLiteral("Una imagen es demasiado grande"));
        return true;
    case Dest::KovaData:
        if (!object_.bad && !appendHexBytes(bytes, object_.object.bytes, object_.pendingNibble,
                                            RtfPictureBuilder::kMaxBytes)) {
            if (object_.object.bytes.size() >= RtfPictureBuilder::kMaxBytes)
                return fail(QStringLiteral("Un objeto es demasiado grande"));
            object_.bad = true;
        }
        return true;
    default:
        return true;
    }
}

bool RtfReader::binary(QByteArrayView bytes) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return true;
    }
    if (top().dest == Dest::Picture && !picture_.appendBinary(bytes))
        return fail(QStringLiteral("Una imagen es demasiado grande"));
    if (top().dest == Dest::KovaData && !object_.bad) {
        if (object_.object.bytes.size() + bytes.size() > RtfPictureBuilder::kMaxBytes)
            return fail(QStringLiteral("Un objeto es demasiado grande"));
        object_.object.bytes.append(bytes);
    }
    return true;
}

void RtfReader::startFont(int number) {
    commitFont();
    formatCache_.clear();
    currentFont_ = number;
    fonts_[number] = FontEntry();
}

void RtfReader::commitFont() {
    if (fontName_.isEmpty() || !fonts_.contains(currentFont_)) {
        fontName_.clear();
        return;
    }
    formatCache_.clear();
    FontEntry& font = fonts_[currentFont_];
    const int page =
        font.codePage > 0 ? font.codePage : codePageForCharset(font.charset, ansiCodePage_);
    font.name = codePages_.decode(page, fontName_.trimmed()).left(256);
    fontName_.clear();
}

void RtfReader::commitColour() {
    formatCache_.clear();
    colours_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                           ? QColor()
                           : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    red_ = green_ = blue_ = -1;
}

bool readRtf(const QByteArray& data, QTextDocument& document, QString* error) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false); // a load is not an edit; the history would double memory
    RtfReader reader(document);
    const bool ok = reader.read(QByteArrayView(data), error);
    document.setUndoRedoEnabled(undo);
    return ok;
}

} // namespace kova::platform
