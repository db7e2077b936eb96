#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/UILinkKey.hpp"
#include "contracts/ui/WindowId.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tutorials/steps/TutorialAction.hpp"

namespace hv {
class Button;
class Canvas;
class ITimer;
}  // namespace hv
namespace hv::game {
class ISoundManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class IUILayers;
class PrefabResult;
}  // namespace hv::shell
namespace hv::system {
class IFadeManager;
}  // namespace hv::system
namespace hv::ui {
class TutorialCameraComponent;
struct WindowData;
}  // namespace hv::ui

namespace hv::tutorials {

class TutorialPopupMediator;

/// Chooses the pop-up's template.
enum class PopupType { Default, Small, Big, Clan };

/// What one tutorial pop-up says; the texts come localised.
struct TutorialPopupEntity {
    std::string Text;
    std::string ButtonText;
    bool ButtonEnabled = false;
    PopupPosition Position = PopupPosition::Top;
    PopupType Type = PopupType::Default;

    /// The pop-up of a lesson's text; with `caption` its button reads "BTN_CONTINUE", shown or not.
    static TutorialPopupEntity Of(const game::IHVLocalizationManager& texts, std::string_view key, bool buttonShown,
                                  bool caption, PopupPosition position, PopupType type);
};

/// Where a tutorial's arrow, pop-up and hand come in: fades in over 0.4 s and, for a pop-up or hand, swells with an
/// overshoot. The tweens go to the cleanup manager with the object.
void FadeInTutorialObject(ITutorialCleanupManager& cleanup, SceneObject& object, bool swells, bool registerFade = true,
                          Callback onShown = {});

/// Points an arrow at each target that is there, in the target's own space, and leaves it where it was put.
class TutorialArrowAction final : public TutorialAction {
public:
    TutorialArrowAction(Vec2 offset, Vec3 rotation, std::vector<ui::UILinkKey> targets)
        : _offset(offset), _rotation(rotation), _targets(std::move(targets)) {}

protected:
    bool Do() override;

private:
    void OnArrowLoaded(shell::PrefabResult& prefab);

    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<shell::IUILayers> _uiLayers{this};
    Vec2 _offset;
    Vec3 _rotation;
    std::vector<ui::UILinkKey> _targets;
};

/// Dims the screen and lets only the targets take taps, or takes the dimming away.
class TutorialBlockerAction final : public TutorialAction {
public:
    TutorialBlockerAction(bool enable, std::vector<ui::UILinkKey> keys, float power)
        : _enable(enable), _keys(std::move(keys)), _power(power) {}

    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnFadedIn();

    Inject<system::IFadeManager> _fadeManager{this};
    Inject<ui::TutorialCameraComponent> _tutorialCameraComponent{this};
    bool _enable;
    std::vector<ui::UILinkKey> _keys;
    float _power;
};

class TutorialCleanupAction final : public TutorialAction {
protected:
    bool Do() override;
};

/// The usual end of a script: everything cleaned up, the board's taps back and the dimming gone.
class TutorialCompleteAction final : public TutorialAction {
protected:
    bool Do() override;
};

class TutorialDIsableBack final : public TutorialAction {
public:
    explicit TutorialDIsableBack(bool disable) : _disable(disable) {}

protected:
    bool Do() override;

private:
    bool _disable;
};

/// Switches every button under the targets off, remembering how it was, or gives them their remembered state back.
class TutorialEnableButtonAction final : public TutorialAction {
public:
    TutorialEnableButtonAction(bool enable, std::vector<ui::UILinkKey> keys)
        : _enable(enable), _keys(std::move(keys)) {}

protected:
    bool Do() override;

private:
    bool _enable;
    std::vector<ui::UILinkKey> _keys;
};

/// Waits until something is registered under the key.
class TutorialWaitForExistKey : public TutorialAction {
public:
    explicit TutorialWaitForExistKey(ui::UILinkKey key) : Key(key) {}

    void Dispose() override;

