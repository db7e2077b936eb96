#pragma once

#include <memory>
#include <string>

#include "framework/log/EngineDebug.hpp"
#include "platform/core/Delegate.hpp"

namespace hv {
class HttpCall;
struct HttpResponse;
}  // namespace hv

namespace hv::game {

/// A request of the developer tools: a POST of a JSON body, or a GET without one, optionally with a token.
class EditorWebRequest final : public Tracked {
public:
    using Response = Delegate<void(bool ok, const std::string& text)>;

    EditorWebRequest(std::string url, std::string requestJson, Response response, std::string token = {});
    ~EditorWebRequest() { Dispose(); }

    EditorWebRequest& Send();
    /// As `Send`, but always a GET.
    void RequestJson();
    /// Ends the request in flight, whose answer then reaches nobody.
    void Dispose();
    /// Sent and not yet answered.
    bool IsPending() const { return _editorPostRequest != nullptr; }

private:
    void Start(bool post);
    void Completed(const HttpResponse& response);

    std::string _url;
    std::string _requestJson;
    Response _response;
    std::string _token;
    std::shared_ptr<HttpCall> _editorPostRequest;
};

/// Lets the engine's diagnostics go nowhere.
class EngineLoggerWrapper final : public ILogger {
public:
    void LogDebug(std::string_view) override {}
    void LogError(std::string_view) override {}
};

}  // namespace hv::game
