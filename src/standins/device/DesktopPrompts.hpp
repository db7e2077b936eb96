#pragma once

#include "platform/device/Prompts.hpp"

namespace hv::standins {

class KeyboardView;

/// The device's dialogs and keyboard, drawn inside the game's window from the templates in "device/".
class DesktopPrompts final : public IPrompts {
public:
    void ShowDialog(const DialogRequest& request, Delegate<void(DialogButton)> answered) override;

    void OpenKeyboard(const KeyboardRequest& request, Delegate<void(const std::string&)> changed,
                      Delegate<void(const std::optional<std::string>&)> done) override;
    void CloseKeyboard() override;
    bool IsKeyboardVisible() const override { return static_cast<bool>(_keyboard); }
    bool IsKeyboardSupported() const override { return true; }
    Rect KeyboardArea() const override;
    /// A desktop has no other applications: the sheet is recorded, and a dialog says what would be shared.
    void ShowShareSheet(const ShareRequest& request) override;

private:
    Handle<KeyboardView> _keyboard;
};

}  // namespace hv::standins
