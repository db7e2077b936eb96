/*
 * Finds faults in resources by loading them, and texts that are looked up but not translated.
 * `FindAssetFaults` sends each resource through the check for its kind, where a fault is either a
 * returned line or an exception that `Run` turns into one. `FindMissingTexts` first gathers
 * `Lookup`s from sources, templates and episodes, then tests them against the tables of each
 * language. Neither stops at the first fault; both return lines ready to print.
 */
#include "tools/check/AssetCheck.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "platform/animation/AnimationComponent.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/text/PluralRules.hpp"

namespace hv::check {

namespace fs = std::filesystem;

namespace {

using Problems = std::vector<std::string>;

// Loading is the whole test: the result is dropped, and a failure reaches the report as an
// exception caught in `Run`.
Problems CheckSprite(const std::string& name) {
    Sprite::Load(name);
    return {};
}

Problems CheckSound(const std::string& name) {
    AudioClip::Load(name);
    return {};
}

/// The clips folder also holds controllers.
Problems CheckClip(const std::string& name) {
    const auto document = Resources::ReadJson(ResourceKind::Clip, name);
    // Any one of these three fields marks a controller; a document with none of them is loaded as
    // a clip.
    if (document->Find("states") || document->Find("transitions") || document->Find("default")) {
        AnimatorController::Load(name);
    } else {
        Clip::Load(name);
    }
    return {};
}

Problems CheckTemplate(const std::string& name) {
    // An abstract template is not built by itself, so it passes here without a check.
    if ((*Resources::ReadJson(ResourceKind::Template, name))["abstract"] == true) return {};
    SceneObject& root = Template::Load(name).InstantiateInactive();
    Problems problems;
    // The tree was built inactive, so the search has to include inactive objects to find the
    // players in it.
    for (const auto* player : root.GetComponentsInChildren<AnimationComponent>(Inactive::Include)) {
        for (const std::string& problem : player->FindProblems()) {
            problems.push_back(fmt::format("{}: {}: {}", player->Object().Path(), player->Type().name, problem));
        }
    }
    // The built tree is removed before the next template is checked, so that instances do not pile
    // up over a full run.
    root.DestroyImmediate();
    return problems;
}

/// What the files of one folder of texts say, merged, by key.
std::map<std::string, std::string> TextsIn(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : Resources::List(ResourceKind::Text, folder)) {
        for (const Member& member : Resources::ReadJson(ResourceKind::Text, name)->Members()) {
            // `emplace` keeps the first value if two files hold the same key. A value that is no
            // string is left out, and so counts as missing for whoever looks the key up.
            if (member.value.IsString()) texts.emplace(member.name, member.value.AsString());
        }
    }
    return texts;
}

/// The "{0}", "{1}" … that a text fills in.
std::multiset<std::string> PlaceholdersOf(std::string_view text) {
    // A multiset, so the order of placeholders is free but their number is not: "{1} of {0}"
    // matches "{0} of {1}", while "{0} {0}" does not match "{0}".
    std::multiset<std::string> found;
    // The search goes on one character after the last brace, not after its closing one. In "{{0}"
    // the first brace encloses "{0", which is no number, and the second then yields "{0}".
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == inside.npos) {
            found.emplace(text.substr(open, close - open + 1));
        }
    }
    return found;
}

std::string Listed(const std::multiset<std::string>& placeholders) {
    return placeholders.empty() ? "nothing" : fmt::format("{}", fmt::join(placeholders, ", "));
}

/// The form of a text that a language has no use for, as "other", which is the plain text itself.
std::optional<std::string> UnusedForm(std::string_view language, std::string_view key) {
    // A key without a form, or with one that the language uses, is no fault.
    const auto split = PluralRules::Split(key);
    if (!split ||
        std::ranges::find(PluralRules::FormsOf(language), split->form) != PluralRules::FormsOf(language).end())
        return std::nullopt;
    if (split->form == PluralForm::Other) return fmt::format("{} is the plain text's own form", key);
    return fmt::format("{} is a form that {} has no use for", key, language);
}

