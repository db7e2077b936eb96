#include "platform/net/BundleDownload.hpp"

#include "platform/net/Http.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {
namespace {

constexpr std::chrono::minutes LongestDownload{10};
/// A server that stops sending leaves a download at the same figure: better a failure the player can retry.
constexpr std::chrono::seconds LongestSilence{30};

}  // namespace

BundleDownload::BundleDownload(std::string url, Hash128 version) : _url(std::move(url)), _version(std::move(version)) {
    if (std::optional<std::string> pack = BundleCache::Read(_url, _version)) {
        _cachedBytes = std::ssize(*pack);
        Mount(std::move(*pack));
    } else {
        _call = Http::Send({.url = _url, .timeout = LongestDownload, .stallTimeout = LongestSilence},
                           {this, &BundleDownload::OnAnswer});
    }
}

BundleDownload::~BundleDownload() {
    if (_call) _call->Abort();
}

float BundleDownload::Progress() const { return _call ? _call->Progress() : 1; }
int64_t BundleDownload::DownloadedBytes() const { return _call ? _call->DownloadedBytes() : _cachedBytes; }

void BundleDownload::OnAnswer(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        _error = response.error;
        const bool timedOut = response.state == HttpState::TimedOut || response.state == HttpState::ConnectionTimedOut;
        _wasUnanswered = timedOut && _call && _call->DownloadedBytes() == 0;
    } else if (!_version.IsZero() && Hash128::Of(response.body) != _version) {
        _error = "The downloaded bundle is not the version that was asked for";
    } else {
        Mount(response.body);
        if (_bundle) BundleCache::Store(_url, response.body);
    }
}

void BundleDownload::Mount(std::string pack) {
    try {
        _bundle = AssetBundle::Mount(std::move(pack));
    } catch (const DataError& error) {
        _error = error.what();
    }
}

}  // namespace hv
