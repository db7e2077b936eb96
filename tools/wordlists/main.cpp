// Makes the game's forbidden-word tables from the word lists that package.json pins, when the game is built, and the
// tables of ordinary words and phrases from the files kept by hand in ORDINARY_FOLDER (see its README):
//
//     halvane-wordlists NODE_MODULES_FOLDER ORDINARY_FOLDER OUTPUT.cpp
//
// Every entry is trimmed and lower-cased (Turkish with the Turkish rules); empty entries and repeats are dropped, so
// that every entry can match the lower-cased text that the filter looks up.
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string() + ": run tools/setup/install");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<std::string> JsonArray(const fs::path& file) {
    return nlohmann::json::parse(Read(file)).get<std::vector<std::string>>();
}

void AppendUtf8(std::string& text, uint32_t character) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(character), error);
    if (error) throw std::runtime_error("A word list holds a bad character");
    text.append(bytes, static_cast<std::size_t>(length));
}

/// Reads the JavaScript string literal that starts at `at` (a quote) and moves `at` past it.
std::string JsString(const std::string& source, std::size_t& at) {
    const char quote = source[at++];
    std::string text;
    while (at < source.size() && source[at] != quote) {
        const char c = source[at++];
        if (c != '\\') {
            text += c;
            continue;
        }
        const char escaped = source.at(at++);
        auto hex = [&](std::size_t digits) {
            const uint32_t value = std::stoul(source.substr(at, digits), nullptr, 16);
            at += digits;
            return value;
        };
        switch (escaped) {
            case 'x': AppendUtf8(text, hex(2)); break;
            case 'u': {
                uint32_t unit = hex(4);
                if (U16_IS_LEAD(unit) && source.compare(at, 2, "\\u") == 0) {
                    at += 2;
                    unit = U16_GET_SUPPLEMENTARY(unit, hex(4));
                }
                AppendUtf8(text, unit);
                break;
            }
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            default: text += escaped;
        }
    }
    if (at >= source.size()) throw std::runtime_error("A word list ends inside a text");
    ++at;
    return text;
}

std::vector<std::string> Lines(const std::string& source) {
    std::vector<std::string> lines;
    std::istringstream stream(source);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The words of a module of lines "  word: 2," or "  'two words': 2," that its authors are surest are profane.
std::vector<std::string> SurestWords(const fs::path& file) {
    std::vector<std::string> words;
    for (const std::string& line : Lines(Read(file))) {
        std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || at == 0) continue;
        std::string word;
        if (line[at] == '\'' || line[at] == '"') {
            word = JsString(line, at);
        } else {
            const std::size_t end = line.find(':', at);
            if (end == std::string::npos) continue;
            word = line.substr(at, end - at);
            at = end;
        }
        const std::size_t colon = line.find(':', at);
        if (colon == std::string::npos) continue;
        if (line.compare(colon, 4, ": 2,") == 0 || line.compare(colon, 3, ": 2") == 0) words.push_back(word);
    }
    return words;
}

/// The texts of the array that follows `marker` in a bundled module.
std::vector<std::string> BundledArray(const fs::path& file, const std::string& marker) {
    const std::string source = Read(file);
    std::size_t at = source.find(marker);
    if (at == std::string::npos) throw std::runtime_error("No " + marker + " in " + file.string());
    at = source.find('[', at);
    std::vector<std::string> words;
    while (true) {
        at = source.find_first_not_of(" \t\r\n,", at + 1);
        if (source.at(at) == ']') return words;
        words.push_back(JsString(source, at));
        --at;
    }
}

/// Every word form of the module's records "  case: 'form',", whose "type" is a grammatical label.
std::vector<std::string> WordForms(const fs::path& file) {
    std::vector<std::string> words;
    for (const std::string& line : Lines(Read(file))) {
        const std::size_t colon = line.find(": '");
        if (line.rfind("  ", 0) != 0 || colon == std::string::npos) continue;
        const std::string key = line.substr(2, colon - 2);
        if (key == "type" || key.find_first_of(" (") != std::string::npos) continue;
        std::size_t at = colon + 2;
        words.push_back(JsString(line, at));
    }
    return words;
}

