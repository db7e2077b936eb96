#pragma once

#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::clans {

class UIClanPlayerIcon;

/// The leaders' tab: its strip of friends, best teams and best players opens on the friends, and opens on them
/// again when the social network has loaded the friends (after a sign-in) while the tab shows.
class UIClanTabLeaders final : public UIClanTabBase {
public:
    void OnShow() override;
    void ReOpenClanTabFriends();
    void Start() override;
    void OnDestroy() override;
    static void Describe(Fields<UIClanTabLeaders>& f);

private:
    Handle<UIClanTabHolderBase> _friendsClansPlayersHolder;
    /// The connection whose friends-loaded event the tab listens to.
    services::ISocialServiceConnection* _social = nullptr;
};

/// The friends tab of the leaders' strip: the player's social friends who play, or the way to connect.
class UIClanTabFriends final : public UIClanTabLocalized {
public:
    void OnShow() override;
    void Localize() override;
    void LoginCancelled();
    /// The social network has signed in: the friends who play.
    void OnFacebookInitCallBack();
    /// While the tab is enabled, a failed or cancelled sign-in brings back the way to connect.
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UIClanTabFriends>& f) { f.Base<UIClanTabBase>(); }

private:
    /// The social-connection page where the window has one, else the friends page with its connect line.
    void ShowConnection();
};

/// One friend: place, level, name and team, with the pop-ups that view the team or invite the friend.
class UIClanFriendItem final : public Component {
public:
    void Init(int index, const PlayerPtr& player, bool enableSelect);
    void OnClickViewTeam();
    void ShowPopUpViewClan();
    void ShowPopUpInvite();
    void ShowPopUpViewClanAndInvite();
    const PlayerPtr& Player() const { return _playerModel; }
    /// The name as the row shows it.
    static std::string NameOf(const CSPlayerModel& player, bool isOwn);

    void Awake() override;
    static void Describe(Fields<UIClanFriendItem>& f);

private:
    Handle<Text> _textPlayerName;
    Handle<Text> _textClanName;
    Handle<SceneObject> _indexRoot;
    Handle<SceneObject> _currentDayRoot;
    Handle<SceneObject> _buttonPopUpRoot;
    Handle<Image> _imageBack;
    Handle<Button> _button;
    Handle<UIClanItemIndex> _itemIndex;
    Handle<UIClanCurrentDayField> _currentDayField;
    Handle<SceneObject> _playerIconRoot;
    Handle<UIClanPlayerIcon> _playerIcon;
    PlayerPtr _playerModel;
};

/// The friends who play, the player among them, ranked by stars.
class UIClanPageFriends final : public UIClanPageBase {
public:
    void OnWindowClose() override { ClearRows(); }
    void OnShow(const ModelPtr& model) override;
    /// Without a social connection: the line that says how to get friends here.
    void ShowNotConnected();
    int RowCount() const;
    static void Describe(Fields<UIClanPageFriends>& f);

private:
    void ClearRows();

    Handle<SceneObject> _root;
    Template _templateGo;
    Handle<Text> _textEmpty;
};

/// Asks whether to invite a friend into the player's team, or shows an invitation received.
class UIClanPageInviteFriend final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr& model) override;
    void Localize() override {}
    void OnClickButtonYes();
    void OnClickButtonNo();

    void Awake() override;
    static void Describe(Fields<UIClanPageInviteFriend>& f);

private:
    void ShowInvite(const CSInviteModel& invite);
    void ShowQueue();
    void ClearQueue();
    void Accept(const ClanPtr& clan);

    Handle<Text> _textPageCaption;
    Handle<Text> _textInvitePlayer;
    Handle<Text> _textTop;
    Handle<Text> _textInviterLeft, _textInviterRight;
    Handle<Text> _textClubNameLeft, _textClubNameRight;
    Handle<Text> _textDayLeft, _textDayRight;
    Handle<Text> _textTypeLeft, _textTypeRight;
    Handle<Text> _textBottom;
    Handle<Image> _imtClanIcon;
    Handle<Text> _textButtonYes, _textButtonNo;
    Handle<Button> _buttonYes, _buttonNo;
    Handle<SceneObject> _createInviteGo;
    Handle<SceneObject> _viewInviteQueueGo;
    std::optional<CSInviteModel> _inviteModel;
    std::shared_ptr<CSInviteQueueModel> _inviteQueueModel;
    std::function<void()> _onClickYes;
    std::function<void()> _onClickNo;
};

/// The invitation of a friend into the player's team.
struct CSInviteFriendModel : CSAbstractModel {
    CSInviteModel Invite;
};

}  // namespace hv::clans
