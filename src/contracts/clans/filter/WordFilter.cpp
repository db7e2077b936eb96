#include "contracts/clans/filter/WordFilter.hpp"

#include <algorithm>

#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/clans/filter/WordTables.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {

namespace {

constexpr std::size_t TurkishTable = 13;
constexpr std::size_t RussianTable = 12;

ForbiddenWordSet FromTable(std::size_t index) {
    const WordTable& table = BuiltInWordTables.at(index);
    ForbiddenWordSet set(table.entries.size());
    for (const std::string_view entry : table.entries) set.emplace(entry);
    return set;
}

/// Only the dotted and the dotless capital I lower-case otherwise in Turkish.
bool HasTurkishCapital(std::string_view text) {
    return text.find('I') != std::string_view::npos || text.find("\u0130") != std::string_view::npos;
}

/// White space ends a word and lets a phrase go on.
bool IsSpace(char32_t character) { return unicode::IsWhiteSpace(character); }

/// The full stop, in its full-width form too, and the ideographic one in both its widths end a word and a phrase.
bool IsFullStop(char32_t character) {
    return character == U'.' || character == U'\uFF0E' || character == U'\u3002' || character == U'\uFF61';
}

/// A digit, in its full-width form too, ends a word; a run of them is a number, which a phrase may hold.
bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'\uFF10' && character <= U'\uFF19');
}

bool IsBreak(char32_t character) { return IsFullStop(character) || IsDigit(character); }

/// A mark that ends a sentence where white space follows it, as the full stop does: "!", "?", ":", ";" and the
/// ellipsis, in their full-width forms too, and the doubled ones ("\u203C", "\u2049").
bool IsSentenceEnd(char32_t character) {
    switch (character) {
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U'\u2026':
        case U'\u203C':
        case U'\u2047':
        case U'\u2048':
        case U'\u2049':
        case U'\uFF01':
        case U'\uFF1F':
        case U'\uFF1A':
        case U'\uFF1B': return true;
        default: return false;
    }
}

bool IsDash(char32_t character) {
    return character == U'-' || (character >= U'\u2010' && character <= U'\u2015') || character == U'\u2212' ||
           character == U'\uFE58' || character == U'\uFE63' || character == U'\uFF0D';
}

/// A word of digits alone, as a reading form holds it.
bool IsNumber(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPunctuationMark(char32_t character) {
    return unicode::IsPunctuation(character) || unicode::IsDefaultIgnorable(character);
}

bool IsMark(char32_t character) { return IsPunctuationMark(character) || unicode::IsSymbol(character); }

/// A mark that stands between two words written together ("shit!ok", "what?fuck", "shit\U0001F4A9ok"): any punctuation
/// or symbol but the dashes, connectors, apostrophes and tildes that words and listed entries hold inside them
/// ("peut-\u00EAtre", "don't", "foda-se").
bool JoinsTwoWords(char32_t character) {
    switch (character) {
        case U'-':
        case U'_':
        case U'\'':
        case U'~':
        case U'\u00B7':
        case U'\u2019':
        case U'\u02BC':
        case U'\uFF5E':
        case U'\u301C': return false;
        default: break;
    }
    if (character >= U'\u2010' && character <= U'\u2015') return false;
    return unicode::IsSymbol(character) ||
           (unicode::IsPunctuation(character) && !unicode::IsDefaultIgnorable(character));
}

/// The words that marks join inside a piece, each without the marks at its ends; none when no mark joins two.
std::vector<std::string_view> JoinedWords(std::string_view piece) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool joined = false;
    for (std::size_t offset = 0; offset < piece.size();) {
        const std::size_t at = offset;
        if (JoinsTwoWords(unicode::Next(piece, offset))) {
            if (at > start) words.push_back(piece.substr(start, at - start));
            joined = joined || (at > 0 && offset < piece.size());
            start = offset;
        }
    }
    if (!joined) return {};
    if (start < piece.size()) words.push_back(piece.substr(start));
    return words;
}

