/*
 * Lets the rewards window start an animation on one of its pieces and ask how long it takes. No
 * view here starts a step by itself: the caller activates it, triggers it, waits for the duration
 * and moves on. Trigger names, clip names and handles are private and listed in Describe, while
 * the chest's mode and the item's click event are open to the caller. Reward data reaches an item
 * as one plain struct.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
// Handles to these types need no more than a declaration. The .cpp includes the full types before
// it calls them.
class Animator;
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
}
namespace hv::ui {
class LookSwitcher;
}

namespace hv::rewards {

// Chooses the clip that IdleDuration measures. Setting it plays nothing.
enum class ChestMode { Closed, Opened, Empty };

/// The chest or gift box on every chest template. Its clips are states of its animator, whose lengths time the
/// rewards window's steps.
class RewardsWindowChestView final : public Component {
public:
    void AnimateIn(bool isImmediate);
    void AnimateOpen();
    void AnimateDispatch();
    void AnimateEmpty();
    void AnimateOut();
    void AnimateIdle();
    void ReadyOpenIdle();
    void ResetTrigger();

    float InDuration() const { return Length(_inClip); }
    float OutDuration() const { return Length(_outClip); }
    float OpenDuration() const { return Length(_openClip); }
    float EmptyDuration() const { return Length(_emptyClip); }
    float DispatchDuration() const;
    float IdleDuration() const;

    void SetActive(bool active);
    void SetShadowEnabled(bool enabled);
    void SetAnimationsEnabled(bool enabled);
    Vec3 Position() const;
    void SetScale(Vec3 scale);
    void SetParent(SceneObject* parent);

    // AnimateOpen, ReadyOpenIdle and AnimateEmpty move it on, and nothing in this class sets it
    // back. Code that uses a chest again has to return it to Closed, or the idle length stays that
    // of the old state.
    ChestMode Mode = ChestMode::Closed;

    void Awake() override;
    static void Describe(Fields<RewardsWindowChestView>& f);

private:
    float Length(const std::string& state) const;
    void Trigger(const std::string& trigger);

    Handle<Animator> _animator;
    // Trigger names ask the animator for a change, while the clip names further down are states
    // whose lengths are read. Each has to match the template's animator, and changing one kind
    // does not change the other.
    std::string _idleAnimTrigger = "OnIdle";
    std::string _emptyAnimTrigger = "OnEmpty";
    std::string _openAnimTrigger = "OnOpen";
    std::string _dispatchAnimTrigger = "OnDispatch";
    std::string _inAnimTrigger = "OnIn";
    std::string _inImmediateAnimTrigger = "OnInImmediate";
    std::string _outAnimTrigger = "OnOut";
    std::string _chestTypeAnimParameter = "ChestType";
    Handle<Image> _baseImage;
    Handle<Image> _cupImage;
    Handle<Image> _shadowImage;
    std::string _dispatchClip = "Dispatch";
    std::string _inClip = "In";
    std::string _outClip = "Out";
    std::string _idleEmptyClip = "IdleEmpty";
    std::string _idleOpenedClip = "IdleOpened";
    std::string _idleClosedClip = "IdleClosed";
    std::string _emptyClip = "Empty";
    std::string _openClip = "Open";
    // Factor applied to the length of the dispatch clip. Below 1, a caller that waits for
    // DispatchDuration goes on while the clip is still playing.
    float _dispatchDurationOffset = 0.3f;
};

class RewardsWindowItemView;

/// What one reward slot shows.
struct RewardsWindowItemViewEntity {
    shell::AsyncSpritePtr Sprite;
    // SetData does not read this. The label shows FormattedCount, so whoever changes the count has
    // to update both.
    int Count = 0;
    std::string FormattedCount;
    Vec2 Position{0};
    Vec2 Size{1};
    bool IgnorePosition = false;
};

/// One reward in the rewards window. A locked one waits for a video and reports a tap.
class RewardsWindowItemView final : public Component {
public:
    void SetData(const RewardsWindowItemViewEntity& entity);
    void SetActive(bool active);
    bool IsActive() const;
    void Show();
    void Hide();
    float ShowDuration() const;
    float HideDuration() const;
    void SetIsLocked(bool locked);

    // Passes the tapped view itself, so one handler can serve several items and tell them apart.
    Event<RewardsWindowItemView&> OnClicked;

    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(Fields<RewardsWindowItemView>& f);

private:
    void OnButtonClick() { OnClicked.Invoke(*this); }

    Handle<shell::ImageOverride> _rewardIcon;
    Handle<Text> _countText;
    Handle<Animator> _animator;
    Handle<SceneObject> _lockIcon;
    Handle<Button> _button;
    std::string _showAnimTrigger = "OnShow";
    std::string _hideAnimTrigger = "OnHide";
    std::string _showClip = "Show";
    std::string _hideClip = "Hide";
};

/// The slots of one reward count.
class RewardsWindowAreaView final : public Component {
public:
    // Refers to the view's own list, so copy it to keep the slots longer than the view. Until
    // Awake has run it may be empty.
    const std::vector<Handle<RectTransform>>& Slots() const { return _slots; }
    int SlotsCount() const { return static_cast<int>(_slots.size()); }

    void Awake() override;
    static void Describe(Fields<RewardsWindowAreaView>& f);

private:
    std::vector<Handle<RectTransform>> _slots;
};

/// The animated panel of the rewards window's buttons.
class RewardsWindowControlsViews final : public Component {
public:
    void Show();
    void Hide();
    void Highlight();
    void OpenClicked();
    float ShowDuration() const;
    float HideDuration() const;
    float HighlightDuration() const;
    float OpenClickedDuration() const;
    void EnableOpenButton();
    void DisableOpenButton() {}

    static void Describe(Fields<RewardsWindowControlsViews>& f);

private:
    std::string _showAnimTrigger = "In";
    std::string _hideAnimTrigger = "Out";
    std::string _highlightAnimTrigger = "Highlight";
    std::string _openClickedAnimTrigger = "OpenClicked";
    std::string _showClip;
    std::string _hideClip;
    std::string _highlightClip;
    std::string _openClickedClip;
    Handle<Animator> _animator;
    // May be null, in which case EnableOpenButton does nothing.
    Handle<ui::LookSwitcher> _openButtonSwitcher;
};

/// The rewards window's backdrop of rays.
class RewardsWindowBackView final : public Component {
public:
    void Show();
    void Hide();
    float ShowDuration() const;
    float HideDuration() const;

    static void Describe(Fields<RewardsWindowBackView>& f);

private:
    // The button panel has the same default triggers on a handle of its own, so showing one does
    // not show the other and each needs its own call.
    std::string _showAnimTrigger = "In";
    std::string _hideAnimTrigger = "Out";
    std::string _showClip;
    std::string _hideClip;
    Handle<Animator> _animator;
};

}  // namespace hv::rewards
