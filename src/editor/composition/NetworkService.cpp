/*
 * Sends web requests for text and textures and turns each answer into one callback. The three
 * public methods are thin adapters over `Send`, which keeps the calls still running in
 * `_activeRequests` under their address. An entry leaves the map when its call finishes, when a
 * new request takes its address, or in `Dispose`.
 */
#include "editor/composition/NetworkService.hpp"

#include <algorithm>

#include "platform/net/Http.hpp"
#include "platform/render/Texture.hpp"

namespace hv::editor {

// The response handlers capture `this`, so the live calls are ended before the map is destroyed.
NetworkService::~NetworkService() { Dispose(); }

void NetworkService::Dispose() {
    // The map is emptied before the first abort, so whatever an abort sets off cannot disturb this
    // loop.
    for (auto& [uri, call] : std::exchange(_activeRequests, {})) call->Abort();
}

void NetworkService::Send(std::string uri, bool post, const std::string& text, Finished finished) {
    // Backslashes are turned before the lookup, so "a\b" and "a/b" count as one address. The
    // method is not part of the key: an upload also replaces a load from the same address.
    std::ranges::replace(uri, '\\', '/');
    if (const auto live = _activeRequests.find(uri); live != _activeRequests.end()) {
        const std::shared_ptr<HttpCall> aborted = live->second;
        _activeRequests.erase(live);
        aborted->Abort();
    }
    HttpRequest request;
    request.url = uri;
    if (post) {
        request.method = HttpMethod::POST;
        request.headers["Content-Type"] = "application/x-www-form-urlencoded";
        request.body = text;
    }
    // The call's own handler knows it only weakly: a strong hold would keep every finished call alive.
    auto call = std::make_shared<std::weak_ptr<HttpCall>>();
    const std::shared_ptr<HttpCall> sent =
        Http::Send(std::move(request),
                   {this, [this, uri, call, finished = std::move(finished)](const HttpResponse& response) {
                        // An aborted request was replaced or dropped: its caller hears nothing.
                        if (response.state == HttpState::Aborted) return;
                        // The entry may already belong to a newer request for this address, so it
                        // is erased only if it holds this very call.
                        if (const auto live = _activeRequests.find(uri);
                            live != _activeRequests.end() && live->second == call->lock())
                            _activeRequests.erase(live);
                        if (!response.IsSuccess())
                            return finished(false, response.error.empty() ? response.body : response.error, "");
                        finished(true, "", response.body);
                    }});
    *call = sent;
    // A call that ended inside `Http::Send` has already run its handler; stored now, it would stay
    // in the map with nothing to remove it.
    if (sent && !sent->IsDone()) _activeRequests[uri] = sent;
}

void NetworkService::LoadText(const std::string& uri, const StorageText& done) { Send(uri, false, "", done); }

void NetworkService::LoadTexture(const std::string& uri, const StorageImage& done) {
    Send(uri, false, "", [done, uri](bool success, const std::string& error, const std::string& body) {
        if (!success) return done(false, error, nullptr);
        std::shared_ptr<Texture> image;
        try {
            // Data that cannot be decoded ends as a failed load with the exception's text, so the
            // caller still gets its answer.
            image = Texture::Decode(body, uri);
        } catch (const std::exception& failure) {
            return done(false, failure.what(), nullptr);
        }
        done(true, "", image);
    });
    // The analyzer loses the handler in the request that owns it, and frees it with the request.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void NetworkService::UploadText(const std::string& uri, const std::string& text, const StorageDone& done) {
    Send(uri, true, text,
         [done](bool success, const std::string& error, const std::string& /*body*/) { done(success, error); });
}

}  // namespace hv::editor
