// SPDX-License-Identifier: GPL-2.0-or-later
// The font and colour tables as the reader fills them, and the character formats made from them.
#include "platform/rtf/rtf_read_tables.h"

#include "platform/document/document_limits.h"

#include <QTextListFormat>

#include <algorithm>
#include <utility>

namespace kova::platform {

// Keeps the fonts, colours, lists and link addresses that the text refers to by number, and makes
// character formats from them. Fonts and colours are built up by start and set calls and closed by
// a commit; list levels are closed by finishListLevel(). charFormat() caches a format for each
// RtfCharState, so the font and colour steps that alter a format clear formatCache_. References it
// returned before such a step no longer hold.
void hashFormatOnce(const QTextFormat& format) {
    QTextFormat probe(format.type());
    probe.setProperty(QTextFormat::UserProperty, true); // an empty format compares without hashing
    // The answer is not used: comparing makes Qt compute the format's hash and keep it. The probe
    // has the same type because formats of different types compare unequal before any hashing.
    [[maybe_unused]] const bool same = format == probe;
}

void RtfReadTables::setDefaultFont(int number) {
    defaultFont_ = number;
    // States with font -1 have the default font built into their cached formats.
    formatCache_.clear();
}

void RtfReadTables::startFontTable() {
    currentFont_ = -1;
    fontName_.clear();
}

void RtfReadTables::startFont(int number) {
    // The name bytes gathered so far belong to the previous font, so they are stored before
    // currentFont_ changes. A number used twice starts again from an empty entry.
    commitFont();
    formatCache_.clear();
    currentFont_ = number;
    fonts_[number] = FontEntry();
}

void RtfReadTables::setFontCharset(int charset) {
    if (fonts_.contains(currentFont_))
        fonts_[currentFont_].charset = charset;
}

void RtfReadTables::setFontCodePage(int page) {
    if (fonts_.contains(currentFont_))
        fonts_[currentFont_].codePage = page;
}

void RtfReadTables::commitFont() {
    if (fontName_.isEmpty() || !fonts_.contains(currentFont_)) {
        // A name without a font entry is thrown away, or its bytes would run into the next font's
        // name.
        fontName_.clear();
        return;
    }
    formatCache_.clear();
    FontEntry& font = fonts_[currentFont_];
    // The name stays as raw bytes until here because its encoding depends on the font's charset
    // and code page. An explicit code page wins over the charset.
    const int page =
        font.codePage > 0 ? font.codePage : codePageForCharset(font.charset, ansiCodePage_);
    font.name = codePages_.decode(page, fontName_.trimmed()).left(256);
    fontName_.clear();
}

void RtfReadTables::startColourTable() {
    colours_.clear();
    formatCache_.clear();
    red_ = green_ = blue_ = -1;
}

void RtfReadTables::setRed(int value) {
    red_ = std::clamp(value, 0, 255);
}

void RtfReadTables::setGreen(int value) {
    green_ = std::clamp(value, 0, 255);
}

void RtfReadTables::setBlue(int value) {
    blue_ = std::clamp(value, 0, 255);
}

void RtfReadTables::commitColour() {
    formatCache_.clear();
    // An entry with no components is stored as an invalid colour, so later entries keep their
    // numbers. An empty entry followed by \red255 gives entry 0 no colour and entry 1 (255, 0, 0),
    // the missing parts counting as 0.
    colours_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                           ? QColor()
                           : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    red_ = green_ = blue_ = -1;
}

void RtfReadTables::startListLevel() {
    // A level that comes before any list gets a list of its own, so back() below is valid.
    if (lists_.empty())
        lists_.push_back({});
    if (lists_.back().levels.size() < 9)
        lists_.back().levels.push_back({});
}

// \levelnfc: 0 1 2 3 4 decimal, upper and lower roman, upper and lower letter; 23 a bullet; 255
// no number. Other number forms (ordinals, words, East Asian digits) are shown as decimals.
void RtfReadTables::setLevelFormat(int nfc) {
    if (lists_.empty() || lists_.back().levels.empty())
        return;
    int& style = lists_.back().levels.back().style;
    switch (nfc) {
    case 1:
        style = QTextListFormat::ListUpperRoman;
        break;
    case 2:
        style = QTextListFormat::ListLowerRoman;
        break;
    case 3:
        style = QTextListFormat::ListUpperAlpha;
        break;
    case 4:
        style = QTextListFormat::ListLowerAlpha;
        break;
    case 23:
        style = QTextListFormat::ListDisc;
        break;
    case 255:
        style = QTextListFormat::ListStyleUndefined;
        break;
    default:
        style = QTextListFormat::ListDecimal;
        break;
    }
}

void RtfReadTables::setLevelStart(int start) {
    if (!lists_.empty() && !lists_.back().levels.empty())
        lists_.back().levels.back().start = std::clamp(start, 0, 32767);
}

QString* RtfReadTables::levelText() {
    if (lists_.empty() || lists_.back().levels.empty())
        return nullptr;
    // The caller fills the text through this pointer, which holds only until lists_ or its levels
    // grow; finishListLevel() then takes the text.
    lists_.back().levels.back().text.clear();
    return &lists_.back().levels.back().text;
}

// "%1)" is \'02\'00) in \leveltext: the level's number comes between a prefix and a suffix. A
// number of several levels ("%1.%2.") keeps what stands before the first and after the last.
void RtfReadTables::finishListLevel() {
    if (lists_.empty() || lists_.back().levels.empty())
        return;
    ListLevel& level = lists_.back().levels.back();
    // Taking the text leaves it empty, so a second call returns early and keeps the prefix and
    // suffix already found.
    const QString text = std::exchange(level.text, QString());
    if (text.isEmpty())
        return;
    // The first character is the count of those that follow; the body is cut to that length and at
    // the first semicolon. For a count of 2, then character 0 and ")", the body is the last two,
    // giving an empty prefix and the suffix ")".
    const QString body = text.mid(1, text.front().unicode()).section(u';', 0, 0);
    // Characters 0 to 8 are placeholders for the numbers of the nine levels.
    const auto isNumber = [](QChar c) { return c.unicode() < 9; };
    const auto first = std::find_if(body.begin(), body.end(), isNumber);
    if (first == body.end())
        return; // a bullet or a text without a number
    // base() of the reverse match points just past the last placeholder. In "%1.%2." that leaves
    // "." as the suffix, and the dot between the numbers is dropped.
    const auto last = std::find_if(body.rbegin(), body.rend(), isNumber).base();
    level.prefix = QString(body.begin(), first - body.begin()).left(20);
    level.suffix = QString(last, body.end() - last).left(20);
}

void RtfReadTables::setListId(int id) {
    if (!lists_.empty())
        lists_.back().id = id;
}

std::optional<RtfReadTables::ListLevel> RtfReadTables::listLevel(int ls, int level) const {
    const auto list = overrides_.constFind(ls);
    // `ls` is not a list's id: the override table maps it to one, and the first list with that id
    // and at least one level is used.
    if (list == overrides_.constEnd())
        return std::nullopt;
    for (const ListDefinition& definition : lists_) {
        if (definition.id != *list || definition.levels.empty())
            continue;
        // A level out of range takes the nearest one: level 5 of a list with three levels gives
        // the third, a negative level the first.
        const size_t at = std::min(size_t(std::max(level, 0)), definition.levels.size() - 1);
        return definition.levels[at];
    }
    return std::nullopt;
}

int RtfReadTables::addLink(const QString& address) {
    // Repeated links to one address share an entry, so their runs share a format.
    const qsizetype known = links_.lastIndexOf(address);
    if (known >= 0)
        return int(known);
    links_.append(address);
    return int(links_.size() - 1);
}

QColor RtfReadTables::colour(int entry) const {
    // An entry outside the table gives an invalid colour, which makeCharFormat() leaves unset.
    if (entry < 0 || size_t(entry) >= colours_.size())
        return {};
    return colours_[entry];
}

int RtfReadTables::codePage(const RtfCharState& chr) const {
    // Follows the same order as commitFont(): the font's own code page, then its charset. A font
    // not in the table gives the document's ANSI page.
    const auto font = fonts_.constFind(chr.font >= 0 ? chr.font : defaultFont_);
    if (font == fonts_.constEnd())
        return ansiCodePage_;
    if (font->codePage > 0)
        return font->codePage;
    return codePageForCharset(font->charset, ansiCodePage_);
}

size_t RtfReadTables::StateHash::operator()(const RtfCharState& c) const {
    size_t seed = 0;
    for (const long long value : {c.font, c.halfPoints, c.colour, c.background, c.link, c.raise})
        seed = mixHash(seed, value);
    // Each flag has its own bit, script takes bits 5 and 6, and caps starts at bit 7: italic
    // superscript is 2 + 32 = 34. A field left out of the hash would only add collisions, as
    // lookups still compare whole states.
    const int flags = c.bold | c.italic << 1 | c.underline << 2 | c.strike << 3 | c.hidden << 4 |
                      int(c.script) << 5 | int(c.caps) << 7;
    return mixHash(seed, flags);
}

const QTextCharFormat& RtfReadTables::charFormat(const RtfCharState& chr) const {
    // Documents use few distinct formats; building one is costly next to inserting a word.
    if (const auto known = formatCache_.find(chr); known != formatCache_.end())
        return known->second;
    // Emptying the whole cache when it is full bounds its size but ends every reference given out
    // earlier, so callers must use or copy a format before asking for the next.
    if (formatCache_.size() >= size_t(kFormatCacheSize))
        formatCache_.clear();
    const QTextCharFormat& made = formatCache_.emplace(chr, makeCharFormat(chr)).first->second;
    // Hashing the cached format here lets copies made from it carry the finished hash.
    hashFormatOnce(made);
    return made;
}

QTextCharFormat RtfReadTables::makeCharFormat(const RtfCharState& chr) const {
    QTextCharFormat format;
    const auto font = fonts_.constFind(chr.font >= 0 ? chr.font : defaultFont_);
    // An unknown or unnamed font leaves the family unset.
    if (font != fonts_.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    // Sizes are in half-points: 24 gives 12 points.
    format.setFontPointSize(chr.halfPoints / 2.0);
    format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chr.italic);
    format.setFontUnderline(chr.underline);
    format.setFontStrikeOut(chr.strike);
    // Superscript and subscript take precedence over a raise. The raise becomes a percentage of
    // the font size, both in half-points: 6 at size 24 gives 25, and a lowered text a negative
    // offset.
    if (chr.script == RtfCharState::Script::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chr.script == RtfCharState::Script::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (chr.raise != 0)
        format.setBaselineOffset(chr.raise * 100.0 / chr.halfPoints);
    if (chr.caps != RtfCharState::Caps::None)
        format.setFontCapitalization(chr.caps == RtfCharState::Caps::All ? QFont::AllUppercase
                                                                         : QFont::SmallCaps);
    if (const QColor foreground = colour(chr.colour); foreground.isValid())
        format.setForeground(foreground);
    // Background entry 0 means none even if the table has a colour there, while text colour 0 does
    // use that entry when it is valid.
    if (const QColor background = colour(chr.background);
        chr.background > 0 && background.isValid())
        format.setBackground(background);
    // A link number without an address in links_ makes plain text, not an anchor.
    if (chr.link >= 0 && chr.link < links_.size()) {
        format.setAnchor(true);
        format.setAnchorHref(links_[chr.link]);
    }
    return format;
}

} // namespace kova::platform
