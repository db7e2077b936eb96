#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/tween/Curve.hpp"
#include "ui/lists/AbstractUIScrollItemView.hpp"
#include "ui/lists/UIDynamicLayout.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv {
class Button;
class ComponentPoolFactory;
class Image;
class LayoutGroup;
class ScrollView;
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
}
namespace hv::ui {
class AbstractUIScrollItemViewAnimator;
}

namespace hv::events {

/// How a list takes new data: built anew, rows matched by name, or only the real members' rows refreshed.
enum class SetDataMode { Set = 0, Update = 1, PartialUpdate = 2 };

/// One member of a league as a row shows it.
struct TopScoresLeaderBoardPlayerEntity {
    /// "-1" for a generated member.
    std::string SocialId;
    /// The player's own row.
    bool IsSelected = false;
    /// From 1.
    int Position = 0;
    /// Empty for the row's default icon.
    Sprite IconSprite;
    bool IsPositionBadgeEnabled = false;
    shell::AsyncSpritePtr PositionBadgeAsyncSprite;
    /// Plain text: never markup.
    std::string Name;
    /// No name came with the row, which is then named by its place in the player's language.
    bool IsNameless = false;
    shell::AsyncSpritePtr LeagueAsyncSprite;
    /// The chest of the place; none for a place without reward.
    shell::AsyncSpritePtr RewardAsyncSprite;
    int TicketsCount = 0;
    /// 0 to 3.
    int ChestIndex = 3;
};

using PlayerEntityPtr = std::shared_ptr<TopScoresLeaderBoardPlayerEntity>;

/// A league as a window shows it. The rows are shared with the list, which writes their places as they move.
struct TopScoresLeaderBoardEntity {
    virtual ~TopScoresLeaderBoardEntity() = default;

    int PlayerPosition = 0;
    std::vector<PlayerEntityPtr> Players;
    /// Where the player stood when a list was last shown; the list moves the row from there.
    int PreviousPlayerPosition = 0;
    /// Set by the results.
    bool IsRewarded = false;
};

using LeaderBoardEntityPtr = std::shared_ptr<TopScoresLeaderBoardEntity>;

/// One row of a leaderboard.
class TopScoresLeaderBoardPlayerView final : public ui::AbstractUIScrollItemView {
public:
    /// Nothing for none.
    void SetData(const PlayerEntityPtr& entity);
    void Clear() {}
    const PlayerEntityPtr& Data() const { return _data; }
    std::string PositionText() const;
    std::string NameText() const;

    OneListener<const PlayerEntityPtr&> OnClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopScoresLeaderBoardPlayerView>& f);

private:
    void OnClick() { OnClickedEvent.Invoke(_data); }

    Handle<Text> _positionText;
    Handle<Text> _playerNameText;
    Handle<Text> _ticketsCountText;
    Handle<Image> _playerIconImage;
    Handle<shell::ImageOverride> _rewardImage;
    Handle<SceneObject> _defaultBackImage;
    Handle<SceneObject> _selectedBackImage;
    Handle<shell::ImageOverride> _positionBadgeImage;
    Sprite _playerDefaultIconSprite;
    Handle<Button> _button;
    PlayerEntityPtr _data;
};

/// The list of a leaderboard window: rows in place order, the player's place, a loading mark and a rules button.
/// When the place changed since the last showing, the player's row first stands at the old place and then climbs
/// to the new one; afterwards a copy of it stays pinned to the edge while the row is scrolled out of view.
class AbstractTopScoresLeaderBoardWindowView : public ui::GameWindowView {
public:
    AbstractTopScoresLeaderBoardWindowView();
    ~AbstractTopScoresLeaderBoardWindowView() override;

    virtual void SetData(const LeaderBoardEntityPtr& data, SetDataMode mode);
    /// Moves the animations; the window calls it in every frame.
    void OnTick();
    /// Empties the list.
    void Clear();

    void SetPositionText(std::string text);
    void SetRulesButtonText(std::string text);
    void SetTimeAlertEnabled(bool isEnabled);
    /// In place of the rows: that the league could not be had, and a button to try again.
    void SetFailure(std::string title, std::string text, std::string retry);
    void SetFailureShown(bool isShown);
    bool IsFailureShown() const;

    virtual RectTransform* TopPlayerAnchor() const;
    virtual RectTransform* BottomPlayerAnchor() const;

    const LeaderBoardEntityPtr& Data() const { return _data; }
    /// In the order of the data's players.
    const std::vector<Handle<TopScoresLeaderBoardPlayerView>>& Rows() const { return _viewsList; }
    TopScoresLeaderBoardPlayerView* RowAt(int position) const;
    /// The animator of the player's row: changing place or anchored; null while none runs.
    ui::AbstractUIScrollItemViewAnimator* PlayerAnimator() const { return _playerItemViewAnimator.get(); }
    bool IsMoving() const { return _isMoving; }
    ScrollView& Scroll() const { return *_scrollRect; }

    OneListener<const PlayerEntityPtr&> OnPlayerClickedEvent;
    OneListener<> OnRulesClickedEvent;
    OneListener<> OnRetryClickedEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<AbstractTopScoresLeaderBoardWindowView>& f);

protected:
    Handle<RectTransform> _bottomAnchor;

private:
    void OnRulesClick() { OnRulesClickedEvent.Invoke(); }
    void OnRetryClick() { OnRetryClickedEvent.Invoke(); }
    void OnPlayerViewClickedCallback(const PlayerEntityPtr& entity) { OnPlayerClickedEvent.Invoke(entity); }
    void ReleaseAllPlayerViews();
    void ConfigureLayout();
    void SwitchPlayerViewAnimator(const LeaderBoardEntityPtr& data);
    void CreateChangePositionPlayerAnimator(TopScoresLeaderBoardPlayerView& player,
                                            TopScoresLeaderBoardPlayerView& anchor, const LeaderBoardEntityPtr& data);
    void CreateAnchoredPlayerAnimator(TopScoresLeaderBoardPlayerView& player);
    void RegisterPlayerAnimatorCallbacks(ui::AbstractUIScrollItemViewAnimator& animator);
    void InsertItemCallback(ui::AbstractUIScrollItemView& row, int place);
    void OnChangePositionDoneCallback();
    void DisposeAnimator();
    float ScrollIndexOf(const TopScoresLeaderBoardPlayerView& row) const;

    Handle<Text> _positionText;
    Handle<Button> _rulesButton;
    Handle<ComponentPoolFactory> _componentPoolFactory;
    Handle<SceneObject> _timeAlert;
    Handle<SceneObject> _failure;
    Handle<Text> _failureTitle;
    Handle<Text> _failureText;
    Handle<Button> _retryButton;
    Handle<ScrollView> _scrollRect;
    Handle<LayoutGroup> _contentLayoutGroup;
    Handle<RectTransform> _topAnchor;
    float _layoutOffset = 2;
    Curve _changeScrollCurve{{0, 0}, {1, 1}};
    Curve _changePositionCurve{{0, 0}, {1, 1}};
    float _maxChangePositionDuration = 8;

    std::vector<Handle<TopScoresLeaderBoardPlayerView>> _viewsList;
    std::unique_ptr<ui::AbstractUIScrollItemViewAnimator> _playerItemViewAnimator;
    std::unique_ptr<ui::UIDynamicLayout> _layout;
    LeaderBoardEntityPtr _data;
    bool _isMoving = false;
};

}  // namespace hv::events
