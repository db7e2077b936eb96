/*
 * Splits the team tournament window into plain row data, small components that show one row each,
 * a view that holds the scene handles, and a mediator that holds the services. Data goes down as
 * vectors of the two entity structs, which the mediator keeps and the view's SetTeamData and
 * SetMyTeamData take. Taps come back up through the view's OneListener fields, whose payloads fit
 * the mediator's handlers, such as an int for ShowHint and a bool for the tab switches. Standings
 * are read through Teams, MyTeam and Players, so building rows works the same for real and sample
 * data.
 */
#pragma once

#include <vector>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "events/leaderboard/LeaderboardWindows.hpp"
#include "events/leaderboard/ListOverButton.hpp"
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
namespace hv::services {
class IAnalyticManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
class ImageOverride;
}  // namespace hv::shell
namespace hv::tutorials {
class IHintManager;
}

namespace hv::events {

/// One team of the group.
struct TopTeamTeamLeaderboardEntity {
    std::string TeamId;
    int Scores = 0;
    std::string Name;
    // Places count from 1, so the default 0 means that no place has been set.
    int Position = 0;
    shell::AsyncSpritePtr Icon;
    shell::AsyncSpritePtr PositionBack;
    shell::AsyncSpritePtr Back;
    /// 0 to 2, or -1 for none.
    int PrizeIconIndex = -1;
    int PrizeAmount = 1;
    // Two flags rather than one, because a team in the middle of the table does neither: with both
    // false it stays in its league.
    bool IsPromote = false;
    bool IsDemote = false;
};

/// One player of the own team.
struct TopTeamPlayerLeaderboardEntity {
    std::string FbID;
    int Scores = 0;
    std::string Name;
    int Position = 0;
    shell::AsyncSpritePtr Icon;
    shell::AsyncSpritePtr Back;
    bool IsOwn = false;
};

/// The chest of a place: 0 for the first, 1 for the second, 2 for every other place with a prize, -1 without one.
int GetPrizeIndex(const std::optional<std::vector<economy::RewardPair>>& prize, int place);
/// The rich text of a place's prize hint: the title, then each item's picture and count.
std::string TopTeamRewardHintText(const std::string& title,
                                  const std::optional<std::vector<economy::RewardPair>>& prize);

/// The chest of a team row's place, which shows the place's prize when tapped.
class TopTeamLeaderBoardTeamRewardItemView final : public Component {
public:
    /// Runs on a tap, when set.
    Callback OnClick;
    void SetActive(bool active);
    void Text(std::string text);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamLeaderBoardTeamRewardItemView>& f);

private:
    // Written as hv::Text because this class has a method called Text, which hides the type's
    // short name inside the class. The other components have no such method and can write Text
    // alone.
    Handle<hv::Text> _text;
    Handle<Button> _button;
    /// Its animator, whose "Idle" state draws the eye while the chest is shown.
    Handle<Animator> _chestView;
};

class TopTeamLeaderBoardTeamView final : public Component {
public:
    OneListener<int> OnShowHint;
    void SetData(const TopTeamTeamLeaderboardEntity& entity);
    void Clear();
    static void Describe(Fields<TopTeamLeaderBoardTeamView>& f);

private:
    Handle<Text> _scores;
    Handle<Text> _name;
    Handle<Text> _position;
    Handle<shell::ImageOverride> _icon;
    Handle<shell::ImageOverride> _positionBack;
    Handle<SceneObject> _upArrow;
    Handle<SceneObject> _downArrow;
    Handle<shell::ImageOverride> _bgImage;
    // PrizeIconIndex runs from 0 to 2, so using it as an index here needs three entries. Its -1
    // has to be ruled out first, since a vector has no such element.
    std::vector<Handle<TopTeamLeaderBoardTeamRewardItemView>> _prizes;
    // 0 is no real place, so it can stand for a row that has not been given one.
    int _place = 0;
};

class TopTeamLeaderBoardPlayerView final : public Component {
public:
    void SetData(const TopTeamPlayerLeaderboardEntity& entity);
    static void Describe(Fields<TopTeamLeaderBoardPlayerView>& f);

private:
    Handle<Text> _scores;
    Handle<Text> _name;
    Handle<Text> _position;
    Handle<shell::ImageOverride> _icon;
    Handle<shell::ImageOverride> _bgImage;
};

class TopTeamLeaderboardWindowView final : public ui::GameWindowView {
public:
    // Lists
    Template _teamRow;
    Template _playerRow;
    Handle<SceneObject> _teamContent;
    Handle<SceneObject> _playerContent;
    Handle<ScrollView> _teamScroll;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _playersSeparator;
    Handle<Text> _doNotParicipateText;
    // Header
    Handle<Text> _timerText;
    Handle<SceneObject> _timerObject;
    Handle<Text> _leagueText;
    Handle<shell::ImageOverride> _leagueIcon;
    Handle<SceneObject> _leaguePanel;
    Handle<Button> _leagueIconButton;
    Handle<Button> _infoButton;
    Handle<SceneObject> _timeAlert;
    // Results
    Handle<SceneObject> _resultsPanel;
    Handle<Text> _resultsText;
    Handle<Text> _noRewardText;
    Handle<shell::ImageOverride> _winTeamIcon;
    Handle<SceneObject> _arrowUp;
    Handle<SceneObject> _arrowDown;
    std::vector<Handle<SceneObject>> _prizes;
    Handle<SceneObject> _claimPanel;
    ListOverButton _teamListOverClaim;
    ListOverButton _playerListOverClaim;
    Handle<Button> _claimButton;
    Handle<Text> _claimText;
    // Tabs
    Handle<Button> _tournamentTab;
    Handle<Button> _myTeamTab;
    Handle<SceneObject> _tournamentTabOn;
    Handle<SceneObject> _myTeamTabOn;
    std::vector<Handle<Text>> _tournamentTexts;
    std::vector<Handle<Text>> _myTeamTexts;