/// The entry trimmed of white space and lower-cased after the locale's rules; an entry that is not UTF-8 fails.
std::string Normalised(const std::string& text, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string wide(text.size() + 1, u'\0');
    int32_t length = 0;
    u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    wide.resize(static_cast<std::size_t>(length));
    const icu::UnicodeString view(false, wide.data(), static_cast<int32_t>(wide.size()));
    int32_t start = 0;
    int32_t end = view.length();
    while (start < end && u_isUWhiteSpace(view.char32At(start))) start = view.moveIndex32(start, 1);
    while (end > start && u_isUWhiteSpace(view.char32At(view.moveIndex32(end, -1)))) end = view.moveIndex32(end, -1);
    std::u16string lower(static_cast<std::size_t>(end - start) * 3 + 1, u'\0');
    length = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), wide.data() + start, end - start, locale,
                          &status);
    lower.resize(static_cast<std::size_t>(length));
    std::string result(lower.size() * 3 + 1, '\0');
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &length, lower.data(),
                static_cast<int32_t>(lower.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error("Cannot lower-case " + text);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

struct Table {
    const char* code;
    const char* locale = "";
    std::vector<std::string> words;
    /// Everyday words that a list holds, which a player must be able to write.
    std::set<std::string> everyday;
};

void Append(std::vector<std::string>& to, const std::vector<std::string>& words) {
    to.insert(to.end(), words.begin(), words.end());
}

// Turkish words of everyday use (a dog, a ball, a page, a game's "play" and "cheat", brands, religions and
// nations) that the Turkish list holds beside its profanities.
const std::set<std::string> TurkishEveryday = {
    "akp",
    "avon",
    "bayanlar",
    "beğen",
    "beğenirmisiniz",
    "bira",
    "boycot",
    "boycott",
    "boykot",
    "boşluk",
    "browni",
    "biting",
    "cif",
    "cim",
    "cm",
    "dede",
    "destek",
    "destekk",
    "desteğinizi",
    "din",
    "durum",
    "edit",
    "emi",
    "ev hanımları",
    "farmasi",
    "fırsat",
    "gasp",
    "hack",
    "hanımlar",
    "haydar",
    "hayvan",
    "hile",
    "hristiyan",
    "ilk yorum",
    "israil",
    "it",
    "iti",
    "itler",
    "iş fırsatı",
    "kanı",
    "kariyer fırsatı",
    "kayyum",
    "kazma",
    "kro",
    "mal",
    "mallar",
    "manda",
    "meme",
    "moloz",
    "musevi",
    "müslüman",
    "odun",
    "oriflame",
    "oruc",
    "oruç",
    "oyna",
    "peygamber",
    "pis",
    "protesto",
    "pvp",
    "rak",
    "rakı",
    "saksofon",
    "sana ne",
    "sanane",
    "sayfa",
    "sie",
    "sigara",
    "sisme",
    "süzme",
    "takip",
    "takip et",
    "takma",
    "tayyip",
    "teror",
    "terör",
    "top",
    "ulker",
    "verem",
    "vodka",
    "votka",
    "yahudi",
    "öl",
    "ülker",
    "şişme",
};

std::vector<Table> Tables(const fs::path& modules) {
    const fs::path naughty = modules / "naughty-words";
    const fs::path cuss = modules / "cuss";
    std::vector<Table> tables = {
        {"DE", "", JsonArray(naughty / "de.json")},
        {"EN", "", JsonArray(naughty / "en.json")},
        {"ES", "", JsonArray(naughty / "es.json")},
        {"FR", "", JsonArray(naughty / "fr.json")},
        {"ID", "", JsonArray(modules / "indonesian-badwords/src/dict.json")},
        {"IT", "", JsonArray(naughty / "it.json")},
        {"JA", "", JsonArray(naughty / "ja.json")},
        {"KO", "", JsonArray(naughty / "ko.json")},
        {"NL", "", JsonArray(naughty / "nl.json")},
        {"NO", "", JsonArray(naughty / "no.json")},
        {"PT", "", JsonArray(naughty / "pt.json")},
        {"PT_BR", "", SurestWords(cuss / "pt.js")},
        {"RU", "", JsonArray(naughty / "ru.json")},
        {"TR", "tr", JsonArray(naughty / "tr.json"), TurkishEveryday},
        {"ZH_CN", "", JsonArray(naughty / "zh.json")},
    };
    auto table = [&](const std::string& code) -> std::vector<std::string>& {
        for (Table& t : tables)
            if (t.code == code) return t.words;
        throw std::logic_error(code);
    };
    Append(table("EN"), SurestWords(cuss / "index.js"));
    Append(table("ES"), SurestWords(cuss / "es.js"));
    Append(table("FR"), SurestWords(cuss / "fr.js"));
    Append(table("IT"), SurestWords(cuss / "it.js"));
    Append(table("PT"), SurestWords(cuss / "pt-pt.js"));
    const auto korean = nlohmann::json::parse(Read(modules / "badwords-ko/src/badwords.ko.config.json"));
    Append(table("KO"), korean.at("badWords").get<std::vector<std::string>>());
    Append(table("RU"), WordForms(modules / "russian-bad-words/dist/russian-bad-words.cjs.development.js"));
    Append(table("TR"), BundledArray(modules / "glin-profanity/dist/index.cjs", "var turkish_default = {"));
    return tables;
}

/// A table of ordinary words: its language's code, the words of its sections "[dictionary]" and "[everyday]" and the
/// phrases of its section "[phrases]". "[kept refused]" and "[kept refused phrases]" list what stays refused, for the
/// tests. Each line is "word: why", the reason needed but in "[dictionary]" and "[everyday]"; nothing may be in two.
struct OrdinaryTable {
    std::string code;
    std::set<std::string> words;
    std::set<std::string> phrases;
};

OrdinaryTable ReadOrdinary(const fs::path& file) {
    OrdinaryTable table{file.stem().string(), {}, {}};
    const std::set<std::string> sections = {"dictionary", "everyday", "kept refused", "phrases",
                                            "kept refused phrases"};
    std::map<std::string, std::string> seen;
    std::string section;
    for (std::string line : Lines(Read(file))) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            if (!sections.contains(section)) {
                throw std::runtime_error(file.string() + " has an unknown section " + line);
            }
            continue;
        }
        if (section.empty()) throw std::runtime_error(file.string() + ": a word before the first section");
        const std::size_t colon = line.find(": ");
        const bool reasoned = colon != std::string::npos && colon > 0 && colon + 2 < line.size();
        const bool passes = section == "dictionary" || section == "everyday" || section == "phrases";
        if (!reasoned && section != "dictionary" && section != "everyday") {
            throw std::runtime_error(file.string() + ": [" + section + "] needs a reason, as \"word: why\": " + line);
        }
        const std::string entry = Normalised(reasoned ? line.substr(0, colon) : line, "");
        if (entry.empty()) continue;
        const bool phrase = section.ends_with("phrases");
        if (phrase != (entry.find(' ') != std::string::npos)) {
            throw std::runtime_error(file.string() + ": [" + section + "] takes " +
                                     (phrase ? "entries of several words only: " : "single words only: ") + line);
        }
        // "Ho" and "ho" of a word list are one word to the filter, and may stand together in one section.
        const auto [before, added] = seen.emplace(entry, section);
        if (!added && before->second != section) {
            throw std::runtime_error(file.string() + " has " + entry + " in both [" + before->second + "] and [" +
                                     section + "]");
        }
        if (passes) (phrase ? table.phrases : table.words).insert(entry);
    }
    return table;
}

