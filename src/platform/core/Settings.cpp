/*
 * Keeps settings as text for the length of one run and converts them when they are read. Assign
 * splits a KEY=VALUE argument, has Check refuse unknown keys and values outside a setting's list,
 * and stores the rest through Set. Set checks nothing itself, so GetInt and GetBool validate what
 * they read and throw UsageError. The constant tables drive both the checks and the suggestions in
 * the error messages.
 */
#include "platform/core/Settings.hpp"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/CommandLine.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"

namespace hv {
namespace {

PerRun<StringMap<std::string>> values;

// These must match the spellings GetBool understands, or Check would let through a value that
// GetBool then throws on.
constexpr std::string_view Flag[] = {"true", "false", "on", "off", "1", "0"};
constexpr std::string_view Platforms[] = {"android", "ios", "editor"};
constexpr std::string_view StoreAnswers[] = {"sheet", "buy", "cancel", "fail", "down"};
constexpr std::string_view AdAnswers[] = {"play", "watch", "after-close", "late", "skip", "fail", "click"};
constexpr std::string_view LoginAnswers[] = {"success", "cancel", "error"};
constexpr std::string_view OnOrOff[] = {"on", "off"};

/// A key that the game, its tools or its servers read. A setting with values takes only those; one that is read
/// without regard to case takes them in any case.
struct KnownSetting {
    std::string_view key;
    // Empty means that the table sets no limit on the value.
    std::span<const std::string_view> values = {};
    // When this is set, `values` must be in lower case, since Check lowers only the given text.
    bool anyCase = false;
};

/// As docs/settings.md lists them, in its order.
constexpr KnownSetting Known[] = {
    {"server"},
    {"server.pictures"},
    {"platform", Platforms, true},
    {"version"},
    {"locale"},
    {"device-id"},
    {"store", StoreAnswers},
    {"ads", AdAnswers},
    {"ads.fill", Flag, true},
    {"ads.appKey"},
    {"ads.zentrovaAppId"},
    {"store.android"},
    {"store.ios"},
    {"store.ios-app-id"},
    {"email.developer"},
    {"email.support"},
    {"crypto.data-password"},
    {"crypto.data-salt"},
    {"crypto.data-vector"},
    {"crypto.save-password"},
    {"crypto-salt"},
    {"crypto-vector"},
    {"server.account"},
    {"server.account.prod"},
    {"server.account.test"},
    {"server.configs.prod"},
    {"server.configs.test"},
    {"server.promo"},
    {"server.outbox"},
    {"social.login", LoginAnswers},
    {"social.test-identity", OnOrOff},
    {"account.cache-password"},
    {"account.cache-vector"},
    {"remote-configs.cache-password"},
    {"devtools.panels", Flag, true},
    {"devtools.build-config", Flag, true},
    {"server.logs"},
    {"logs.token"},
    {"operator.token"},
    {"server.files"},
    {"server.files.auth"},
    {"files.client-id"},
    {"files.client-secret"},
    {"files.refresh-token"},
    {"editor.root-password"},
    {"sheets.client-id"},
    {"sheets.client-secret"},
    {"sheets.refresh-token"},
    {"editor.data-folder"},
};

/// Each server's host, for all server types or for one: "server.game", "server.game.dev".
constexpr std::string_view Servers[] = {"server.game", "server.chat",    "server.ab",
                                        "server.api",  "server.content", "server.ping"};
constexpr std::string_view ServerTypes[] = {"dev", "predprod", "prod"};

const KnownSetting* Find(std::string_view key) {
    const auto found = std::ranges::find(Known, key, &KnownSetting::key);
    return found == std::end(Known) ? nullptr : &*found;
}

bool IsServerHost(std::string_view key) {
    for (const std::string_view server : Servers) {
        if (!key.starts_with(server)) continue;
        // The prefix alone is not enough: "server.game.dev" leaves ".dev" and passes, while
        // "server.games" leaves "s" and the search goes on.
        const std::string_view rest = key.substr(server.size());
        if (rest.empty()) return true;
        if (rest.starts_with('.') && std::ranges::count(ServerTypes, rest.substr(1))) return true;
    }
    return false;
}

/// How many letters must be put in, taken out or changed to make one text the other, case aside.
std::size_t Distance(std::string_view from, std::string_view to) {
    // A single row of the edit-distance table is kept. After each line, row[column] is the cost of
    // turning the letters of `from` read so far into the first `column` letters of `to`; at the
    // start nothing is read, so the cost is `column` insertions.
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t column = 0; column < row.size(); ++column) row[column] = column;
    for (std::size_t line = 1; line <= from.size(); ++line) {
        // Reaching an empty text takes `line` removals. The overwritten value is kept, as the next
        // cell needs its upper left neighbour.
        std::size_t diagonal = std::exchange(row[0], line);
        for (std::size_t column = 1; column <= to.size(); ++column) {
            const bool same = std::tolower(static_cast<unsigned char>(from[line - 1])) ==
                              std::tolower(static_cast<unsigned char>(to[column - 1]));
            // Before the write, row[column] is still the cell above (a letter taken out),
            // row[column - 1] is already this line's (a letter put in), and `diagonal` is a
            // change, free when the letters match. The exchange hands the old cell on as the next
            // diagonal. From "ad" to "ads" the rows are 0 1 2 3, then 1 0 1 2, then 2 1 0 1, so
            // the distance is 1.
            diagonal = std::exchange(row[column], std::min({row[column] + 1, row[column - 1] + 1, diagonal + !same}));
        }
    }
    return row.back();
}

/// The few keys that read most like the unknown one, the nearest first.
std::string NearestKeys(std::string_view key) {
    std::vector<std::string> keys;
    for (const KnownSetting& setting : Known) keys.emplace_back(setting.key);
    for (const std::string_view server : Servers) {
        keys.emplace_back(server);
        for (const std::string_view type : ServerTypes) keys.push_back(std::string(server) + "." + std::string(type));
    }
    // By distance, and among keys as near by their order in the list.
    std::vector<std::pair<std::size_t, std::size_t>> nearest;
    for (std::size_t index = 0; index < keys.size(); ++index) nearest.emplace_back(Distance(key, keys[index]), index);
    std::ranges::sort(nearest);
    // The tables alone supply more than three keys, so these indexes exist for any input;
    // shrinking the tables below three would break that.
    return keys[nearest[0].second] + ", " + keys[nearest[1].second] + " or " + keys[nearest[2].second];
}

std::string Choices(std::span<const std::string_view> choices) {
    std::string text;
    for (size_t index = 0; index < choices.size(); ++index) {
        // The last choice is joined by "or": "success, cancel or error".
        if (index > 0) text += index + 1 == choices.size() ? " or " : ", ";
        text += choices[index];
    }
    return text;
}

/// "de_DE", "pt-BR", "zh_Hant_TW", "en_US.UTF-8", "ca_ES@valencia", or C and POSIX: what an environment holds.
bool IsLocale(std::string_view locale) {
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // Tested first, because neither name would pass the length rule for a language below.
    if (locale == "C" || locale == "POSIX") return true;
    // Drops the encoding and the modifier: "en_US.UTF-8" becomes "en_US", whose language is "en".
    // Without either mark the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    // This also refuses an empty text, and full names such as "english".
    if (language.size() < 2 || language.size() > 3) return false;
    if (!std::ranges::all_of(language, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
        return false;
    // Later parts are checked only for their characters, not for their number or length, so
    // "zh_Hant_TW" passes and "pt_B/R" does not.
    return std::ranges::all_of(locale, [&](char c) { return isAlnum(c) || c == '_' || c == '-'; });
}

void Check(std::string_view key, std::string_view value) {
    const KnownSetting* setting = Find(key);
    // A server host is valid without an entry in Known, so `setting` may still be null after this
    // test.
    if (!setting && !IsServerHost(key)) {
        throw UsageError("there is no setting " + std::string(key) + "; the nearest are " + NearestKeys(key) +
                         " (docs/settings.md lists every setting)");
    }
    if (key == "locale" && !IsLocale(value)) {
        throw UsageError("the setting locale takes a locale such as de_DE or pt_BR, not \"" + std::string(value) +
                         "\"");
    }
    // Hosts and settings without a list take any text, an empty one included.
    if (!setting || setting->values.empty()) return;
    // Lowering serves the comparison only: "Android" passes for platform and is stored as written,
    // while "Buy" is refused for store.
    const std::string given = setting->anyCase ? ToLowerAscii(value) : std::string(value);
    if (std::ranges::count(setting->values, given)) return;
    throw UsageError("the setting " + std::string(key) + " takes " + Choices(setting->values) + ", not \"" +
                     std::string(value) + "\"");
}

}  // namespace

bool Settings::Has(std::string_view key) { return values->contains(key); }

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const auto found = values->find(key);
    return found == values->end() ? std::string(fallback) : found->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    // The fallback stands in for a missing key only; a value that is present but is no number
    // throws, so a typing error does not pass unnoticed.
    if (!Has(key)) return fallback;
    if (const std::optional<int> number = ParseNumber<int>(Get(key))) return *number;
    throw UsageError("the setting " + std::string(key) + " must be a whole number");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    if (!Has(key)) return fallback;
    // Values stored through Set have not been checked, and Check leaves the case as given, so both
    // are dealt with here.
    const std::string value = ToLowerAscii(Get(key));
    if (value == "true" || value == "on" || value == "1") return true;
    if (value == "false" || value == "off" || value == "0") return false;
    throw UsageError("the setting " + std::string(key) + " must be true or false");
}

// Replaces an earlier value and accepts any key, even one that IsKnown denies.
void Settings::Set(std::string_view key, std::string_view value) { (*values)[std::string(key)] = value; }

bool Settings::IsKnown(std::string_view key) { return Find(key) || IsServerHost(key); }

void Settings::Assign(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    // Position 0 would mean an empty key. An empty value gets past this test and is left to Check.
    if (equals == 0 || equals == assignment.npos) {
        throw UsageError("--set takes KEY=VALUE, not \"" + std::string(assignment) + "\"");
    }
    // Only the first '=' divides, so a value may contain others: "version=a=b" sets version to
    // "a=b".
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    // Check throws before anything is stored, so a refused assignment leaves the earlier value in
    // place.
    Check(key, value);
    Set(key, value);
}

}  // namespace hv
