#pragma once

#include <string>

#include "editor/wiring/Mediation.hpp"

namespace hv {
class Text;
}  // namespace hv

namespace hv::editor {

/// Spins its spinner about its forward axis.
class UIRotatableView : public EditorView {
public:
    void Update() override;
    SceneObject* Spinner() const { return _spinner.Get(); }

    static void Describe(Fields<UIRotatableView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIRotatableView); }

private:
    Handle<SceneObject> _spinner;
    float _spinnerRotationSpeed = 360;
};

/// A spinner with a line of text, shown while a panel's content loads.
class HUDLoadingView final : public UIRotatableView {
public:
    bool IsActive() const;
    void SetActive(bool active);
    void UpdateDescription(const std::string& text);

    static void Describe(Fields<HUDLoadingView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _descriptionText;
};

}  // namespace hv::editor
