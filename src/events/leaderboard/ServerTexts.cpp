#include "events/leaderboard/ServerTexts.hpp"

#include "contracts/clans/filter/ReadableText.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::events {

std::string DisplayName(const std::string& sent) {
    // What is the Base64 form of a text always decodes; that decoding already replaces what is no UTF-8.
    if (!sent.empty() && CryptoHelper::IsBase64(sent)) return clans::DropHiddenControls(CryptoHelper::FromBase64(sent));
    return PlainText(sent);
}

std::string PlainText(const std::string& sent) { return clans::DropHiddenControls(unicode::Wellformed(sent)); }

}  // namespace hv::events
