/*
 * Shows a ranked list of friends' scores with their pictures, next to a connect button and an
 * invitation. The mediator drives it: once the social network is connected and friends are known,
 * it requests the scores, sorts them, hands them to the view and then asks for each avatar. The
 * view takes one pooled row per entry and finds that row again by user id when a picture arrives.
 * Rows must therefore be filled before avatars are requested, as a picture with an unknown id is
 * dropped.
 */
#include "game/friends/FriendsTopScoresPanel.hpp"

#include <algorithm>

#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/util/Ordering.hpp"
#include "game/flows/MapFlowTasks.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "shell/sprites/PhotoSprite.hpp"
#include "system/windows/FacebookButton.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::game {

HV_COMPONENT(FriendScoreItemView);
HV_COMPONENT(FriendsTopScoresView);
HV_MEDIATOR(FriendsTopScoresMediator);

// ---- One entry ----

void FriendScoreItemView::Describe(Fields<FriendScoreItemView>& f) {
    f("iconImage", &FriendScoreItemView::_iconImage);
    f("crownImage", &FriendScoreItemView::_crownImage);
    f("nameUserLabel", &FriendScoreItemView::_nameUserLabel);
    f("scoreLabel", &FriendScoreItemView::_scoreLabel);
    f("placeLabel", &FriendScoreItemView::_placeLabel);
}

void FriendScoreItemView::SetData(const persistence::FriendScoreItemDTO& user, int place, bool iAm) {
    Object().SetActive(true);
    _iAm = iAm;
    _userData = user;
    _hasIcon = false;
    ui::SetText(_placeLabel, std::to_string(place));
    ui::SetText(_scoreLabel, std::to_string(user.Score));
    if (_nameUserLabel) {
        // Friends choose their names: plain text, with malformed bytes replaced.
        _nameUserLabel->SetRichText(false);
        _nameUserLabel->SetText(unicode::Wellformed(user.Name));
    }
    if (_crownImage) _crownImage->Object().SetActive(true);
}

// Needs an earlier SetData, since the sprite is named after the stored user: id 42 gives
// friend-42. An empty photo leaves the image as it is.
void FriendScoreItemView::SetIcon(const std::string& photo) {
    if (!_iconImage || photo.empty()) return;
    // A picture that does not decode leaves the default one.
    const Sprite sprite = shell::PhotoSprite(photo, "friend-" + _userData.Id);
    if (!sprite) return;
    _iconImage->SetSprite(sprite);
    _hasIcon = true;
}

std::string FriendScoreItemView::NameText() const { return ui::TextOf(_nameUserLabel); }

// ---- The panel ----

void FriendsTopScoresView::Describe(Fields<FriendsTopScoresView>& f) {
    f("FBButtonView", &FriendsTopScoresView::_fbButtonView);
    f("invitePanel", &FriendsTopScoresView::_invitePanel);
    // Required because SetData and Clear use the factory without a null check.
    f("poolFactory", &FriendsTopScoresView::_poolFactory).Required();
    f("inviteButton", &FriendsTopScoresView::_inviteButton);
}

void FriendsTopScoresView::SetData(const std::vector<persistence::FriendScoreItemDTO>& list) {
    // Returns the rows of the previous list first, so filling twice does not stack two lists.
    Clear();
    for (size_t i = 0; i < list.size(); ++i) {
        auto* item = _poolFactory->Get<FriendScoreItemView>();
        // A missing row leaves a gap but does not shift the ranks: if the second of three fails,
        // the others still show places 1 and 3.
        if (!item) continue;
        item->SetData(list[i], static_cast<int>(i) + 1, false);
        // The rank comes from the position alone, so the list must arrive sorted. Indexes 0, 1 and
        // 2 get gold, silver and brown, and index 3 onwards gets green.
        const shell::AsyncSpritePtr& back = i == 0 ? Gold : i == 1 ? Silver : i == 2 ? Brown : Green;
        if (item->CrownImage() && back) item->CrownImage()->SetAsyncSprite(back);
        _list.emplace_back(item);
    }
}

void FriendsTopScoresView::SetIcon(const std::string& photo, const std::string& id) {
    // The handle is tested before its user is read, as a row may be gone by the time its picture
    // loads.
    const auto found = std::ranges::find_if(_list, [&](const auto& item) { return item && item->UserData().Id == id; });
    if (found != _list.end()) (*found)->SetIcon(photo);
}

void FriendsTopScoresView::Clear() {
    // The handles go before the pool takes the rows back, so a late SetIcon finds nothing and
    // cannot touch a released row.
    _list.clear();
    _poolFactory->ReleaseAllInstances();
}

void FriendsTopScoresView::OnEnable() {
    if (_inviteButton && _inviteButton->Object().Parent()) _inviteButton->Object().Parent()->SetActive(false);
    if (_inviteButton) _inviteButton->onClick.Add(this, &FriendsTopScoresView::OnInvite);
}

void FriendsTopScoresView::OnDisable() {
    if (_inviteButton) _inviteButton->onClick.Remove(this, &FriendsTopScoresView::OnInvite);
}