/// A translation says what English says, with the same placeholders; a form of a text ("KEY#few") fills in what
/// English's plain text does, in the forms that the language's numbers take.
Problems CheckText(const std::string& name) {
    // For "de/UI/main" the slashes are at 2 and 5, so the code is "de" and the English folder
    // "en/UI/". The final slash stays in, so that a folder whose name only begins with "UI" does
    // not match. Names with fewer than two slashes are not checked.
    const size_t language = name.find('/');
    const size_t category = name.find('/', language + 1);
    if (language == name.npos || category == name.npos) return {};
    const std::string code = name.substr(0, language);
    const auto english = TextsIn("en/" + name.substr(language + 1, category - language));
    Problems problems;
    for (const Member& member : Resources::ReadJson(ResourceKind::Text, name)->Members()) {
        const auto split = PluralRules::Split(member.name);
        // One line is enough for a form that should not be there, so its placeholders are not
        // compared as well.
        if (const auto unused = UnusedForm(code, member.name)) {
            problems.push_back(*unused);
            continue;
        }
        // Plain English texts are the reference and have nothing to be compared with. English
        // forms go on, since they must agree with their plain text.
        if (code == "en" && !split) continue;
        // "KEY#few" is compared with the English "KEY", not with an English "KEY#few".
        const auto original = english.find(split ? std::string(split->key) : member.name);
        if (original == english.end()) {
            problems.push_back(fmt::format("{} is not an English text", member.name));
        } else if (!member.value.IsString()) {
            problems.push_back(fmt::format("{} is no text", member.name));
        } else if (PlaceholdersOf(member.value.AsString()) != PlaceholdersOf(original->second)) {
            problems.push_back(fmt::format("{} fills in {} where English fills in {}", member.name,
                                           Listed(PlaceholdersOf(member.value.AsString())),
                                           Listed(PlaceholdersOf(original->second))));
        }
    }
    return problems;
}

// What follows this prefix in a config's name is the language: "de" in
// "Localization/localization_asset_de".
constexpr std::string_view OverlayTexts = "Localization/localization_asset_";

/// What one language's file of the account overlay says, by key.
std::map<std::string, std::string> OverlayTextsOf(std::string_view language) {
    std::map<std::string, std::string> texts;
    const auto document = Resources::ReadJson(ResourceKind::Config, fmt::format("{}{}", OverlayTexts, language));
    // A null document, or one whose "entries" is no array, gives an empty map, and entries without
    // a string for both key and value are skipped.
    if (const Value* entries = document ? document->Find("entries") : nullptr; entries && entries->IsArray()) {
        for (const Value& entry : entries->Items()) {
            const Value* key = entry.Find("key");
            const Value* value = entry.Find("value");
            if (key && key->IsString() && value && value->IsString()) texts.emplace(key->AsString(), value->AsString());
        }
    }
    return texts;
}

/// The overlay's translations too say what its English says, with the same placeholders.
Problems CheckOverlayText(const std::string& name) {
    // The table of checks hands over configs of every sort, so those that are not overlay texts
    // pass here, as does the English file that the others are measured by.
    if (!name.starts_with(OverlayTexts) || name == fmt::format("{}en", OverlayTexts)) return {};
    const auto english = OverlayTextsOf("en");
    Problems problems;
    for (const auto& [key, text] : OverlayTextsOf(name.substr(OverlayTexts.size()))) {
        const auto original = english.find(key);
        if (original == english.end()) {
            problems.push_back(fmt::format("{} is not an English text", key));
        } else if (PlaceholdersOf(text) != PlaceholdersOf(original->second)) {
            problems.push_back(fmt::format("{} fills in {} where English fills in {}", key,
                                           Listed(PlaceholdersOf(text)), Listed(PlaceholdersOf(original->second))));
        }
    }
    return problems;
}

// Ties a kind of resource to the function that tests it. `noun` begins the fault lines for that
// kind.
struct Check {
    ResourceKind kind;
    std::string_view noun;
    Problems (*run)(const std::string& name);
};

