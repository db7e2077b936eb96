#include <benchmark/benchmark.h>

#include "clans/filter/WordFilter.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::bench {
namespace {

/// A chat line of 255 characters, of short words in several scripts, some with capitals.
std::string LongChatLine() {
    constexpr const char* Words[] = {"Hello",      "team", "who", "needs", "LIVES",    "today?", "İstanbul", "Привет",
                                     "ありがとう", "2x",   "Iyi", "gün",   "level.41", "😀",     "Danke",    "schön"};
    std::string line;
    for (std::size_t i = 0; unicode::Length(line) < 255; ++i) {
        line += Words[i % std::size(Words)];
        line += ' ';
    }
    return std::string(unicode::Substring(line, 0, 255));
}

/// The word-by-word check of one long chat line against all fifteen built-in tables; the tables are built before.
void FilterLongChatLine(benchmark::State& state) {
    const clans::WordFilter& filter = clans::WordFilter::BuiltIn();
    const std::string line = LongChatLine();
    for (auto _ : state) benchmark::DoNotOptimize(filter.IsGoodPhrase(line));
}
BENCHMARK(FilterLongChatLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv::bench
