#pragma once

#include <deque>

#include "framework/injection/Inject.hpp"
#include "shell/assets/LoadingContracts.hpp"

namespace hv::shell {

/// Loads what is built into the game.
class AsyncResourceLoader final : public IAsyncResourceLoader {
public:
    void Load(const LoadRequest& request) override;

    /// The template, sprite or clip at a path, whichever there is first; or nothing.
    static AnyAsset Find(std::string_view path);
};

/// Loads out of a bundle, which is downloaded first if need be. A synchronous load does not wait for that.
class AsyncResourceFromBundleLoader final : public IAsyncResourceFromBundleLoader, public Injectable {
public:
    void Load(const LoadRequest& request) override;

private:
    Inject<IAsyncWWWBundleLoader> _asyncWwwBundleLoader{this};
};

/// Downloads the picture of a social network's user as a sprite, never synchronously.
class AsyncAvatarLoader final : public IAsyncAvatarLoader, public Tracked {
public:
    /// Beyond this many, the oldest avatars that nobody shows are unloaded.
    static constexpr size_t MaxCacheSize = 120;
    static constexpr int TimeOutSeconds = 20;
    static constexpr int MaxAttemptNumber = 3;
    /// The picture of a user, below the host of the pictures.
    static constexpr char AvatarRequestFormat[] = "{}/picture?type=normal&width=150&height=150";

    void Load(const LoadRequest& request) override;

private:
    TaskRoutine Download(PrefabResult& avatar);
    void Keep(PrefabResult& avatar);

    /// Oldest first.
    std::deque<Handle<PrefabResult>> _cacheQueue;
};

}  // namespace hv::shell
