#pragma once

#include "contracts/rewards/RewardWindowData.hpp"

#include <map>
#include <optional>
#include <vector>

#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ComponentPoolFactory;
class ScrollView;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::shell {
class ImageOverride;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::rewards {

/// One reward as a row shows it.
struct DailyBonusRewardVO {
    shell::AsyncSpritePtr Icon;
    std::string Text;
};

/// One row of the window.
struct DailyBonusItem {
    int ID = 0;
    DailyBonusState State = DailyBonusState::Closed;
    std::string DayNumberText;
    std::string DayText;
    std::vector<DailyBonusRewardVO> Rewards;
    std::optional<DailyBonusRewardVO> AdditionalReward;
    /// None until the line up to the next day is drawn.
    shell::AsyncSpritePtr ProgressSprite;
    bool IsRewardPointerActive = false;
    std::string RewardPointerText;
    bool IsBoxActive = false;
    shell::AsyncSpritePtr BoxSprite;
};

class DailyBonusRewardView final : public Component {
public:
    void Set(const DailyBonusRewardVO& reward);
    static void Describe(Fields<DailyBonusRewardView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<Text> _text;
};

/// A day's rewards: panel k of a row holds k + 1 slots.
class DailyBonusPanelRewardView final : public Component {
public:
    void Set(const std::vector<DailyBonusRewardVO>& rewards);
    static void Describe(Fields<DailyBonusPanelRewardView>& f);

private:
    std::vector<Handle<DailyBonusRewardView>> _slots;
};

/// The badge with the day's number.
class DayItemView final : public Component {
public:
    void SetTexts(const std::string& number, const std::string& day);
    void SetPointer(bool isShown, const std::string& text);
    /// The pointer's text alone, shown or not.
    void SetPointerText(const std::string& text);
    SceneObject* Pointer() const { return _pointer.Get(); }
    SceneObject* Skin() const { return _skin.Get(); }
    SceneObject* CheckMark() const { return _checkMark.Get(); }
    static void Describe(Fields<DayItemView>& f);

private:
    Handle<Text> _numberText;
    Handle<Text> _dayText;
    Handle<SceneObject> _pointer;
    Handle<Text> _pointerText;
    Handle<SceneObject> _skin;
    Handle<SceneObject> _checkMark;
};

class DailyBonusGiftView final : public Component {
public:
    void SetSprite(shell::AsyncSpritePtr sprite);
    void AnimateIn(bool isImmediate);
    void AnimateOut();
    /// Today's box, which can be claimed, stands out; the others rest.
    void SetReady(bool isReady);
    bool IsReady() const;
    float CollectDuration() const { return _collectDuration; }
    static void Describe(Fields<DailyBonusGiftView>& f);

private:
    Handle<shell::ImageOverride> _boxImage;
    Handle<Animator> _boxAnimator;
    float _collectDuration = 0.45f;
};

class DailyBonusItemView final : public Component {
public:
    int ID = 0;
    /// After the completion or next-day sequence.
    OneListener<> OnAnimationsComplete;

    void SetData(const DailyBonusItem& item);
    /// Writes the day's texts again, leaving what shows and its animations as they are.
    void SetTexts(const DailyBonusItem& item);
    void UpdateToCompleted(const DailyBonusItem& item);
    void UpdateToNext(const DailyBonusItem& item);
    void AnimateGiftIn(bool isImmediate);
    void SetSeparatorActive(bool isActive);
    void SetProgressLine(const shell::AsyncSpritePtr& sprite);
    void SetBoxActive(bool isActive);

    void OnDisable() override;
    static void Describe(Fields<DailyBonusItemView>& f);

private:
    void SetRewards(const std::vector<DailyBonusRewardVO>& rewards, bool isShown);
    bool IsAnimating() const { return _sequence.IsActive(); }

    Handle<shell::ImageOverride> _progressLine;
    Handle<SceneObject> _separator;
    Handle<DayItemView> _purpleDay;
    Handle<DayItemView> _yellowDay;
    std::vector<Handle<DailyBonusPanelRewardView>> _rewardPanels;
    Handle<DailyBonusRewardView> _additionalReward;
    Handle<DailyBonusGiftView> _gift;
    Handle<SceneObject> _giftContainer;
    Handle<DailyBonusPanelRewardView> _activePanel;
    Sequence _sequence;
};

class DailyBonusWindowView final : public ui::GameWindowView {
public:
    static constexpr float ScrollTime = 3;
    static constexpr float ScrollDelay = 1;
    static constexpr float BoxesStartDelay = 0.3f;

    OneListener<> CLAIM;
    OneListener<> OnViewUpdated;

    void SetEntities(const std::vector<DailyBonusItem>& items);
    void SetEntityTexts(const std::vector<DailyBonusItem>& items);
    /// The streak's first day: the boxes appear from the top while the list slides down to day 1.
    void StartScroll(Callback callback);
    void SetScrollToItemPosition(int id);
    void UpdateEntityViewToCompleted(const std::vector<DailyBonusItem>& items);
    void UpdateProgressLine(const DailyBonusItem& item);
    void UpdateEntityViewToNext(const DailyBonusItem& item);
    void SetClaimButtonText(std::string text);
    /// Once the day is claimed, while its rewards fly and the next day is pointed out.
    void SetClaimInteractable(bool interactable);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<DailyBonusWindowView>& f);

private:
    void OnClaim() { CLAIM.Invoke(); }
    void OnRowAnimationsComplete();
    DailyBonusItemView* RowOf(int id) const;

    Handle<ScrollView> _scroll;
    Handle<Button> _claimButton;
    Handle<ComponentPoolFactory> _rows;
    std::map<int, Handle<DailyBonusItemView>> _rowsByDay;
    Handle<DailyBonusItemView> _currentView;
    Sequence _scrollSequence;
};

/// The days of the streak, the last at the top; one claim grants every pending day.
class DailyBonusWindowMediator final : public ui::GameWindowMediator<DailyBonusWindowView, ui::SequenceWindowData> {
public:
    static std::shared_ptr<DailyBonusData> SampleData(IInjector&);

    void ShowStart() override;
    void Close(bool byIconClick = false) override;

protected:
    void OnMediate() override;
    void OnUnMediate() override;
    void UpdateLocales() override;

private:
    DailyBonusRewardVO RewardOf(const persistence::RewardItem& item);
    std::string DayNumberText(int day);
    void OnClaimClicked();
    void OnUpdateViews();
    void OnViewsUpdated();
    void OnNextDayShown();
    void RaiseAborted();

    Inject<IDailyBonusManager> _dailyBonusManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<shell::ISpriteManager> _spriteManager{this};

    std::vector<DailyBonusItem> _items;
    bool _isAnimationPlaying = false;
};

}  // namespace hv::rewards
