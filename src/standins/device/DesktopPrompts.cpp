/*
 * Draws the device's dialogs, share notice and keyboard as views made from templates inside the
 * game's window. DesktopPrompts creates a view and hands it the request with the caller's
 * delegates; the view wires its buttons and handles the back key itself. An answer destroys the
 * view before the caller hears of it. Dialogs are not tracked after they are shown, while the
 * keyboard is kept in a handle so that a later call can close or replace it.
 */
#include "standins/device/DesktopPrompts.hpp"

#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::standins {

class DialogView final : public Component, public IClickHandler {
public:
    void Show(const DialogRequest& request, Delegate<void(DialogButton)> answered) {
        _answered = std::move(answered);
        _title->SetText(request.title);
        _body->SetText(request.body);
        Offer(*_first, request.firstButton, DialogButton::First);
        Offer(*_second, request.secondButton, DialogButton::Second);
        // An empty second caption means a dialog of one button, which is what lets the back key
        // answer it.
        _oneButton = request.secondButton.empty();
    }

    /// The back key closes a dialog of one button as that button does. A dialog of two asks a question that only its
    /// buttons answer, such as a consent, and stays; the game behind hears the key in neither case.
    void Update() override {
        // Take stands first so that it runs in a dialog of two buttons as well; with the operands
        // swapped, the key would not be taken there.
        if (_backKey.Take() && _oneButton) Answer(DialogButton::First);
    }

    void OnPointerClick(const PointerEvent& event) override {
        if (const std::optional<std::string> link = _body->LinkAt(event.position)) Device::OpenUrl(*link);
    }

    // Show and Offer use these handles without checking them, so all four are required of the
    // template.
    static void Describe(Fields<DialogView>& f) {
        f("title", &DialogView::_title).Required();
        f("body", &DialogView::_body).Required();
        f("first", &DialogView::_first).Required();
        f("second", &DialogView::_second).Required();
    }

private:
    void Offer(Button& button, const std::string& caption, DialogButton answer) {
        button.Object().GetComponentInChildren<Text>()->SetText(caption);
        // A button without a caption is hidden, so one template serves dialogs of one and of two
        // buttons.
        button.Object().SetActive(!caption.empty());
        button.onClick.Add(this, [this, answer] { Answer(answer); });
    }

    void Answer(DialogButton answer) {
        // The view goes first, and with it this handler's object.
        const Delegate<void(DialogButton)> answered = std::move(_answered);
        Object().DestroyImmediate();
        // Only the local delegate and the by-value parameter are used here, as the members went
        // with the view. A caller may therefore open another dialog from its answer.
        answered(answer);
    }

    Handle<Text> _title;
    Handle<Text> _body;
    Handle<Button> _first;
    Handle<Button> _second;
    Delegate<void(DialogButton)> _answered;
    bool _oneButton = true;
    CoveringBackKey _backKey;
};

class KeyboardView final : public Component {
public:
    void Open(const KeyboardRequest& request, Delegate<void(const std::string&)> changed,
              Delegate<void(const std::optional<std::string>&)> done) {
        _onClosed = std::move(done);
        // The limit and the modes are set before the text, so that the text enters a field already
        // set up for it.
        _field->characterLimit = request.characterLimit;
        _field->SetPassword(request.secure);
        _field->SetMultiLine(request.multiline);
        _field->Placeholder()->RequireComponent<Text>().SetText(request.placeholder);
        _field->SetText(request.text);
        // Added after SetText, so that the caller's delegate is not told of the initial text as if
        // the player had typed it.
        _field->onValueChanged.Add(std::move(changed));
        _field->onSubmit.Add(this, &KeyboardView::Confirm);
        _done->onClick.Add(this, &KeyboardView::Confirm);
        _cancel->onClick.Add(this, &KeyboardView::Cancel);
        _field->Focus();
    }

    /// The back key puts the keyboard away as its Cancel does, as a phone's does.
    void Update() override {
        if (_backKey.Take()) Cancel();
    }

    void Confirm() { Close(_field->GetText()); }
    // No text at all marks a cancel, which the caller can thus tell from a confirmed empty string.
    void Cancel() { Close(std::nullopt); }

    static void Describe(Fields<KeyboardView>& f) {
        f("field", &KeyboardView::_field).Required();
        f("done", &KeyboardView::_done).Required();
        f("cancel", &KeyboardView::_cancel).Required();
    }

private:
    void Close(const std::optional<std::string>& text) {
        Object().DestroyImmediate();
        _onClosed(text);
    }

    Handle<InputField> _field;
    Handle<Button> _done;
    Handle<Button> _cancel;
    Delegate<void(const std::optional<std::string>&)> _onClosed;
    CoveringBackKey _backKey;
};

HV_COMPONENT(DialogView);
HV_COMPONENT(KeyboardView);

void DesktopPrompts::ShowDialog(const DialogRequest& request, Delegate<void(DialogButton)> answered) {
    CallLog::Record(CallKind::Device, "ShowDialog", {request.title});
    Template::Load("device/Dialog").Instantiate<DialogView>().Show(request, std::move(answered));
}

void DesktopPrompts::ShowShareSheet(const ShareRequest& request) {
    CallLog::Record(CallKind::Device, "ShowShareSheet", {request.title, request.text, request.file});
    // What the player reads is why nothing was shared; the picture and its message are in the call's record.
    const DialogRequest dialog{.title = "Share",
                               .body = "The postcard was not shared: this computer has no app to share it with.",
                               .firstButton = "OK"};
    Template::Load("device/Dialog").Instantiate<DialogView>().Show(dialog, {});
}

void DesktopPrompts::OpenKeyboard(const KeyboardRequest& request, Delegate<void(const std::string&)> changed,
                                  Delegate<void(const std::optional<std::string>&)> done) {
    // An open keyboard is cancelled first, so its caller gets its end, without a text, before the
    // handle passes to the new view.
    if (_keyboard) _keyboard->Cancel();
    _keyboard = Template::Load("device/Keyboard").Instantiate<KeyboardView>();
    _keyboard->Open(request, std::move(changed), std::move(done));
}

// Without a keyboard the area is an empty rectangle.
Rect DesktopPrompts::KeyboardArea() const { return _keyboard ? Canvas::ScreenRect(_keyboard->Object()) : Rect{}; }

void DesktopPrompts::CloseKeyboard() {
    // Closing from the game counts as Done, not Cancel: the caller receives the text typed so far.
    // With no keyboard open, nothing happens.
    if (_keyboard) _keyboard->Confirm();
}

}  // namespace hv::standins
