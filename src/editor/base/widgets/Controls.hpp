#pragma once

#include <string>

#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Image;
class Text;
class Toggle;
}  // namespace hv

namespace hv::editor {

/// A button that can be selected and that tells a long press once: `SelectSignal` on a click, `OnHoldSignal` once
/// the press has lasted `holdDelay` seconds.
class HUDSelectableView : public EditorView, public IPressHandler, public IClickHandler {
public:
    Event<HUDSelectableView&> SelectSignal;
    Event<HUDSelectableView&> OnHoldSignal;

    bool IsSelected() const;
    void SetSelected(bool selected);
    bool IsInteract() const { return _isInteract; }
    bool IsHold() const { return _isHold; }

    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void Describe(Fields<HUDSelectableView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDSelectableView); }

private:
    Handle<Image> _selection;
    float _holdDelay = 1;
    double _timer = 0;
    bool _isInteract = false;
    bool _isHold = false;
};

/// A lock that a click turns on and off; `Enabled` true means locked.
class HUDLockView final : public EditorView, public IClickHandler {
public:
    Event<bool> StateChangedSignal;

    void Awake() override;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Fields<HUDLockView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Image> _image;
    Sprite _lockSprite;
    Sprite _unlockSprite;
    bool _enabledByDefault = false;
    bool _enabled = false;
};

/// A switch bound to a named property: `ChangeSignal` (property, value) on the designer's change only.
class PropertyToggleView : public EditorView {
public:
    Event<const std::string&, bool> ChangeSignal;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(const std::string& propertyId, bool value);
    void UpdateValue(bool value);

    static void Describe(Fields<PropertyToggleView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(PropertyToggleView); }

private:
    void Listen();
    void Unlisten();

    Handle<Text> _titleText;
    Handle<Toggle> _toggle;
    std::string _bindedPropertyId;
};

}  // namespace hv::editor
