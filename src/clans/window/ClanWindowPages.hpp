#pragma once

// The team window's frame, for every page and tab of it: the bases of pages and tabs, the ids of the tabs and the
// navigation of ClanSystemPopup. A page is a component in a template that one tab of the window lists; see "Adding a
// page to the clan window" in docs/clans.md.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clans/hub/ClanTexts.hpp"
#include "clans/models/ClanModels.hpp"
#include "clans/window/ClanWindowBridge.hpp"
#include "contracts/ui/LocalesCategory.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace hv {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace hv
namespace hv::map {
class ILivesManager;
}
namespace hv::economy {
class IInventoryManager;
class ICoinsShopManager;
class IAdsManager;
class IBankBuyLivesRouter;
}  // namespace hv::economy
namespace hv::game {
class ISoundManager;
}
namespace hv::services {
class IAnalyticManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::clans {

struct CSResponseError;

class CSClanManager;
class ClanSystemPopup;
class UIClanHintHolder;
class UIClanTabBase;

/// The tabs of the window. A tab's template names its id in "tab".
enum class ClanTabId { None, Team, Leaders, Friends, Top100Clans, Top100Players, BigPages };

/// "Team", "Leaders"... as templates write them; None for another text.
ClanTabId ClanTabIdFromName(std::string_view name);
/// The screen name that a tab reports when it is shown, or empty for none.
std::string ClanTabScreenName(ClanTabId tab, bool clanSystemOpen);

/// The game's services that pages use, handed to the window by its mediator.
struct ClanWindowServices {
    map::ILivesManager* lives = nullptr;
    economy::IInventoryManager* inventory = nullptr;
    economy::ICoinsShopManager* shop = nullptr;
    economy::IAdsManager* ads = nullptr;
    services::IAnalyticManager* analytics = nullptr;
    ui::IWindowsManager* windows = nullptr;
    game::ISoundManager* sound = nullptr;
    economy::IBankBuyLivesRouter* buyLives = nullptr;
    services::ISocialServiceConnection* social = nullptr;
    system::IConfirmationWindowService* confirmations = nullptr;
    tutorials::IHintManager* hints = nullptr;
    /// The game's highest open level as the player sees it.
    int visibleLevel = 0;
};

/// One page of the window. Pages live as long as the window's view and are shown again at each opening.
/// What a page is to the window's flows: the pages of the folders above the window answer to their role, so that the
/// window shows them (`ClanSystemPopup::ShowPageOfRole`) without knowing their types.
enum class ClanPageRole {
    None,
    ClanDetail,
    CreateOrEditClan,
    ChoosePlayerName,
    MoreLives,
    JumpToClan,
    LeaveClanConfirm,
    KickPlayerConfirm,
    SelectPlayer
};

class UIClanPageBase : public Component {
public:
    virtual ClanPageRole Role() const { return ClanPageRole::None; }
    void Init(UIClanTabBase& parentTab) { _parentTab = parentTab; }
    /// Activates the page and fills it from `model`, which may be empty.
    void Show(const ModelPtr& model);
    void Hide();
    virtual void OnShow(const ModelPtr& model) = 0;
    /// The page's own close control: back to the tabs.
    virtual void OnClickClose();
    /// The window opens again: forget what the last opening left under way.
    virtual void OnWindowOpen() {}
    /// The window has closed: let go of what the next opening makes again, such as list rows.
    virtual void OnWindowClose() {}
    /// The game's language has changed: texts that the page made from what it shows are written again.
    virtual void OnLanguageChanged() {}

    Handle<UIClanTabBase> ParentTab() const { return _parentTab; }

    static void Describe(Fields<UIClanPageBase>&) {}

private:
    Handle<UIClanTabBase> _parentTab;
};

/// A page with fixed texts, which it writes at the start of each OnShow.
class UIClanPageLocalized : public UIClanPageBase {
public:
    virtual void Localize() = 0;
};

/// A list row with fixed texts.
class UIClanLocalizedItem : public Component {
public:
    virtual void Localize() = 0;
};

/// A tab: the pages that its template lists, made on its first showing. The plain tab shows its first page.
class UIClanTabBase : public Component {
public:
    /// Makes the pages, once.
    void Init();
    virtual void Show();
    virtual void Hide();
    virtual void OnShow();
    /// Shows every page of type TPage with `model` and hides the others.
    template <class TPage>
    void ShowPage(const ModelPtr& model = {}) {
        ShowPageWhere([](UIClanPageBase& page) { return dynamic_cast<TPage*>(&page) != nullptr; }, model);
    }
    /// Shows every page of the role with `model` and hides the others.
    void ShowPageOfRole(ClanPageRole role, const ModelPtr& model = {}) {
        ShowPageWhere([role](UIClanPageBase& page) { return page.Role() == role; }, model);
    }
    /// The page of type TPage, once the tab has made its pages.
    template <class TPage>
    TPage* FindPage() const {
        for (const Handle<UIClanPageBase>& page : _pageList) {
            if (auto* typed = dynamic_cast<TPage*>(page.Get())) return typed;
        }
        return nullptr;
    }
    void SetCaption(std::string text);
    /// From the template's "tab"; known before the tab has ever been active.
    ClanTabId Id() const { return ClanTabIdFromName(_tabName); }
    bool IsShown() const;
    const Handle<Toggle>& TabToggle() const { return _toggle; }
    const std::vector<Handle<UIClanPageBase>>& Pages() const { return _pageList; }

