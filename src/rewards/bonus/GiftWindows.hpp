#pragma once

#include "contracts/rewards/RewardWindowData.hpp"

#include <vector>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class ComponentPoolFactory;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::shell {
class ImageOverride;
}

namespace hv::rewards {

class ISystemRewardManager;
class IWelcomeBackManager;

/// One reward of a gift window: its outlined picture and its count.
class GiftRewardItemView final : public Component {
public:
    void UpdateView(shell::AsyncSpritePtr sprite, std::string text);
    static void Describe(Fields<GiftRewardItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

struct GiftRewardItemEntity {
    shell::AsyncSpritePtr Sprite;
    std::string Text;
};

/// A gift: the mascot, a message, the rewards in a row and a claim button.
class GiftWindowView : public ui::GameWindowView {
public:
    void SetMessageText(std::string text);
    void SetClaimText(std::string text);
    void SetRewards(const std::vector<GiftRewardItemEntity>& entries);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }

    OneListener<> CLAIM;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<GiftWindowView>& f);

private:
    void OnClaim() { CLAIM.Invoke(); }

    Handle<Text> _messageText;
    Handle<Button> _claimButton;
    Handle<SceneObject> _characterContainer;
    Handle<ComponentPoolFactory> _rewardViewFactory;
};

class WelcomeBackWindowView final : public GiftWindowView {
public:
    static void Describe(Fields<WelcomeBackWindowView>& f) { f.Base<GiftWindowView>(); }
};

class SystemRewardWindowView final : public GiftWindowView {
public:
    static void Describe(Fields<SystemRewardWindowView>& f) { f.Base<GiftWindowView>(); }
};

/// The gift for coming back after a long absence.
class WelcomeBackWindowMediator final : public ui::GameWindowMediator<WelcomeBackWindowView, ui::SequenceWindowData> {
public:
    static std::shared_ptr<WelcomeBackWindowData> SampleData(IInjector&);

    /// The back key closes it as Claim does, so that the chain of pop-ups that waits for it goes on.
    void Close(bool byIconClick = false) override;

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    void OnUnMediate() override;

private:
    void OnClaim();

    Inject<IWelcomeBackManager> _welcomeBackManager{this};
    Inject<game::IIconService> _iconService{this};
    bool _isClaimed = false;
};

/// The support message with its gift: any request to close collects the gift first, once.
class SystemRewardWindowMediator final : public ui::GameWindowMediator<SystemRewardWindowView, ui::SequenceWindowData> {
public:
    static std::shared_ptr<ui::SequenceWindowData> SampleData(IInjector&);

    void Close(bool byIconClick = false) override;

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    void OnUnMediate() override;

private:
    void OnClaim() { Close(false); }
    void OnCollected(bool isStateReloaded, bool byIconClick);

    Inject<ISystemRewardManager> _systemRewardManager{this};
    Inject<game::IIconService> _iconService{this};
    bool _isProcessing = false;
    std::shared_ptr<ui::SequenceData> _sequence;
};

}  // namespace hv::rewards