std::vector<OrdinaryTable> OrdinaryTables(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    if (files.empty()) throw std::runtime_error("No table of ordinary words in " + folder.string());
    std::ranges::sort(files);
    std::vector<OrdinaryTable> tables;
    for (const fs::path& file : files) tables.push_back(ReadOrdinary(file));
    return tables;
}

/// A C++ text literal of any bytes: octal escapes cannot run into the characters after them.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            literal += static_cast<char>(c);
        } else {
            char escaped[6];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            literal += escaped;
        }
    }
    return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: halvane-wordlists NODE_MODULES_FOLDER ORDINARY_FOLDER OUTPUT.cpp\n";
        return 2;
    }
    try {
        std::ostringstream out;
        out << "// Made by halvane-wordlists from the word lists of package.json. Do not edit.\n"
               "#include \"contracts/clans/filter/WordTables.hpp\"\n\n"
               "namespace hv::clans {\n\nnamespace {\n\n";
        std::vector<std::string> codes;
        for (const Table& table : Tables(argv[1])) {
            std::set<std::string> entries;
            for (const std::string& word : table.words) {
                std::string entry = Normalised(word, table.locale);
                if (!entry.empty() && !table.everyday.contains(entry)) entries.insert(std::move(entry));
            }
            out << "constexpr std::string_view " << table.code << "[] = {\n";
            for (const std::string& entry : entries) out << "    " << Literal(entry) << ",\n";
            out << "};\n\n";
            codes.push_back(table.code);
        }
        out << "}  // namespace\n\nconst std::array<WordTable, WordTableCount> BuiltInWordTables = {{\n";
        for (const std::string& code : codes) out << "    {\"" << code << "\", " << code << "},\n";
        out << "}};\n\nnamespace {\n\n";
        const std::vector<OrdinaryTable> ordinary = OrdinaryTables(argv[2]);
        for (const OrdinaryTable& table : ordinary) {
            if (table.words.empty()) continue;
            out << "constexpr std::string_view Ordinary_" << table.code << "[] = {\n";
            for (const std::string& word : table.words) out << "    " << Literal(word) << ",\n";
            out << "};\n\n";
        }
        for (const OrdinaryTable& table : ordinary) {
            if (table.phrases.empty()) continue;
            out << "constexpr std::string_view OrdinaryPhrases_" << table.code << "[] = {\n";
            for (const std::string& phrase : table.phrases) out << "    " << Literal(phrase) << ",\n";
            out << "};\n\n";
        }
        auto list = [&](const char* name, const char* prefix, std::set<std::string> OrdinaryTable::* entries) {
            out << "constexpr WordTable " << name << "[] = {\n";
            for (const OrdinaryTable& table : ordinary) {
                out << "    {\"" << table.code << "\", " << ((table.*entries).empty() ? "{}" : prefix + table.code)
                    << "},\n";
            }
            out << "};\n\n";
        };
        list("Ordinary", "Ordinary_", &OrdinaryTable::words);
        list("OrdinaryPhrases", "OrdinaryPhrases_", &OrdinaryTable::phrases);
        out << "}  // namespace\n\nconst std::span<const WordTable> OrdinaryWordTables = Ordinary;\n"
               "const std::span<const WordTable> OrdinaryPhraseTables = OrdinaryPhrases;\n\n"
               "}  // namespace hv::clans\n";

        const fs::path output = argv[3];
        fs::create_directories(output.parent_path());
        const fs::path temporary = output.string() + ".new";
        std::ofstream(temporary, std::ios::binary) << out.str();
        fs::rename(temporary, output);
    } catch (const std::exception& error) {
        std::cerr << "halvane-wordlists: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
