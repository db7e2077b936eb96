/*
 * Declares the calls, events and message handlers of one advertising plug-in. Game code uses the
 * static part: it calls Initialize first, adds listeners through the event accessors and then asks
 * for videos or rewards. Results come back later through the component's message methods, which
 * raise those same events. Only IsReadyVideo and IsOpen answer directly.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
// Declared only, as PurchaseEvent takes a pointer; a caller that fills one in needs the store's
// own header.
struct StorePurchase;
struct StoreProduct;
}  // namespace hv

namespace hv::backoffice {

// Error codes arrive from the plug-in as numbers and are cast to this type unchecked, so the
// values must stay as they are. A number outside 0 to 4 reaches listeners as a value without a
// name, and a switch over it needs a default.
enum class AdError {
    ErrorNone = 0,
    ErrorNoAds = 1,
    ErrorNoFreeDiskSpace = 2,
    ErrorNoConnectionToServer = 3,
    InternalError = 4
};

struct MotivatedRewardInfo {
    // Sent back to the plug-in to acknowledge the reward once it is granted.
    std::string RewardId;
    std::string AppName;
    int AmountOfReward = 0;
};

/// The door to the advertising and traffic plug-in, twin of BackOffice: static state, and a component on the scene
/// object "Zentrova" that turns the plug-in's messages into events.
class Zentrova : public Component {
public:
    static constexpr const char* AndroidClassPath = "com.zentrova.zentrovavantor.ZentrovaVantor";
    // Messages find their receiver by this name, so the scene object has to carry it exactly.
    static constexpr const char* ObjectName = "Zentrova";
    static constexpr const char* InitializeMethod = "initialize";
    static constexpr const char* CacheVideoMethod = "cacheVideo";
    static constexpr const char* IsReadyVideoMethod = "isReadyVideo";
    static constexpr const char* ShowVideoMethod = "showVideo";
    // The plug-in's method name, not a setter; the call is SetAppUserIdValue.
    static constexpr const char* SetAppUserId = "setAppUserId";
    static constexpr const char* RequestMotivatedRewardsMethod = "requestMotivatedRewards";
    static constexpr const char* RemoveMotivatedRewardsMethod = "removeMotivatedRewards";
    static constexpr const char* PurchaseMethod = "eventPurchase";
    static constexpr const char* SetLogEnableMethod = "setLogEnable";

    using ReceiveMotivatedRewardDelegate = std::function<bool(const std::vector<MotivatedRewardInfo>&)>;

    static void Initialize(const std::string& appId);
    static void CacheVideo(const std::string& placementName);
    static void ShowVideo(const std::string& placementName);
    static bool IsReadyVideo(const std::string& placementName);
    static void RequestMotivatedRewards();
    // Null or an empty list sends nothing.
    static void RemoveMotivatedRewards(const std::vector<std::string>* rewardIds);
    // Takes the inner receipt and its signature, already unwrapped; PurchaseEvent does the
    // unwrapping and ends here. When either is unset or empty, the purchase is logged and not
    // reported.
    static void PurchaseEventAndroid(double price, const std::string& currency,
                                     const std::optional<std::string>& receipt,
                                     const std::optional<std::string>& signature);
    static void PurchaseEventIOS(double, const std::string&, const std::string&) {}
    static void PurchaseEvent(const StorePurchase* eventArgs);
    static void SetAppUserIdValue(const std::string& value);
    static void SetLogEnable(bool enabled);
    // True once Initialize has been called, whatever the plug-in made of it.
    static bool IsOpen();

    static Event<const std::string&>& VideoDidCache();
    static Event<const std::string&>& VideoWindowWillDisplay();
    static Event<const std::string&>& VideoWindowDidDisplay();
    static Event<const std::string&>& VideoDidDismiss();
    static Event<const std::string&>& VideoWindowWillClose();
    static Event<const std::string&>& VideoWindowDidClose();
    static Event<const std::string&>& VideoPostViewDidClick();
    static Event<const std::string&>& VideoReceiveReward();
    static Event<const std::string&, AdError>& VideoDidFailToLoad();
    /// The last handler's answer counts; with true the rewards are acknowledged to the plug-in.
    static std::vector<ReceiveMotivatedRewardDelegate>& ReceiveMotivatedRewards();
    // Raised for the plug-in's own error codes, and with InternalError when a rewards message
    // can't be read or a handler throws.
    static Event<AdError>& FailedRequestMotivatedRewards();

    // The plug-in's messages.
    void videoDidCacheEvent(const std::string& text);
    void videoDidFailToLoadEvent(const std::string& text);
    void videoWindowWillDisplayEvent(const std::string& text);
    void videoWindowDidDisplayEvent(const std::string& text);
    void videoDidDismissEvent(const std::string& text);
    void videoWindowWillCloseEvent(const std::string& text);
    void videoWindowDidCloseEvent(const std::string& text);
    void videoPostViewDidClickEvent(const std::string& text);
    void videoReceiveRewardEvent(const std::string& text);
    void receiveMotivatedRewardsEvent(const std::string& text);
    void failedRequestMotivatedRewardsEvent(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Fields<Zentrova>& f);
};

}  // namespace hv::backoffice