/// The text without the characters at its ends that `isMark` takes.
std::string_view WithoutEdges(std::string_view text, bool (*isMark)(char32_t)) {
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t at = offset;
        if (!isMark(unicode::Next(text, offset))) {
            begin = std::min(begin, at);
            end = offset;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

/// The text without the punctuation, the symbols (emoji among them) and the characters that show nothing at its ends;
/// a text of symbols and marks alone without its punctuation, so that the symbols that a list holds are still found.
std::string_view WithoutEdgeMarks(std::string_view text) {
    const std::string_view word = WithoutEdges(text, IsMark);
    return word.empty() ? WithoutEdges(text, IsPunctuationMark) : word;
}

/// The primary subtag of a language code, in small letters: "pt-BR" is "pt".
std::string PrimaryLanguage(std::string_view language) {
    std::string primary(language.substr(0, std::min(language.find_first_of("-_"), language.size())));
    for (char& c : primary) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return primary;
}

/// The Turkish capitals as the Turkish small letters: I is \u0131 and \u0130 is i.
std::string WithTurkishCapitals(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == 'I') {
            result += "\u0131";
        } else if (text.compare(at, 2, "\u0130") == 0) {
            result += 'i';
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

/// Runs of white space as one space, the ends trimmed. A reading form holds its spaces as ASCII ones.
std::string OneSpace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            space = !result.empty();
            continue;
        }
        if (space) result += ' ';
        space = false;
        result += c;
    }
    return result;
}

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// True when white space after the piece ends a sentence there: the marks after its last letter hold one that ends a
/// sentence ("uncle!", "right?)", "zio!\U0001F600"), or it is a dash standing between spaces (`spaced`). A mark glued
/// between two words ends none ("two!words"), nor does a hyphen after a word ("Ein- und Ausgang").
bool EndsSentence(std::string_view piece, bool spaced) {
    bool dashes = spaced && !piece.empty();
    // A mark that ends a sentence, with nothing but marks after it so far.
    bool ends = false;
    for (std::size_t offset = 0; offset < piece.size();) {
        const char32_t character = unicode::Next(piece, offset);
        dashes = dashes && IsDash(character);
        if (IsSentenceEnd(character)) {
            ends = true;
        } else if (ends && !IsMark(character)) {
            ends = false;
        }
    }
    return dashes || ends;
}

/// One word or number of a text, where it stands.
struct Piece {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// A full stop, or a sentence's end and white space, stands between this piece and the one before.
    bool broken = false;
    /// A run of digits: no word, but a phrase may hold it.
    bool number = false;
};

/// The words of a text, cut at white space, full stops and digits, and the numbers between them; a full stop, or the
/// end of a sentence before white space (`EndsSentence`), breaks the run of words that a phrase may take.
std::vector<Piece> PiecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    bool broken = false;
    bool number = false;
    // The piece being read follows white space, or starts the text.
    bool afterSpace = true;
    auto close = [&](std::size_t end) {
        if (end > start) {
            pieces.push_back({start, end, broken, number});
            broken = false;
        }
    };
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t at = offset;
        const char32_t character = unicode::Next(text, offset);
        if (IsSpace(character) || IsFullStop(character)) {
            const bool sentence =
                IsSpace(character) && at > start && EndsSentence(text.substr(start, at - start), afterSpace);
            close(at);
            start = offset;
            broken = broken || IsFullStop(character) || sentence;
            afterSpace = IsSpace(character);
            continue;
        }
        const bool digit = IsDigit(character);
        if (at == start) {
            number = digit;
        } else if (digit != number) {
            close(at);
            start = at;
            number = digit;
            afterSpace = false;
        }
    }
    close(text.size());
    return pieces;
}

/// True when the word holds nothing but punctuation and symbols (emoji among them): it stands in no phrase, as a
/// mark between two words does not.
bool IsMarksAlone(std::string_view word) { return WithoutEdges(word, IsMark).empty(); }

