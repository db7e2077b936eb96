/*
 * Asks the designer one question at a time and reports the answer together with the question's
 * text. A request reaches the mediator, which fills and shows the view; the click comes back
 * through the view's own event, and the mediator raises the context signal. BindedReason is shared
 * by both: non-empty text means that a question still waits for its answer.
 */
#include "editor/composition/ConfirmationPopUp.hpp"

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(UIConfirmationPopUpView);

void UIConfirmationPopUpView::Describe(Fields<UIConfirmationPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("bodyText", &UIConfirmationPopUpView::_bodyText).Required();
    f("confirmButton", &UIConfirmationPopUpView::_confirmButton).Required();
}

void UIConfirmationPopUpView::UpdateView(const std::string& reason) {
    BindedReason = reason;
    _bodyText->SetText(reason);
    IsReasonCompleted = false;
}

void UIConfirmationPopUpView::OnEnable() {
    UIAnimatedPopUpView::OnEnable();
    _confirmButton->onClick.Add(this, [this] { Confirm(); });
}

void UIConfirmationPopUpView::OnDisable() {
    if (_confirmButton) _confirmButton->onClick.RemoveAll(this);
    UIAnimatedPopUpView::OnDisable();
}

void UIConfirmationPopUpView::Answer(bool accepted) {
    // Confirm and close both end here, and the flag lets only the first of them count until
    // UpdateView binds a new question.
    if (IsReasonCompleted) return;
    IsReasonCompleted = true;
    // Hiding comes before the answer goes out, so a listener that asks a follow-up at once does
    // not have its pop-up hidden again.
    Hide();
    ConfirmationReceivedSignal.Invoke(accepted);
}

void UIConfirmationPopUpMediator::OnRegister() {
    View().ConfirmationReceivedSignal.Add(this, [this](bool accepted) { Answer(accepted); });
    Listen<RequestConfirmationSignal>(this, [this](const std::string& reason) {
        // A question still open is declined before the next one is asked.
        if (!View().BindedReason.empty()) {
            // The text is cleared before the decline is raised, so a listener reacting to it finds
            // no open question.
            const std::string earlier = std::exchange(View().BindedReason, "");
            Raise<ConfirmationReceivedSignal>(earlier, false);
        }
        View().UpdateView(reason);
        View().Show();
    });
}

void UIConfirmationPopUpMediator::OnRemove() { View().ConfirmationReceivedSignal.RemoveAll(this); }

void UIConfirmationPopUpMediator::Answer(bool accepted) {
    // Emptied before raising: a question asked from within the answer's listeners would otherwise
    // decline this one after it was answered.
    const std::string reason = std::exchange(View().BindedReason, "");
    Raise<ConfirmationReceivedSignal>(reason, accepted);
}

}  // namespace hv::editor
