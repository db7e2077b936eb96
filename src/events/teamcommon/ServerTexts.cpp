#include "events/teamcommon/ServerTexts.hpp"

#include "framework/util/CryptoHelper.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::events {

std::string DisplayName(const std::string& sent) {
    // What is the Base64 form of a text always decodes; that decoding already replaces what is no UTF-8.
    if (!sent.empty() && CryptoHelper::IsBase64(sent)) return CryptoHelper::FromBase64(sent);
    return unicode::Wellformed(sent);
}

std::string PlainText(const std::string& sent) { return unicode::Wellformed(sent); }

}  // namespace hv::events
