#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/Strings.hpp"

namespace hv::clans {

/// A language's forbidden words, as its table holds them.
using ForbiddenWordSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

/// The words of one language that its players write, though a list, of that language or another, holds them: "am" and
/// "got" of English, "con" of Spanish.
struct OrdinaryWords {
    /// A language code, as "en" or "pt-BR"; only its first part counts.
    std::string language;
    ForbiddenWordSet words;
    /// The indices of the sets that are this language's own lists: an entry of several words of them is a phrase of
    /// its speakers, refused whole however ordinary its words are alone ("porca madonna"), unless it is one of
    /// `phrases`.
    std::vector<std::size_t> ownSets;
    /// The entries of several words of its own lists that its speakers write as ordinary phrases ("tied up").
    ForbiddenWordSet phrases;
};

/// Tells whether a player's text holds a forbidden word of any language, whatever language the game is in. It reads
/// no file and asks no server, and no answer depends on the device's language; the game and the team and chat
/// servers ask the same one (`BuiltIn`), so that they refuse the same texts.
///
/// Every check may be told the language that the sender writes in, the game's language as a code ("en", "de"); it
/// changes one thing: an ordinary word of that language passes every list, and in a line so does an entry of another
/// language's list of several words each of which is one, and an ordinary phrase of the language's own lists ("tied
/// up" of English); any other entry of several words of the sender's own lists is refused whatever its words. A team
/// name that is a whole entry of several words is refused from every sender. Every list still applies to every other
/// word. Without a language, or with one that has no table of ordinary words (Japanese, Korean, Chinese), a text is
/// checked against the lists alone.
///
/// Texts and entries are compared as they read (`ReadingForm` of ReadableText.hpp): full-width letters, capitals,
/// zero-width characters, soft hyphens and direction controls make no difference, and a word of a list in Latin
/// letters is caught typed with Cyrillic or Greek look-alikes, small or capital, while a Cyrillic list sees the
/// Cyrillic word. The Turkish set is also probed with the Turkish capitals (I is ı, İ is i). A text is cut into words
/// at white space, full stops and digits; the punctuation and the symbols around a word do not count ("fuck!",
/// "(fuck)", "fuck😀"), though an entry that holds such marks ("word*") is still matched with them, and a word of
/// symbols alone is looked up as it stands ("🖕"). An entry of several words is matched wherever those words
/// follow each other, as the words are cut, across the marks and symbols between them, glued or standing alone
/// ("porca,madonna", "porca 😀 madonna"), but not across a full stop, nor across a sentence's end ("!", "?", ":",
/// ";" or "…" with white space after it, or a dash standing between spaces), nor across a number unless the entry
/// holds it ("2 girls 1 cup"); entries of single letters spaced out are left alone. A word is never searched for inside
/// a longer one, so "class" and "assume" pass.
class WordFilter {
public:
    /// `turkishSet` is the index of the set that a text is also looked up in with the Turkish capitals, as Turkish
    /// players type them; `cyrillicSet` the index of the set that sees look-alikes as they are.
    /// `ordinary` holds the ordinary words of each language that has a table of them.
    explicit WordFilter(std::vector<ForbiddenWordSet> sets, std::optional<std::size_t> turkishSet = {},
                        std::optional<std::size_t> cyrillicSet = {}, std::vector<OrdinaryWords> ordinary = {});

    /// The fifteen built-in tables and the built-in ordinary words, made at the first call.
    static const WordFilter& BuiltIn();
    /// The built-in tables of ordinary words.
    static std::vector<OrdinaryWords> BuiltInOrdinaryWords();

    /// False when the text is forbidden as a team's name: when a set holds the whole text (its white space runs read
    /// as one space, its ends trimmed, with or without the punctuation around it) and it is no ordinary word of the
    /// sender's language, or when the word-by-word check finds a word or a phrase in it.
    bool IsGoodWord(std::string_view toCheck, std::string_view language = {}) const;
    /// The forbidden words and phrases of the text, once each, in order of their first appearance and as they were
    /// typed, without the punctuation around them; empty when it is clean. For a nickname or a chat line.
    std::vector<std::string> IsGoodPhrase(std::string_view text, std::string_view language = {}) const;
    /// True when a set holds the word, as it reads, or without the punctuation around it, and it is no ordinary word
    /// of the sender's language.
    bool IsBadWordPresent(std::string_view word, std::string_view language = {}) const;

