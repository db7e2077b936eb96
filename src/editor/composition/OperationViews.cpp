/*
 * Shows the outcome of operations in two independent views, each fed by a mediator that listens to
 * signals. Reports go into a waiting queue, move to the shown rows when the panel has room, and
 * leave when `Update` finds their time over, which lets the next ones in. The overlay also has a
 * queue, but plays one entry at a time: `CheckQueue` starts an animation, and the end of that
 * animation calls `CheckQueue` again. Both depend on their queues being taken up again at those
 * points, as nothing else polls them.
 */
#include "editor/composition/OperationViews.hpp"

#include "editor/base/widgets/PopUps.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Fitters.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv::editor {

HV_ENUM(UIOverlayView::Mode, Continious, Shot)

HV_COMPONENT(OperationReportView);
HV_COMPONENT(OperationReportsView);
HV_COMPONENT(UIOverlayView);

std::string FormatProgress(float percentage) { return fmt::format("{}", percentage); }

// --- Reports ----------------------------------------------------------------------------------------------------

void OperationReportView::Describe(Fields<OperationReportView>& f) {
    f.Base<EditorView>();
    f("descriptionText", &OperationReportView::_descriptionText);
    f("resultText", &OperationReportView::_resultText);
    f("back", &OperationReportView::_back);
    f("successColor", &OperationReportView::_successColor);
    f("failedColor", &OperationReportView::_failedColor);
}

void OperationReportView::HoldToHeight(float height) {
    if (auto* element = Object().GetComponent<LayoutElement>()) element->SetPreferred(AxisY, height);
}

// Takes lines off the end until the text fits, but keeps at least the first. The closing note is
// not part of `lines`, so the count stays right: of 10 lines with 7 left, it says "... and 3 more
// lines". The note takes up a line itself, which is why the fit is tested again after each cut.
void OperationReportView::CutToFit() {
    if (!_resultText || !_resultText->Block().Overflows()) return;
    std::vector<std::string> lines = Split(_resultText->GetText(), '\n');
    const size_t all = lines.size();
    while (lines.size() > 1 && _resultText->Block().Overflows()) {
        lines.pop_back();
        _resultText->SetText(fmt::format("{}\n... and {} more lines", Join(lines, "\n"), all - lines.size()));
    }
}

void OperationReportView::UpdateView(const OperationReport& report) {
    // Views come from a pool, and this one may still be held to the height of an earlier report.
    HoldToHeight(-1);
    if (_descriptionText) _descriptionText->SetText(report.Description);
    if (_resultText) _resultText->SetText(report.Result);
    if (!_back) return;
    if (report.Status == OperationResultStatus::Success) _back->color = _successColor;
    if (report.Status == OperationResultStatus::Failed) _back->color = _failedColor;
}

void OperationReportsView::Describe(Fields<OperationReportsView>& f) {
    f.Base<EditorView>();
    f("reportVisibilityDuration", &OperationReportsView::_reportVisibilityDuration);
    f("operationReportViewFactory", &OperationReportsView::_operationReportViewFactory).Required();
    f("back", &OperationReportsView::_back);
}

void OperationReportsView::UpdateView(const std::vector<OperationReport>& reports) {
    for (const OperationReport& report : reports) AddReport(report);
}

void OperationReportsView::AddReport(const OperationReport& report) {
    _waiting.push_back(report);
    ShowWaiting();
}

// Only `padding.w` is taken off, because `Depth` measures from the panel's top edge and so already
// counts the space above the rows. A panel 600 high with a `padding.w` of 10 gives 590.
float OperationReportsView::Room() const {
    const auto* layout = Object().GetComponent<LinearLayout>();
    const Vec4 padding = layout ? layout->Padding() : Vec4(0);
    return GetRectTransform().LocalRect().height - padding.w;
}

