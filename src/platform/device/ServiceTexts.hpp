#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hv {

/// What the device's own screens over the game say, in the game's language, as a phone's advert speaks the language
/// of the app that shows it. The game lends its texts; until it does, a text is its key.
class ServiceTexts {
public:
    /// The text of a key in the current language, with the count, when there is one, in place of "{0}".
    using Source = std::function<std::string(std::string_view key, const int64_t* count)>;

    /// For the run; null takes it back.
    static void Lend(Source source);
    static std::string Get(std::string_view key);
    static std::string Count(std::string_view key, int64_t count);
};

}  // namespace hv
