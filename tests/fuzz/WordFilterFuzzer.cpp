// Whatever a player types, in any encoding or none, and in whatever language the sender writes, the forbidden-word
// filter ends, names only words and phrases that the text holds and that it forbids, and names them again wherever
// they stand in a line. The first byte picks the sender's language: one of those with ordinary words, one without,
// or none.
#include <algorithm>
#include <cstdlib>

#include "contracts/clans/filter/WordFilter.hpp"

using hv::clans::WordFilter;

namespace {

std::vector<std::string> Languages() {
    std::vector<std::string> languages = {"", "ja", "zh-CN", "xx"};
    for (const hv::clans::OrdinaryWords& ordinary : WordFilter::BuiltInOrdinaryWords())
        languages.push_back(ordinary.language);
    return languages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> languages = Languages();
    if (size == 0) return 0;
    const std::string& language = languages[data[0] % languages.size()];
    const std::string text(data + 1, data + size);
    const WordFilter& filter = WordFilter::BuiltIn();
    if (filter.IsGoodWord(text, language) && filter.IsBadWordPresent(text, language)) std::abort();

    const std::vector<std::string> found = filter.IsGoodPhrase(text, language);
    for (auto word = found.begin(); word != found.end(); ++word) {
        if (word->empty() || text.find(*word) == std::string::npos) std::abort();
        if (filter.IsGoodWord(*word, language)) std::abort();
        if (std::find(found.begin(), word, *word) != word) std::abort();
        const std::vector<std::string> again = filter.IsGoodPhrase("hello " + *word + ". bye", language);
        if (std::ranges::find(again, *word) == again.end()) std::abort();
    }
    return 0;
}
