#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clans/models/ClanModels.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::clans {

class CSClanManager;

/// What the team tab shows; its view puts the page in place.
class ITeamTabView {
public:
    virtual ~ITeamTabView() = default;
    virtual void ShowTimeAlert() = 0;
    virtual void ShowInfo() = 0;
    virtual void ShowChat() = 0;
    virtual void ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) = 0;
    /// A text key.
    virtual void SetCaption(const std::string& key) = 0;
};

/// The team tab: the spinner of a join under way, the lesson of a locked feature, the own team's chat, or the open
/// teams to join.
struct TeamTab {
    /// Set before the tab is shown while a join is under way; the next showing in this run takes it.
    static void SetShowTimeAlert(bool show);
    static void OnShow(Handle<ITeamTabView> view);
    /// Open teams that are not full and that the player may join, in the player's language.
    static void ShowRndClanList(Handle<ITeamTabView> view);
};

/// One member's row of a team's page.
struct ClanDetailRow {
    int index = 0;
    PlayerPtr player;
    /// As the player reads it; the player's own row shows the game's nickname.
    std::string name;
    /// Helps on the own team's rows, stars on another's.
    bool showHelps = false;
    std::string count;
    bool isLeader = false;
    bool isYourPlayer = false;
    bool isKickable = false;
    /// The row takes taps: the own row, or any other when the player leads the team.
    bool removeEnabled = false;
    int level = 0;
};

/// A team's page: its panel, its members and the buttons it offers.
struct ClanDetailView {
    enum class Buttons { Join, Leave, Leader };
    std::string captionKey;
    std::string name;
    std::string description;
    std::string members;
    std::string stars;
    std::string necessaryLevel;
    std::string typeKey;
    int icon = 0;
    int language = 0;
    Buttons buttons = Buttons::Join;
    std::vector<ClanDetailRow> rows;
};

/// Builds a team's page from the server's detail. `starsCache` is what the list the page came from showed.
ClanDetailView BuildClanDetail(CSClanManager& hub, const ClanPtr& clan, int starsCache,
                               const std::string& gameNickname);

/// A team's page, loading: `onDetail` runs with the page's contents once the server has answered.
class ClanDetailPage {
public:
    void OnShow(const ModelPtr& model, std::function<void(const ClanDetailView&)> onDetail);
    const ClanPtr& ClanModel() const { return _clan; }

private:
    ClanPtr _clan;
    int _starsCache = 0;
};

/// The create-or-edit page's state and rules, apart from its view.
class CreateOrEditClanForm {
public:
    enum class PanelState { CreateEnable = 0, CreateDisabled = 1, Save = 2 };

    /// False for a model that is not a team. `fill` runs once the player is known.
    bool OnShow(const ModelPtr& model, const std::function<void()>& fill);
    /// Takes the team being composed, or makes this one it; the name and description to show.
    void FillContent();
    static PanelState ButtonStateFor(std::string_view name);
    /// What to do with a name once typed: empty to keep it, else the text key to show after emptying the field.
    std::string OnEndEditClanName(const std::string& text);
    std::string OnChangedClanName(const std::string& text);
    void OnChangedClanDescription(const std::string& text);
    void OnClickBadgeIcon(int index);
    void OnClickChangeClanType();
    void OnClickChangeNecessaryLevel(bool raise);
    /// The Create or Save button.
    void OnClick();
    void OnClickCreate();
    void OnClickSave();

    const ClanPtr& ClanModel() const { return _clan; }
    bool IsCreateNewClan() const { return _isCreate; }
    PanelState State() const { return _state; }
    std::string NameText;
    std::string DescriptionText;

private:
    ClanPtr _clan;
    bool _isCreate = false;
    PanelState _state = PanelState::CreateDisabled;
};

/// The list of teams to join, and its search.
class ClanListPage {
public:
    /// The teams to show, best first: without a search, only open ones the player may join.
    static std::vector<ClanPtr> Filter(const CSClanListModel& list, bool isSearchResult, int playerDay);
    /// False, with the message shown, for a text too short; else the search goes out and `onList` gets its result.
    bool OnClickSearchClan(const std::string& text,
                           std::function<void(const std::shared_ptr<CSClanListModel>&)> onList);
    void OnShow() { _isSearchResult = false; }
    bool IsSearchResult() const { return _isSearchResult; }

private:
    bool _isSearchResult = false;
};

/// One row of the rankings.
struct TopRow {
    int index = 0;
    std::string name;
    std::string clanName;
    std::string stars;
    bool isYours = false;
    bool canViewClan = true;
    int level = 0;
    int64_t fbId = 0;
    int clanId = 0;
};

/// The rankings of teams and players as their pages show them.
struct TopRankings {
    /// Best first; the player's own team marked.
    static std::vector<TopRow> Clans(CSClanListModel& list, int ownClanId);
    /// In the server's order; players without a name are left out and take no place.
    static std::vector<TopRow> Players(const CSPlayerListModel& list, int64_t ownPlayerId);
};

/// The tester's choice of player: the players known to the device, refreshed one after another.
class SelectPlayerPage {
public:
    enum class PageState { None = 0, TimeAlert = 1, Content = 2 };
    /// Refreshes the pool, then `onContent` gets the registered players. Ignored while a refresh runs.
    void OnShow(std::function<void(const std::vector<PlayerPtr>&)> onContent);
    PageState State() const { return _state; }
    /// The players still to be refreshed, shown on the spinner.
    std::size_t Counter() const { return _playerForRequest.size(); }
    /// A registered player becomes the current one.
    static void OnClickSelectPlayer(const PlayerPtr& player);

private:
    void SendRequest();
    PageState _state = PageState::None;
    std::vector<PlayerPtr> _playerForRequest;
    std::function<void(const std::vector<PlayerPtr>&)> _onContent;
    Lifeline _life;
};

/// The texts of the information page of a locked team feature, in order.
std::vector<std::string> InfoPageTexts(CSClanManager& hub);
/// The social connection page's caption: each "\n" written out in the text becomes a line break.
std::string FacebookConnectionCaption(CSClanManager& hub);
/// The lesson page's Continue.
void TutorialContinue();

}  // namespace hv::clans
