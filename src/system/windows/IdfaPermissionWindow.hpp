#pragma once

#include <memory>

#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv::system {

/// Explains why the game asks for the advertising identifier.
class IdfaPermissionWindowView final : public ui::GameWindowView {
public:
    void SetDescriptionText(std::string text);
    void SetConfirmButtonText(std::string text);

    OneListener<> OnConfirmClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<IdfaPermissionWindowView>& f);

private:
    void OnOk() { OnConfirmClick.Invoke(); }

    Handle<Text> _description;
    Handle<Button> _okButton;
};

/// Reports a denial unless OK was tapped, exactly once, when it starts to hide.
class IdfaPermissionWindowMediator final
    : public ui::GameWindowMediator<IdfaPermissionWindowView, IdfaPermissionWindowData> {
public:
    static std::shared_ptr<IdfaPermissionWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideStart() override;

protected:
    void UpdateLocales() override;

private:
    enum class Outcome { None, Confirm, Denied };
    void OnOkClick();

    Outcome _callback = Outcome::None;
};

}  // namespace hv::system
