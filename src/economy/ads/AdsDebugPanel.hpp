#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "ui/devpanels/DebugSubPanel.hpp"

namespace hv {
class Button;
class Text;
class Toggle;
}  // namespace hv
namespace hv::persistence {
class IIdentityManager;
}
namespace hv::services {
class IBankAnalyticsManager;
}

namespace hv::economy {

class IAdsManager;

/// The testers' page on advertising: the placements' status, a reset, a check of every placement, and the switch
/// of the broad segment.
class AdsDebugView final : public ui::DebugSubPanelView {
public:
    void SetMessage(const std::string& text);
    void SetBroadValue(bool isBroad);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<AdsDebugView>& f);

    OneListener<> OnReset;
    OneListener<> OnCheck;
    OneListener<bool> OnBroadChanged;

private:
    Handle<Text> _messageText;
    Handle<Button> _resetButton;
    Handle<Button> _checkButton;
    Handle<Toggle> _broadToggle;
};

class AdsDebugMediator final : public ui::DebugSubPanelMediator<AdsDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void Refresh();
    void Reset();
    void Check();
    void BroadChanged(bool isBroad);

    Inject<IAdsManager> _ads{this};
    Inject<services::IBankAnalyticsManager> _payer{this};
    Inject<persistence::IIdentityManager> _identity{this};
};

}  // namespace hv::economy