/// The words that a phrase sees in a piece without the marks at its ends, given the words that marks join in it
/// (`JoinedWords`): each of those without its own marks ("porca,madonna"), or the piece itself.
std::vector<std::string_view> PhraseWordsOf(std::string_view bare, const std::vector<std::string_view>& joined) {
    std::vector<std::string_view> words;
    if (joined.empty()) {
        if (!IsMarksAlone(bare)) words.push_back(bare);
        return words;
    }
    for (const std::string_view word : joined) {
        const std::string_view inner = WithoutEdgeMarks(word);
        if (!IsMarksAlone(inner)) words.push_back(inner);
    }
    return words;
}

/// A word or phrase found, where it starts.
struct Found {
    std::size_t at;
    std::string_view text;
};

}  // namespace

WordFilter::WordFilter(std::vector<ForbiddenWordSet> sets, std::optional<std::size_t> turkishSet,
                       std::optional<std::size_t> cyrillicSet, std::vector<OrdinaryWords> ordinary) {
    for (OrdinaryWords& table : ordinary) {
        OwnLanguage& read = _ordinary.emplace_back();
        read.language = PrimaryLanguage(table.language);
        read.words.reserve(table.words.size());
        for (const std::string& word : table.words) read.words.insert(OneSpace(ReadingForm(word)));
        for (const std::string& phrase : table.phrases) {
            if (std::optional<std::string> line = LinePhrase(OneSpace(ReadingForm(phrase))))
                read.ordinaryPhrases.insert(std::move(*line));
        }
    }
    for (std::size_t index = 0; index < sets.size(); ++index) {
        const bool latin = index != cyrillicSet;
        std::vector<ForbiddenWordSet Entries::*> kinds{latin ? &Entries::latin : &Entries::plain};
        if (index == turkishSet) kinds.push_back(&Entries::turkish);
        std::vector<OwnLanguage*> owners;
        for (std::size_t language = 0; language < ordinary.size(); ++language) {
            const std::vector<std::size_t>& own = ordinary[language].ownSets;
            if (std::ranges::find(own, index) != own.end()) owners.push_back(&_ordinary[language]);
        }
        for (const std::string& entry : sets[index]) {
            const std::string read = OneSpace(ReadingForm(entry));
            for (const std::string& whole : latin ? LatinLookAlikes(read) : std::vector{read}) {
                if (whole.empty()) continue;
                const std::optional<std::string> phrase =
                    whole.find(' ') != std::string::npos ? AddPhrase(whole) : std::nullopt;
                for (ForbiddenWordSet Entries::* kind : kinds) {
                    (_words.*kind).insert(whole);
                    if (!phrase) continue;
                    (_phrases.*kind).insert(*phrase);
                    for (OwnLanguage* own : owners) (own->phrases.*kind).insert(*phrase);
                }
            }
        }
    }
}

std::optional<std::string> WordFilter::LinePhrase(std::string_view entry) {
    std::string phrase;
    bool spacedOut = true;
    for (const std::string_view written : SplitAtSpaces(entry)) {
        const std::string_view bare = WithoutEdgeMarks(written);
        // A word of marks alone, or one with a digit or a full stop among other characters, never stands in a line's
        // phrase; a number does ("2 girls 1 cup").
        if (IsMarksAlone(bare)) return std::nullopt;
        const bool number = IsNumber(bare);
        if (!number && std::ranges::any_of(unicode::Decode(bare), IsBreak)) return std::nullopt;
        // The entry's words as a line's words are cut, at the marks that join two.
        for (const std::string_view word : number ? std::vector{bare} : PhraseWordsOf(bare, JoinedWords(bare))) {
            spacedOut = spacedOut && unicode::Decode(word).size() == 1;
            if (!phrase.empty()) phrase += ' ';
            phrase += word;
        }
    }
    if (spacedOut) return std::nullopt;
    return phrase;
}

