#pragma once

#include <string>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/EditorAnimator.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"

namespace hv {
class Button;
}  // namespace hv

namespace hv::editor {

/// A pop-up: shown by activating it; its close button raises `CloseClickedSignal` and hides it.
class UIPopUpView : public EditorView {
public:
    Event<> CloseClickedSignal;

    /// A pop-up that starts hidden goes once its mediator is there, unless it was shown first.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Show();
    virtual void Hide();

    static void Describe(Fields<UIPopUpView>& f);

protected:
    virtual void OnCloseClickedCallback();
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIPopUpView); }
    /// A pop-up that takes the place of the others: showing it hides those of its siblings that take theirs too,
    /// so that such panels never lie on top of one another.
    void HideReplacedSiblings();

private:
    Handle<Button> _closeButton;
    bool _hiddenAtStart = true;
    bool _replacesOthers = false;

protected:
    bool _shown = false;
};

/// A pop-up that plays "Show" as it opens and "Hide" before it goes.
class UIAnimatedPopUpView : public UIPopUpView {
public:
    void Show() override;
    void Hide() override;
    virtual void OnShowEnd() {}
    virtual void OnHideEnd();

    static void Describe(Fields<UIAnimatedPopUpView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIAnimatedPopUpView); }

private:
    Handle<EditorAnimator> _animator;
    std::string _showStateName = "Show";
    std::string _hideStateName = "Hide";
};

/// Opens a pop-up or a container on a click, or on a long press of its selectable button.
class HUDPopUpActivatorView : public EditorView {
public:
    enum class ActivationMode { Click = 0, Hold = 1 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsActive() const;
    void SetActive(bool active);

    static void Describe(Fields<HUDPopUpActivatorView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDPopUpActivatorView); }

private:
    Handle<Button> _activeArea;
    Handle<HUDSelectableView> _selectableView;
    Handle<SceneObject> _container;
    Handle<UIPopUpView> _uiPopUpView;
    bool _activeByDefault = false;
    ActivationMode _activationMode = ActivationMode::Click;
};

}  // namespace hv::editor