// Heights grow upwards, so the depth is the panel's top less the row's lower edge. With the top at
// 0, a row at -40 whose rectangle starts at -30 reaches down to -70: a depth of 70. The row's
// local position is read in the panel's space, so the row must sit directly under the panel.
float OperationReportsView::Depth(const OperationReportView& view) const {
    const Rect& panel = GetRectTransform().LocalRect();
    const RectTransform& row = view.GetRectTransform();
    return panel.Max().y - (row.Object().LocalPosition().y + row.LocalRect().y);
}

void OperationReportsView::ShowWaiting() {
    while (!_waiting.empty()) {
        auto* view = _operationReportViewFactory->Get<OperationReportView>();
        if (!view) return;
        view->UpdateView(_waiting.front());
        // The row's height follows from its text, so it is laid out for real, at once, before its
        // depth is read.
        Layout::Rebuild(Object());
        const float room = Room();
        // The half unit absorbs rounding: with room for 590, a depth of 590.4 still fits and 590.6
        // does not.
        if (Depth(*view) > room + 0.5f) {
            if (!_reportViews.empty()) {
                // The report stays at the front of `_waiting`, so later ones cannot overtake it;
                // `Update` tries again once a row has gone.
                _operationReportViewFactory->Release(*view);
                Layout::Rebuild(Object());
                return;
            }
            // Nothing will make room for it: it takes the whole panel, its text shrunk.
            const float top = Depth(*view) - view->GetRectTransform().LocalRect().height;
            // `top` is how far down the row begins. A row 880 high that reaches 900 deep begins at
            // 20, so with room for 590 it is held to 570. `CutToFit` comes after the rebuild, as
            // it judges the text at the new height.
            view->HoldToHeight(room - top);
            Layout::Rebuild(Object());
            view->CutToFit();
        }
        _reportViews.push_back({view, static_cast<float>(Time::Now()) + _reportVisibilityDuration});
        _waiting.pop_front();
        ShowBack();
    }
}

void OperationReportsView::ShowBack() {
    if (_back) _back->SetEnabled(!_reportViews.empty());
}

void OperationReportsView::Update() {
    const auto now = static_cast<float>(Time::Now());
    bool isRoomMade = false;
    // The index stands still after an erase, because the next row has moved into its place.
    for (size_t index = 0; index < _reportViews.size();) {
        if (_reportViews[index].TimeToClear < now) {
            _operationReportViewFactory->Release(*_reportViews[index].View);
            _reportViews.erase(_reportViews.begin() + static_cast<std::ptrdiff_t>(index));
            ShowBack();
            isRoomMade = true;
        } else {
            ++index;
        }
    }
    // Waiting reports are tried only after the loop, when all expired rows have given up their
    // space.
    if (isRoomMade) ShowWaiting();
    if (!_reportViews.empty()) KeepClearOfPopUpButtons();
}

namespace {

/// The world rectangles of the buttons of the pop-ups on screen under `top`; the shade that fills a pop-up, which
/// only keeps taps off what lies beneath, is no button to keep clear of.
std::vector<Rect> PopUpButtons(const SceneObject& top) {
    std::vector<Rect> buttons;
    for (const UIPopUpView* popUp : top.GetComponentsInChildren<UIPopUpView>()) {
        const auto* popUpRect = popUp->Object().GetComponent<RectTransform>();
        const Rect whole = popUpRect ? popUpRect->WorldBounds() : Rect{};
        for (const Button* button : popUp->Object().GetComponentsInChildren<Button>()) {
            const auto* rect = button->Object().GetComponent<RectTransform>();
            if (!rect) continue;
            const Rect bounds = rect->WorldBounds();
            // The shade is told by its size: at least 99% of the pop-up both ways. A button that
            // spans only the width still counts. Without a rectangle for the pop-up, `whole` is
            // empty and any button would seem to fill it, hence the `popUpRect` test below.
            const bool fillsThePopUp = bounds.width >= whole.width * 0.99f && bounds.height >= whole.height * 0.99f;
            if (!bounds.IsEmpty() && !(popUpRect && fillsThePopUp)) buttons.push_back(bounds);
        }
    }
    return buttons;
}

}  // namespace

