#include "tools/assets/Fonts.hpp"
#include "tools/assets/Bytes.hpp"
#include "tools/assets/Strings.hpp"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <algorithm>
#include <map>
#include <ranges>

namespace hv::pipeline {
namespace {

constexpr std::string_view Package = "@fontsource/nunito";
constexpr std::string_view Scripts[] = {"latin", "latin-ext", "cyrillic", "cyrillic-ext", "vietnamese"};
constexpr std::pair<int, std::string_view> Weights[] = {{900, "Black"}, {700, "Bold"}};

/// The glyphs of the symbol languages, in one weight: bold, as the game's text is. A script's subset lacks some
/// characters that the language's texts use and its package has in a numbered part; the parts that hold them come
/// along, under the same family, so that they draw in the shape of this language and not of the next family that has
/// them: Taiwan centres its full-width punctuation, where the mainland puts it low on the left, and the ideographs
/// that the languages share differ in their strokes.
/// Beyond its texts, a language's family draws what its players type that the texts lack: the chat takes only what a
/// font of the game draws.
struct SymbolFont {
    std::string_view package, subset, family, fileName, language;
    std::u32string_view typed;
};
/// The half-width ideographic full stop, which ends a sentence as the full stop does.
constexpr std::u32string_view HalfWidthStop = U"\uFF61";
constexpr SymbolFont SymbolFonts[] = {
    {"@fontsource/noto-sans-jp", "japanese", "Noto Sans JP", "NotoSansJP-Bold", "ja", HalfWidthStop},
    {"@fontsource/noto-sans-kr", "korean", "Noto Sans KR", "NotoSansKR-Bold", "ko", {}},
    {"@fontsource/noto-sans-sc", "chinese-simplified", "Noto Sans SC", "NotoSansSC-Bold", "zh-CN", HalfWidthStop},
    {"@fontsource/noto-sans-tc", "chinese-traditional", "Noto Sans TC", "NotoSansTC-Bold", "zh-TW", HalfWidthStop},
};

/// The characters that the family of `font` must draw: those of its language's texts and those its players type.
std::map<char32_t, std::string> CharactersOf(const fs::path& assets, const SymbolFont& font);

/// The category whose texts are the names of the languages, each in its own script, which the families of those
/// languages draw.
constexpr std::string_view LanguageNames = "Languages";

/// The characters of a language's texts, the game's and the account overlay's, each with the first text that has it.
std::map<char32_t, std::string> TextCharacters(const fs::path& assets, std::string_view language) {
    std::map<char32_t, std::string> characters;
    const auto add = [&](const std::string& text, const std::string& where) {
        for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char_validated(at, -1);
            if (character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2)) {
                throw SourceError("{} is not UTF-8", where);
            }
            characters.try_emplace(character, where);
        }
    };
    const fs::path folder = assets / "text" / language;
    for (const fs::path& file : ListFiles(folder, ".json")) {
        if (*fs::relative(file, folder).begin() == LanguageNames) continue;
        const Json texts = ReadJson(file);
        for (const auto& [key, text] : texts.items()) {
            if (text.is_string()) add(text.get<std::string>(), fmt::format("{} {}", file.string(), key));
        }
    }
    std::string code = Lower(language);
    std::ranges::replace(code, '-', '_');
    const fs::path overlay = assets / "config" / "Localization" / fmt::format("localization_asset_{}.json", code);
    if (fs::exists(overlay)) {
        const Json texts = ReadJson(overlay);
        for (const Json& entry : texts.at("entries")) {
            add(entry["value"].get<std::string>(),
                fmt::format("{} {}", overlay.string(), entry["key"].get<std::string>()));
        }
    }
    return characters;
}

std::map<char32_t, std::string> CharactersOf(const fs::path& assets, const SymbolFont& font) {
    std::map<char32_t, std::string> characters = TextCharacters(assets, font.language);
    for (const char32_t character : font.typed)
        characters.try_emplace(character, fmt::format("{}'s chat", font.language));
    return characters;
}