std::optional<std::string> WordFilter::AddPhrase(std::string_view entry) {
    std::optional<std::string> phrase = LinePhrase(entry);
    if (!phrase) return phrase;
    const std::vector<std::string_view> words = SplitAtSpaces(*phrase);
    _phraseStarts.emplace(words.front());
    _longestPhrase = std::max(_longestPhrase, words.size());
    return phrase;
}

const WordFilter& WordFilter::BuiltIn() {
    static const WordFilter filter(InitBadWordHashSet(), TurkishTable, RussianTable, BuiltInOrdinaryWords());
    return filter;
}

std::vector<OrdinaryWords> WordFilter::BuiltInOrdinaryWords() {
    std::vector<OrdinaryWords> tables;
    for (const WordTable& table : OrdinaryWordTables) {
        OrdinaryWords& words = tables.emplace_back(std::string(table.code));
        for (const std::string_view entry : table.entries) words.words.emplace(entry);
        for (const WordTable& phrases : OrdinaryPhraseTables) {
            if (phrases.code != table.code) continue;
            for (const std::string_view entry : phrases.entries) words.phrases.emplace(entry);
        }
        // Portuguese has two lists, of Portugal and of Brazil.
        for (std::size_t list = 0; list < BuiltInWordTables.size(); ++list) {
            if (PrimaryLanguage(BuiltInWordTables[list].code) == PrimaryLanguage(table.code))
                words.ownSets.push_back(list);
        }
    }
    return tables;
}

std::vector<ForbiddenWordSet> WordFilter::InitBadWordHashSet() {
    using Getter = ForbiddenWordSet (*)();
    constexpr Getter Getters[] = {
        GetBadWords_DE, GetBadWords_EN,    GetBadWords_ES, GetBadWords_FR, GetBadWords_ID,
        GetBadWords_IT, GetBadWords_JA,    GetBadWords_KO, GetBadWords_NL, GetBadWords_NO,
        GetBadWords_PT, GetBadWords_PT_BR, GetBadWords_RU, GetBadWords_TR, GetBadWords_ZH_CN,
    };
    std::vector<ForbiddenWordSet> sets;
    sets.reserve(std::size(Getters));
    for (Getter get : Getters) sets.push_back(get());
    return sets;
}

WordFilter::Reading WordFilter::ReadingOf(std::string_view text) {
    Reading reading;
    reading.plain = ReadingForm(text);
    reading.latin = TypedLatinLookAlikes(text, reading.plain);
    if (reading.plain.find_first_of(" \t\n\v\f\r") != std::string::npos) {
        reading.plain = OneSpace(reading.plain);
        for (std::string& way : reading.latin) way = OneSpace(way);
    }
    return reading;
}

WordFilter::Probe WordFilter::NumberProbe(std::string_view digits) {
    std::string reading;
    reading.reserve(digits.size());
    for (std::size_t offset = 0; offset < digits.size();) {
        const char32_t digit = unicode::Next(digits, offset);
        reading += static_cast<char>(digit >= U'\uFF10' ? digit - U'\uFF10' + U'0' : digit);
    }
    return {{reading, {reading}}, {}};
}

WordFilter::Probe WordFilter::ProbeOf(std::string_view text) {
    Probe probe{ReadingOf(text), {}};
    if (HasTurkishCapital(text)) probe.turkish = ReadingOf(WithTurkishCapitals(text));
    return probe;
}

const WordFilter::OwnLanguage* WordFilter::OwnLanguageOf(std::string_view language) const {
    if (language.empty()) return nullptr;
    const std::string primary = PrimaryLanguage(language);
    const auto table = std::ranges::find(_ordinary, primary, &OwnLanguage::language);
    return table == _ordinary.end() ? nullptr : &*table;
}

bool WordFilter::IsOrdinary(const OwnLanguage* own, std::string_view reading) {
    return own && !reading.empty() && own->words.contains(reading);
}

