#pragma once

#include "contracts/rewards/RewardWindowData.hpp"

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::system {

/// LOADING: a tip template, or the rotating default when empty.
struct LoadingWindowData : ui::WindowData {
    std::string loadingTip;
    bool enableDecor = false;
    /// A localisation key; empty for none.
    std::string additionalTip;
};

/// WELCOME_MESSAGE: `doneCallback` runs when the player goes on, and starts the first level, which closes it.
struct WelcomeMessageData : ui::WindowData {
    Callback doneCallback;
};

/// FORCE_UPDATE_COMPLETED, as a step of the launch pop-ups.
struct ForceUpdateCompletedWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// ACHIEVE_REWARD: the rewards fly in, and `Callback` runs once they have.
using AnimateAchieveRewardWindowData = rewards::AnimateAchieveRewardWindowData;

/// CHOOSE_PLAYER_NAME: whose name the player types.
struct ChooseNameWindowData : ui::SequenceWindowData {
    explicit ChooseNameWindowData(persistence::NamesSource source, std::shared_ptr<ui::SequenceData> sequence = {})
        : SequenceWindowData(std::move(sequence)), NameSource(source) {}
    persistence::NamesSource NameSource;
};

/// DOWNLOAD: `Callback` learns whether the font bundle came.
struct DownloadData : ui::SequenceWindowData {
    Delegate<void(bool)> Callback;
    /// Shows this share as done and downloads nothing: how a preview of the window looks.
    std::optional<float> PreviewProgress;
};

/// CORVELLA_ID_CONNECT, as a step of the pop-up chains.
struct ConnectCorvellaIDWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// The answer of the advertising-permission window.
class IIdfaPermissionRouter {
public:
    virtual ~IIdfaPermissionRouter() = default;
    virtual void OnConfirm() = 0;
    virtual void OnDenied() = 0;
};

/// IDFA_PERMISSION: exactly one of the two runs when the window starts to hide.
struct IdfaPermissionWindowData : ui::RoutedWindowData<IIdfaPermissionRouter>, IIdfaPermissionRouter {
    IdfaPermissionWindowData(Callback confirm, Callback denied) {
        Router = this;
        if (confirm) _confirmCallback.Add(std::move(confirm));
        if (denied) _deniedCallback.Add(std::move(denied));
    }
    void OnConfirm() override { _confirmCallback.Invoke(); }
    void OnDenied() override { _deniedCallback.Invoke(); }

private:
    OneListener<> _confirmCallback;
    OneListener<> _deniedCallback;
};

/// The rate-us window's router; nothing in the game gives one.
class IRateUsRouter {
public:
    virtual ~IRateUsRouter() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnRateUpClick() = 0;
};

struct RateUsWindowData : ui::RoutedWindowData<IRateUsRouter> {};

}  // namespace hv::system
