#pragma once

#include "editor/base/Confirmation.hpp"
#include "editor/base/widgets/PopUps.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::editor {

/// The one yes-or-no pop-up of the editor: it shows a question and answers it once.
class UIConfirmationPopUpView final : public UIAnimatedPopUpView {
public:
    /// true for confirm, false for close.
    Event<bool> ConfirmationReceivedSignal;

    /// Binds the question without showing the pop-up.
    void UpdateView(const std::string& reason);
    void OnEnable() override;
    void OnDisable() override;
    void Confirm() { Answer(true); }

    std::string BindedReason;
    bool IsReasonCompleted = false;

    static void Describe(Fields<UIConfirmationPopUpView>& f);

protected:
    void OnCloseClickedCallback() override { Answer(false); }

private:
    void Answer(bool accepted);

    Handle<Text> _bodyText;
    Handle<Button> _confirmButton;
};

class UIConfirmationPopUpMediator final : public Mediator<UIConfirmationPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Answer(bool accepted);
};

}  // namespace hv::editor
