#pragma once

#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/ui/IProgressIconView.hpp"
#include "platform/core/Event.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Animator;
class Button;
class Text;
}  // namespace hv
namespace hv::game {
class IGameManager;
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

/// The album's button on the map's HUD, with the count of postcards not yet looked at, a glow and a wobble while a
/// city's chest waits to be claimed, and a sparkle while a new postcard flies in.
class PostcardPanelView final : public Component, public ui::IAchieveEffectView {
public:
    OneListener<> Clicked;
    void SetCount(int count);
    /// Each switches only on a change.
    void SetHighlight(bool on);
    void SetBubble(bool on);
    void SetAchieveEffectEnabled(bool enabled) override;
    /// Plays that state of the button's animator, when it has one.
    void SetAnimationName(const std::string& name);
    void SetTitle(const std::string& title);
    bool IsHighlightEnabled() const;
    bool IsBubbleEnabled() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<PostcardPanelView>& f);

private:
    void OnClick() { Clicked.Invoke(); }

    Handle<Button> _button;
    Handle<SceneObject> _counter;
    Handle<Text> _counterText;
    Handle<SceneObject> _highlight;
    Handle<SceneObject> _achieveEffectObject;
    Handle<Animator> _animator;
    Handle<Text> _title;
};

class PostcardPanelMediator final : public ui::HudMediator<PostcardPanelView> {
public:
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* ChestIdleAnimation = "StarChestIdle";
    static constexpr const char* ChestArrivedAnimation = "GetStarChest";

    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    /// A change of the album (`isPostcardChange`) greets a chest that has just become claimable.
    void UpdateView(bool isPostcardChange);

private:
    void OnPostcardsChanged() { UpdateView(true); }
    void UpdateTitle();
    void OnClick();

    Inject<IPostcardManager> _postcardManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
};

}  // namespace hv::rewards
