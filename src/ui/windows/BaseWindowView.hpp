#pragma once

#include "framework/components/Observable.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Animator;
class Button;
class Text;
}  // namespace hv

namespace hv::ui {

/// The root component of a window's template. All its widgets are optional.
class BaseWindowView : public Component {
public:
    /// Finds out which animations it has.
    virtual void Initialize();

    std::string TitleLabel() const;
    void SetTitleLabel(std::string title);
    bool BackButtonEnabled() const;
    void SetBackButtonEnabled(bool enabled);
    const Handle<Button>& CloseButton() const { return _closeButton; }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    /// Without an animation these raise its end at once.
    void StartShow();
    void StartHide();
    /// The last events of the two clips.
    void OnShowAnimationComplete() { SHOW_ANIMATION_END.Invoke(); }
    void OnHideAnimationComplete() { HIDE_ANIMATION_END.Invoke(); }

    OneListener<> CLOSE_BUTTON_CLICK;
    OneListener<> BACK_BUTTON_CLICK;
    /// Of its own background button, not of the shared backdrop.
    OneListener<> BACKGROUND_CLICK;
    OneListener<> SHOW_ANIMATION_END;
    OneListener<> HIDE_ANIMATION_END;
    bool HasShowAnimation = false;
    bool HasHideAnimation = false;

    void OnEnable() override;
    void OnDisable() override;

    /// closeButton, backButton, backgroundButton, title, animator.
    static void Describe(Fields<BaseWindowView>& f);

protected:
    virtual std::string_view ShowAnimationName() const { return "ShowAllWindow"; }
    virtual std::string_view HideAnimationName() const { return "CloseAllWindow"; }
    virtual void OnCloseButton() { CLOSE_BUTTON_CLICK.Invoke(); }
    virtual void OnBackButton() { BACK_BUTTON_CLICK.Invoke(); }
    virtual void OnBackground() { BACKGROUND_CLICK.Invoke(); }

    Handle<Button> _closeButton;
    Handle<Button> _backButton;
    Handle<Button> _backgroundButton;
    Handle<Text> _title;
    Handle<Animator> _showHideAnimator;
};

/// A window view that observes a model until it is switched off.
template <std::derived_from<Observable> T, class Base = BaseWindowView>
class BaseWindowViewWithModel : public Base, public IObserver {
public:
    const std::shared_ptr<T>& Model() const { return _model; }

    virtual void SetModel(std::shared_ptr<T> model) {
        if (_model) _model->RemoveObserver(this);
        OnApplyModel(model.get());
        _model = model;
        if (!model) return;
        model->AddObserver(this);
        OnModelChanged(*model);
    }

    void OnObjectChanged(Observable&) override { OnModelChanged(*std::shared_ptr(_model)); }

    void OnDisable() override {
        Base::OnDisable();
        SetModel(nullptr);
    }

protected:
    virtual void OnModelChanged(T& model) = 0;
    /// Runs before a model, or none, is taken over.
    virtual void OnApplyModel(T*) {}

private:
    std::shared_ptr<T> _model;
};

}  // namespace hv::ui
