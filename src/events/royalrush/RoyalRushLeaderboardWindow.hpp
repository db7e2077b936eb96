#pragma once

#include <functional>
#include <vector>

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "events/leaderboard/LeaderboardWindows.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tween.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ITimer;
class ScrollView;
class Text;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::services {
class IAnalyticManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
class ImageOverride;
}  // namespace hv::shell

namespace hv::events {

struct RoyalRushRewardItem {
    persistence::RewardItem Item;
    shell::AsyncSpritePtr Icon;
};

/// One row of the rush's group.
struct RoyalRushPlayerLeaderboardEntity {
    std::string FbID;
    int Scores = 0;
    std::string Name;
    /// As shown, 1, 2, 3… in list order.
    int Position = 0;
    shell::AsyncSpritePtr Icon;
    shell::AsyncSpritePtr Back;
    shell::AsyncSpritePtr PrizeImage;
    shell::AsyncSpritePtr FrameImage;
    std::vector<RoyalRushRewardItem> RewardItems;
    bool IsOwn = false;
};

/// The rows as the window shows them: places renumbered in list order, frames, prizes and empty names by the
/// server's place, names decoded. `placeName` names a player without a name by that place, in the player's language;
/// the player's own row without a name reads `ownName`, as the player's own row does in the other leagues.
std::vector<RoyalRushPlayerLeaderboardEntity> RoyalRushRows(
    const std::vector<persistence::RoyalRushPlayerDTO>& rows, const IRoyalRushManager& manager,
    const std::function<shell::AsyncSpritePtr(const std::string&)>& sprite,
    const std::function<std::string(int place)>& placeName, const std::string& ownName);

class RoyalRushLeaderBoardPlayerView final : public Component {
public:
    OneListener<> Selected;
    void SetData(const RoyalRushPlayerLeaderboardEntity& entity);
    void ClearHint();
    void Clear();
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushLeaderBoardPlayerView>& f);

private:
    void OnRewardClick();

    Template _rewardItem;
    Handle<Text> _scores;
    Handle<Text> _name;
    Handle<Text> _position;
    Handle<shell::ImageOverride> _icon;
    Handle<shell::ImageOverride> _bgImage;
    Handle<shell::ImageOverride> _prizeImage;
    Handle<shell::ImageOverride> _frame;
    Handle<Button> _rewardButton;
    Handle<SceneObject> _rewardHint;
    Handle<SceneObject> _hintItems;
    Handle<Animator> _hintAnimator;
    RoyalRushPlayerLeaderboardEntity _data;
    Sequence _tween;
};

class RoyalRushLeaderboardWindowView final : public ui::GameWindowView {
public:
    Template _playerRow;
    Handle<SceneObject> _content;
    Handle<ScrollView> _scrollRect;
    Handle<Text> _timerText;
    Handle<Button> _infoButton;
    Handle<SceneObject> _timerObject;
    Handle<Button> _claimButton;
    Handle<Text> _claimText;
    OneListener<> ClaimClick;
    OneListener<> InfoClick;

    void EnableTimer(bool on);
    void SetResultState(bool isResult);
    void SetActivePlayersData(const std::vector<RoyalRushPlayerLeaderboardEntity>& rows);
    void ClearAllHints();
    void Clear();
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushLeaderboardWindowView>& f);

private:
    void UpdateScrollPlayerPosition();

    std::vector<Handle<RoyalRushLeaderBoardPlayerView>> _playersViews;
    Handle<SceneObject> _playerView;
    Sequence _coroutineScroll;
};

/// The rush's group with the own row, the countdown or the results, and the claim or the way on.
class RoyalRushLeaderboardWindowMediator final
    : public EventLeaderboardWindowMediator<RoyalRushLeaderboardWindowView, RoyalRushLeaderboardWindowData> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales() override;
    void UpdateWindow();
    void UpdateTimer();
    bool IsResultState() const;
    const std::optional<std::vector<persistence::RoyalRushPlayerDTO>>& Rows() const;
    int64_t TimeLeft() const;
    void OnAvatarLoaded(const std::string& sprite, const std::string& id);

    Inject<IRoyalRushManager> _royalRushManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<ITimer> _timer{this};
    Inject<services::ISocialServiceConnection> _socialService{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    std::vector<RoyalRushPlayerLeaderboardEntity> _activePlayersData;
    bool _isSample = false;
    std::optional<std::vector<persistence::RoyalRushPlayerDTO>> _sampleRows;
};

}  // namespace hv::events