    OneListener<> ClaimClick;
    OneListener<> InfoClick;
    OneListener<> OnLeagueIconClick;
    OneListener<int> OnRewardItemClick;
    OneListener<bool> OnLeaderboardSwitch;
    OneListener<bool> OnMyTeamSwitch;

    void SetTimeAlertEnabled(bool on);
    void SetCloseButtonShown(bool shown);
    void SetTeamData(const std::vector<TopTeamTeamLeaderboardEntity>& teams);
    // Leavers come apart from the active players, so the caller has to split the team's players
    // first. The mediator keeps one vector for each of the two groups.
    void SetMyTeamData(const std::vector<TopTeamPlayerLeaderboardEntity>& active,
                       const std::vector<TopTeamPlayerLeaderboardEntity>& leavers);
    // One flag covers both tabs: true is the tournament, false is the own team.
    void ShowTab(bool tournament);
    /// Return every row of one list.
    void ReleaseAllTeamViews();
    void ReleaseAllPlayerViews();
    void Clear();
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TopTeamLeaderboardWindowView>& f);

private:
    void ScrollToOwn();

    std::vector<Handle<TopTeamLeaderBoardTeamView>> _teamViews;
    // Typed as plain scene objects, so this list can hold more than player rows, while the team
    // list above accepts its row component alone.
    std::vector<Handle<SceneObject>> _playersViews;
    Handle<SceneObject> _playerView;
    Sequence _coroutineScroll;
};

/// The team tournament: the group's teams, the own team's players, the league and the countdown, and once the
/// tournament is over, the result with its claim.
class TopTeamLeaderboardWindowMediator final
    : public EventLeaderboardWindowMediator<TopTeamLeaderboardWindowView, TopTeamLeaderboardWindowData> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales() override;
    void UpdateWindow();
    void OnClaimClick();
    void OnInfoClick();
    void OnLeaderBoardClick();
    void OnLeaderboardTabSwitch(bool on);
    void OnTeamTabSwitch(bool on);
    void ShowFailure();
    // The clans are passed beside the DTO because its own Clans field is optional. The caller
    // checks that once, and this method gets a list that exists.
    void SetTournamentData(const persistence::TopTeamsDTO& teams, const std::vector<persistence::ClanDTO>& clans);
    // Players inside the DTO is optional too and, unlike the clans above, is not passed apart, so
    // it still has to be checked before it is read.
    void SetMyTeamData(const persistence::TeamDTO& team);
    void InitTimer();
    void OnTimerUpdateCallback();
    void InitResultsPanel();
    void ShowHint(int place);
    void OnAvatarLoadedCallback(const std::string& sprite, const std::string& id);
    void CloseThen(const Callback& then);
    int MyPrizeIndex() const;
    // The manager's standings, or the sample's.
    const std::optional<persistence::TopTeamsDTO>& Teams() const;
    // Returned by reference to a stored optional. In the manager each group answer first empties
    // the own team and then may fill it again, so a reference to the value inside must not be kept
    // across a refresh.
    const std::optional<persistence::ClanDTO>& MyTeam() const;
    const std::optional<persistence::TeamDTO>& Players() const;
    // Returned by value, like the manager's PositionPrize. An empty optional means there is no
    // prize entry for the place, while an entry with no items comes back from the manager as an
    // empty vector.
    std::optional<std::vector<economy::RewardPair>> PrizeOf(int place) const;
    int64_t TimeLeft() const;
    shell::AsyncSpritePtr Badge(int icon) const;
    void MakeSample();

    Inject<ITopTeamManager> _topTeamManager{this};
    Inject<clans::IClanManager> _clanManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<ITimer> _timer{this};
    Inject<services::ISocialServiceConnection> _socialService{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};

    std::vector<TopTeamTeamLeaderboardEntity> _teamData;
    std::vector<TopTeamPlayerLeaderboardEntity> _activePlayersData;
    std::vector<TopTeamPlayerLeaderboardEntity> _inactivePlayersData;
    bool _isSample = false;
    // Has the same three optional parts as the manager's standings. They are members, not locals,
    // because the accessors above return references, which need an object that outlives the call.
    std::optional<persistence::TopTeamsDTO> _sampleTeams;
    std::optional<persistence::ClanDTO> _sampleMyTeam;
    std::optional<persistence::TeamDTO> _samplePlayers;
    bool _isFilled = false;
    bool _isFailed = false;
    Sequence _failureClose;
};

}  // namespace hv::events
