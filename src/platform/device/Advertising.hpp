#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.hpp"

namespace hv {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class AdEventKind { Available, Unavailable, LoadFailed, Opened, ShowFailed, Clicked, Rewarded, Closed };

struct AdEvent {
    AdUnit unit;
    AdEventKind kind;
    std::string placement;
    /// Of LoadFailed and ShowFailed.
    int errorCode = 0;
    std::string error;
};

/// The advertising network. What comes of a call is reported through Happened in a later frame.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Rewarded videos load by themselves.
    virtual void Load(AdUnit unit) = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    virtual void Show(AdUnit unit, const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<const AdEvent&> Happened;
};

}  // namespace hv