    static void Describe(Fields<UIClanTabBase>& f);

protected:
    void ShowPageWhere(const std::function<bool(UIClanPageBase&)>& match, const ModelPtr& model);

    Handle<Text> _textCaption;
    std::vector<Template> _prototypeList;
    Handle<Toggle> _toggle;
    std::vector<Handle<UIClanPageBase>> _pageList;
    bool IsInit = false;

private:
    std::string _tabName;
};

/// A tab that writes its fixed texts when it starts.
class UIClanTabLocalized : public UIClanTabBase {
public:
    void OnShow() override {}
    virtual void Localize() = 0;
    void Start() override { Localize(); }
};

/// The tab of the full-window pages, over the tabs.
class UIClanTabBigPages final : public UIClanTabBase {
public:
    void OnShow() override {}
    /// The back button: to the tabs, or to the team tab when none has been shown yet.
    void OnClickButtonBack();

    static void Describe(Fields<UIClanTabBigPages>& f) { f.Base<UIClanTabBase>(); }
};

/// A strip of tabs, one of which shows at a time; their toggles switch them.
class UIClanTabHolderBase : public Component {
public:
    void Show(ClanTabId id);
    template <class TTab>
    void Show() {
        ShowWhere([](UIClanTabBase& tab) { return dynamic_cast<TTab*>(&tab) != nullptr; });
    }
    void HideAll();
    /// The tab that showed last, or the first.
    void ShowCurrent();
    UIClanTabBase* Tab(ClanTabId id) const;
    /// The last screen name reported, by which a tab shown again reports nothing.

    void Start() override;
    void OnDestroy() override;
    static void Describe(Fields<UIClanTabHolderBase>& f);

private:
    void ShowWhere(const std::function<bool(UIClanTabBase&)>& match);
    void Report(const UIClanTabBase& tab);

