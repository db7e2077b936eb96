/*
 * Turns a UI tree right to left and back by scaling objects by -1 on x, and scaling again those
 * that must stay readable, such as labels. OnEnable runs Rtlize, which changes this object,
 * records in _undo how to reverse the layout changes, and then puts the same component on the
 * children. A child reads its parent's flags and string provider, so the parent's must be set
 * first. OnDisable restores the text, plays the undo list backwards and disables the children's
 * layouts. LateUpdate catches texts written from outside and runs the short scroll adjustment.
 */
#include "ui/language/RtlLayout.hpp"

#include <algorithm>
#include <ranges>

#include "platform/core/Strings.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/text/ArabicShaping.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Fitters.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"
#include "ui/language/RtlText.hpp"
#include "ui/lists/ScrollShadows.hpp"

namespace hv::ui {
namespace {

constexpr float ScrollPositionAllowedDiscrepancy = 0.001f;
constexpr int HorizontalScrollBarTrickFrames = 3;

/// Whether one of the lists of the "RightToLeft" configuration holds the name.
bool IsListed(std::string_view list, const std::string& name) {
    // A missing configuration lists nothing.
    const std::shared_ptr<const Value> config = Resources::ReadJson(ResourceKind::Config, "RightToLeft");
    return config && std::ranges::count((*config)[list].Items(), Value(name)) > 0;
}

void SetPivotX(RectTransform& rect, float x) { rect.SetPivot({x, rect.Pivot().y}); }

void MoveToMirroredPlace(RectTransform& rect) {
    // Anchors 0, pivot 0 and x 10 become anchors 1, pivot 1 and x -10. Meant for equal x anchors:
    // on a stretched pair, 1 - x would put the minimum above the maximum.
    rect.SetAnchors({1 - rect.AnchorMin().x, rect.AnchorMin().y}, {1 - rect.AnchorMax().x, rect.AnchorMax().y});
    SetPivotX(rect, 1 - rect.Pivot().x);
    rect.SetAnchoredPosition(rect.AnchoredPosition() * Vec2(-1, 1));
}

Callback RestoreOf(RectTransform& rect) {
    return {&rect, [&rect, min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot(),
                    position = rect.AnchoredPosition()] {
                rect.SetAnchors(min, max);
                rect.SetPivot(pivot);
                rect.SetAnchoredPosition(position);
            }};
}

void SetPivotXInPlace(RectTransform& rect, float x) {
    // A new pivot alone would shift the rectangle, so its offsets are saved and written back.
    const Vec2 min = rect.OffsetMin();
    const Vec2 max = rect.OffsetMax();
    SetPivotX(rect, x);
    rect.SetOffsets(min, max);
}

}  // namespace

HV_COMPONENT(RtlLayoutSettings);
HV_COMPONENT(RtlLayout);

void RtlLayoutSettings::Describe(Fields<RtlLayoutSettings>& f) {
    f("untransformable", &RtlLayoutSettings::Untransformable);
    f("resetTransformable", &RtlLayoutSettings::ResetTransformable);
    f("unflippable", &RtlLayoutSettings::Unflippable);
    f("dontPropagate", &RtlLayoutSettings::DontPropagate);
    f("textUnchangeable", &RtlLayoutSettings::TextUnchangeable);
    f("maxTextWidth", &RtlLayoutSettings::MaxTextWidth);
    f("animatorController", &RtlLayoutSettings::AnimatorController);
    f("doTheTrickWithHorizontalScrollbar", &RtlLayoutSettings::DoTheTrickWithHorizontalScrollbar);
}

void RtlLayout::Describe(Fields<RtlLayout>& f) { f("ignoreTextUpdate", &RtlLayout::IgnoreTextUpdate); }

TextAlign RtlLayout::FlipTextOverrideAlignment(TextAlign alignment) {
    // Applied twice, the flip gives back Left, Center or Right as it was, which Toggle relies on.
    if (alignment == TextAlign::Center) return alignment;
    return alignment == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

SlideDirection RtlLayout::FlipSliderDirection(SlideDirection direction) {
    if (direction == SlideDirection::LeftToRight) return SlideDirection::RightToLeft;
    return direction == SlideDirection::RightToLeft ? SlideDirection::LeftToRight : direction;
}

Text* RtlLayout::InputChildText() const {
    const InputField* field = Object().GetComponent<InputField>();
    return field ? &field->Label() : nullptr;
}

void RtlLayout::ReplaceInitialScale(Vec3 scale) {
    // Disabling undoes the old scale, and enabling records the new one as initial. Set directly,
    // the new scale would lose its mirroring and later be overwritten by the undo.
    SetEnabled(false);
    Object().SetLocalScale(scale);
    SetEnabled(true);
}

void RtlLayout::OnEnable() {
    // A child is not turned under a parent whose layout is off. _rtlized is still false here, so
    // OnDisable has nothing to undo.
    if (const RtlLayout* parent = ParentLayout(); parent && !parent->IsEnabled()) return SetEnabled(false);
    _rtlized = true;
    Rtlize();
}

void RtlLayout::OnDisable() {
    if (std::exchange(_rtlized, false)) Dertlize();
}

void RtlLayout::OnChildrenChanged() { _rtlized ? RtlizeChildren() : DertlizeChildren(true); }

void RtlLayout::LateUpdate() {
    // Text that differs from the last one written here came from other code and is converted anew.
    if (_label && !IgnoreTextUpdate && _label->GetText() != _currentText) UpdateTextOverride();
    // This tests whether the optional is set, so a count of 0 still means running.
    if (_scrollTrickFrames) StepScrollTrick();
}

RtlLayout* RtlLayout::ParentLayout() const {
    return Object().Parent() ? Object().Parent()->GetComponent<RtlLayout>() : nullptr;
}

const RtlLayoutSettings& RtlLayout::Settings() const {
    static const RtlLayoutSettings defaults;
    const RtlLayoutSettings* own = Object().GetComponent<RtlLayoutSettings>();
    return own ? *own : defaults;
}

bool RtlLayout::IsRightToLeftSlider() const {
    return Object().GetComponent<Slider>() && IsListed("RightToLeftSliders", Object().Name());
}

bool RtlLayout::KeepsOrientation() const {
    const SceneObject& object = Object();
    // Reads _label, so Rtlize must set that first.
    if (_label || Settings().Untransformable || Settings().Unflippable || IsRightToLeftSlider()) return true;
    if (object.GetComponent<RectMask>() || object.GetComponent<CanvasScaler>() || object.GetComponent<Scrollbar>() ||
        object.GetComponent<InputField>()) {
        return true;
    }
    if (IsListed("UnflippedObjects", object.Name())) return true;
    // The list may also name an object as "Parent/Name"; having a parent layout proves that
    // Parent() is not null.
    if (ParentLayout() && IsListed("UnflippedObjects", object.Parent()->Name() + "/" + object.Name())) return true;
    const Image* image = object.GetComponent<Image>();
    return image && image->GetSprite() && IsListed("UnflippedImageSprites", image->GetSprite().Name());
}

void RtlLayout::Rtlize() {
    const RtlLayout* parent = ParentLayout();
    _label = Object().GetComponent<Text>();
    _initialScale = Object().LocalScale();
    _hasFlippedSubtree = !KeepsOrientation();
    // Children of these controls keep their rectangles, since they find this flag on their parent.
    _hasUntransformableSubtree = IsRightToLeftSlider() || InputChildText() || Object().GetComponent<Scrollbar>();
    FlipControls();

    const bool isTransformed = Settings().ResetTransformable || !(parent && parent->_hasUntransformableSubtree);
    // An Untransformable object can itself still be placed, and turned back under a flipped
    // parent. Its descendants are left alone until one has ResetTransformable.
    if (!isTransformed || Settings().Untransformable) {
        _hasFlippedSubtree = false;
        _hasUntransformableSubtree = true;
    }
    // What is typed into a field must not be converted again by LateUpdate.
    if (const InputField* field = Object().GetComponentInParent<InputField>())
        IgnoreTextUpdate |= &field->Label() == _label.Get();
    if (RectTransform* rect = Object().FindRectTransform(); rect && isTransformed) TransformRect(*rect, parent);
    SwapAnimatorController();

    if (parent) _stringProvider = parent->_stringProvider;
    if (_label) UpdateTextOverride();
    RtlizeChildren();
}

void RtlLayout::Dertlize() {
    StopAllRoutines();
    RestoreText();
    if (_scrollTrickFrames) ShowScrollAids(true);
    // Backwards, because later entries build on earlier ones: scale and pivot go back before the
    // anchors.
    for (const Callback& undo : _undo | std::views::reverse) undo();
    _undo.clear();
    DertlizeChildren(true);
}

void RtlLayout::RtlizeChildren() {
    // A copy, so that a change to the list of children cannot break the loop.
    for (SceneObject* child : std::vector(Object().Children())) {
        const RtlLayoutSettings* settings = child->GetComponent<RtlLayoutSettings>();
        if (!child->GetComponent<RtlLayout>() && settings && settings->DontPropagate) continue;
        RtlLayout& layout = child->GetOrAddComponent<RtlLayout>();
        layout.SetEnabled(true);
        // A child that was already enabled may still hold an older provider, so it is handed over
        // here.
        layout.UpdateStringProvider(_stringProvider, false);
    }
}

void RtlLayout::DertlizeChildren(bool disable) {
    for (SceneObject* child : std::vector(Object().Children())) {
        if (RtlLayout* layout = child->GetComponent<RtlLayout>())
            disable ? layout->SetEnabled(false) : layout->DestroyImmediate();
    }
}

// For changes that are their own inverse: the same callback does and undoes them.
void RtlLayout::Toggle(const Callback& flip) {
    flip();
    _undo.push_back(flip);
}

void RtlLayout::FlipAlignment(Text* label) {
    if (label) Toggle({label, [label] { label->SetAlign(FlipTextOverrideAlignment(label->Style().align)); }});
}

void RtlLayout::FlipControls() {
    if (Slider* slider = Object().GetComponent<Slider>(); IsRightToLeftSlider()) {
        Toggle({slider, [slider] { slider->SetDirection(FlipSliderDirection(slider->Direction())); }});
    }
    if (const InputField* field = Object().GetComponent<InputField>()) {
        FlipAlignment(&field->Label());
        if (field->Placeholder()) FlipAlignment(field->Placeholder()->GetComponent<Text>());
    }
}

void RtlLayout::TransformRect(RectTransform& rect, const RtlLayout* parent) {
    const bool isParentFlipped = parent && parent->_hasFlippedSubtree;
    const bool isInColumn = parent && parent->Object().GetComponent<VerticalLayout>();
    const bool isPointAnchored = rect.AnchorMin().x == rect.AnchorMax().x && !isInColumn;
    // Under a flipped parent, the parent's scale already mirrors the place.
    const bool isMoved = parent && !isParentFlipped && isPointAnchored;
    // The flag is the net direction, so a scale is needed only where it differs from the parent's.
    // A label under a flipped panel differs and is scaled once more, -1 * -1 = 1; a plain child of
    // that panel just inherits the flip.
    const bool isMirrored = isParentFlipped != _hasFlippedSubtree;

    const float pivotX = rect.Pivot().x;
    if (isMoved) {
        _undo.push_back(RestoreOf(rect));
        MoveToMirroredPlace(rect);
    }
    if (isMirrored) {
        _undo.push_back({&rect, [&rect, pivotX, isPointAnchored] {
                             isPointAnchored ? SetPivotX(rect, pivotX) : SetPivotXInPlace(rect, pivotX);
                         }});
        Mirror(rect, isPointAnchored, parent);
    }
    if (isMoved || isMirrored) FlipAlignment(_label.Get());
    if (ScrollView* scroll = Object().GetComponent<ScrollView>(); scroll && scroll->horizontal) FlipScroll(*scroll);
}

void RtlLayout::Mirror(RectTransform& rect, bool isPointAnchored, const RtlLayout* parent) {
    if (isPointAnchored) {
        // At width 100, pivot 1 at -10 covers -110 to -10. Pivot 0 would cover -10 to 90, and the
        // scale of -1 about it brings back -110 to -10. In a row the middle is used.
        SetPivotX(rect, parent && parent->Object().GetComponent<HorizontalLayout>() ? 0.5f : 1 - rect.Pivot().x);
    } else {
        if (Object().GetComponent<ContentSizeFitter>() && rect.SizeDelta().x == 0) {
            // Offsets and pivot are taken before the pivot becomes 0.5; afterwards the shift would
            // be 0.
            StartRoutine(FollowFitter(rect, rect.OffsetMin(), rect.OffsetMax(), 0.5f - rect.Pivot().x));
        }
        SetPivotXInPlace(rect, 0.5f);
    }
    Object().SetLocalScale(_initialScale * Vec3(-1, 1, 1));
    _undo.push_back({this, [this] { Object().SetLocalScale(_initialScale); }});
}

// A fitter grows the rectangle about its pivot, which was moved; this keeps it growing from where it did before.
Routine RtlLayout::FollowFitter(RectTransform& rect, Vec2 initialMin, Vec2 initialMax, float pivotShift) {
    for (float width = 0;;) {
        co_await NextFrame();
        if (std::exchange(width, rect.SizeDelta().x) == rect.SizeDelta().x) continue;
        // With an old pivot of 0 the shift is 0.5: a fitted width of 80 moves the middle by 40, so
        // the left edge stays.
        const float middle = (initialMin.x + initialMax.x) / 2;
        rect.SetAnchoredPosition({middle + pivotShift * width, rect.AnchoredPosition().y});
    }
}

void RtlLayout::FlipScroll(ScrollView& scroll) {
    // The undo mirrors the position of that moment, so scrolling done meanwhile is kept: 0.2
    // becomes 0.8 now, and 0.6 goes back as 0.4.
    Toggle({&scroll, [&scroll] { scroll.SetHorizontalPosition(1 - scroll.HorizontalPosition()); }});
    if (!Settings().DoTheTrickWithHorizontalScrollbar) return;
    scroll.SetHorizontalPosition(1);
    ShowScrollAids(false);
}

void RtlLayout::SwapAnimatorController() {
    Animator* animator = Object().GetComponent<Animator>();
    const auto& controller = Settings().AnimatorController;
    if (!animator || !controller) return;
    _undo.push_back({animator, [animator, initial = animator->Controller()] { animator->SetController(initial); }});
    animator->SetController(*controller);
}

void RtlLayout::ShowScrollAids(bool show) {
    _scrollTrickFrames = show ? std::nullopt : std::optional(0);
    if (auto* shadows = Object().GetComponent<ScrollRectShadowHorizontalHandler>())
        show ? shadows->ShowShadows() : shadows->HideShadows();
    const Scrollbar* bar = Object().RequireComponent<ScrollView>().Bar(AxisX);
    if (bar && bar->Object().ChildCount() > 0) bar->Object().Child(0).SetActive(show);
}

void RtlLayout::StepScrollTrick() {
    if (!_scrollTrickFrames) return;
    auto& scroll = Object().RequireComponent<ScrollView>();
    // A frame that has to correct the position leaves the count as it is, so the shadows and the
    // bar return on the third frame that finds it within 0.001 of 1.
    if (std::abs(scroll.HorizontalPosition() - 1) > ScrollPositionAllowedDiscrepancy)
        return scroll.SetHorizontalPosition(1);
    if (++*_scrollTrickFrames == HorizontalScrollBarTrickFrames) ShowScrollAids(true);
}

void RtlLayout::UpdateStringProvider(const StringProvider& stringProvider, bool recursive) {
    // The same provider again changes nothing, and the walk down ends here.
    if (std::exchange(_stringProvider, stringProvider) == stringProvider) return;
    for (const SceneObject* child : Object().Children()) {
        RtlLayout* layout = child->GetComponent<RtlLayout>();
        if (recursive && layout && layout->IsEnabled()) layout->UpdateStringProvider(stringProvider, true);
    }
    if (!_label || !_rtlized) return;
    // Without this the converted text would be taken as the initial one and converted twice.
    RestoreText();
    UpdateTextOverride();
}

void RtlLayout::UpdateTextOverride() {
    std::string text = _initialText = _label->GetText();
    if (!Settings().TextUnchangeable) {
        if (_stringProvider) text = _stringProvider->Get(text);
        const bool isInDisplayOrder = text != _initialText && rtl::ContainsArabic(text);
        if (_label->Style().wrap)
            text = rtl::InsertLineBreaks(text, [this](const std::string& line) { return DoesFitInLine(line); });
        // Line breaks are already in, so each line gets its own mark: after the provider's change,
        // two lines carry two marks.
        const std::string mark(isInDisplayOrder ? unicode::DisplayOrderMark : "");
        text = mark + ReplaceAll(text, "\n", "\n" + mark);
    }
    _currentText = text;
    _label->SetText(text);
}

void RtlLayout::RestoreText() {
    // A text set by other code since the last update is newer than _initialText and stays.
    if (_label && _label->GetText() == _currentText) _label->SetText(_initialText);
    _currentText.reset();
}

bool RtlLayout::DoesFitInLine(const std::string& text) const {
    const float limit = Settings().MaxTextWidth > 0 ? Settings().MaxTextWidth : GetRectTransform().Size().x;
    // A line exactly as wide as the limit does not fit.
    return _label->PreferredSizeOf(text).x < limit;
}

}  // namespace hv::ui