void OperationReportsView::KeepClearOfPopUpButtons() {
    constexpr float EdgeMargin = 8;
    auto* panel = Object().GetComponent<RectTransform>();
    const SceneObject* parent = Object().Parent();
    const auto* area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!panel || !area || panel->Size().x <= 0) return;
    // Remembered once, before the first move. Shifts are counted from this place and not from the
    // current one, so the panel does not drift from frame to frame.
    if (!_placedPosition) _placedPosition = panel->AnchoredPosition();
    // World units to one unit of the panel: a panel 200 wide that covers 400 in the world gives 2.
    // Rectangles are compared in world units, anchored positions are set in the panel's.
    const float scale = panel->WorldBounds().width / panel->Size().x;
    if (scale <= 0) return;

    std::optional<Rect> rows;
    for (const ReportLifeTimeData& shown : _reportViews) {
        const auto* rect = shown.View->Object().GetComponent<RectTransform>();
        if (rect) rows = rows ? rows->Union(rect->WorldBounds()) : rect->WorldBounds();
    }
    if (!rows) return;
    // Where the reports stand with the panel in the place that the scene gave it.
    const Vec2 moved = (panel->AnchoredPosition() - *_placedPosition) * scale;
    // Takes out the shift of an earlier frame: a panel moved by 100 at scale 2 has its rows put
    // back by 200.
    rows->x -= moved.x;
    rows->y -= moved.y;

    const Rect screen = area->WorldBounds();
    const float margin = EdgeMargin * scale;
    // These are shifts that bring the rows to an edge, less the margin. With the screen's right
    // edge at 1920, a margin of 16 and rows ending at 1800, `toRight` is 104.
    const float toLeft = screen.x + margin - rows->x;
    const float toRight = screen.Max().x - margin - rows->Max().x;
    const float toBottom = screen.y + margin - rows->y;
    const float toTop = screen.Max().y - margin - rows->Max().y;
    const SceneObject* top = &Object();
    while (top->Parent()) top = top->Parent();
    const std::vector<Rect> buttons = PopUpButtons(*top);
    Vec2 chosen{0};
    // The first free place wins, so the order is the preference: staying put, then right, lower
    // right, lower left, left, upper left and upper right.
    for (const Vec2 shift : {Vec2{0, 0}, Vec2{toRight, 0}, Vec2{toRight, toBottom}, Vec2{toLeft, toBottom},
                             Vec2{toLeft, 0}, Vec2{toLeft, toTop}, Vec2{toRight, toTop}}) {
        const Rect there{rows->x + shift.x, rows->y + shift.y, rows->width, rows->height};
        if (std::ranges::none_of(buttons, [&](const Rect& button) { return button.Overlaps(there); })) {
            chosen = shift;
            break;
        }
    }
    // Set even when the shift is zero, which brings the panel back once the pop-up has closed.
    panel->SetAnchoredPosition(*_placedPosition + chosen / scale);
}

void OperationReportsMediator::OnRegister() {
    Listen<OperationReportedSignal>(this, [this](const OperationReport& report) {
        if (report.Status != OperationResultStatus::Success) View().AddReport(report);
    });
    // Catches up on reports that the model took in before this mediator began to listen.
    View().UpdateView(_model->Reports());
}

// --- Overlay ----------------------------------------------------------------------------------------------------

void UIOverlayView::Describe(Fields<UIOverlayView>& f) {
    f.Base<EditorView>();
    f("animator", &UIOverlayView::_animator);
    f("rotator", &UIOverlayView::_rotator);
    f("iconImage", &UIOverlayView::_iconImage);
    f("titleText", &UIOverlayView::_titleText);
    f("processingSprite", &UIOverlayView::_processingSprite);
    f("completeSprite", &UIOverlayView::_completeSprite);
    f("panel", &UIOverlayView::_panel).Required();
}