    const ui::UILinkKey Key;

protected:
    bool Do() override;
    virtual void OnLinkExisted(Component& target) {}

private:
    void OnLinkAdded(ui::UILinkKey key, Component& target);
};

/// Waits for the key, then shows or hides the target.
class TutorialEnableElementAction final : public TutorialWaitForExistKey {
public:
    TutorialEnableElementAction(ui::UILinkKey key, bool enabled) : TutorialWaitForExistKey(key), _enabled(enabled) {}

protected:
    void OnLinkExisted(Component& target) override { target.Object().SetActive(_enabled); }

private:
    bool _enabled;
};

/// Opens a window unless it is the pop-up on screen already; unless `sync`, waits until it has hidden again.
class TutorialOpenWindowAction final : public TutorialAction {
public:
    TutorialOpenWindowAction(ui::WindowId windowId, std::shared_ptr<ui::WindowData> data, bool sync)
        : _windowId(windowId), _data(std::move(data)), _sync(sync) {}

    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnHide(ui::WindowId id);

    ui::WindowId _windowId;
    std::shared_ptr<ui::WindowData> _data;
    bool _sync;
};

/// Shows a tutorial pop-up above the lifted targets; it stays until the next cleanup.
class TutorialShowPopupAction final : public TutorialAction {
public:
    explicit TutorialShowPopupAction(TutorialPopupEntity popupEntity, Callback onClick = {})
        : _popupEntity(std::move(popupEntity)), _callback(std::move(onClick)) {}

    /// The template that each type of pop-up takes.
    static std::string TemplateOf(PopupType type);

    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnPopupLoaded(shell::PrefabResult& prefab);
    void OnPostTick();
    void OnClick();

    Inject<shell::IUILayers> _uiLayers{this};
    Inject<ITimer> _tick{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    TutorialPopupEntity _popupEntity;
    Callback _callback;
    std::shared_ptr<TutorialPopupMediator> _mediator;
    Handle<Canvas> _canvas;
};

/// Waits until no window of any kind is open, looking every 0.1 s of game time.
class TutorialWaitForAllWindowsClose final : public TutorialAction {
public:
    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnTick();

    Inject<ITimer> _tick{this};
    double _startTime = 0;
};

/// Waits for a tap on one of the buttons that a step finds in its targets; a target without one is given a button
/// that the tutorial's cleanup takes away again.
class TutorialButtonsClickAction : public TutorialAction {
public:
    explicit TutorialButtonsClickAction(std::vector<ui::UILinkKey> keys) : _keys(std::move(keys)) {}

    void Dispose() override {
        TutorialAction::Dispose();
        Unsubscribe();
    }
    const std::vector<ui::UILinkKey>& Keys() const { return _keys; }

protected:
    bool Do() override;
    /// The buttons of one target to listen to; empty when the target has none.
    virtual std::vector<Button*> ButtonsOf(SceneObject& target) const = 0;
    virtual void OnClick();

private:
    void Unsubscribe();

    std::vector<ui::UILinkKey> _keys;
    std::vector<Handle<Button>> _buttons;
};

/// Waits for a tap on a button anywhere inside any of the targets.
class TutorialWaitForAnyObjectsButtonClickAction final : public TutorialButtonsClickAction {
public:
    using TutorialButtonsClickAction::TutorialButtonsClickAction;

protected:
    std::vector<Button*> ButtonsOf(SceneObject& target) const override;
};

/// Waits for a tap on any of the targets themselves, with the tap sound. The target's own action runs as usual.
class TutorialWaitForTargetClickAction final : public TutorialButtonsClickAction {
public:
    using TutorialButtonsClickAction::TutorialButtonsClickAction;

protected:
    std::vector<Button*> ButtonsOf(SceneObject& target) const override;
    void OnClick() override;

private:
    Inject<game::ISoundManager> _soundManager{this};
};

class TutorialWaitForWindowClose final : public TutorialAction {
public:
    explicit TutorialWaitForWindowClose(ui::WindowId windowId) : _windowId(windowId) {}

    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnClose(ui::WindowId id);

    ui::WindowId _windowId;
};

}  // namespace hv::tutorials
