/*
 * Declares the row, the panel and the mediator of the friends' score list. The mediator pushes
 * sorted entries and pictures into the view, and the view reports only the invite click back. Rows
 * belong to the view's pool, and the view keeps handles to those in use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/events/OneListener.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Button;
class ComponentPoolFactory;
class IInjector;
class IManageableTaskScheduler;
class Image;
class Text;
}  // namespace hv
namespace hv::services {
class ISocialManager;
class ISocialServiceConnection;
}  // namespace hv::services
namespace hv::shell {
class ISpriteManager;
class ImageOverride;
}  // namespace hv::shell
namespace hv::system {
class FacebookButtonMediator;
class FacebookButtonView;
}  // namespace hv::system

namespace hv::game {

/// One friend's best score on the level.
class FriendScoreItemView final : public Component {
public:
    // The place is shown as given and counts from 1.
    void SetData(const persistence::FriendScoreItemDTO& user, int place, bool iAm);
    void SetIcon(const std::string& photo);
    // The reference is to the row's own copy, which the next SetData overwrites when the pool
    // reuses the row.
    const persistence::FriendScoreItemDTO& UserData() const { return _userData; }
    // Null when no image is bound, so callers check it.
    shell::ImageOverride* CrownImage() const { return _crownImage.Get(); }
    std::string NameText() const;
    static void Describe(Fields<FriendScoreItemView>& f);

private:
    Handle<Image> _iconImage;
    Handle<shell::ImageOverride> _crownImage;
    Handle<Text> _nameUserLabel;
    Handle<Text> _scoreLabel;
    Handle<Text> _placeLabel;
    persistence::FriendScoreItemDTO _userData;
    bool _iAm = false;
    bool _hasIcon = false;
};

/// The friends' best scores on the chosen level, with the connect button and the invitation.
class FriendsTopScoresView final : public Component {
public:
    void SetData(const std::vector<persistence::FriendScoreItemDTO>& list);
    // Does nothing when no row holds the id.
    void SetIcon(const std::string& photo, const std::string& id);
    void Clear();
    // Rows in rank order. It can be shorter than the list passed to SetData, since an entry
    // without a pooled row is skipped.
    const std::vector<Handle<FriendScoreItemView>>& Items() const { return _list; }
    SceneObject* InvitePanel() const { return _invitePanel.Get(); }
    system::FacebookButtonView* FacebookButtonView() const { return _fbButtonView.Get(); }

    // Row backs for places 1, 2, 3 and the rest, supplied by the mediator. While one is empty,
    // SetData leaves the row's image alone.
    shell::AsyncSpritePtr Gold, Silver, Brown, Green;
    OneListener<> inviteClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FriendsTopScoresView>& f);

private:
    // Passes the click on, so the mediator subscribes to the view and not to the button, which may
    // be absent.
    void OnInvite() { inviteClick.Invoke(); }

    Handle<system::FacebookButtonView> _fbButtonView;
    Handle<SceneObject> _invitePanel;
    Handle<ComponentPoolFactory> _poolFactory;
    Handle<Button> _inviteButton;
    std::vector<Handle<FriendScoreItemView>> _list;
};

/// Fills the panel for a player who is connected to the social network.
class FriendsTopScoresMediator final : public shell::MediatorOf<FriendsTopScoresView> {
public:
    FriendsTopScoresMediator();
    ~FriendsTopScoresMediator() override;

    void Mediate() override;
    void UnMediate() override;

private:
    void GetFriendsScores();
    // Runs when the scores have loaded, and asks for the avatars only after the rows exist.
    void FillFriends();
    void OnAvatarLoad(const std::string& photo, const std::string& id);
    void OnInviteClick();

    Inject<IInjector> _injector{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    // Checked for null in Mediate, OnInviteClick and UnMediate. GetFriendsScores and FillFriends
    // rely on the check made before they are reached.
    Inject<services::ISocialServiceConnection> _socialServiceConnection{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    // Set in Mediate when the view has a connect button, and emptied in UnMediate.
    std::shared_ptr<system::FacebookButtonMediator> _facebookButtonMediator;
};

}  // namespace hv::game
