/*
 * Builds form bodies, finds headers and wraps libcurl's URL functions, whose allocated strings
 * CurlText frees.
 */
#include "platform/net/HttpTypes.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

// Replaces any method and body set before. A field "a b" with the value "1&2" becomes a%20b=1%262,
// so the separators stay unambiguous.
void HttpRequest::SetForm(const OrderedMap<std::string, std::string>& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
    method = HttpMethod::POST;
    headers["Content-Type"] = "application/x-www-form-urlencoded";
    body = Join(pairs, "&");
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    // Given a length of 0, libcurl measures the text with strlen, but an empty view may hold null
    // or lack a terminator.
    if (text.empty()) return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free).get();
}

std::string UnescapeUrl(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                           &curl_free);
    // The length from libcurl is used because a decoded %00 would otherwise end the string early;
    // if decoding fails, the text returns unchanged.
    return decoded ? std::string(decoded.get(), static_cast<std::size_t>(length)) : std::string(text);
}

bool IsLoopbackUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* hostText = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &hostText, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = ToLowerAscii(CurlText(hostText, &curl_free).get());
    in_addr address{};
    const bool isLoopbackAddress = ::inet_pton(AF_INET, host.c_str(), &address) == 1 && host.starts_with("127.");
    return isLoopbackAddress || host == "localhost" || host == "[::1]";
}

}  // namespace hv