    std::vector<Handle<UIClanTabBase>> _tabList;
    std::string _cachedWindowOpenName;
};

/// The index badge of a list row.
class UIClanItemIndex final : public Component {
public:
    void Init(int index);
    static void Describe(Fields<UIClanItemIndex>& f);

private:
    Handle<Text> _text;
    Handle<Image> _imgBack;
};

/// The level field of a list row.
class UIClanCurrentDayField final : public Component {
public:
    void Init(int level);
    static void Describe(Fields<UIClanCurrentDayField>& f);

private:
    Handle<Text> _textCaption;
    Handle<Text> _textValue;
};

/// The root of the team window, through which every page, command and flow navigates and reports.
///
/// `Instance()` is the one way into the open window. Its navigation is virtual so that a test of the flows stands in
/// for the window with a popup of its own, made the open one (`BecomeOpen`).
class ClanSystemPopup : public Component {
public:
    /// Labels shorter than this take the small pop-up button.
    static constexpr std::size_t MAX_TEXT_SIZE_SMALL_POPUP_BUTTON = 30;
    static constexpr char CLAN_NAME_FILTER[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    /// The root of the open window, or null: null while no window is open, and once its window has closed.
    static ClanSystemPopup* Instance();

    /// The open flow: the more-lives page; the create-or-edit page once the player is back from the bank that a team's
    /// creation opened; or the waiting page and then the team tab once the player is registered.
    void Show();

    /// A flow of the commands' floor, which stands above the window and which the window may not include.
    using Command = void (*)();
    /// The commands enrol, once and in their own source file, the create-or-edit page of the team being composed
    /// (`CSCommandShowCreateOrEditClan`), which the open flow runs after the bank. What is enrolled is code, kept for
    /// the process as the components' classes are, not state of a run.
    static bool EnrolShowCreateOrEditClan(Command command);
    /// What the commands enrolled, or null in a program without them.
    static Command ShowCreateOrEditClanCommand();
    /// The window has closed: replies of its requests no longer reach its pages.
    void Closed();

    template <class TPage>
    void ShowPage(const ModelPtr& model, bool showTopPanel, bool showButtonBack, bool fadeEnable) {
        PrepareBigPage(showTopPanel, showButtonBack, fadeEnable);
        if (_tabBigPages) _tabBigPages->ShowPage<TPage>(model);
    }
    void ShowPageOfRole(ClanPageRole role, const ModelPtr& model, bool showTopPanel, bool showButtonBack,
                        bool fadeEnable) {
        PrepareBigPage(showTopPanel, showButtonBack, fadeEnable);
        if (_tabBigPages) _tabBigPages->ShowPageOfRole(role, model);
    }
    /// Back to the tabs from a page over them.
    virtual void ShowTabHolder();
    /// The team tab: the chat of the player's team, or the teams to join.
    virtual void ShowTabTeam();
    /// The team tab with only its waiting page, while a join is under way; its end shows the tab again.
    virtual void ShowTabTeamWithTimeAlert();
    virtual void ShowNoConnection();
    /// A team's members, with the top panel, the back button and a fade.
    virtual void ShowClanDetail(const ClanPtr& clan);
    virtual void ShowCreateOrEditClan(const ClanPtr& clan);
    /// Asks for the player's name; the top panel and the back button stay hidden.
    virtual void ShowChoosePlayerName();
    virtual void ShowMoreLives();
    /// The questions before a move to another team, a leave and a removal.
    virtual void ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model);
    virtual void ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model);
    virtual void ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model);
    /// A small button beside the row that asked (`SetPopUpRoot`) that opens a team's members; `label` is already in
    /// the player's language, and `small` says which of the two pop-up buttons fits it.
    virtual void ShowViewTeamButton(const std::string& label, bool small, std::function<void()> onClick);
    /// The waiting page by itself: what the tabs showed at the last opening stays hidden until a tab is shown again.
    void ShowWaiting();
    void ShowTopPanel(bool show);
    void ShowButtonBack(bool show);
    void SetCaptionCommunity();
    void SetCaption(std::string text);
    /// The caption of a text key, which follows the game's language.
    void SetCaptionKey(std::string key, game::LocalesCategory category = game::LocalesCategory::Teams);
    /// Writes every text of the window again in the game's language.
    void OnLanguageChanged();
    const std::string& Caption() const;
    /// A bubble of the game's hints; `text` is already in the player's language.
    void ShowMessage(const std::string& text, float showTime = 1.5F);
    /// A bubble whose tail points at `target`, what the text explains.
    void ShowMessageAt(const std::string& text, SceneObject& target, float showTime = 1.5F);
    /// The top middle of the object's rectangle in screen pixels, where a bubble that explains it points.
    static std::optional<Vec2> PointOver(SceneObject& target);
    /// A text, of the Teams category unless said.
    std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::Teams) const;
    /// Whether a caption takes the small pop-up button: fewer than 30 UTF-16 units.
    static bool IsSmallPopUpCaption(std::string_view text);
    /// The small pop-up button for captions under 30 UTF-16 units, else the large one.
    const Template& GetButtonPopUpTemplate(std::string_view text) const;
    const Template& TwoButtonsPopUpTemplate() const { return _twoButtonsPopUpTemplate; }
    const Template& PlayerIconTemplate() const { return _playerIconTemplate; }
    const Template& ItemIndexTemplate() const { return _itemIndexTemplate; }
    const Template& CurrentDayItemTemplate() const { return _currentDayTemplate; }
    const Template& CurrentDayOutlineItemTemplate() const { return _currentDayOutlineTemplate; }
    std::string GetTimeAlertIcon() const { return _timeAlertIcon; }
    std::string GetClanIcon(int index) const;
    /// Empty for an index outside the badges.
    std::string GetItemIndexIcon(int index) const;
    const std::string& SpriteItemSelected() const { return _spriteItemSelected; }
    Color ColorSelectPlayerItem() const { return _colorSelectPlayerItem; }
    Color ColorFontSelectedTab() const { return _clrFontSelectedTab; }
    Color ColorFontDeselectedTab() const { return _clrFontDeselectedTab; }
    UIClanTabHolderBase* TeamLeadersTabHolder() const { return _teamLeadersTabHolder.Get(); }
    UIClanTabBase* TabFriends() const { return _tabFriends.Get(); }
    UIClanHintHolder* HintHolder() const { return _hintHolder.Get(); }
    /// The player's name line: empty for the placeholder name and outside debug mode.
    void SetPlayerName(std::string_view name);
    /// The character, or 0 with a bubble of what the field takes when a chat line or a description may not hold it.
    /// The bubble of a text of the teams over the field that refused a character.
    void ShowFieldRefusal(std::string_view key, SceneObject* field);
    /// The back key on a big page with a back button: its back, to the tabs. False where the window itself goes.
    bool GoBack();
    static char32_t InputValidateChat(char32_t character, SceneObject* field = nullptr);
    /// The character, or 0 with a bubble (over the field, where given) when a team's name may not hold it.
    char32_t InputValidateClanName(char32_t character, SceneObject* field = nullptr);
    void OnClickClose() {}
    /// The debug buttons: the tester's choice of player, in debug mode only.
    void OnClickSelectPlayer(int index);
    void OnClickTest();
    bool IsActiveBigPanel() const;
    bool IsTabTeamShowed = false;

    /// True once after `ShowTabTeamWithTimeAlert`: the team tab then shows only its waiting page (a join under way).
    static bool TakeTimeAlertOnTeamTab();
    /// Debug mode: the player's name line and the tester's player selection. Off at each run's start.
    static bool IsDebug();
    static void SetDebug(bool debug);
    /// What a failed request of a page does: in debug mode the server's words come as a toast on the opening of the
    /// window that asked, for testers to read; the page itself keeps waiting either way.
    static std::function<void(const CSResponseError&)> TellTestersWhyItFailed();

    /// Every tab of the window, the big pages' one too.
    std::vector<UIClanTabBase*> AllTabs() const;
    /// The first page of type TPage in any tab.
    template <class TPage>
    TPage* FindPage() const {
        for (UIClanTabBase* tab : AllTabs()) {
            if (TPage* page = tab->FindPage<TPage>()) return page;
        }
        return nullptr;
    }

    /// Where the next "view team" button goes: the row that asked for it.
    void SetPopUpRoot(SceneObject* root) { _popUpRoot = root; }
    SceneObject* PopUpRoot() const { return _popUpRoot.Get(); }

    /// The life of this opening of the window, which its close ends.
    Liveness WhileOpenLife() const { return _opening.Life(); }
    /// A callback that runs only while this opening of the window lasts.
    template <class F>
    auto WhileOpen(F function) const {
        return [life = _opening.Life(), function = std::move(function)](auto&&... args) {
            if (life.IsAlive()) function(std::forward<decltype(args)>(args)...);
        };
    }

    ClanWindowServices Services;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(Fields<ClanSystemPopup>& f);

