// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader's destinations: which group words open one, and what the words and text inside
// the font and colour tables, pictures, objects and bullet definitions do.
#include "platform/rtf/rtf_reader.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_read_fields.h"

#include <QTextListFormat>

#include <algorithm>

namespace kova::platform {

// Always returns true: a destination that can't open here has its group skipped, which is not an
// error that stops the reading. Pending bytes are flushed first, because enterDestination may
// change the top group's destination, text target or link, and those bytes were read before the
// change.
bool RtfReader::destination(const RtfWordEntry& entry) {
    flushBytes();
    if (!enterDestination(top(), entry.word))
        skipGroup();
    return true;
}

// A destination that opens only inside `from`: elsewhere the group is skipped.
bool RtfReader::enterFrom(Group& g, Dest from, Dest to) {
    // Up to its destination word a group still carries the destination around it, so g.dest is
    // compared before it is overwritten. On a mismatch g is left as it was, and callers can return
    // false without undoing anything.
    if (g.dest != from)
        return false;
    g.dest = to;
    return true;
}

// Text gathered into `text`, from a group right inside `from`.
bool RtfReader::collectFrom(Group& g, Dest from, QString* text) {
    if (!enterFrom(g, from, Dest::Collected))
        return false;
    // The group only borrows this pointer, so the string has to stay where it is until the group
    // closes.
    g.text = text;
    return true;
}

// False when the group is not one this reader shows: it is then skipped whole.
bool RtfReader::enterDestination(Group& g, RtfWord word) {
    // The switch below is the gate for all destinations. Table resets and other side effects come
    // after the check of where the group stands, so a font table in the wrong place is skipped
    // without disturbing what was already read.
    const Dest dest = g.dest;
    switch (word) {
    case RtfWord::FontTable:
        if (!enterFrom(g, Dest::Normal, Dest::FontTable))
            return false;
        tables_.startFontTable();
        return true;
    case RtfWord::ColourTable:
        if (!enterFrom(g, Dest::Normal, Dest::ColourTable))
            return false;
        tables_.startColourTable();
        return true;
    case RtfWord::Picture:
        return enterPicture(g);
    case RtfWord::Object:
        return enterObject(g);
    case RtfWord::ObjectClass:
    case RtfWord::ObjectResult:
    case RtfWord::KovaObject:
    case RtfWord::KovaFile:
    case RtfWord::KovaLink:
    case RtfWord::KovaData:
        return enterObjectPart(g, word);
    case RtfWord::KovaOriginal:
        // The original's bytes go into the same picture_ as the picture around it, through
        // appendOriginalHex, so this opens only inside a picture.
        return enterFrom(g, Dest::Picture, Dest::KovaOriginal);
    case RtfWord::ShapePicture:
    case RtfWord::NonShapePicture:
        return enterAlternative(g, word);
    case RtfWord::Field:
    case RtfWord::FieldInstruction:
    case RtfWord::FieldResult:
        return enterFieldPart(g, word);
    case RtfWord::Shape:
    case RtfWord::ShapeInstructions:
    case RtfWord::ShapeText:
    case RtfWord::ShapeResult:
    case RtfWord::ShapeProperty:
    case RtfWord::ShapePropertyName:
    case RtfWord::ShapePropertyValue:
        return enterShapePart(g, word);
    case RtfWord::ListTable:
    case RtfWord::ListDefinition:
    case RtfWord::ListLevel:
    case RtfWord::LevelText:
    case RtfWord::ListOverrideTable:
    case RtfWord::ListOverride:
        return enterListPart(g, word);
    case RtfWord::StyleSheet:
        return enterFrom(g, Dest::Normal, Dest::StyleSheet);
    case RtfWord::DefaultFormat:
        if (!enterFrom(g, Dest::Normal, Dest::DefaultFormat))
            return false;
        defaultWords_.clear();
        return true;
    case RtfWord::Footnote:
    case RtfWord::Annotation:
    case RtfWord::Header:
    case RtfWord::Footer:
        return enterPart(g, word);
    case RtfWord::CommentInitials:
    case RtfWord::CommentAuthor:
        // Initials and author are gathered ahead of the comment they belong to, so they are taken
        // only from the main text, not while a note, comment, header or footer is open. Clearing
        // the string makes a repeated group replace the earlier value instead of adding to it.
        if (dest != Dest::Normal || part_)
            return false;
        g.dest = Dest::Collected;
        g.text = word == RtfWord::CommentInitials ? &commentInitials_ : &commentAuthor_;
        g.text->clear();
        return true;
    case RtfWord::NestedTableProperties:
        return enterFrom(g, Dest::Normal, Dest::NestedTableProperties);
    case RtfWord::BulletDefinition:
        if (!enterFrom(g, Dest::Normal, Dest::BulletDefinition))
            return false;
        // Gives the definition a known start: no bullet, disc style, counting from 1. The words
        // inside then change it through numberWord; a decimal word and a start of 3, for instance,
        // leave ListDecimal from 3.
        g.para.bullet = false;
        g.para.numberStyle = QTextListFormat::ListDisc;
        g.para.numberStart = 1;
        return true;
    default:
        return false;
    }
}

bool RtfReader::enterPicture(Group& g) {
    // There is a single picture_, so a picture inside an open picture is refused; it would wipe
    // the hex gathered so far. A nonzero pictureDepth_ means one is open, and it holds the stack
    // size with the picture's group on top. finishPicture sets it back to 0.
    if ((g.dest != Dest::Normal && g.dest != Dest::ShapePicture) || pictureDepth_ > 0)
        return false;
    g.dest = Dest::Picture;
    picture_ = RtfPictureBuilder();
    pictureDepth_ = stack_.size();
    return true;
}

bool RtfReader::enterObject(Group& g) {
    // Works as enterPicture does: one object_ at a time, with objectDepth_ above 0 while it is
    // open. An object inside the result of another is therefore skipped.
    if (g.dest != Dest::Normal || objectDepth_ > 0)
        return false;
    g.dest = Dest::Object;
    object_ = ObjectState();
    objectDepth_ = stack_.size();
    return true;
}

// The parts fill object_ while the object's group is open, and finishObject turns it into
// something in the document. The file name, link and data open only inside KovaObject, not
// directly inside the object.
bool RtfReader::enterObjectPart(Group& g, RtfWord word) {
    const Dest dest = g.dest;
    switch (word) {
    case RtfWord::ObjectClass:
        return collectFrom(g, Dest::Object, &object_.object.typeName);
    case RtfWord::ObjectResult:
        // Our own object draws itself; another program's is shown by its result.
        if (dest == Dest::Object && !object_.ours) {
            // Going back to Normal makes the result read as ordinary text and pictures of the
            // document. The test on ours relies on the KovaObject group having been opened before
            // this one.
            g.dest = Dest::Normal;
            return true;
        }
        // A result with no object around it is read as plain text. Inside an object of our own
        // this is false, and the result is skipped.
        return dest == Dest::Normal;
    case RtfWord::KovaObject:
        if (!enterFrom(g, Dest::Object, Dest::KovaObject))
            return false;
        object_.ours = true;
        return true;
    case RtfWord::KovaFile:
        return collectFrom(g, Dest::KovaObject, &object_.object.fileName);
    case RtfWord::KovaLink:
        return collectFrom(g, Dest::KovaObject, &object_.object.linkPath);
    case RtfWord::KovaData:
        return enterFrom(g, Dest::KovaObject, Dest::KovaData);
    default:
        return false;
    }
}

// A picture comes twice, for new and old readers; the first of the pair is shown.
bool RtfReader::enterAlternative(Group& g, RtfWord word) {
    const Alternative mine =
        word == RtfWord::ShapePicture ? Alternative::Shape : Alternative::NonShape;
    // The group below the top of the stack is the parent, and its lastChild tells which
    // alternative was there before. After a Shape, a NonShape is skipped but another Shape is
    // read; with None before it, either kind is read, so a lone alternative still shows.
    const Alternative sibling =
        stack_.size() >= 2 ? stack_[stack_.size() - 2].lastChild : Alternative::None;
    if (g.dest != Dest::Normal || (sibling != Alternative::None && sibling != mine))
        return false;
    g.alternative = mine;
    return true;
}

// A field shows its result; its instruction makes the result a link, or gives the prompt of a
// MACROBUTTON (a template's "click here and type") whose result is empty.
bool RtfReader::enterFieldPart(Group& g, RtfWord word) {
    if (g.dest != Dest::Normal)
        return false;
    if (word == RtfWord::Field) {
        // Depth is the stack size with the field's group on top, and textAdded_ is kept so that
        // finishField can tell whether the result brought any text.
        fields_.push_back({QString(), qsizetype(stack_.size()), textAdded_});
        return true;
    }
    // Instruction and result are groups right inside the field's own.
    if (fields_.empty() || fields_.back().depth != qsizetype(stack_.size()) - 1)
        return word == RtfWord::FieldResult;
    if (word == RtfWord::FieldInstruction) {
        g.dest = Dest::Collected;
        // Points into the deque's last entry. Fields opened later are pushed behind it, which
        // doesn't move it, so the pointer holds while the instruction is gathered.
        g.text = &fields_.back().instruction;
        return true;
    }
    // Reads the instruction gathered so far, so it has to come before the result. The link is set
    // on the result group's own character state, not on the field's, which keeps it off the text
    // after the field.
    const RtfFieldInstruction field = parseFieldInstruction(fields_.back().instruction);
    if (field.kind == RtfFieldInstruction::Kind::Hyperlink)
        g.chr.link = tables_.addLink(field.target);
    return true;
}

void RtfReader::finishField() {
    // Needs an open field. The entry is copied, not referenced, because it is popped before its
    // instruction is used.
    const FieldState field = fields_.back();
    fields_.pop_back();
    // A changed count means that the result gave text, which is already in the document. Only an
    // empty result falls through to the prompt.
    if (textAdded_ != field.textBefore)
        return;
    const RtfFieldInstruction instruction = parseFieldInstruction(field.instruction);
    if (instruction.kind == RtfFieldInstruction::Kind::MacroButton)
        addText(instruction.display);
}

// A shape's text (a text box) and picture are read where the shape is anchored; the shape's
// result, a copy for readers that ignore shapes, is then skipped.
bool RtfReader::enterShapePart(Group& g, RtfWord word) {
    switch (word) {
    case RtfWord::Shape:
        // ShapeResult looks at this flag on its own group, so a result within a shape is skipped
        // while one outside any shape is read.
        g.inShape = true;
        return g.dest == Dest::Normal;
    case RtfWord::ShapeInstructions:
    case RtfWord::ShapeText:
        return g.dest == Dest::Normal;
    case RtfWord::ShapeResult:
        return g.dest == Dest::Normal && !g.inShape;
    case RtfWord::ShapeProperty:
        if (!enterFrom(g, Dest::Normal, Dest::ShapeProperty))
            return false;
        // Cleared for each property, so that a value without a name can't be matched against the
        // name of the property before it.
        shapePropertyName_.clear();
        return true;
    case RtfWord::ShapePropertyName:
        return collectFrom(g, Dest::ShapeProperty, &shapePropertyName_);
    // The name must have been read before the value. It is trimmed, since gathered text may have
    // spaces around it, and it is tested before enterFrom changes the group. ShapePicture is also
    // one of the two destinations in which enterPicture lets a picture open.
    case RtfWord::ShapePropertyValue:
        // "pib": the picture of a picture shape; other values are the shape's looks.
        return shapePropertyName_.trimmed() == QLatin1String("pib") &&
               enterFrom(g, Dest::ShapeProperty, Dest::ShapePicture);
    default:
        return false;
    }
}

bool RtfReader::enterListPart(Group& g, RtfWord word) {
    // Each part of the list tables opens inside the one above it, and nowhere else.
    struct Step {
        RtfWord word;
        Dest from, to;
    };
    // Each row gives a word, the destination it must be found in and the one it opens. A list
    // level, for example, opens only when the group is in ListDefinition. A new part needs a row
    // here as well as a case in enterDestination.
    static constexpr Step steps[] = {
        {RtfWord::ListTable, Dest::Normal, Dest::ListTable},
        {RtfWord::ListDefinition, Dest::ListTable, Dest::ListDefinition},
        {RtfWord::ListLevel, Dest::ListDefinition, Dest::ListLevelDefinition},
        {RtfWord::LevelText, Dest::ListLevelDefinition, Dest::Collected},
        {RtfWord::ListOverrideTable, Dest::Normal, Dest::ListOverrideTable},
        {RtfWord::ListOverride, Dest::ListOverrideTable, Dest::ListOverride},
    };
    const auto step = std::find_if(std::begin(steps), std::end(steps),
                                   [word](const Step& s) { return s.word == word; });
    if (step == std::end(steps) || !enterFrom(g, step->from, step->to))
        return false;
    switch (word) {
    case RtfWord::ListDefinition:
        tables_.startList();
        break;
    case RtfWord::ListLevel:
        tables_.startListLevel();
        break;
    case RtfWord::LevelText:
        // levelText may give null. The group is by then marked Collected with nowhere to put its
        // text, so false is returned to have it skipped.
        g.text = tables_.levelText();
        return g.text != nullptr;
    case RtfWord::ListOverride:
        // Each override starts out on list 0, until a ListId word inside it names another through
        // listWord.
        tables_.setOverrideList(0);
        break;
    default:
        break;
    }
    return true;
}

// The destination decides what a word means: ListId gives a list its number inside ListDefinition,
// but picks the list to refer to inside ListOverride. A word in a destination not paired with it
// here is ignored.
void RtfReader::listWord(Dest dest, RtfWord word, int value) {
    if (dest == Dest::ListLevelDefinition && word == RtfWord::LevelNumberFormat)
        tables_.setLevelFormat(value);
    else if (dest == Dest::ListLevelDefinition && word == RtfWord::LevelStart)
        tables_.setLevelStart(value);
    else if (dest == Dest::ListDefinition && word == RtfWord::ListId)
        tables_.setListId(value);
    else if (dest == Dest::ListOverride && word == RtfWord::ListId)
        tables_.setOverrideList(value);
    else if (dest == Dest::ListOverride && word == RtfWord::ListItem)
        tables_.setOverrideNumber(value);
}

// \pn's number styles; a level without one is a bullet.
void RtfReader::numberWord(RtfParaState& para, RtfWord word, int value) {
    switch (word) {
    case RtfWord::BulletLevel:
        para.bullet = true;
        break;
    case RtfWord::BulletContinue:
        para.bullet = false;
        break;
    case RtfWord::NumberDecimal:
        para.numberStyle = QTextListFormat::ListDecimal;
        break;
    case RtfWord::NumberLowerLetter:
        para.numberStyle = QTextListFormat::ListLowerAlpha;
        break;
    case RtfWord::NumberUpperLetter:
        para.numberStyle = QTextListFormat::ListUpperAlpha;
        break;
    case RtfWord::NumberLowerRoman:
        para.numberStyle = QTextListFormat::ListLowerRoman;
        break;
    case RtfWord::NumberUpperRoman:
        para.numberStyle = QTextListFormat::ListUpperRoman;
        break;
    case RtfWord::NumberStart:
        // A start of -5 becomes 0 and 40000 becomes 32767. Without a parameter the value arrives
        // as 0.
        para.numberStart = std::clamp(value, 0, 32767);
        break;
    default:
        break;
    }
}

void RtfReader::destinationWord(const RtfWordEntry& entry, const RtfToken& token) {
    // A missing parameter reads as 0. Where no parameter and an explicit 0 must be told apart,
    // token.hasParam is passed on or tested as well.
    const int value = token.hasParam ? token.param : 0;
    Group& g = top();
    // The innermost group's destination alone picks the handler, so the same word can act
    // differently from one group to the next. Destinations without a case, such as Collected,
    // ignore their words.
    switch (g.dest) {
    case Dest::FontTable:
        fontTableWord(entry.word, value);
        break;
    case Dest::ColourTable:
        colourTableWord(entry.word, value);
        break;
    case Dest::Picture:
        picture_.controlWord(token.word, token.hasParam, value);
        break;
    case Dest::Object:
        objectWord(entry.word, value);
        break;
    case Dest::KovaObject:
        // A switch word: on when it stands alone or has a nonzero parameter, off when the
        // parameter is 0.
        if (entry.word == RtfWord::KovaIcon)
            object_.object.displayAsIcon = !token.hasParam || token.param != 0;
        break;
    case Dest::BulletDefinition:
        numberWord(g.para, entry.word, value);
        break;
    case Dest::ListDefinition:
    case Dest::ListLevelDefinition:
    case Dest::ListOverride:
        listWord(g.dest, entry.word, value);
        break;
    case Dest::StyleDefinition:
        styleWord(entry, token);
        break;
    case Dest::NestedTableProperties:
        // For table words the entry's character field holds the RtfTableWord, hence the cast.
        if (entry.word == RtfWord::TableWord)
            tableWord(RtfTableWord(entry.character), token.hasParam, value);
        break;
    case Dest::DefaultFormat:
        // Words are stored in order and applied by finishDefaults. Past kMaxWords further ones are
        // dropped, which bounds the memory a long group can take.
        if ((isCharacterFormatWord(entry.word) || isParagraphFormatWord(entry.word)) &&
            qsizetype(defaultWords_.size()) < RtfStyleSheet::kMaxWords)
            defaultWords_.push_back({entry.word, token.hasParam, value});
        break;
    default:
        break;
    }
}

// Format words inside a style are recorded, not applied to the group. The kind words give the
// style its number, and each kind is passed along with it, so paragraph style 2 and character
// style 2 are told apart.
void RtfReader::styleWord(const RtfWordEntry& entry, const RtfToken& token) {
    const int value = token.hasParam ? token.param : 0;
    switch (entry.word) {
    case RtfWord::ParagraphStyle:
        styles_.setNumber(RtfStyleSheet::Kind::Paragraph, value);
        break;
    case RtfWord::CharacterStyle:
        styles_.setNumber(RtfStyleSheet::Kind::Character, value);
        break;
    case RtfWord::OtherStyle:
        styles_.setNumber(RtfStyleSheet::Kind::Other, value);
        break;
    case RtfWord::BasedOn:
        styles_.setBasedOn(value);
        break;
    default:
        if (isCharacterFormatWord(entry.word) || isParagraphFormatWord(entry.word))
            styles_.record(entry.word, token.hasParam, value);
        break;
    }
}

// \defchp and \defpap: what \plain and \pard go back to, and the formats of text before any.
void RtfReader::finishDefaults() {
    Group& g = top();
    // Each word is applied twice: to the stored defaults, and to the group on top of the stack
    // when this runs. Its text would otherwise keep the old formats until the next \plain or
    // \pard. Order matters, as a later word can override an earlier one.
    for (const RtfFormatWord& w : defaultWords_) {
        if (isCharacterFormatWord(w.word)) {
            characterWord(defaultChar_, w.word, w.hasParam, w.param);
            characterWord(g.chr, w.word, w.hasParam, w.param);
        } else {
            // Needs no test of its own, since destinationWord stores only character and paragraph
            // format words.
            paragraphFormatWord(defaultPara_, w.word, w.hasParam, w.param);
            paragraphFormatWord(g.para, w.word, w.hasParam, w.param);
        }
    }
    defaultWords_.clear();
}

// Charset and code page come without a font number, so they rely on a Font word having started the
// entry they belong to. The entry is finished by the semicolon in destinationText.
void RtfReader::fontTableWord(RtfWord word, int value) {
    if (word == RtfWord::Font)
        tables_.startFont(value);
    else if (word == RtfWord::FontCharset)
        tables_.setFontCharset(value);
    else if (word == RtfWord::FontCodePage)
        tables_.setFontCodePage(value);
}

// The three parts are only set here; the semicolon in destinationText commits them as one colour.
// Red 255, green 0, blue 0 and then a semicolon make a single entry.
void RtfReader::colourTableWord(RtfWord word, int value) {
    if (word == RtfWord::Red)
        tables_.setRed(value);
    else if (word == RtfWord::Green)
        tables_.setGreen(value);
    else if (word == RtfWord::Blue)
        tables_.setBlue(value);
}

// Sizes are kept as they come, in twips and unchecked; finishObject converts and limits them.
void RtfReader::objectWord(RtfWord word, int value) {
    if (word == RtfWord::ObjectLinked)
        object_.linked = true;
    else if (word == RtfWord::ObjectWidth)
        object_.width = value;
    else if (word == RtfWord::ObjectHeight)
        object_.height = value;
}

bool RtfReader::destinationText(QByteArrayView bytes) {
    switch (top().dest) {
    case Dest::FontTable:
        // Names are taken byte by byte because one may be split over several calls; what has been
        // read so far is kept in tables_, not here.
        for (const char c : bytes) {
            if (c == ';')
                tables_.commitFont();
            else
                tables_.appendFontName(c);
        }
        return true;
    case Dest::ColourTable:
        // Only semicolons count. One with no colour words before it still commits an entry, which
        // keeps the later colours at the right index.
        for (const char c : bytes)
            if (c == ';')
                tables_.commitColour();
        return true;
    case Dest::Picture:
        // A refusal here ends the reading with an error, unlike malformed object data, which only
        // costs the object.
        if (!picture_.appendHex(bytes))
            return fail(QStringLiteral("Una imagen es demasiado grande"));
        return true;
    case Dest::KovaOriginal:
        if (!picture_.appendOriginalHex(bytes))
            return fail(QStringLiteral("Una imagen es demasiado grande"));
        return true;
    case Dest::KovaData:
        return objectData(bytes);
    default:
        return true;
    }
}

bool RtfReader::objectData(QByteArrayView bytes) {
    // Hex digits may be split between calls, so half a byte waits in pendingNibble, which is -1
    // when there is none. Once the data is bad, the rest is ignored.
    if (!object_.bad && !appendHexBytes(bytes, object_.object.bytes, object_.pendingNibble,
                                        RtfPictureBuilder::kMaxBytes)) {
        // Tells the two ways of failing apart by size: at the limit, the whole reading fails;
        // below it, the digits were malformed, so the object is marked bad and left out by
        // finishObject while reading goes on.
        if (object_.object.bytes.size() >= RtfPictureBuilder::kMaxBytes)
            return fail(QStringLiteral("Un objeto es demasiado grande"));
        object_.bad = true;
    }
    return true;
}

bool RtfReader::finishPicture() {
    // Runs with the picture's group still on the stack, which is why the text around it is at size
    // - 2. Depth and builder are reset before any return, so the next picture can open even when
    // this one gave nothing.
    pictureDepth_ = 0;
    const std::optional<Picture> picture = picture_.finish();
    picture_ = RtfPictureBuilder();
    if (!picture || stack_.size() < 2)
        return true;
    // The picture belongs to the text around its group.
    const Group& outer = stack_[stack_.size() - 2];
    // ShapePicture is accepted as well, for a picture that is a shape's property value. A picture
    // in hidden text is left out.
    if ((outer.dest == Dest::Normal || outer.dest == Dest::ShapePicture) && !outer.chr.hidden) {
        // The builder is told the table depth first, so that the picture lands in the cell its
        // paragraph belongs to.
        out().tableDepth(tableDepth(outer.para));
        out().addPicture(*picture, outer.para, outer.chr);
    }
    return error_.isEmpty();
}

void RtfReader::finishObject() {
    objectDepth_ = 0;
    // An object that is not ours adds nothing here, as its result was already read as text. One
    // with bad data is dropped without an error.
    if (!object_.ours || object_.bad || stack_.size() < 2)
        return;
    EmbeddedObject object = object_.object;
    // A linked object keeps only its path and an embedded one only its bytes, even when the file
    // gave both.
    if (object_.linked)
        object.bytes.clear();
    else
        object.linkPath.clear();
    // Both sides must be positive, or displaySize is left as it was. Dividing as double keeps
    // fractions of a pixel, and each side is held to kMaxDisplayPixels.
    if (object_.width > 0 && object_.height > 0)
        object.displaySize =
            QSizeF(std::min(object_.width / double(kTwipsPerPixel), kMaxDisplayPixels),
                   std::min(object_.height / double(kTwipsPerPixel), kMaxDisplayPixels));
    out().tableDepth(tableDepth(stack_[stack_.size() - 2].para));
    out().addObject(object, stack_[stack_.size() - 2].para,
                     stack_[stack_.size() - 2].chr);
}

} // namespace kova::platform