constexpr Check Checks[] = {
    {ResourceKind::Sprite, "sprite", CheckSprite}, {ResourceKind::Sound, "sound", CheckSound},
    {ResourceKind::Clip, "clip", CheckClip},       {ResourceKind::Template, "template", CheckTemplate},
    {ResourceKind::Text, "text", CheckText},       {ResourceKind::Config, "config", CheckOverlayText},
};

// Catches here, for one resource at a time, so that a file that fails to load becomes one line of
// the report and the rest are still checked.
Problems Run(const Check& check, const std::string& name) {
    try {
        return check.run(name);
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

/// A text that code or a template looks up: in the game's table under a category, or in the account overlay's.
struct Lookup {
    // The place to name in the report: "file:line" for a source, or "template" or "episode" with
    // the resource's name.
    std::string where;
    std::string category;  ///< Empty for the overlay's.
    std::string key;
    bool isCounted = false;  ///< Wants the form of a count too.
};

/// The sights' names and facts are told in English in every language.
constexpr std::string_view EnglishEverywhere[] = {"InfoPoints"};

/// The literals of the first argument of each `Localize(…)` in a source file, and the category that the call names
/// with `LocalesCategory::`, or "UI". `Localize(won ? "TXT_A" : "TXT_B")` looks up both. `LocalizeCount(…)` and
/// `TranslateCount(…)` look up the forms of a count as well.
std::vector<Lookup> LookupsInSource(const fs::path& file, const std::string& where) {
    const std::string code = files::Read(file);
    // The character before the name must not belong to an identifier, so `ReLocalize(` is no
    // match. The match ends just after the parenthesis, where the scan of the arguments begins.
    static const std::regex call(R"((^|[^A-Za-z0-9_])(Localize|TranslateCount|LocalizeCount)\()");
    static const std::regex category(R"(LocalesCategory::([A-Za-z]+))");
    std::vector<Lookup> lookups;
    for (auto found = std::sregex_iterator(code.begin(), code.end(), call); found != std::sregex_iterator(); ++found) {
        std::vector<std::string> keys;
        std::string rest;
        bool inFirst = true;
        int depth = 0;
        size_t at = found->position() + found->length();
        for (; at < code.size(); ++at) {
            const char c = code[at];
            // A character literal, such as ')' or '"', counts for nothing.
            if (c == '\'' && at + 2 < code.size() && (code[at + 2] == '\'' || code[at + 1] == '\\')) {
                // After a backslash the search starts one character later, so in '\'' the escaped
                // quote is not taken for the end. The quote in 1'000 does not meet the condition
                // above and is read as an ordinary character.
                at = code.find('\'', at + 2 + (code[at + 1] == '\\'));
                if (at == code.npos) break;
                continue;
            }
            if (c == '"') {
                size_t end = at + 1;
                while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
                // Only literals directly in the first argument are keys. In `Localize(Name("A"))`
                // the literal is at depth 1 and is not taken, nor are literals in later arguments.
                if (inFirst && depth == 0) keys.push_back(code.substr(at + 1, end - at - 1));
                // Jumps to the closing quote, so that commas and brackets within a literal do not
                // disturb the count.
                at = end;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            // The closing bracket met at depth 0 is the call's own. In `Localize(f(a), b)` the
            // bracket after `a` takes the depth from 1 to 0, and the last one ends the scan.
            if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
            if (c == ',' && depth == 0) inFirst = false;
            // `rest` holds what follows the first argument, without its literals, so a category
            // named inside the first argument is not found.
            if (!inFirst) rest += c;
        }
        std::smatch named;
        const std::string used = std::regex_search(rest, named, category) ? named[1].str() : "UI";
        const auto line = std::count(code.begin(), code.begin() + found->position(), '\n') + 1;
        const bool isCounted = found->str(2) != "Localize";
        // A call whose key is not a literal, such as a variable, gives no lookup.
        for (std::string& key : keys)
            lookups.push_back({fmt::format("{}:{}", where, line), used, std::move(key), isCounted});
    }
    return lookups;
}

/// The keys of the `LocalizedLabel`s (the game's table) and the `UiTextLocalizer`s (the overlay's) in a template.
void LookupsInTemplate(const Value& node, const std::string& where, std::vector<Lookup>& lookups) {
    if (node.IsArray()) {
        for (const Value& item : node.Items()) LookupsInTemplate(item, where, lookups);
    }
    if (!node.IsObject()) return;
    for (const Member& member : node.Members()) {
        const Value* key = member.value.IsObject() ? member.value.Find("key") : nullptr;
        // Empty keys and those that start with '$' are not looked up.
        const bool isKey = key && key->IsString() && !key->AsString().empty() && !key->AsString().starts_with('$');
        if (isKey && member.name == "LocalizedLabel") {
            const Value* category = member.value.Find("category");
            // Without a category the label falls to "UI", the same default as for a call in the
            // sources.
            lookups.push_back({where, category && category->IsString() ? category->AsString() : "UI", key->AsString()});
        } else if (isKey && member.name == "UiTextLocalizer") {
            lookups.push_back({where, "", key->AsString()});
        }
        // Goes down into each member whatever its name, since labels can sit at any depth. Plain
        // values end the descent at the object test above.
        LookupsInTemplate(member.value, where, lookups);
    }
}

/// What a city's episode file names: the city's name (`City`), and its sights' facts and the postcards' titles of
/// them (`InfoPoints`), "TITLE_" and the first fact's key without "TXT" and "_FACT_1".
void LookupsInEpisode(const Value& episode, const std::string& where, std::vector<Lookup>& lookups) {
    // Without a string in "NameLocale" the file gives no lookups at all, not even for its sights.
    const Value* name = episode.IsObject() ? episode.Find("NameLocale") : nullptr;
    if (!name || !name->IsString()) return;
    lookups.push_back({where, "City", name->AsString()});
    const Value* points = episode.Find("InfoPoints");
    if (!points || !points->IsArray()) return;
    for (const Value& point : points->Items()) {
        const Value* facts = point.IsObject() ? point.Find("Facts") : nullptr;
        if (!facts || !facts->IsArray()) continue;
        for (const Value& fact : facts->Items()) {
            if (fact.IsString()) lookups.push_back({where, "InfoPoints", fact.AsString()});
        }
        // The title is built from the first fact alone, so a sight whose first entry is no string
        // gets none.
        if (facts->Items().empty() || !facts->Items().front().IsString()) continue;
        // "TXT_OLD_TOWER_FACT_1" becomes "TXT_OLD_TOWER", then "_OLD_TOWER", and the key is
        // "TITLE_OLD_TOWER". A key without "TXT", such as "TOWER_FACT_1", leaves "TOWER" and gets
        // its underscore added below.
        const std::string first = ReplaceAll(ReplaceAll(facts->Items().front().AsString(), "_FACT_1", ""), "TXT", "");
        lookups.push_back({where, "InfoPoints", "TITLE" + (first.starts_with('_') ? first : "_" + first)});
    }
}

/// The languages that have a folder of texts, English first.
std::vector<std::string> Languages() {
    // "de/UI/main" counts for "de". The set drops the repeats and gives a stable order.
    std::set<std::string> found;
    for (const std::string& name : Resources::List(ResourceKind::Text)) found.insert(name.substr(0, name.find('/')));
    std::vector<std::string> languages = {"en"};
    for (const std::string& language : found)
        if (language != "en") languages.push_back(language);
    return languages;
}

// The overlay has its own list, because it may be translated into other languages than the game's
// table.
std::vector<std::string> OverlayLanguages() {
    std::vector<std::string> languages = {"en"};
    for (const std::string& name : Resources::List(ResourceKind::Config, OverlayTexts)) {
        if (name != fmt::format("{}en", OverlayTexts)) languages.push_back(name.substr(OverlayTexts.size()));
    }
    return languages;
}

}  // namespace

std::vector<std::string> FindMissingTexts(const fs::path& sources, std::string_view prefix) {
    // A wrong path throws, as an empty list of faults would look like a complete translation.
    if (!fs::is_directory(sources))
        throw std::invalid_argument(fmt::format("{} is no folder of sources", sources.string()));
    std::vector<Lookup> lookups;
    // The pattern takes .cpp and .hpp files but not .h. `prefix` does not narrow the sources, only
    // the templates and episodes below.
    for (const fs::path& file : files::List(sources, "*.?pp", files::Depth::AllFolders)) {
        const auto found = LookupsInSource(file, file.lexically_relative(sources).generic_string());
        lookups.insert(lookups.end(), found.begin(), found.end());
    }
    for (const std::string& name : Resources::List(ResourceKind::Template, prefix)) {
        LookupsInTemplate(*Resources::ReadJson(ResourceKind::Template, name), "template " + name, lookups);
    }
    for (const std::string& name : Resources::List(ResourceKind::Episode, prefix)) {
        LookupsInEpisode(*Resources::ReadJson(ResourceKind::Episode, name), "episode " + name, lookups);
    }
    // Holds each table after its first use, under a name such as "de/UI/" or "overlay de". The
    // final slash keeps the two sorts of name apart.
    std::map<std::string, std::map<std::string, std::string>> tables;
    const auto has = [&](const std::string& language, const Lookup& lookup) {
        const std::string folder = lookup.category.empty() ? "" : fmt::format("{}/{}/", language, lookup.category);
        const auto [table, isNew] = tables.try_emplace(folder.empty() ? "overlay " + language : folder);
        if (isNew) table->second = folder.empty() ? OverlayTextsOf(language) : TextsIn(folder);
        const auto text = table->second.find(lookup.key);
        // An empty text counts as missing, like an absent key.
        return text != table->second.end() && !text->second.empty();
    };
    const auto languages = Languages();
    const auto overlayLanguages = OverlayLanguages();
    std::vector<std::string> faults;
    for (const Lookup& lookup : lookups) {
        const bool englishOnly = std::ranges::find(EnglishEverywhere, lookup.category) != std::end(EnglishEverywhere);
        std::vector<std::string> lacking;
        std::map<std::string, std::vector<std::string>> lackingForms;  // By form's key.
        for (const std::string& language : lookup.category.empty() ? overlayLanguages : languages) {
            if (language != "en" && englishOnly) continue;
            // A language without the plain text is reported for that alone; its forms are not
            // listed too.
            if (!has(language, lookup)) {
                lacking.push_back(language);
                continue;
            }
            // A lookup without a count goes through an empty span, so it needs the plain text
            // only.
            for (const PluralForm form :
                 lookup.isCounted ? PluralRules::FormsOf(language) : std::span<const PluralForm>{}) {
                Lookup ofForm = lookup;
                ofForm.key = PluralRules::FormKey(lookup.key, form);
                // `Other` is the plain text itself, which was found just above. The faults are
                // grouped by the form's key, so languages that lack "KEY#few" share one line.
                if (form != PluralForm::Other && !has(language, ofForm)) lackingForms[ofForm.key].push_back(language);
            }
        }
        const std::string table = lookup.category.empty() ? "account overlay" : lookup.category;
        if (!lacking.empty()) {
            faults.push_back(fmt::format("{}: the {} text {} is missing in {}", lookup.where, table, lookup.key,
                                         fmt::join(lacking, ", ")));
        }
        for (const auto& [key, languagesLacking] : lackingForms) {
            faults.push_back(fmt::format("{}: the {} text {} is missing in {}, where the count needs it", lookup.where,
                                         table, key, fmt::join(languagesLacking, ", ")));
        }
    }
    return faults;
}

std::vector<std::string> FindAssetFaults(std::string_view prefix) {
    std::vector<std::string> faults;
    for (const Check& check : Checks) {
        for (const std::string& name : Resources::List(check.kind, prefix)) {
            const std::string source = fmt::format("{} {}: ", check.noun, name);
            for (const std::string& problem : Run(check, name)) {
                // A message that already begins with the kind and name of its resource is kept as
                // it is, so that they are not printed twice.
                faults.push_back(problem.starts_with(source) ? problem : source + problem);
            }
        }
    }
    return faults;
}

}  // namespace hv::check