/// The characters that a font has glyphs for.
class Coverage {
public:
    Coverage() : _characters(FcCharSetCreate()) {}
    explicit Coverage(const std::string& font) : Coverage() {
        g_autofree gchar* scratch = g_dir_make_tmp("halvane-font-XXXXXX", nullptr);
        if (!scratch) throw SourceError("cannot make a temporary folder");
        const fs::path file = fs::path(scratch) / "font.ttf";
        WriteFile(file, font);
        int count = 0;
        FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
        FcCharSet* characters = nullptr;
        if (pattern && FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch) {
            FcCharSetMerge(_characters, characters, nullptr);
        }
        if (pattern) FcPatternDestroy(pattern);
        fs::remove_all(scratch);
        if (!characters) throw SourceError("fontconfig cannot read a converted font");
    }
    Coverage(const Coverage&) = delete;
    ~Coverage() { FcCharSetDestroy(_characters); }

    void Add(const Coverage& other) { FcCharSetMerge(_characters, other._characters, nullptr); }
    bool Has(char32_t character) const { return FcCharSetHasChar(_characters, character); }

private:
    FcCharSet* _characters;
};

/// Whether a CSS unicode-range, as "U+4E00-4E3F, U+FF0C", holds `character`.
bool RangeHolds(std::string_view ranges, char32_t character) {
    for (std::size_t at = ranges.find("U+"); at != ranges.npos; at = ranges.find("U+", at + 2)) {
        const std::string_view range = ranges.substr(at + 2, ranges.find(',', at) - at - 2);
        const auto dash = range.find('-');
        const auto first = std::stoul(std::string(range.substr(0, dash)), nullptr, 16);
        const auto last = dash == range.npos ? first : std::stoul(std::string(range.substr(dash + 1)), nullptr, 16);
        if (first <= character && character <= last) return true;
    }
    return false;
}

/// The numbered parts of a package that hold `characters`, as "[118]", each with the characters it is for.
std::map<std::string, std::u32string> PartsHolding(const fs::path& package,
                                                   const std::map<char32_t, std::string>& characters) {
    std::map<std::string, std::u32string> parts;
    if (characters.empty()) return parts;
    const Json ranges = Json::parse(ReadFile(package / "unicode.json"));
    for (const auto& [character, where] : characters) {
        const auto part = std::ranges::find_if(ranges.items(), [&](const auto& item) {
            return item.key().starts_with('[') && RangeHolds(item.value().template get<std::string>(), character);
        });
        if (part == ranges.items().end()) {
            throw SourceError("{} has U+{:04X}, which no part of {} holds", where,
                              static_cast<std::uint32_t>(character), package.string());
        }
        parts[part.key()] += character;
    }
    return parts;
}

std::string Decompress(const fs::path& woff2) {
    g_autofree gchar* scratch = g_dir_make_tmp("halvane-font-XXXXXX", nullptr);
    if (!scratch) {
        throw SourceError("cannot make a temporary folder");
    }
    std::string input = fs::path(scratch) / "font.woff2";
    fs::copy_file(woff2, input);
    std::string program = "woff2_decompress";
    gchar* arguments[] = {program.data(), input.data(), nullptr};
    int status = 0;
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    const bool ran =
        g_spawn_sync(nullptr, arguments, nullptr, flags, nullptr, nullptr, nullptr, nullptr, &status, nullptr);
    const std::string font = ran && status == 0 ? ReadFile(fs::path(scratch) / "font.ttf") : "";
    fs::remove_all(scratch);
    if (font.empty()) {
        throw SourceError("{} could not convert {}", program, woff2.string());
    }
    return font;
}

std::string BigEndian(std::size_t value, int width) {
    std::string bytes;
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), width);
    return {bytes.rbegin(), bytes.rend()};
}

/// A TrueType "name" table with these ASCII texts under their name ids.
std::string NameTable(const std::map<int, std::string>& names) {
    constexpr std::size_t HeaderBytes = 6;
    constexpr std::size_t RecordBytes = 12;
    constexpr int WindowsUnicodeEnglish[] = {3, 1, 0x409};
    std::string table =
        BigEndian(0, 2) + BigEndian(names.size(), 2) + BigEndian(HeaderBytes + RecordBytes * names.size(), 2);
    std::string texts;
    for (const auto& [id, name] : names) {
        for (const int field : WindowsUnicodeEnglish) {
            table += BigEndian(field, 2);
        }
        table += BigEndian(id, 2) + BigEndian(2 * name.size(), 2) + BigEndian(texts.size(), 2);
        for (const char letter : name) {
            texts += BigEndian(letter, 2);
        }
    }
    return table + texts;
}

