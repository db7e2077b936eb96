#pragma once

#include <optional>

// The views of the team window's pages for finding, joining, creating and leading a team. What they do lies in
// TeamPages.hpp and MembershipActions.hpp; these only show it.

#include <string>
#include <vector>

#include "clans/hub/IClanWindow.hpp"
#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class InputField;
class Text;
}  // namespace hv

namespace hv::clans {

/// The open team window as the hub, the commands and the pages see it.
class ClanWindowBridge final : public IClanWindow {
public:
    static ClanWindowBridge& Get();
    /// Where the next "view team" button goes: the row that asked for it.
    void SetPopUpRoot(SceneObject* root);

    void ShowTabTeam() override;
    void ShowTabTeamWithTimeAlert() override;
    void ShowTabHolder() override;
    void ShowNoConnection() override;
    void ShowClanDetail(const ClanPtr& clan) override;
    void ShowCreateOrEditClan(const ClanPtr& clan) override;
    void ShowChoosePlayerName() override;
    void ShowMoreLives() override;
    void ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) override;
    void ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) override;
    void ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) override;
    void ShowViewTeamButton(const std::string& label, bool small, std::function<void()> onClick) override;

private:
    Handle<SceneObject> _popUpRoot;
};

/// The team tab: the own team's chat, the teams to join, the lesson of a locked feature, or a spinner.
class UIClanTabTeam final : public UIClanTabLocalized, public ITeamTabView {
public:
    void OnShow() override;
    void Localize() override;
    void ShowTimeAlert() override;
    void ShowInfo() override;
    void ShowChat() override;
    void ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) override;
    void SetCaption(const std::string& key) override;
    static void Describe(Fields<UIClanTabTeam>& f) { f.Base<UIClanTabBase>(); }

private:
    std::string _captionKey = "TXT_TEAMS";
};

/// One team of the list to join.
class UIClanJoinToClanItem final : public UIClanLocalizedItem {
public:
    void Init(int index, const ClanPtr& clan);
    void Localize() override;
    void OnClickJoinToClan();
    void OnClickShowClanDetail();
    void Awake() override;
    static void Describe(Fields<UIClanJoinToClanItem>& f);

private:
    Handle<Text> _textButtonJoin;
    Handle<Text> _textIndex;
    Handle<Image> _imgIcon;
    Handle<Text> _textClanName;
    Handle<Text> _textMembers;
    Handle<Button> _buttonJoin;
    Handle<Button> _buttonView;
    ClanPtr _clanModel;
};

/// The teams to join, a search and the way to create one.
class UIClanPageCreateOrJoinClan final : public UIClanPageBase {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize();
    void OnLanguageChanged() override { Localize(); }
    void ShowTimeAlert(bool show);
    void FillClanTable(const ModelPtr& model);
    void OnClickSearchClan();
    void OnClickClearSearch();
    void OnClickCreateClan();
    /// Seconds until the page next asks whether a closed team has let the player in, while a request waits.
    std::optional<double> NextJoinCheckIn() const;
    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanPageCreateOrJoinClan>& f);

private:
    Handle<Text> _textCaption;
    Handle<Text> _textButtonCreate;
    Handle<Text> _textInputFieldCaption;
    Handle<Text> _textEmpty;
    Handle<InputField> _inputField;
    Handle<Button> _buttonCreate;
    Handle<Button> _buttonSearch;
    Handle<Button> _buttonClear;
    Template _template;
    Handle<SceneObject> _root;
    Handle<SceneObject> _content;
    Handle<SceneObject> _timeAlert;
    /// Says that a request to a closed team waits for its leader.
    Handle<Text> _textAsked;
    ClanListPage _page;
    /// When the next check for a leader's answer is due, at the chat's pace.
    std::optional<double> _nextJoinCheck;
};

/// One member of a team's page.
class UIClanDetailPlayerItem final : public Component {
public:
    void Init(const ClanDetailRow& row, const ClanPtr& clan);
    void OnClickRemovePlayer();
    void Awake() override;
    static void Describe(Fields<UIClanDetailPlayerItem>& f);

private:
    Handle<Text> _textIndex;
    Handle<Text> _textPlayerName;
    Handle<Text> _textCount;
    Handle<Text> _textCountCaption;
    Handle<Text> _textLeader;
    Handle<Text> _textLevel;
    Handle<Image> _imgBack;
    Handle<Button> _buttonKick;
    Handle<SceneObject> _palyerIconRoot;
    ClanDetailRow _row;
    ClanPtr _clan;
};

