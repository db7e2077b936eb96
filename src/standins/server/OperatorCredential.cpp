/*
 * Checks a request's bearer token against the setting `operator.token`, and builds the header for
 * the sending side from the same prefix and setting, so that the two forms match.
 */
#include "standins/server/OperatorCredential.hpp"

#include "platform/core/Settings.hpp"
#include "standins/server/Router.hpp"

namespace hv::standins {
namespace {

constexpr std::string_view BearerPrefix = "Bearer ";

/// Takes as long for a near miss as for a far one.
bool SameText(std::string_view a, std::string_view b) {
    // Starting at 1 keeps a mere beginning from matching: "ab" against "abc" differs in no letter
    // that the loop visits.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t at = 0; at < a.size(); ++at)
        difference |= static_cast<unsigned char>(a[at] ^ (at < b.size() ? b[at] : 0));
    return difference == 0;
}

}  // namespace

bool IsOperator(const ServerRequest& request) {
    const std::string token = Settings::Get("operator.token");
    const std::string* authorization = request.headers.Find("Authorization");
    // Without the empty check, a bare "Bearer " would equal an unset token. The prefix must match
    // exactly, case included.
    if (token.empty() || !authorization || !authorization->starts_with(BearerPrefix)) return false;
    return SameText(std::string_view(*authorization).substr(BearerPrefix.size()), token);
}

ServerAnswer OperatorRefusal() { return Router::Failure(401, "An operator credential is needed"); }

std::pair<std::string, std::string> OperatorHeader() {
    return {"Authorization", std::string(BearerPrefix) + Settings::Get("operator.token")};
}

}  // namespace hv::standins
