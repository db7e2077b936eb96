/*
 * Chooses the word form that goes with a whole number, and builds or takes apart the keys under
 * which such forms are stored. A language code leads to a `Rule`, which pairs a function from
 * count to form with the list of forms that function can return, so the two must change together.
 * The tables are constant and there is no other state, so the spans and names handed out stay
 * valid for the whole run.
 */
#include "platform/text/PluralRules.hpp"

#include <algorithm>
#include <utility>

namespace hv {
namespace {

using enum PluralForm;

constexpr char FormMark = '#';
constexpr std::pair<PluralForm, std::string_view> Names[] = {
    {One, "one"}, {Few, "few"}, {Many, "many"}, {Other, "other"}};

PluralForm OneAlone(uint64_t count) { return count == 1 ? One : Other; }
PluralForm ZeroAndOne(uint64_t count) { return count <= 1 ? One : Other; }
// 1, 21 and 101 give One; 2 to 4, 22 and 104 give Few; 0, 5, 11 to 14 and 111 give Many, as a last
// pair of 11 to 14 overrules the last digit.
PluralForm ByLastDigits(uint64_t count) {
    const uint64_t units = count % 10;
    const uint64_t tens = count % 100;
    if (units == 1 && tens != 11) return One;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return Few;
    return Many;
}
PluralForm Uncounted(uint64_t) { return Other; }

constexpr PluralForm OneAndOther[] = {One, Other};
constexpr PluralForm OneFewAndMany[] = {One, Few, Many};
constexpr PluralForm OtherAlone[] = {Other};

struct Rule {
    PluralForm (*formOf)(uint64_t count);
    std::span<const PluralForm> forms;
};

constexpr Rule Singular{OneAlone, OneAndOther};
constexpr Rule SingularToOne{ZeroAndOne, OneAndOther};
constexpr Rule Slavic{ByLastDigits, OneFewAndMany};
constexpr Rule SingleForm{Uncounted, OtherAlone};

constexpr std::pair<std::string_view, const Rule*> Languages[] = {
    {"en", &Singular}, {"de", &Singular},   {"es", &Singular},   {"it", &Singular},      {"fr", &SingularToOne},
    {"ru", &Slavic},   {"ja", &SingleForm}, {"ko", &SingleForm}, {"zh-CN", &SingleForm}, {"zh-TW", &SingleForm}};

// The code must match exactly: "zh" is neither "zh-CN" nor "zh-TW" and falls back to `Singular`.
const Rule& RuleOf(std::string_view language) {
    const auto* found = std::ranges::find(Languages, language, &std::pair<std::string_view, const Rule*>::first);
    return found == std::end(Languages) ? Singular : *found->second;
}

}  // namespace

PluralForm PluralRules::FormOf(std::string_view language, int64_t count) {
    // Negating after the cast wraps modulo 2^64, so even the lowest int64_t gets its magnitude,
    // 2^63; negating the signed value would overflow.
    const uint64_t size = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    return RuleOf(language).formOf(size);
}

std::span<const PluralForm> PluralRules::FormsOf(std::string_view language) { return RuleOf(language).forms; }

std::string_view PluralRules::NameOf(PluralForm form) {
    // Dereferenced without a check, so every enumerator needs a row in `Names`.
    return std::ranges::find(Names, form, &std::pair<PluralForm, std::string_view>::first)->second;
}

std::string PluralRules::FormKey(std::string_view key, PluralForm form) {
    std::string formKey(key);
    formKey += FormMark;
    formKey += NameOf(form);
    return formKey;
}

std::optional<PluralRules::SplitKey> PluralRules::Split(std::string_view formKey) {
    // The last mark counts, as a plain key may hold one too: "A#B#few" gives "A#B" and Few, while
    // "A#B" gives none.
    const size_t mark = formKey.rfind(FormMark);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::string_view name = formKey.substr(mark + 1);
    const auto* named = std::ranges::find(Names, name, &std::pair<PluralForm, std::string_view>::second);
    if (named == std::end(Names)) return std::nullopt;
    return SplitKey{formKey.substr(0, mark), named->first};
}

}  // namespace hv