protected:
    /// Makes this popup the open window of this run, and lends its bridge to the hub.
    void BecomeOpen();
    /// Takes the bridge back from the hub, when it is still the one lent.
    void Forget();

private:
    void PrepareBigPage(bool showTopPanel, bool showButtonBack, bool fadeEnable);
    void StartRegistration();

    Handle<Text> _textPlayerName;
    Handle<Text> _textCaption;
    Handle<Text> _textVersion;
    Handle<UIClanTabHolderBase> _teamLeadersTabHolder;
    Handle<UIClanHintHolder> _hintHolder;
    Handle<SceneObject> _tabPageHolder;
    Handle<SceneObject> _bigPageHolder;
    Handle<SceneObject> _topPanel;
    Handle<Button> _buttonBack;
    Handle<SceneObject> _buttonTest;
    Handle<Button> _buttonSelectPlayer;
    std::string _timeAlertIcon = "clans/spinner";
    Handle<UIClanTabBigPages> _tabBigPages;
    Handle<UIClanTabBase> _tabFriends;
    Template _playerIconTemplate;
    Template _itemIndexTemplate;
    Template _currentDayTemplate;
    Template _currentDayOutlineTemplate;
    Template _buttonPopUpTemplate;
    Template _buttonPopUpTemplateSmall;
    Template _twoButtonsPopUpTemplate;
    Handle<SceneObject> _fadeGo;
    std::vector<std::string> _itemIndexSprites;
    Color _clrFontSelectedTab{1, 1, 1, 1};
    Color _clrFontDeselectedTab{0.8F, 0.8F, 0.8F, 1};
    std::string _spriteItemSelected;
    Color _colorSelectPlayerItem{1, 1, 1, 1};
    std::string _caption;
    /// The key and category of the caption, when it is a text of the game; empty for a caption made otherwise.
    std::string _captionKey;
    game::LocalesCategory _captionCategory = game::LocalesCategory::Teams;
    Lifeline _opening;
    Handle<SceneObject> _popUpRoot;
    ClanWindowBridge _bridge{*this};
};

}  // namespace hv::clans