bool WordFilter::PassesAsOrdinary(const OwnLanguage* own, const Probe& phrase) {
    if (!own) return false;
    const std::string& reading = phrase.usual.plain;
    if (own->ordinaryPhrases.contains(reading)) return true;
    // Words each of which is ordinary, or a number, unless they are a phrase of the sender's own language.
    return std::ranges::all_of(
               SplitAtSpaces(reading),
               [own](std::string_view word) { return IsNumber(word) || IsOrdinary(own, WithoutEdgeMarks(word)); }) &&
           !Holds(phrase, own->phrases);
}

void WordFilter::Join(Reading& phrase, const Reading& word) {
    phrase.plain += ' ' + word.plain;
    // Each way of reading goes on with the same way for the next word, or its only one.
    const std::size_t ways = std::max(phrase.latin.size(), word.latin.size());
    const std::string first = phrase.latin.front();
    phrase.latin.resize(ways, first);
    for (std::size_t way = 0; way < ways; ++way) {
        phrase.latin[way] += ' ' + word.latin[std::min(way, word.latin.size() - 1)];
    }
}

bool WordFilter::Holds(const Probe& probe, const Entries& entries) {
    if (probe.usual.plain.empty()) return false;
    auto any = [](const ForbiddenWordSet& set, const std::vector<std::string>& ways) {
        return std::ranges::any_of(ways, [&set](const std::string& way) { return set.contains(way); });
    };
    return any(entries.latin, probe.usual.latin) || entries.plain.contains(probe.usual.plain) ||
           (probe.turkish && any(entries.turkish, probe.turkish->latin));
}

bool WordFilter::IsBadWordPresent(std::string_view word, std::string_view language) const {
    const OwnLanguage* own = OwnLanguageOf(language);
    // A whole entry of several words is refused from every sender, even where a line may hold it as a phrase.
    auto forbidden = [&](std::string_view text) {
        const Probe probe = ProbeOf(text);
        return Holds(probe, _words) && !IsOrdinary(own, probe.usual.plain);
    };
    if (forbidden(word)) return true;
    const std::string_view bare = WithoutEdgeMarks(word);
    return bare.size() != word.size() && forbidden(bare);
}

bool WordFilter::IsGoodWord(std::string_view toCheck, std::string_view language) const {
    return !IsBadWordPresent(toCheck, language) && IsGoodPhrase(toCheck, language).empty();
}

