#pragma once

#include <curl/curl.h>

#include "platform/net/Http.hpp"

namespace hv {

/// One request on a libcurl multi handle. Only Http uses it.
class Transfer final : public HttpCall {
public:
    Transfer(HttpRequest request, Http::Handler onDone, bool isAwaited);
    ~Transfer() override;

    const HttpResponse& Response() const override { return _response; }
    int64_t DownloadedBytes() const override { return _downloadedBytes; }
    float Progress() const override;
    void Abort() override { Fail(HttpState::Aborted, "Request aborted"); }

    void Start(CURLM* multi);
    /// Notes that libcurl is done with the request; callers see nothing of it before Settle.
    static void Note(const CURLMsg& message);
    /// Whether a virtual frame has to wait for it.
    bool HoldsUpTime() const { return _isAwaited && !_result && !IsDone(); }
    void StopAwaiting() { _isAwaited = false; }
    bool IsProbe() const { return _request.isProbe; }
    /// Whether it went out to the network, rather than being refused before.
    bool HasLeft() const { return _easy != nullptr; }
    /// Ends the request if it has an outcome or its time is up.
    void Settle();
    /// Hands the outcome to the caller, once the profile's secret has seen it (ServerSecret::Note).
    void Report() const;

private:
    template <class T>
    void SetOption(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    void SetMethodAndBody();
    bool SetHeaders();
    bool CarriesSecret() const;
    void Refuse(CURLcode code, std::string_view reason);
    void Finish();
    void Fail(HttpState state, std::string error);
    void Release();
    bool HasConnected() const;
    static size_t Receive(char* data, size_t, size_t size, void* transfer);

    const HttpRequest _request;
    const Http::Handler _onDone;
    bool _isAwaited;
    const TimeSpan _sentAt;
    TimeSpan _lastReceivedAt;
    HttpResponse _response;
    std::string _received;
    int64_t _downloadedBytes = 0;
    std::optional<CURLcode> _result;
    std::array<char, CURL_ERROR_SIZE> _reason{};
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
};

}  // namespace hv