    /// Each builds a new set of its language's table, entries as the table holds them.
    static ForbiddenWordSet GetBadWords_DE();
    static ForbiddenWordSet GetBadWords_EN();
    static ForbiddenWordSet GetBadWords_ES();
    static ForbiddenWordSet GetBadWords_FR();
    static ForbiddenWordSet GetBadWords_ID();
    static ForbiddenWordSet GetBadWords_IT();
    static ForbiddenWordSet GetBadWords_JA();
    static ForbiddenWordSet GetBadWords_KO();
    static ForbiddenWordSet GetBadWords_NL();
    static ForbiddenWordSet GetBadWords_NO();
    static ForbiddenWordSet GetBadWords_PT();
    static ForbiddenWordSet GetBadWords_PT_BR();
    static ForbiddenWordSet GetBadWords_RU();
    static ForbiddenWordSet GetBadWords_TR();
    static ForbiddenWordSet GetBadWords_ZH_CN();

private:
    /// Entries in their reading forms, by how a text is read to match them. No answer depends on the language that
    /// holds an entry, so the languages that read alike share a set.
    struct Entries {
        /// Of the Latin-script languages, with look-alikes as Latin letters; the Turkish one among them.
        ForbiddenWordSet latin;
        /// Of the Cyrillic languages, as they read.
        ForbiddenWordSet plain;
        /// Of the Turkish language again, for texts read with the Turkish capitals.
        ForbiddenWordSet turkish;
    };
    /// A text as a Cyrillic set reads it (`plain`) and as a Latin one does (`latin`, one or two ways).
    struct Reading {
        std::string plain;
        std::vector<std::string> latin;
    };
    /// A text as every set reads it; the Turkish set also reads it with the Turkish capitals, when it holds any.
    struct Probe {
        Reading usual;
        std::optional<Reading> turkish;
    };

    /// A language of senders: its ordinary words, its own lists' entries of several words and those of them that are
    /// ordinary phrases, in their reading forms.
    struct OwnLanguage {
        /// The first part of its code, in small letters.
        std::string language;
        ForbiddenWordSet words;
        /// Its own lists' entries of several words, as a line's phrase reads.
        Entries phrases;
        /// Its ordinary phrases, as a line's phrase reads.
        ForbiddenWordSet ordinaryPhrases;
    };

    static std::vector<ForbiddenWordSet> InitBadWordHashSet();
    /// Notes the first word and the length of an entry of several words, and returns the phrase that a line's words
    /// read as to match it (`LinePhrase`).
    std::optional<std::string> AddPhrase(std::string_view entry);
    /// The phrase that a line's words read as to match an entry of several words in its reading form; none when no
    /// line's phrase can.
    static std::optional<std::string> LinePhrase(std::string_view entry);
    static Reading ReadingOf(std::string_view text);
    static Probe ProbeOf(std::string_view text);
    /// A run of digits as every set reads it: in ASCII digits.
    static Probe NumberProbe(std::string_view digits);
    static void Join(Reading& phrase, const Reading& word);
    static bool Holds(const Probe& probe, const Entries& entries);
    /// The sender's language, or none when it has no ordinary words.
    const OwnLanguage* OwnLanguageOf(std::string_view language) const;
    /// True when the sender's language has the reading form as an ordinary word.
    static bool IsOrdinary(const OwnLanguage* own, std::string_view reading);
    /// True when a line's phrase that a list holds passes from a sender of the language: an ordinary phrase of it, or
    /// words each of which is an ordinary word of it, where no entry of several words of its own lists reads as the
    /// phrase.
    static bool PassesAsOrdinary(const OwnLanguage* own, const Probe& phrase);

    /// Whole entries, their white space runs as one space.
    Entries _words;
    /// Entries of several words, each word without the punctuation around it, joined by one space.
    Entries _phrases;
    /// The first words of every phrase, in both readings, and the most words a phrase has.
    ForbiddenWordSet _phraseStarts;
    std::size_t _longestPhrase = 0;
    /// The languages that have ordinary words, by the first part of their code.
    std::vector<OwnLanguage> _ordinary;
};

}  // namespace hv::clans
