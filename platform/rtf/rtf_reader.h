// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader's group-state machine: tokens in, calls on the document builder out (readRtf
// drives it). Each group's destination decides where its words and text go.
#pragma once

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_read_builder.h"
#include "platform/rtf/rtf_read_picture.h"
#include "platform/rtf/rtf_read_rows.h"
#include "platform/rtf/rtf_read_state.h"
#include "platform/rtf/rtf_read_styles.h"
#include "platform/rtf/rtf_read_tables.h"
#include "platform/rtf/rtf_read_words.h"
#include "platform/rtf/rtf_tokenizer.h"

#include <QSet>
#include <QTextDocument>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kova::platform {

class RtfReader {
public:
    // Groups nested deeper than this are not given a state of their own: their text is read in
    // the formats of the deepest group that has one, so that memory stays bounded.
    static constexpr qsizetype kMaxDepth = 1000;

    explicit RtfReader(QTextDocument& document);
    bool read(QByteArrayView data, QString* error);

private:
    enum class Dest : quint8 {
        Normal,
        FontTable,
        ColourTable,
        Picture,
        Object,
        Collected, // text gathered into a string: an object's name, file or link, a field's
                   // instruction, a shape property's name
        KovaObject,
        KovaData,
        KovaOriginal,
        BulletDefinition,
        ShapeProperty,
        ListTable, // the list and list-override tables, their lists, levels and overrides
        ListDefinition,
        ListLevelDefinition,
        ListOverrideTable,
        ListOverride,
        ShapePicture, // a shape property's value that holds the shape's picture
        StyleSheet,
        StyleDefinition, // one style of the sheet: its number, base and format words
        DefaultFormat,   // \defchp, \defpap
        NestedTableProperties,
    };
    enum class Alternative : quint8 { None, Shape, NonShape };
    struct Group {
        Dest dest = Dest::Normal;
        RtfCharState chr;
        RtfParaState para;
        int uc = 1;
        QString* text = nullptr; // Dest::Collected: where the text goes
        bool inShape = false;
        Alternative alternative = Alternative::None;
        Alternative lastChild = Alternative::None;
    };
    struct FieldState {
        QString instruction;
        qsizetype depth = 0;   // of the field's own group
        qint64 textBefore = 0; // textAdded_ when the field started
    };
    // A note, comment, header or footer: built apart while its group is open, then gathered with
    // the others of its kind and placed at the end (notes and comments, footers) or start
    // (headers) of the text.
    enum class PartKind : quint8 { Note, Comment, Header, Footer };
    struct Part {
        PartKind kind = PartKind::Note;
        qsizetype depth = 0; // of the part's own group
        bool endnote = false;
        bool bodyMark = false; // \chftn came right before it in the text: the mark is a number
        bool markInside = false; // the note's own text has its \chftn
        int number = 0;        // the note's; 0 until it is needed
        std::unique_ptr<QTextDocument> document;
        std::unique_ptr<RtfDocumentBuilder> builder;
    };
    struct ObjectState {
        EmbeddedObject object;
        bool ours = false, linked = false, bad = false;
        int width = 0, height = 0, pendingNibble = -1;
    };

    bool fail(const QString& message);
    bool readTokens(QByteArrayView data);
    bool finishTokens();
    Group& top() { return stack_.back(); }

    // Groups (rtf_reader.cpp)
    bool openGroup();
    bool closeGroup();
    void skipGroup();

