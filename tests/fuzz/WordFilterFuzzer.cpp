// Whatever a player types, in any encoding or none, the forbidden-word filter ends, names only words and phrases that
// the text holds and that it forbids, and names them again wherever they stand in a line.
#include <algorithm>
#include <cstdlib>

#include "contracts/clans/filter/WordFilter.hpp"

using hv::clans::WordFilter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    const WordFilter& filter = WordFilter::BuiltIn();
    if (filter.IsGoodWord(text) && filter.IsBadWordPresent(text)) std::abort();

    const std::vector<std::string> found = filter.IsGoodPhrase(text);
    for (auto word = found.begin(); word != found.end(); ++word) {
        if (word->empty() || text.find(*word) == std::string::npos) std::abort();
        if (filter.IsGoodWord(*word)) std::abort();
        if (std::find(found.begin(), word, *word) != word) std::abort();
        const std::vector<std::string> again = filter.IsGoodPhrase("hello " + *word + ". bye");
        if (std::ranges::find(again, *word) == again.end()) std::abort();
    }
    return 0;
}