std::vector<std::string> WordFilter::IsGoodPhrase(std::string_view text, std::string_view language) const {
    const OwnLanguage* own = OwnLanguageOf(language);
    std::vector<Found> found;
    // The words that a phrase may be made of, as the words are looked up: each piece without its punctuation, or the
    // words that marks join in it, and the numbers between them. Cut at white space, full stops and digits alone, a
    // forbidden word would pass with a comma, a mark or a symbol glued to it ("word," or "what?word"); an entry that
    // holds such a mark itself is still looked up as it was typed.
    struct Word {
        Piece where;
        Probe probe;
    };
    std::vector<Word> words;
    bool broken = false;
    auto add = [&](std::string_view word, Probe probe) {
        if (probe.usual.plain.empty()) return;
        const auto begin = static_cast<std::size_t>(word.data() - text.data());
        words.push_back({{begin, begin + word.size(), broken}, std::move(probe)});
        broken = false;
    };
    for (const Piece& piece : PiecesOf(text)) {
        const std::string_view typed = text.substr(piece.begin, piece.end - piece.begin);
        broken = broken || piece.broken;
        if (piece.number) {
            add(typed, NumberProbe(typed));
            continue;
        }
        // As `WithoutEdgeMarks`, noting a word of marks alone on the way.
        const std::string_view letters = WithoutEdges(typed, IsMark);
        const std::string_view bare = letters.empty() ? WithoutEdges(typed, IsPunctuationMark) : letters;
        Probe probe = ProbeOf(bare);
        const bool ordinary = IsOrdinary(own, probe.usual.plain);
        const std::vector<std::string_view> joined = JoinedWords(bare);
        if (bare.size() != typed.size() && Holds(ProbeOf(typed), _words)) {
            found.push_back({piece.begin, typed});
        } else if (!ordinary && Holds(probe, _words)) {
            found.push_back({static_cast<std::size_t>(bare.data() - text.data()), bare});
        } else if (!ordinary) {
            // Words written together with a mark between them are read one by one.
            for (const std::string_view one : joined) {
                const std::string_view word = WithoutEdgeMarks(one);
                if (word.empty()) continue;
                const Probe alone = ProbeOf(word);
                if (!IsOrdinary(own, alone.usual.plain) && Holds(alone, _words))
                    found.push_back({static_cast<std::size_t>(word.data() - text.data()), word});
            }
        }
        if (joined.empty()) {
            if (!letters.empty()) add(bare, std::move(probe));
            continue;
        }
        for (const std::string_view word : PhraseWordsOf(bare, joined)) add(word, ProbeOf(word));
    }
    for (std::size_t first = 0; first + 1 < words.size(); ++first) {
        const Probe& start = words[first].probe;
        auto starts = [this](const Reading& reading) {
            return _phraseStarts.contains(reading.plain) ||
                   std::ranges::any_of(reading.latin,
                                       [this](const std::string& way) { return _phraseStarts.contains(way); });
        };
        if (!starts(start.usual) && !(start.turkish && starts(*start.turkish))) continue;
        Probe phrase = start;
        for (std::size_t last = first + 1; last < words.size() && last - first < _longestPhrase; ++last) {
            const Word& next = words[last];
            if (next.where.broken) break;
            // Words without Turkish capitals read alike both ways.
            if (next.probe.turkish && !phrase.turkish) phrase.turkish = phrase.usual;
            if (phrase.turkish) Join(*phrase.turkish, next.probe.turkish ? *next.probe.turkish : next.probe.usual);
            Join(phrase.usual, next.probe.usual);
            if (Holds(phrase, _phrases) && !PassesAsOrdinary(own, phrase)) {
                const std::size_t begin = words[first].where.begin;
                found.push_back({begin, text.substr(begin, next.where.end - begin)});
            }
        }
    }
    // A word before the phrase that it starts.
    std::ranges::sort(found, {}, [](const Found& one) { return std::pair(one.at, one.text.size()); });
    std::vector<std::string> listed;
    for (const Found& one : found) {
        if (std::ranges::find(listed, one.text) == listed.end()) listed.emplace_back(one.text);
    }
    return listed;
}

ForbiddenWordSet WordFilter::GetBadWords_DE() { return FromTable(0); }
ForbiddenWordSet WordFilter::GetBadWords_EN() { return FromTable(1); }
ForbiddenWordSet WordFilter::GetBadWords_ES() { return FromTable(2); }
ForbiddenWordSet WordFilter::GetBadWords_FR() { return FromTable(3); }
ForbiddenWordSet WordFilter::GetBadWords_ID() { return FromTable(4); }
ForbiddenWordSet WordFilter::GetBadWords_IT() { return FromTable(5); }
ForbiddenWordSet WordFilter::GetBadWords_JA() { return FromTable(6); }
ForbiddenWordSet WordFilter::GetBadWords_KO() { return FromTable(7); }
ForbiddenWordSet WordFilter::GetBadWords_NL() { return FromTable(8); }
ForbiddenWordSet WordFilter::GetBadWords_NO() { return FromTable(9); }
ForbiddenWordSet WordFilter::GetBadWords_PT() { return FromTable(10); }
ForbiddenWordSet WordFilter::GetBadWords_PT_BR() { return FromTable(11); }
ForbiddenWordSet WordFilter::GetBadWords_RU() { return FromTable(12); }
ForbiddenWordSet WordFilter::GetBadWords_TR() { return FromTable(TurkishTable); }
ForbiddenWordSet WordFilter::GetBadWords_ZH_CN() { return FromTable(14); }

}  // namespace hv::clans
