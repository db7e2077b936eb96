#pragma once

#include <functional>

#include "contracts/economy/GeneralItemId.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/ui/HudData.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/render/Sprite.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"

namespace hv {
class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace hv
namespace hv::engine {
class AbilityItemView;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::shell {
class IPrefabManager;
}
namespace hv::tutorials {
class IHintManager;
}  // namespace hv::tutorials
namespace hv::ui {
class IWindowsManager;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::level {

class IZirur2Bridge;

using ui::BaseDataVO;

/// One booster button of the level HUD.
struct HudBoosterItemVO : BaseDataVO {
    economy::GeneralItemId Item = economy::GeneralItemId::None;
    /// Starts the purchase of a booster the player has none of.
    std::function<void(economy::GeneralItemId)> BuyClick;
};

class HudBoosterItemView final : public Component {
public:
    /// The open face, or the locked one.
    void SetActive(bool isActive);
    void SetState(BoosterItemState state);
    void SetSprite(const Sprite& sprite);
    void SetCountText(std::string text);
    void AddBoosterItem(SceneObject& object);
    void Pulse();
    const Handle<Button>& ActiveButton() const { return _actibeButton; }
    BoosterItemState State() const { return _state; }

    static void Describe(Fields<HudBoosterItemView>& f);

private:
    BoosterItemState _state = BoosterItemState::Undefined;
    Handle<SceneObject> _openState;
    Handle<SceneObject> _lockedState;
    std::vector<Handle<Image>> _icons;
    Handle<SceneObject> _endlessIcon;
    Handle<Button> _actibeButton;
    Handle<SceneObject> _particles;
    Handle<SceneObject> _plusIcon;
    Handle<SceneObject> _checkMark;
    Handle<SceneObject> _value;
    Handle<Text> _valueText;
    Handle<Animator> _innerAnimator;
};

/// Arms an in-level booster on the board, or starts its purchase, or says how to open it.
class HudBoosterItemMediator final : public ui::BaseMediatorWithData<HudBoosterItemView, HudBoosterItemVO> {
public:
    void Mediate() override;
    void UnMediate() override;
    /// Blocks the button until every window has closed.
    void OnWindowOpenBlock();
    bool IsOpen() const;
    BoosterItemState State() const { return _boosterItemState; }
    /// Raised after an empty button started the purchase.
    OneListener<> OnBuyBoosterOpen;

    void Clicked();
    void LockedClick();
    void CancelAbilitySelection(bool disableInZirur2);

private:
    BoosterItemState ComputeState() const;
    void ApplyState();
    void SelectAbilityClick();
    void OnAbilityStart();
    void OnFinishGame();
    void OnBuyMoves() { _isClickDisabled = false; }
    void UnblockClick();
    void UpdateCount(bool pulse);

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    BoosterItemState _boosterItemState = BoosterItemState::Undefined;
    bool _isClickDisabled = false;
    bool _selected = false;
    int _shownCount = 0;
    std::vector<Handle<SceneObject>> _abilities;
    Handle<engine::AbilityItemView> _abilityView;
};

}  // namespace hv::level