/// The packages' files call themselves by their lightest weight ("Nunito ExtraLight", "Noto Sans JP Thin"), whatever
/// their weight.
std::string Renamed(std::string font, const std::string& family, const std::string& uniqueName,
                    const std::string& copyright) {
    constexpr std::size_t DirectoryStart = 12;
    constexpr std::size_t EntryBytes = 16;
    constexpr std::size_t PlaceInEntry = 8;
    const std::size_t entry = font.find("name", DirectoryStart);
    if (entry == font.npos || (entry - DirectoryStart) % EntryBytes != 0) {
        throw SourceError("{} has no name table", uniqueName);
    }
    const std::string table = NameTable({{0, copyright}, {1, family}, {2, "Regular"}, {4, family}, {6, uniqueName}});
    font.resize((font.size() + 3) / 4 * 4);
    const std::string place = BigEndian(font.size(), 4) + BigEndian(table.size(), 4);
    font.replace(entry + PlaceInEntry, place.size(), place);
    return font + table;
}

}  // namespace

std::string FontVersion(const fs::path& nodeModules, const fs::path& assets) {
    std::string version = ReadFile(nodeModules / Package / "package.json");
    for (const SymbolFont& font : SymbolFonts) {
        version += ReadFile(nodeModules / font.package / "package.json");
        for (const auto& character : CharactersOf(assets, font) | std::views::keys) {
            version += fmt::format(" {:X}", static_cast<std::uint32_t>(character));
        }
    }
    return version;
}

FileSet ConvertFonts(const fs::path& nodeModules, const fs::path& assets) {
    FileSet fonts;
    Coverage latin;
    for (const auto& [weight, style] : Weights) {
        for (const auto script : Scripts) {
            const auto source = nodeModules / Package / fmt::format("files/nunito-{}-{}-normal.woff2", script, weight);
            const auto name = fmt::format("Nunito{}-{}", style, script);
            std::string& font = fonts[name + ".ttf"] =
                Renamed(Decompress(source), fmt::format("Nunito {}", style), name,
                        "Copyright The Nunito Project Authors, SIL Open Font License 1.1");
            latin.Add(Coverage(font));
        }
    }
    for (const SymbolFont& font : SymbolFonts) {
        const auto convert = [&](std::string_view subset, const std::string& fileName) -> const std::string& {
            const auto source =
                nodeModules / font.package / "files" /
                fmt::format("{}-{}-700-normal.woff2", font.package.substr(font.package.find('/') + 1), subset);
            return fonts[fileName + ".ttf"] = Renamed(Decompress(source), std::string(font.family), fileName,
                                                      "Copyright Google Inc., SIL Open Font License 1.1");
        };
        const Coverage own(convert(font.subset, std::string(font.fileName)));
        // What Nunito draws, it draws in every language; the rest this family draws, from its subset or its parts.
        std::map<char32_t, std::string> lacking = CharactersOf(assets, font);
        std::erase_if(lacking, [&](const auto& character) {
            return character.first < U' ' || latin.Has(character.first) || own.Has(character.first);
        });
        for (const auto& [part, characters] : PartsHolding(nodeModules / font.package, lacking)) {
            const std::string number = part.substr(1, part.size() - 2);
            const Coverage holds(convert(number, fmt::format("{}-{}", font.fileName, number)));
            for (const char32_t character : characters) {
                if (!holds.Has(character)) {
                    throw SourceError("{} has U+{:04X}, which part {} of {} lists but lacks", lacking.at(character),
                                      static_cast<std::uint32_t>(character), part, font.package);
                }
            }
        }
    }
    return fonts;
}

void UseFontsInArt(const fs::path& folder) {
    FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str()));
}

}  // namespace hv::pipeline
