#pragma once

#include <memory>
#include <string>

#include "platform/core/Tracked.hpp"
#include "platform/storage/BundleCache.hpp"

namespace hv {

class AssetBundle;
class HttpCall;
struct HttpResponse;

/// Mounts a bundle from the cache, or downloads, checks and caches it first. Poll it; destroying it aborts it.
class BundleDownload final : public Tracked {
public:
    /// A zero version accepts whatever the server has.
    BundleDownload(std::string url, Hash128 version);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    bool IsDone() const { return _bundle || !_error.empty(); }
    float Progress() const;
    /// Of a cached bundle, its whole size.
    int64_t DownloadedBytes() const;

    /// Exactly one of these is set when it is done.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    const std::string& Error() const { return _error; }
    /// Whether it failed because the server sent nothing at all before the time ran out.
    bool WasUnanswered() const { return _wasUnanswered; }

private:
    void OnAnswer(const HttpResponse& response);
    void Mount(std::string pack);

    const std::string _url;
    const Hash128 _version;
    std::shared_ptr<HttpCall> _call;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
    int64_t _cachedBytes = 0;
    bool _wasUnanswered = false;
};

}  // namespace hv