// ---- The mediator ----

FriendsTopScoresMediator::FriendsTopScoresMediator() = default;
FriendsTopScoresMediator::~FriendsTopScoresMediator() = default;

void FriendsTopScoresMediator::Mediate() {
    FriendsTopScoresView& view = *Target();
    // Set up ahead of the connection check below, so the connect button also works for a player
    // who is not connected yet. Injection comes first because Mediate may use the injected
    // services.
    if (auto* button = view.FacebookButtonView()) {
        _facebookButtonMediator = std::make_shared<system::FacebookButtonMediator>();
        _injector->Inject(*_facebookButtonMediator);
        _facebookButtonMediator->SetTarget(Handle<Component>(*button));
        _facebookButtonMediator->Mediate();
    }
    // Without a connection the panel stays at the connect button: no scores are requested and no
    // invite listener is added.
    if (!_socialManager || !_socialManager->IsSocialConnected(services::FacebookServerName)) return;
    if (_socialServiceConnection && !_socialServiceConnection->FriendsData().empty()) GetFriendsScores();
    if (_spriteManager) {
        view.Green = _spriteManager->GetSprite("NUMB_BACK_GREEN");
        view.Silver = _spriteManager->GetSprite("NUMB_BACK_GRAY");
        view.Brown = _spriteManager->GetSprite("NUMB_BACK_BROWN");
        view.Gold = _spriteManager->GetSprite("NUMB_BACK_YELLOW");
    }
    if (_socialServiceConnection && _socialServiceConnection->IsConnected() && view.InvitePanel())
        view.InvitePanel()->SetActive(true);
    view.inviteClick.Add(this, &FriendsTopScoresMediator::OnInviteClick);
}

void FriendsTopScoresMediator::GetFriendsScores() {
    // Subscribes before the task runs, so a result that arrives during the call is not missed. The
    // caller has already checked the connection service for null.
    _socialServiceConnection->OnFriendsScoresLoad.Add(this, &FriendsTopScoresMediator::FillFriends);
    auto task = std::make_shared<GetFriendsScoresServerTask>(*_injector);
    _manageableTaskScheduler->ExecuteImmediately(task);
}

void FriendsTopScoresMediator::FillFriends() {
    // Unsubscribes first, so one request fills the panel once, even if the steps below raise the
    // event again.
    _socialServiceConnection->OnFriendsScoresLoad.Remove(this, &FriendsTopScoresMediator::FillFriends);
    const auto& scores = _socialServiceConnection->FriendsScore();
    // With no friend scores the player is not added either, so the panel never shows the player
    // alone.
    if (!scores || scores->Scores.empty() || !Target()) return;
    _socialServiceConnection->TryAddUserToScore();
    // The player's own score may have joined the list.
    const auto& withPlayer = _socialServiceConnection->FriendsScore();
    if (!withPlayer) return;
    // A copy, so sorting leaves the service's own order alone and the avatar loop below does not
    // depend on the service keeping its list unchanged.
    std::vector<persistence::FriendScoreItemDTO> list = withPlayer->Scores;
    // Negated keys put the highest score first, and ties keep their order: 300, 500, 500 become
    // -300, -500, -500 and sort to 500, 500, 300. Widening to 64 bits before negating keeps the
    // smallest 32-bit value from overflowing.
    StableSortBy(list, [](const persistence::FriendScoreItemDTO& entry) { return -static_cast<int64_t>(entry.Score); });
    Target()->SetData(list);
    // Added before the loop, so an avatar delivered during LoadAvatar still reaches its row.
    _socialServiceConnection->AvatarLoadComplete.Add(this, &FriendsTopScoresMediator::OnAvatarLoad);
    for (const auto& entry : list) _socialServiceConnection->LoadAvatar(entry.Id);
}

void FriendsTopScoresMediator::OnAvatarLoad(const std::string& photo, const std::string& id) {
    if (Target()) Target()->SetIcon(photo, id);
}

void FriendsTopScoresMediator::OnInviteClick() {
    if (_socialServiceConnection) _socialServiceConnection->Invite();
}

void FriendsTopScoresMediator::UnMediate() {
    if (Target()) {
        Target()->Clear();
        Target()->inviteClick.Remove(this, &FriendsTopScoresMediator::OnInviteClick);
    }
    // Emptying the member first makes a second UnMediate skip this block. The button's mediator
    // keeps its target until its own UnMediate has run.
    if (const auto button = std::exchange(_facebookButtonMediator, nullptr)) {
        button->UnMediate();
        button->SetTarget(nullptr);
    }
    if (_socialServiceConnection) {
        // Mediate may have returned before adding these, so Remove has to accept a listener that
        // was never added.
        _socialServiceConnection->OnFriendsScoresLoad.Remove(this, &FriendsTopScoresMediator::FillFriends);
        _socialServiceConnection->AvatarLoadComplete.Remove(this, &FriendsTopScoresMediator::OnAvatarLoad);
    }
}

}  // namespace hv::game