    // Words, symbols and text of the document's own text (rtf_reader.cpp)
    bool controlWord(const RtfToken& token);
    void textWord(const RtfWordEntry& entry, const RtfToken& token);
    void unicodeCharacter(int value);
    void pageWord(RtfWord word, int value);
    void characterWord(RtfCharState& c, RtfWord word, bool hasParam, int param);
    void paragraphWord(const RtfWordEntry& entry, const RtfToken& token);
    static void paragraphFormatWord(RtfParaState& p, RtfWord word, bool hasParam, int param);
    static void tabWord(RtfParaState& p, RtfWord word, int value);
    void applyStyle(RtfStyleSheet::Kind kind, int number);
    // Table rows and cells (rtf_reader_rows.cpp)
    void tableWord(RtfTableWord word, bool hasParam, int param);
    static int tableDepth(const RtfParaState& para) {
        return std::max(para.inTable ? 1 : 0, para.nesting);
    }
    RtfDocumentBuilder& out() { return part_ ? *part_->builder : builder_; }
    bool controlSymbol(const RtfToken& token);
    bool text(QByteArrayView bytes);
    bool binary(QByteArrayView bytes);
    void addBytes(QByteArrayView bytes);
    void flushBytes();
    void addText(const QString& text);

    // Destinations: entering one, and the words and text inside it (rtf_reader_destinations.cpp)
    bool destination(const RtfWordEntry& entry);
    bool enterDestination(Group& g, RtfWord word);
    static bool enterFrom(Group& g, Dest from, Dest to);
    static bool collectFrom(Group& g, Dest from, QString* text);
    bool enterPicture(Group& g);
    bool enterObject(Group& g);
    bool enterObjectPart(Group& g, RtfWord word);
    bool enterAlternative(Group& g, RtfWord word);
    bool enterFieldPart(Group& g, RtfWord word);
    bool enterShapePart(Group& g, RtfWord word);
    bool enterListPart(Group& g, RtfWord word);
    void listWord(Dest dest, RtfWord word, int value);
    void numberWord(RtfParaState& para, RtfWord word, int value);
    void finishField();
    void styleWord(const RtfWordEntry& entry, const RtfToken& token);
    void finishDefaults();
    bool enterPart(Group& g, RtfWord word);
    void noteMark();
    QString noteNumber();
    QString commentMark();
    bool finishPart(QString& mark);
    bool placeParts();
    void destinationWord(const RtfWordEntry& entry, const RtfToken& token);
    void fontTableWord(RtfWord word, int value);
    void colourTableWord(RtfWord word, int value);
    void objectWord(RtfWord word, int value);
    bool destinationText(QByteArrayView bytes);
    bool objectData(QByteArrayView bytes);
    bool finishPicture();
    void finishObject();

    std::vector<Group> stack_;
    qsizetype skipDepth_ = 0;
    qsizetype overDepth_ = 0; // groups open past kMaxDepth, inside the top of the stack
    bool starPending_ = false;
    bool finished_ = false;
    int ucSkip_ = 0;
    QString error_;
    Group last_; // the outermost group as it closed

    QTextDocument& document_;
    PageSettings page_;
    bool pageGiven_ = false;
    RtfReadTables tables_;
    RtfRowDefinitions rows_;
    RtfDocumentBuilder builder_;
    std::string pendingBytes_; // keeps its capacity from one run of text to the next

    qint64 textAdded_ = 0;          // pieces of text handed to the builder, to tell an empty result
    std::deque<FieldState> fields_; // open fields, innermost last; entries never move
    QString shapePropertyName_;

    RtfStyleSheet styles_;
    std::vector<RtfFormatWord> defaultWords_; // of the \defchp or \defpap being read
    RtfCharState defaultChar_;                // what \plain gives
    RtfParaState defaultPara_;                // what \pard gives
    std::unique_ptr<Part> part_;              // the one open note, comment, header or footer
    bool noteMarkPending_ = false;            // \chftn in the text, its note yet to come
    int footnotes_ = 0, endnotes_ = 0, comments_ = 0;
    QString commentInitials_, commentAuthor_; // of the comment that comes next
    QTextDocument notes_, headers_, footers_;
    QSet<QString> headerTexts_; // headers and footers are kept once, however often repeated
    qint64 partCharacters_ = 0;

    RtfPictureBuilder picture_;
    qsizetype pictureDepth_ = 0;
    ObjectState object_;
    qsizetype objectDepth_ = 0;
};

} // namespace kova::platform
