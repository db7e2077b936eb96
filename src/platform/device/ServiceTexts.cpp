/*
 * Passes lookups to the function that the game has lent, and answers with the key itself while
 * there is none.
 */
#include "platform/device/ServiceTexts.hpp"

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

PerRun<ServiceTexts::Source> source;

}  // namespace

void ServiceTexts::Lend(Source lent) { *source = std::move(lent); }

std::string ServiceTexts::Get(std::string_view key) { return *source ? (*source)(key, nullptr) : std::string(key); }

// The source gets a pointer to the parameter, so it must not keep it after the call.
std::string ServiceTexts::Count(std::string_view key, int64_t count) {
    return *source ? (*source)(key, &count) : std::string(key);
}

}  // namespace hv
