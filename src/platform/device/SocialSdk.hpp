#pragma once

#include <string>
#include <vector>

#include "platform/core/Delegate.hpp"

namespace hv {

struct SocialLoginResult {
    /// Empty on success.
    std::string error;
    bool cancelled = false;
};

/// The answer of one Graph request by path.
struct GraphResult {
    /// Empty on success.
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    /// A picture's PNG bytes, for picture paths.
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
};

/// The social network's SDK on the device. Every answer comes in a later frame, on the main thread.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual void SetGraphApiVersion(const std::string& version) = 0;
    virtual void Init(Callback done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Delegate<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    /// Empty while nobody is logged in. It is a secret: never log it.
    virtual std::string AccessToken() const = 0;
    virtual void GraphGet(const std::string& path, Delegate<void(const GraphResult&)> done) = 0;
    virtual void AppRequest(const std::string& message) = 0;
};

}  // namespace hv
