/*
 * Sends an HTTP request and hands the outcome to the response delegate, as a flag with either the
 * body or an error text. `Send` and `RequestJson` meet in `Start`, which picks method and headers
 * and keeps the call; `Completed` lets go of it and reports.
 */
#include "game/startup/EditorWebRequest.hpp"

#include "contracts/persistence/network/RequestHeaders.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/net/Http.hpp"

namespace hv::game {

EditorWebRequest::EditorWebRequest(std::string url, std::string requestJson, Response response, std::string token)
    : _url(std::move(url)),
      _requestJson(std::move(requestJson)),
      _response(std::move(response)),
      _token(std::move(token)) {}

EditorWebRequest& EditorWebRequest::Send() {
    Start(!_requestJson.empty());
    return *this;
}

void EditorWebRequest::RequestJson() { Start(false); }

void EditorWebRequest::Start(bool post) {
    DebugLogger::Log("Send => " + _url + " " + _requestJson, LogTags::Requests, LogColor::Black);
    HttpRequest request;
    request.url = _url;
    request.method = post ? HttpMethod::POST : HttpMethod::GET;
    request.headers = _token.empty() ? persistence::RequestHeadersDirector::CreateDefaultHeaders()
                                     : persistence::RequestHeadersDirector::CreateAuthBasedHeaders(_token);
    if (post) request.body = _requestJson;
    // Ends an earlier call still in flight, so that one object waits for one answer at most.
    Dispose();
    _editorPostRequest = Http::Send(std::move(request), {this, &EditorWebRequest::Completed});
}

void EditorWebRequest::Completed(const HttpResponse& response) {
    DebugLogger::Log("Respnose => " + response.body, LogTags::Requests, LogColor::Black);
    // Let go before the delegate runs: `IsPending` is false there already, and a call that the
    // delegate sends is not dropped afterwards.
    _editorPostRequest.reset();
    if (response.IsNetworkError() || response.IsHttpError()) {
        // Without an error text the status stands in, as in "HTTP 404".
        _response(false, response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
    } else {
        _response(true, response.body);
    }
}

void EditorWebRequest::Dispose() {
    if (_editorPostRequest && !_editorPostRequest->IsDone()) _editorPostRequest->Abort();
    _editorPostRequest.reset();
}

}  // namespace hv::game