void UIOverlayView::Awake() {
    // Hidden at first; the panel holds what shows, and catches the editor's input while it is up.
    _panel->SetActive(false);
    EditorView::Awake();
}

std::string UIOverlayView::Title() const { return _titleText ? _titleText->GetText() : ""; }

void UIOverlayView::Show(const std::string& text, Mode mode) {
    _operationsQueue.push_back({mode, text});
    CheckQueue();
}

void UIOverlayView::UpdateActive(const std::string& text) {
    if (_titleText) _titleText->SetText(text);
}

void UIOverlayView::CheckQueue() {
    if (_operationsQueue.empty() || _isAnimating) return;
    const OperationData& next = _operationsQueue.front();
    // A shot needs a fresh "Show", so what is visible is hidden first. The entry stays queued, and
    // `OnHideEnd` comes back for it with `_isVisible` false. A continuous entry replaces the
    // visible one without hiding it.
    if (_isVisible && next.Mode == Mode::Shot) {
        _isAnimating = true;
        PlayState("Hide", &UIOverlayView::OnHideEnd);
        return;
    }
    UpdateActive(next.Text);
    _activeMode = next.Mode;
    if (next.Mode == Mode::Shot) {
        if (_rotator) {
            if (SceneObject* spinner = _rotator->Spinner()) spinner->SetLocalRotation(0);
            _rotator->SetEnabled(false);
        }
        if (_iconImage) _iconImage->SetSprite(_completeSprite);
    } else {
        if (_iconImage) _iconImage->SetSprite(_processingSprite);
        if (_rotator) _rotator->SetEnabled(true);
    }
    // `next` refers into the queue and must not be used after this; `_activeMode` keeps the mode
    // for `OnShowEnd`.
    _operationsQueue.pop_front();
    // Must be set before `PlayState`: without an animator the end method runs inside that call and
    // clears the flag, and setting it afterwards would block the queue for good.
    _isAnimating = true;
    _panel->SetActive(true);
    PlayState("Show", &UIOverlayView::OnShowEnd);
}

void UIOverlayView::PlayState(std::string_view state, void (UIOverlayView::*end)()) {
    if (!_animator) return (this->*end)();
    // The animation may end after the view is gone, so the callback checks `life` before it
    // touches the view.
    _animator->Play(state, [this, end, life = Life()] {
        if (life.IsAlive()) (this->*end)();
    });
}

void UIOverlayView::OnShowEnd() {
    _isVisible = true;
    if (_activeMode == Mode::Shot) {
        // `_isAnimating` stays true from "Show" to the end of "Hide", so no queued entry can cut
        // into a shot.
        PlayState("Hide", &UIOverlayView::OnHideEnd);
        return;
    }
    _isAnimating = false;
    CheckQueue();
}

void UIOverlayView::OnHideEnd() {
    // Both flags are cleared before `CheckQueue`, which would otherwise return at once or start
    // another hide.
    _isAnimating = false;
    _isVisible = false;
    _panel->SetActive(false);
    CheckQueue();
}

void UIOverlayMediator::OnRegister() {
    Listen<ContiniousOperationStartedSignal>(this,
                                             [this] { View().Show("Starting", UIOverlayView::Mode::Continious); });
    Listen<ContiniousOperationProgressChangedSignal>(this, [this](const std::string& status, float percentage) {
        // Progress goes past the queue straight to the title: "Loading" at 12.5 reads "Loading"
        // with "12.5%" below it.
        View().UpdateActive(status + "\n" + FormatProgress(percentage) + "%");
    });
    Listen<ContiniousOperationCompletedSignal>(this, [this] { View().Show("Completed", UIOverlayView::Mode::Shot); });
}

}  // namespace hv::editor
