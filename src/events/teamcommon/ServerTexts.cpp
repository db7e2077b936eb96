#include "events/teamcommon/ServerTexts.hpp"

#include "framework/util/CryptoHelper.hpp"

namespace hv::events {
namespace {

/// Every byte that does not start or continue a well-formed UTF-8 sequence becomes U+FFFD.
std::string ValidUtf8(const std::string& text) {
    std::string out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t at = 0; at < size;) {
        const unsigned char lead = bytes[at];
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && at + length <= size && !(lead == 0xC0 || lead == 0xC1 || lead > 0xF4);
        for (size_t next = 1; valid && next < length; ++next) valid = (bytes[at + next] & 0xC0) == 0x80;
        if (valid && length == 3) {
            const unsigned code = ((lead & 0x0F) << 12) | ((bytes[at + 1] & 0x3F) << 6);
            valid = code >= 0x800 && (code < 0xD800 || code > 0xDFFF);
        }
        if (valid && length == 4)
            valid = !(lead == 0xF0 && bytes[at + 1] < 0x90) && !(lead == 0xF4 && bytes[at + 1] > 0x8F);
        if (valid && length == 2) valid = lead >= 0xC2;
        if (!valid) {
            out += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
    return out;
}

}  // namespace

std::string DisplayName(const std::string& sent) {
    // What is the Base64 form of a text always decodes.
    if (!sent.empty() && CryptoHelper::IsBase64(sent)) return ValidUtf8(CryptoHelper::FromBase64(sent));
    return ValidUtf8(sent);
}

std::string PlainText(const std::string& sent) { return ValidUtf8(sent); }

}  // namespace hv::events
