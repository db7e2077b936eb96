#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hv {

/// Which form of a word a number takes in a language, named as translators name them.
enum class PluralForm { One, Few, Many, Other };

/// The rules of the languages for the forms that go with a whole number, by language code ("en", "ru", "zh-TW"). A
/// table of texts keeps a text's plain form under its key and each other form beside it, as "KEY#one", "KEY#few"…; the
/// plain text stands for the form "other".
struct PluralRules {
    /// The sign is ignored. A language without a rule of its own counts as English does.
    static PluralForm FormOf(std::string_view language, int64_t count);
    /// The forms that whole numbers take in the language, "other" among them only where some number takes it.
    static std::span<const PluralForm> FormsOf(std::string_view language);

    /// "one", "few", "many", "other".
    static std::string_view NameOf(PluralForm form);
    static std::string FormKey(std::string_view key, PluralForm form);

    struct SplitKey {
        std::string_view key;
        PluralForm form;
    };
    /// The key and form of a form's key, the key a view into `formKey`; none for a plain key or one whose form has
    /// no name.
    static std::optional<SplitKey> Split(std::string_view formKey);
};

}  // namespace hv
