#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/ui/ILocalizationStringProvider.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class ScrollView;
class Text;
enum class SlideDirection;
enum class TextAlign;
}  // namespace hv

namespace hv::ui {

/// Tunes how one element is mirrored.
class RtlLayoutSettings final : public Component {
public:
    /// Neither it nor anything below it is mirrored or moved.
    bool Untransformable = false;
    /// It is transformed even below an untransformable ancestor.
    bool ResetTransformable = false;
    /// It keeps its orientation.
    bool Unflippable = false;
    /// Its parent does not give it an RtlLayout.
    bool DontPropagate = false;
    bool TextUnchangeable = false;
    /// Above 0, lines are fitted to this rather than to the rectangle.
    float MaxTextWidth = 0;
    std::optional<hv::AnimatorController> AnimatorController;
    /// Holds a horizontal list at its right end, with its bar hidden, until its layout has settled.
    bool DoTheTrickWithHorizontalScrollbar = false;

    static void Describe(Fields<RtlLayoutSettings>& f);
};

/// While it is enabled, mirrors its subtree for a right-to-left language; disabled, it puts everything back. It copies
/// itself onto every descendant, and each copy decides for its own element. It never asks what the language is.
class RtlLayout final : public Component {
public:
    using StringProvider = std::shared_ptr<const ILocalizationStringProvider>;

    static TextAlign FlipTextOverrideAlignment(TextAlign alignment);
    static SlideDirection FlipSliderDirection(SlideDirection direction);

    /// Its subtree shows mirrored; false for an element that keeps its orientation.
    bool HasFlippedSubtree() const { return _hasFlippedSubtree; }
    bool HasUntransformableSubtree() const { return _hasUntransformableSubtree; }
    /// The label of its input field, if it has one.
    Text* InputChildText() const;

    Vec3 GetInitialScale() const { return _initialScale; }
    void ReplaceInitialScale(Vec3 scale);
    void UpdateStringProvider(const StringProvider& stringProvider, bool recursive);

    void RtlizeChildren();
    /// Disables the children's components, or else destroys them.
    void DertlizeChildren(bool disable);

    /// Leaves texts that are written into its label later as they are.
    bool IgnoreTextUpdate = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DertlizeChildren(false); }
    void OnChildrenChanged() override;
    void LateUpdate() override;

    static void Describe(Fields<RtlLayout>& f);

private:
    RtlLayout* ParentLayout() const;
    const RtlLayoutSettings& Settings() const;
    bool KeepsOrientation() const;
    bool IsRightToLeftSlider() const;

    void Rtlize();
    void Dertlize();
    /// Does something that is its own inverse, now and again when the element is restored.
    void Toggle(const Callback& flip);
    void FlipAlignment(Text* label);
    void FlipControls();
    void TransformRect(RectTransform& rect, const RtlLayout* parent);
    void Mirror(RectTransform& rect, bool isPointAnchored, const RtlLayout* parent);
    Routine FollowFitter(RectTransform& rect, Vec2 initialMin, Vec2 initialMax, float pivotShift);
    void FlipScroll(ScrollView& scroll);
    void SwapAnimatorController();

    void ShowScrollAids(bool show);
    void StepScrollTrick();

    void UpdateTextOverride();
    void RestoreText();
    bool DoesFitInLine(const std::string& text) const;

    bool _rtlized = false;
    bool _hasFlippedSubtree = false;
    bool _hasUntransformableSubtree = false;
    Vec3 _initialScale{1};
    /// What puts the element back, last first.
    std::vector<Callback> _undo;
    /// Counts while the scroll-bar trick is under way.
    std::optional<int> _scrollTrickFrames;

    StringProvider _stringProvider;
    Handle<Text> _label;
    std::string _initialText;
    /// What was last written into the label.
    std::optional<std::string> _currentText;
};

}  // namespace hv::ui
