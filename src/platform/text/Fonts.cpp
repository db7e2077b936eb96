#include "platform/text/Fonts.hpp"

#include <algorithm>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct FontState {
    std::vector<std::string> fallbacks;
    std::string language = "en";
    int revision = 0;
};

PerRun<FontState> state;

}  // namespace

void Fonts::AddFallback(std::string_view family) {
    if (std::ranges::find(state->fallbacks, family) != state->fallbacks.end()) return;
    state->fallbacks.emplace_back(family);
    ++state->revision;
}

const std::vector<std::string>& Fonts::Fallbacks() { return state->fallbacks; }

void Fonts::SetLanguage(std::string_view code) {
    if (state->language == code) return;
    state->language = code;
    ++state->revision;
}

const std::string& Fonts::Language() { return state->language; }

int Fonts::Revision() { return state->revision; }

}  // namespace hv
