// The RTF reader's group-state machine: tokens in, a QTextDocument out (readRtf drives it).
#pragma once

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_read_codepage.h"
#include "platform/rtf/rtf_read_picture.h"
#include "platform/rtf/rtf_read_words.h"
#include "platform/rtf/rtf_tokenizer.h"

#include <QColor>
#include <QHash>
#include <QTextCursor>

#include <vector>

class QTextList;

namespace kova::platform {

class RtfReader {
public:
    // Nesting deeper than this is not a document anyone wrote; it fails the file.
    static constexpr qsizetype kMaxDepth = 1000;

    explicit RtfReader(QTextDocument& document);
    bool read(QByteArrayView data, QString* error);

private:
    struct CharState {
        int font = -1; // -1: the default font (\deff)
        int halfPoints = 24;
        bool bold = false, italic = false, underline = false, strike = false, hidden = false;
        int colour = 0;
        bool operator==(const CharState&) const = default;
    };
    struct ParaState {
        Qt::Alignment alignment = Qt::AlignLeft;
        int left = 0, first = 0, right = 0; // twips
        bool bullet = false;
        bool inTable = false;
    };
    enum class Dest : quint8 {
        Normal,
        FontTable,
        ColourTable,
        Picture,
        Object,
        ObjectText, // text of an object's name, file or link
        KovaObject,
        KovaData,
        KovaOriginal,
        BulletDefinition,
    };
    enum class Alternative : quint8 { None, Shape, NonShape };
    struct Group {
        Dest dest = Dest::Normal;
        CharState chr;
        ParaState para;
        int uc = 1;
        QString* text = nullptr; // Dest::ObjectText: where the text goes
        Alternative alternative = Alternative::None;
        Alternative lastChild = Alternative::None;
    };
    struct FontEntry {
        QString name;
        int charset = -1;
        int codePage = 0;
    };
    struct ObjectState {
        EmbeddedObject object;
        bool ours = false, linked = false, bad = false;
        int width = 0, height = 0, pendingNibble = -1;
    };

    bool fail(const QString& message);
    bool readTokens(QByteArrayView data);
    Group& top() { return stack_.back(); }
    // The outermost group may have closed already when the document is finished.
    const CharState& currentChar() const { return stack_.empty() ? last_.chr : stack_.back().chr; }

    bool openGroup();
    bool closeGroup();
    bool controlWord(const RtfToken& token);
    bool destination(const RtfWordEntry& entry);
    void characterWord(const RtfWordEntry& entry, const RtfToken& token);
    void paragraphWord(const RtfWordEntry& entry, const RtfToken& token);
    bool controlSymbol(const RtfToken& token);
    bool text(QByteArrayView bytes);
    bool binary(QByteArrayView bytes);
    void skipGroup();

    void addBytes(QByteArrayView bytes);
    void flushBytes();
    void addText(const QString& text);
    void openContent();
    void flushRun();
    bool countCharacters(qint64 count);
    void endParagraph();
    void applyParagraph(const ParaState& para, const CharState& chr);
    QTextCharFormat charFormat(const CharState& chr) const;
    QTextCharFormat makeCharFormat(const CharState& chr) const;
    int codePage(const CharState& chr) const;

    void startFont(int number);
    void commitFont();
    void commitColour();
    bool finishPicture();
    void finishObject();

    QTextCursor cursor_;
    std::vector<Group> stack_;
    qsizetype skipDepth_ = 0;
    bool starPending_ = false;
    bool finished_ = false;
    int ucSkip_ = 0;
    QString error_;

    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int currentFont_ = -1;
    QByteArray fontName_;
    std::vector<QColor> colours_;
    mutable std::vector<std::pair<CharState, QTextCharFormat>> formatCache_;
    int red_ = -1, green_ = -1, blue_ = -1;

    RtfCodePages codePages_;
    QByteArray pendingBytes_;
    QString run_;
    CharState runState_;
    bool needBlock_ = false; // a \par was read; the next content opens a new block
    bool pardAfterPar_ = false;
    bool paragraphHasContent_ = false;
    bool cellPending_ = false;
    bool cellLinePending_ = false; // a paragraph mark inside a table cell
    QTextBlockFormat blockFormat_; // the last paragraph's, without its list
    QTextList* list_ = nullptr;
    bool lastBlockBulleted_ = false;
    qint64 characters_ = 0;
    Group last_; // the outermost group as it closed

    RtfPictureBuilder picture_;
    qsizetype pictureDepth_ = 0;
    ObjectState object_;
    qsizetype objectDepth_ = 0;
};

} // namespace kova::platform
