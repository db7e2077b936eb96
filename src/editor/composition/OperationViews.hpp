#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/base/OperationReport.hpp"
#include "editor/base/widgets/EditorAnimator.hpp"
#include "editor/base/widgets/Spinners.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// One report on screen: what was done and, below it, how it ended, on a background of its outcome's colour. It is
/// as tall as its text, unless it is held to a height, in which the text then shrinks.
class OperationReportView final : public EditorView {
public:
    void UpdateView(const OperationReport& report);
    /// Holds the report to at most that height; a negative one lets it be as tall as its text.
    void HoldToHeight(float height);
    /// Leaves out the last lines of a result that does not fit its height even shrunk, saying how many; the report
    /// model keeps the whole text.
    void CutToFit();

    static void Describe(Fields<OperationReportView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _descriptionText;
    Handle<Text> _resultText;
    Handle<Image> _back;
    Color _successColor = Color::FromRgb(0x2f8512);
    Color _failedColor = Color::FromRgb(0xad1c2c);
};

/// The reports panel: each report it is given shows for a few seconds, under those already shown. The panel reaches
/// to the bottom of the screen; a report that no longer fits below the others waits until enough of them have gone,
/// and its seconds begin when it shows. One that the whole panel cannot hold shows alone, its text shrunk to fit.
class OperationReportsView final : public EditorView {
public:
    struct ReportLifeTimeData {
        OperationReportView* View = nullptr;
        float TimeToClear = 0;
    };

    void UpdateView(const std::vector<OperationReport>& reports);
    void AddReport(const OperationReport& report);
    void Update() override;
    int ShownCount() const { return static_cast<int>(_reportViews.size()); }
    int WaitingCount() const { return static_cast<int>(_waiting.size()); }

    static void Describe(Fields<OperationReportsView>& f);

private:
    void ShowBack();
    /// Shows the waiting reports, oldest first, while each fits below those shown.
    void ShowWaiting();
    /// How much of the panel's height, from its top, its rows may take.
    float Room() const;
    /// How far below the panel's top the row reaches.
    float Depth(const OperationReportView& view) const;
    /// Moves the panel off the buttons of the pop-ups on screen: to the first corner of its area where its reports
    /// cover none of them, else back to where the scene put it.
    void KeepClearOfPopUpButtons();

    float _reportVisibilityDuration = 3;
    Handle<ViewPoolFactory> _operationReportViewFactory;
    Handle<Image> _back;
    std::vector<ReportLifeTimeData> _reportViews;
    std::deque<OperationReport> _waiting;
    std::optional<Vec2> _placedPosition;
};

class OperationReportsMediator final : public Mediator<OperationReportsView> {
public:
    void OnRegister() override;

private:
    Inject<OperationReportsModel> _model{this};
};

/// The overlay of a long operation: a spinner while it runs, a tick when it is done.
class UIOverlayView final : public EditorView {
public:
    enum class Mode { Continious = 0, Shot = 1 };
    struct OperationData {
        UIOverlayView::Mode Mode = UIOverlayView::Mode::Continious;
        std::string Text;
    };

    void Awake() override;
    /// Queues what to show.
    void Show(const std::string& text, Mode mode);
    /// The title, at once.
    void UpdateActive(const std::string& text);
    void OnShowEnd();
    void OnHideEnd();

    bool IsVisible() const { return _isVisible; }
    bool IsAnimating() const { return _isAnimating; }
    std::string Title() const;

    static void Describe(Fields<UIOverlayView>& f);

private:
    void CheckQueue();
    void PlayState(std::string_view state, void (UIOverlayView::*end)());

    Handle<EditorAnimator> _animator;
    Handle<UIRotatableView> _rotator;
    Handle<Image> _iconImage;
    Handle<Text> _titleText;
    Sprite _processingSprite;
    Sprite _completeSprite;
    Handle<SceneObject> _panel;
    Mode _activeMode = Mode::Continious;
    bool _isAnimating = false;
    bool _isVisible = false;
    std::deque<OperationData> _operationsQueue;
};

class UIOverlayMediator final : public Mediator<UIOverlayView> {
public:
    void OnRegister() override;
};

/// "50" for 50 and "12.5" for 12.5: the shortest form of a percentage.
std::string FormatProgress(float percentage);

}  // namespace hv::editor