/// A team: its badge, name, description, members, stars, required level and type, its members, and Join, Leave or
/// the leader's Edit and Leave.
class UIClanPageClanDetail final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void ShowClanDetail(const ClanDetailView& view);
    void OnClickButtonJoin();
    void OnClickButtonLeave();
    void OnClickButtonEdit();
    void Awake() override;
    static void Describe(Fields<UIClanPageClanDetail>& f);

private:
    void ClearPlayerTable();
    void ShowButtons(ClanDetailView::Buttons buttons);

    Handle<Text> _textMembersCaption;
    Handle<Text> _textStarsCaption;
    Handle<Text> _textNessaseryLevelCaption;
    Handle<Text> _textTypeCaption;
    Handle<Text> _clanName;
    Handle<Text> _clanDescription;
    Handle<Text> _membersCount;
    Handle<Text> _starsCount;
    Handle<Text> _necessaryCount;
    Handle<Text> _clanType;
    Handle<Image> _clanIcon;
    Handle<SceneObject> _timeAlert;
    Handle<SceneObject> _content;
    Template _tamplateGo;
    Handle<SceneObject> _rootTr;
    Handle<Button> _buttonJoin;
    Handle<Button> _buttonLeave;
    Handle<Button> _buttonEdit;
    Handle<Button> _buttonLeaderLeave;
    Handle<Text> _textButtonJoin;
    Handle<Text> _textButtonLeave;
    Handle<Text> _textButtonEdit;
    Handle<Text> _textButtonLeaderLeave;
    ClanDetailPage _page;
};

class UIClanPageCreateOrEditClan;

/// The pop-up over the create-or-edit page that offers the nine badges: a tap on one chooses it and closes the
/// pop-up, the close button only closes it.
class UIClanSelectClanIcon final : public Component {
public:
    static constexpr int BadgeCount = 9;

    /// The page that hears the choice.
    void SetPage(UIClanPageCreateOrEditClan& page) { _pageCreateOrEditClan = page; }
    void Localize();
    void Show(bool show);
    bool IsShown() const;
    void OnClickClose();
    void OnClickSelectIcon(int index);
    /// The badge shown as chosen, from 0 to 8, or -1 for none.
    void MarkSelected(int index);
    void Awake() override;
    static void Describe(Fields<UIClanSelectClanIcon>& f);

private:
    Handle<Text> _caption;
    Handle<SceneObject> _badges;
    Handle<Button> _buttonClose;
    Handle<Button> _buttonShade;
    Handle<UIClanPageCreateOrEditClan> _pageCreateOrEditClan;
};

/// Creating a team, or the leader's editing of one.
class UIClanPageCreateOrEditClan final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    void FillContent();
    /// Both open the badge chooser: the Change button of a team being created, and a tap on the badge.
    void OnClickChangeBadge();
    void OnClickChangeIcon();
    void OnClickBadgeIcon(int index);
    UIClanSelectClanIcon* SelectClanIcon() const { return _selectClanIcon.Get(); }
    const ClanPtr& ClanModel() const { return _form.ClanModel(); }
    void OnClickChangeClanType();
    void OnClickLevelUp() { ChangeLevel(true); }
    void OnClickLevelDown() { ChangeLevel(false); }
    void OnClickCreateOrSave();
    void Awake() override;
    static void Describe(Fields<UIClanPageCreateOrEditClan>& f);

private:
    void ChangeLevel(bool raise);
    void UpdateViews();
    void OnEndEditClanName(const std::string& text);

    Handle<Text> _textCaption;
    Handle<Text> _textNameCaption;
    Handle<Text> _textName;
    Handle<Text> _textDescriptionCaption;
    Handle<Text> _textBadgeCaption;
    Handle<Text> _textTypeCaption;
    Handle<Text> _textNecessaryLevelCaption;
    Handle<Text> _textNecessaryLevel;
    Handle<Text> _textClanType;
    Handle<Text> _textButton;
    Handle<Text> _textPrice;
    Handle<SceneObject> _priceGo;
    Handle<InputField> _inputFieldName;
    Handle<InputField> _inputFieldDescription;
    Handle<Image> _imageClanIcon;
    Handle<Image> _imageButton;
    Handle<Button> _buttonCreate;
    Handle<Button> _buttonType;
    Handle<Button> _buttonLevelUp;
    Handle<Button> _buttonLevelDown;
    Handle<Text> _textButtonChange;
    Handle<Button> _buttonChangeIcon;
    Handle<Button> _buttonClanIcon;
    Handle<Image> _imageClanIcon2;
    Handle<UIClanSelectClanIcon> _selectClanIcon;
    CreateOrEditClanForm _form;
};

