/*
 * Carries one HTTP request through libcurl, from its set-up to its report. Start sets up the easy
 * handle and adds it to the multi handle; Receive then gathers the body and Note stores libcurl's
 * result. Settle turns that result, or a time limit that has passed, into the response through
 * Finish or Fail. Both release the handle, so whatever is wanted from it has to be read before
 * that.
 */
#include "platform/net/Transfer.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/ServerSecret.hpp"

namespace hv {
namespace {

// The body is gathered in memory, so it is capped at 256 MiB; Receive ends a transfer that would
// go beyond.
constexpr size_t LargestBody = 256 << 20;
/// A poll reads a limited number of buffers, so their size sets the speed of a download.
constexpr long ReceiveBufferSize = 256 << 10;
constexpr long MostRedirects = 5;

}  // namespace

// `_lastReceivedAt` copies `_sentAt`, which therefore has to stay declared before it. The stall
// limit so runs from the start even when no byte ever comes.
Transfer::Transfer(HttpRequest request, Http::Handler onDone, bool isAwaited)
    : _request(std::move(request)),
      _onDone(std::move(onDone)),
      _isAwaited(isAwaited),
      _sentAt(Clock::Uptime()),
      _lastReceivedAt(_sentAt) {}

Transfer::~Transfer() { Release(); }

void Transfer::Start(CURLM* multi) {
    if (!Http::IsReachable()) return Refuse(CURLE_COULDNT_CONNECT, "No network connection");

    _multi = multi;
    _easy = curl_easy_init();
    if (!SetHeaders()) return Refuse(CURLE_BAD_FUNCTION_ARGUMENT, "A header holds a line break");
    SetMethodAndBody();
    // libcurl copies the URL, so the temporary string may go after this call.
    SetOption(CURLOPT_URL, ReplaceAll(_request.url, " ", "%20").c_str());
    SetOption(CURLOPT_PROTOCOLS_STR, "http,https");
    // The player's secret goes to the game's servers alone, and a redirect could name any host.
    SetOption(CURLOPT_FOLLOWLOCATION, CarriesSecret() ? 0L : 1L);
    SetOption(CURLOPT_MAXREDIRS, MostRedirects);
    // A request that began over https may not be redirected to plain http.
    SetOption(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
    SetOption(CURLOPT_NOSIGNAL, 1L);
    SetOption(CURLOPT_QUICK_EXIT, 1L);  // Otherwise ending a request waits for its name look-up.
    SetOption(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    // libcurl writes to `_reason` and hands back `this`, so the object has to stay at its address
    // while the handle lives.
    SetOption(CURLOPT_ERRORBUFFER, _reason.data());
    SetOption(CURLOPT_PRIVATE, this);
    SetOption(CURLOPT_WRITEDATA, this);
    SetOption(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    if (IsLoopbackUrl(_request.url)) {
        SetOption(CURLOPT_PROXY, "");
        SetOption(CURLOPT_FORBID_REUSE, 1L);  // An idle connection would hold one of the local server's threads.
    }
    curl_multi_add_handle(multi, _easy);
}

void Transfer::SetMethodAndBody() {
    if (_request.method == HttpMethod::GET) return;
    if (_request.method == HttpMethod::HEAD) return SetOption(CURLOPT_NOBODY, 1L);
    // POST needs no method name, since setting the body fields below already makes the request a
    // POST. DELETE keeps its name but sends no body.
    if (_request.method != HttpMethod::POST) SetOption(CURLOPT_CUSTOMREQUEST, EnumName(_request.method).c_str());
    if (_request.method == HttpMethod::DELETE) return;
    SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // libcurl does not copy this body; `_request` holds it until the handle is released. The size
    // is given because a body may contain zero bytes.
    SetOption(CURLOPT_POSTFIELDS, _request.body.data());
}

bool Transfer::CarriesSecret() const {
    return std::ranges::any_of(_request.headers, [](const auto& header) {
        return ToLowerAscii(header.first) == ToLowerAscii(ServerSecret::Header);
    });
}

bool Transfer::SetHeaders() {
    // An empty "Expect:" stops libcurl from sending that header and waiting for the server's
    // go-ahead before a large body.
    _headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break in a value would start another header. The list built so far stays in
        // `_headers` for Release to free.
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    SetOption(CURLOPT_HTTPHEADER, _headers);
    return true;
}

void Transfer::Refuse(CURLcode code, std::string_view reason) {
    // Only the outcome is noted here; the next Settle turns it into a failed response. The last
    // byte of `_reason` stays zero to end the text.
    _result = code;
    reason.copy(_reason.data(), _reason.size() - 1);
}

size_t Transfer::Receive(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error.
    if (self._received.size() + size > LargestBody) return 0;
    self._received.append(data, size);
    return size;
}

void Transfer::Note(const CURLMsg& message) {
    void* transfer = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->_result = message.data.result;
}

float Transfer::Progress() const {
    if (_response.state == HttpState::Finished) return 1;
    curl_off_t length = 0;
    if (_easy) curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which shows as 0. With 50 of 200 bytes the result is
    // 0.25.
    return length > 0 ? static_cast<float>(_downloadedBytes) / static_cast<float>(length) : 0;
}

void Transfer::Settle() {
    if (IsDone()) return;
    const TimeSpan now = Clock::Uptime();
    // The time of arrival is the time of the Settle call that sees more bytes, not that of
    // Receive.
    if (std::ssize(_received) > _downloadedBytes) _lastReceivedAt = now;
    _downloadedBytes = std::ssize(_received);
    const TimeSpan elapsed = now - _sentAt;
    // The result is looked at before the time limits, so an answer that is already complete is not
    // lost to a timeout. A request refused without a handle also ends here, before HasConnected
    // would need one.
    if (_result == CURLE_OK) {
        Finish();
    } else if (_result) {
        Fail(HttpState::Error, _reason[0] ? _reason.data() : curl_easy_strerror(*_result));
    } else if (elapsed >= _request.connectTimeout && !HasConnected()) {
        Fail(HttpState::ConnectionTimedOut, "Connection timed out");
    } else if (_request.stallTimeout && now - _lastReceivedAt >= *_request.stallTimeout) {
        Fail(HttpState::TimedOut, "Nothing was received for too long");
    } else if (elapsed >= _request.timeout) {
        Fail(HttpState::TimedOut, "Request timed out");
    }
}

bool Transfer::HasConnected() const {
    long bytesSent = 0;
    curl_easy_getinfo(_easy, CURLINFO_REQUEST_SIZE, &bytesSent);
    // The connection counts as made once bytes of the request went out, so the connect limit also
    // covers the name look-up and the TLS handshake.
    return bytesSent > 0;
}

void Transfer::Finish() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Start turned redirects off for such a request, so a 3xx status arrives here as a result
    // libcurl calls good.
    if (status >= 300 && status < 400 && CarriesSecret()) {
        _response.status = static_cast<int>(status);
        return Fail(HttpState::Error,
                    fmt::format("HTTP status {}: a request with the player's secret follows no redirect", status));
    }
    _response.state = HttpState::Finished;
    _response.status = static_cast<int>(status);
    _response.body = std::move(_received);
    if (_response.IsHttpError()) _response.error = fmt::format("HTTP status {}", status);

    constexpr int LastRedirect = -1;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, LastRedirect, header));) {
        // Of a header sent several times only the first value is kept, and only from the last
        // answer after redirects.
        if (header->index == 0) _response.headers[header->name] = header->value;
    }
    Release();
}

void Transfer::Fail(HttpState state, std::string error) {
    // The first outcome stands: an Abort after the end changes nothing.
    if (IsDone()) return;
    _response.state = state;
    _response.error = std::move(error);
    _received = {};
    Release();
}

void Transfer::Report() const {
    if (CarriesSecret()) ServerSecret::Note(_request, _response);
    _onDone(_response);
}

void Transfer::Release() {
    if (!_easy) return;
    // The handle leaves the multi handle before it is cleaned up, and the header list goes after
    // the handle that uses it. The null left in `_easy` makes a second call, as from the
    // destructor, do nothing.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    curl_slist_free_all(std::exchange(_headers, nullptr));
}

}  // namespace hv
