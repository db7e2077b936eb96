#pragma once

#include "devtools/panels/CheatPanelView.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
}
namespace hv::map {
class IMapCheatsManager;
}

namespace hv::devtools {

class IDropBoxManager;

/// The testers' button that sends the developer log, on a panel that slides in from the left edge. It shows nothing of
/// the upload: the file lands in the store, or the tester sends again.
class SendLogsView final : public CheatPanelView {
public:
    OneListener<> OnActivityButtonClicked;
    OneListener<> OnSendButtonClicked;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<SendLogsView>& f);

private:
    Handle<Button> _button;
    Handle<Button> _sendButton;
};

class SendLogsMediator final : public ui::HudMediator<SendLogsView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void OnChangeActivity();
    void OnSend();

    Inject<map::IMapCheatsManager> _mapCheatsManager{this};
    Inject<IDropBoxManager> _dropBoxManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    bool _isActive = false;
};

}  // namespace hv::devtools
