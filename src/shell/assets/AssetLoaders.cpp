/*
 * Three loaders bring a PrefabResult to Succeed or Fail. A synchronous request for a built-in or
 * bundled asset is settled within Load. Otherwise the loader gives the result a routine and puts
 * it into one of the request's queues, to be run later: LoadingFromResources, or
 * WaitingLoadingFromBundles while its bundle is still loading. Avatars take the routine path even
 * for a synchronous request, and finished ones are kept in a bounded queue.
 */
#include "shell/assets/AssetLoaders.hpp"

#include "contracts/persistence/network/ServerConstants.hpp"
#include "framework/log/EngineDebug.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::shell {
namespace {

using LoadStep = void (*)(PrefabResult&);

void LoadBuiltIn(PrefabResult& result) {
    AnyAsset asset = AsyncResourceLoader::Find(result.PrefabPath);
    // Index 0 is the empty alternative, which Find returns when nothing lies at the path.
    if (asset.index() == 0) {
        result.Fail(fmt::format("Could not load '{}' asset from {}", result.Name(), result.PrefabPath));
    } else {
        result.Succeed(std::move(asset));
    }
}

// Needs SetBundle to have been called. The kinds are tried in a fixed order, so a template hides a
// sprite or sound of the same name in the bundle.
void LoadOutOfBundle(PrefabResult& result) {
    const AssetBundleResultPtr bundle = result.Bundle();
    if (!bundle->AssetBundle) {
        result.Fail(fmt::format("bundle {} not loaded yet", bundle->Path));
        return;
    }
    for (const ResourceKind kind : {ResourceKind::Template, ResourceKind::Sprite, ResourceKind::Sound}) {
        if (const auto fullName = bundle->AssetBundle->Find(kind, result.PrefabPath)) {
            result.Succeed(AsyncResourceLoader::Find(*fullName));
            return;
        }
    }
    result.Fail(fmt::format("Could not load '{}' asset from {}", result.Name(), result.PrefabPath));
}

/// The link keeps the bundle from being collected while the handle waits for its turn.
void LoadOutOfBundleAndUnlink(PrefabResult& result) {
    result.Bundle()->RemovePrefab(result);
    LoadOutOfBundle(result);
}

// Gives a plain function the shape of a routine. The result is held by reference and must outlive
// it.
TaskRoutine InOneStep(PrefabResult& result, LoadStep step) {
    step(result);
    co_return;
}

// Joins host and path with exactly one slash when the host ends in one or none; id 42 becomes
// "42/picture?type=normal&width=150&height=150" below it. The id is escaped, so its characters
// can't alter the rest of the address.
std::string AvatarAddress(std::string_view userId) {
    const std::string host = Settings::Get("server.pictures", persistence::ServerConstants::USER_PICTURES.Url());
    return host + (host.ends_with('/') ? "" : "/") +
           fmt::format(AsyncAvatarLoader::AvatarRequestFormat, EscapeUrl(userId));
}

/// No sprite when the answer is no picture; `error` then says why.
Sprite PictureOf(const HttpResponse& response, const std::string& name, std::string& error) {
    error = response.error;
    if (!response.IsSuccess()) return {};
    // An answer can succeed and still not hold a readable picture; the exception becomes an error
    // text, so the caller can simply try again.
    try {
        return Sprite::FromTexture(Texture::Decode(response.body, name));
    } catch (const PictureError& failure) {
        error = failure.what();
        return {};
    }
}

}  // namespace

AnyAsset AsyncResourceLoader::Find(std::string_view path) {
    if (Template found = Template::Find(path)) return found;
    if (Sprite found = Sprite::Find(path)) return found;
    if (AudioClip found = AudioClip::Find(path)) return found;
    return {};
}

void AsyncResourceLoader::Load(const LoadRequest& request) {
    if (request.Sync) {
        LoadBuiltIn(*request.Result);
        return;
    }
    request.Result->SetEnumerator(InOneStep(*request.Result, LoadBuiltIn));
    request.LoadingFromResources.Add(request.Result);
}

void AsyncResourceFromBundleLoader::Load(const LoadRequest& request) {
    PrefabResult& result = *request.Result;
    const AssetBundleResultPtr bundle = _asyncWwwBundleLoader->Get(request.Bundle.Path, request.Bundle.Version);
    result.SetBundle(bundle);
    // No waiting here: if the bundle is still loading, the result fails at once with "not loaded
    // yet". The download begun by Get goes on, so a later request can succeed.
    if (request.Sync) {
        LoadOutOfBundle(result);
        return;
    }
    result.SetEnumerator(InOneStep(result, LoadOutOfBundleAndUnlink));
    // Linked before it is queued, because a completed bundle without links may be collected.
    // LoadOutOfBundleAndUnlink takes this link back.
    bundle->AddPrefab(result);
    if (bundle->IsLoading) {
        request.WaitingLoadingFromBundles.push_back(request.Result);
    } else {
        request.LoadingFromResources.Add(request.Result);
    }
}

void AsyncAvatarLoader::Load(const LoadRequest& request) {
    request.Result->SetEnumerator(Download(*request.Result));
    request.LoadingFromResources.Add(request.Result);
}

// Tries up to 3 times with a limit of 20 seconds each, so the requests may take about a minute in
// all. An undecodable picture costs an attempt like a failed request, and the message reports the
// last error.
TaskRoutine AsyncAvatarLoader::Download(PrefabResult& avatar) {
    const HttpRequest request{.url = AvatarAddress(avatar.PrefabPath), .timeout = std::chrono::seconds(TimeOutSeconds)};
    std::string error;
    for (int attempt = 0; attempt < MaxAttemptNumber; ++attempt) {
        const std::shared_ptr<HttpCall> call = Http::Send(request);
        while (!call->IsDone()) co_yield NextPass;
        if (const Sprite picture = PictureOf(call->Response(), avatar.Name(), error)) {
            // Must come before Keep, which drops entries that are not completed.
            avatar.Succeed(picture);
            Keep(avatar);
            co_return;
        }
    }
    const std::string message = fmt::format("Download FB avatar error: {}. Could not load: {}", error, avatar.Name());
    EngineDebug::Warning(Channel::Error, message);
    avatar.Fail(message);
}

void AsyncAvatarLoader::Keep(PrefabResult& avatar) {
    _cacheQueue.push_back(avatar);
    // Empty handles have to go before the loop below, which dereferences each one it visits.
    std::erase_if(_cacheQueue, [](const Handle<PrefabResult>& kept) { return !kept || !kept->IsCompleted(); });
    // Walks from the oldest and stops once 120 are left. With 121 kept and the oldest still
    // linked, that one is skipped and the next unlinked one is unloaded. If all are linked, the
    // queue stays above the limit.
    for (auto kept = _cacheQueue.begin(); _cacheQueue.size() > MaxCacheSize && kept != _cacheQueue.end();) {
        if ((*kept)->HasLink()) {
            ++kept;
        } else {
            (*kept)->Unload(true);
            kept = _cacheQueue.erase(kept);
        }
    }
}

}  // namespace hv::shell
