#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/base/Confirmation.hpp"
#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv {
class Toggle;
class Button;
class InputField;
class Text;
}  // namespace hv

namespace hv::editor {

class LevelProgressionMappingModel;

/// A tool button that asks its question before it pulls or pushes the progression flow.
class UIProgressionFlowButtonView : public HUDSelectableView {
public:
    const std::string& ConfirmationReason() const { return _confirmationReason; }

    static void Describe(Fields<UIProgressionFlowButtonView>& f);

private:
    std::string _confirmationReason;
};

class UIPullProgressionFlowButtonView final : public UIProgressionFlowButtonView {
public:
    static void Describe(Fields<UIPullProgressionFlowButtonView>& f) { f.Base<UIProgressionFlowButtonView>(); }
};
class UIPushProgressionFlowButtonView final : public UIProgressionFlowButtonView {
public:
    static void Describe(Fields<UIPushProgressionFlowButtonView>& f) { f.Base<UIProgressionFlowButtonView>(); }
};

/// On a press asks the button's question; a yes to it raises S.
template <class View, class S>
class ProgressionFlowButtonMediator : public Mediator<View> {
public:
    void OnRegister() override {
        this->template Listen<ConfirmationReceivedSignal>(this, [this](const std::string& reason, bool yes) {
            if (!_waiting || reason != this->View().ConfirmationReason()) return;
            _waiting = false;
            if (yes) this->template Raise<S>();
        });
        this->View().SelectSignal.Add(this, [this](HUDSelectableView&) {
            _waiting = true;
            this->template Raise<RequestConfirmationSignal>(this->View().ConfirmationReason());
        });
    }
    void OnRemove() override { this->View().SelectSignal.RemoveAll(this); }

private:
    bool _waiting = false;
};

class UIPullProgressionFlowButtonMediator final
    : public ProgressionFlowButtonMediator<UIPullProgressionFlowButtonView, PullProgressionFlowSignal> {};
class UIPushProgressionFlowButtonMediator final
    : public ProgressionFlowButtonMediator<UIPushProgressionFlowButtonView, PushProgressionFlowSignal> {};

/// Which column families take part in a pull or push of the progression flow, with select all, pull and push.
class UILevelProgressionMappingSettingsView final : public EditorView {
public:
    Event<> SelectAllSignal;
    Event<> PullSignal;
    Event<> PushSignal;
    Event<const std::string&, bool> ChangePropertySignal;

    void OnEnable() override;
    void OnDisable() override;

    /// One switch a property, in the map's order.
    void UpdateView(const OrderedMap<std::string, bool>& properties);
    void UpdateProperty(const std::string& key, bool flag);
    PropertyToggleView* Toggle(const std::string& key) const;

    static void Describe(Fields<UILevelProgressionMappingSettingsView>& f);

private:
    Handle<Button> _selectAllButton;
    Handle<Button> _pullButton;
    Handle<Button> _pushButton;
    Handle<ViewPoolFactory> _propertyViewFactory;
    std::vector<std::pair<std::string, PropertyToggleView*>> _bindedPropertyViews;
};

class UILevelProgressionMappingSettingsMediator final : public Mediator<UILevelProgressionMappingSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<LevelProgressionMappingModel> _model{this};
};

/// Shuffles a run of rows of one column into another column of a worksheet of the progression flow.
class UISheetsRandomizePopUpView final : public UIAnimatedPopUpView {
public:
    Event<> RandomizeClickedSignal;

    void OnEnable() override;
    void OnDisable() override;

    std::string WorksheetName() const;
    std::string SourceColumn() const;
    std::string DestColumn() const;
    /// Nothing when the field does not hold a whole decimal number.
    std::optional<int> MinIndex() const;
    std::optional<int> MaxIndex() const;
    /// Green for a success, red otherwise.
    void SetResult(bool success, const std::string& text);
    const std::string& StatusText() const;

    static void Describe(Fields<UISheetsRandomizePopUpView>& f);

private:
    Handle<InputField> _worksheetNameInputField;
    Handle<InputField> _sourceColumnInputField;
    Handle<InputField> _destColumnInputField;
    Handle<InputField> _minIndexInputField;
    Handle<InputField> _maxIndexInputField;
    Handle<Text> _statusText;
    Handle<Button> _randomizeButton;
};

class UISheetsRandomizePopUpMediator final : public Mediator<UISheetsRandomizePopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace hv::editor
