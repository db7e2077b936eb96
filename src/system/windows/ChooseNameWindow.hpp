/*
 * Declares the nickname window as a view and a mediator. The view owns the widgets and offers the
 * entered text and two signals; the mediator holds the rules and reaches the player, hint and
 * character managers through injection. The view knows nothing of the mediator, so the signals are
 * the only way a click gets from one to the other.
 */
#pragma once

#include <memory>
#include <string>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class InputField;
}
namespace hv::services {
class IPlayerManager;
}
namespace hv::tutorials {
class IHintManager;
}

namespace hv::system {

class ChooseNameWindowView final : public ui::GameWindowView {
public:
    std::string InputText() const;
    void ClearInputText();
    void SetFocusOnTextInput();
    void SetLocalizations(game::IHVLocalizationManager& localization);

    // Raised by the private click handlers below, which are connected to the buttons only while
    // the view is enabled.
    OneListener<> OnClickYesSignal;
    OneListener<> OnClickNoSignal;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ChooseNameWindowView>& f);

private:
    void OnYes() { OnClickYesSignal.Invoke(); }
    void OnNo() { OnClickNoSignal.Invoke(); }

    Handle<InputField> _textInput;
    Handle<Text> _descriptionText;
    Handle<Text> _inputDefaultText;
    Handle<Text> _textButtonEnter;
    Handle<Text> _textButtonCancel;
    Handle<Button> _buttonYes;
    Handle<Button> _buttonNo;
};

/// The player types a nickname, at least three characters once trimmed, which every nickname handler may refuse.
class ChooseNameWindowMediator final : public ui::GameWindowMediator<ChooseNameWindowView, ChooseNameWindowData> {
public:
    static std::shared_ptr<ChooseNameWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideEnd() override;
    void CloseByIconClick() override;

protected:
    void BackgroundClick() override;
    void UpdateLocales() override;

private:
    void OnClickYesSignal();
    // Saying no counts as closing by the icon, so the sequence is reported as aborted through the
    // same path.
    void OnClickNoSignal() { CloseByIconClick(); }
    // Shows a short hint from a localization key or from a finished text.
    void Notify(std::string key, std::string text);

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<level::ICharacterManager> _characterManager{this};
};

}  // namespace hv::system