/// What teams bring, while the feature is still locked for the player.
class UIClanPageInfo final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override { Localize(); }
    void Localize() override;
    static void Describe(Fields<UIClanPageInfo>& f);

private:
    std::vector<Handle<Text>> _captions;
};

/// Asks a player without a name for one before a join or a creation goes on.
class UIClanPageChoosePlayerName final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override;
    void Localize() override;
    /// Empties the name field.
    void Clear();
    void OnClickClear();
    void OnClickEnter();
    void Awake() override;
    static void Describe(Fields<UIClanPageChoosePlayerName>& f);

private:
    Handle<Text> _textCaption0;
    Handle<Text> _textCaption1;
    Handle<Text> _textButton;
    Handle<InputField> _inputFieldName;
    Handle<Button> _buttonEnter;
    Handle<Button> _buttonClear;
    Handle<Button> _buttonClose;
};

/// A question with Yes and No: leaving, removing a member, or moving to another team.
class UIClanPageConfirm : public UIClanPageBase {
public:
    void OnShow(const ModelPtr& model) override;
    void Awake() override;
    static void Describe(Fields<UIClanPageConfirm>& f);

protected:
    virtual void Fill(const ModelPtr& model) = 0;
    void SetTexts(const std::string& header, const std::string& content);

    Handle<Text> _textHeader;
    Handle<Text> _textContent;
    Handle<Text> _textWarning;
    Handle<Text> _textButtonYes;
    Handle<Text> _textButtonNo;
    Handle<Button> _buttonYes;
    Handle<Button> _buttonNo;
    std::function<void()> _yes;
    std::function<void()> _no;
};

class UIClanPageLeaveClanConfirm final : public UIClanPageConfirm {
protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageLeaveClanConfirm>& f) { f.Base<UIClanPageConfirm>(); }
};

class UIClanPageKickPlayerConfirm final : public UIClanPageConfirm {
protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageKickPlayerConfirm>& f) { f.Base<UIClanPageConfirm>(); }
};

/// A short card of a team: what it is to the player, its badge and its name.
class UIClanShortInfo final : public Component {
public:
    void Init(const CSClanModel& clan, const std::string& header);
    static void Describe(Fields<UIClanShortInfo>& f);

private:
    Handle<Text> _textHeader;
    Handle<Text> _textClanName;
    Handle<Image> _imageClanIcon;
};

class UIClanPageJumpToClan final : public UIClanPageConfirm {
protected:
    void Fill(const ModelPtr& model) override;

public:
    static void Describe(Fields<UIClanPageJumpToClan>& f);

private:
    Handle<UIClanShortInfo> _oldClanShortInfo;
    Handle<UIClanShortInfo> _newClanShortInfo;
};

/// One of the best teams: place, badge, name and stars; a tap offers the team's page.
class UIClanTop100ClansItem final : public Component {
public:
    void Init(int index, const ClanPtr& clan, bool isYourClan);
    void OnClickShowClanDetail();
    void Awake() override;
    static void Describe(Fields<UIClanTop100ClansItem>& f);

private:
    Handle<Image> _imgIcon;
    Handle<Image> _imgBack;
    Handle<Text> _textClanName;
    Handle<Text> _textStarsCount;
    Handle<SceneObject> _buttonPopUpRoot;
    Handle<SceneObject> _indexRoot;
    Handle<Button> _button;
    ClanPtr _clanModel;
};

/// The best teams, as the server ranks them, or the teams a search found; the search field keeps the last search.
class UIClanPageTop100Clans final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override;
    /// Empties the search field and the last search.
    void Clear();
    void OnClickSearchClan();
    void OnClickClearSearch();
    int RowCount() const;
    void Awake() override;
    void OnWindowClose() override;
    static void Describe(Fields<UIClanPageTop100Clans>& f);

private:
    Handle<SceneObject> _rootTr;
    Template _templateGo;
    Template _templateSmallGo;
    Handle<InputField> _inputField;
    Handle<Text> _textDefault;
    Handle<Button> _buttonSearch;
    Handle<Button> _buttonClear;
    std::string _enteredText;
};

/// The teams' tab of the leaders' strip: asks the server (its answer is kept 30 s) and shows the ranking, or a search.
class UIClanTabTop100Clans final : public UIClanTabLocalized {
public:
    void OnShow() override;
    void Localize() override;
    void ShowSearchResult(const ModelPtr& model);
    void OnClickSearchClan(const std::string& text);
    void OnClickClearInputField();
    static void Describe(Fields<UIClanTabTop100Clans>& f) { f.Base<UIClanTabBase>(); }

private:
    void RequestTop();
    ClanListPage _search;
};

}  // namespace hv::clans
