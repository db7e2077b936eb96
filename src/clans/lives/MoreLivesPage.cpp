/*
 * Fills and drives the page where the player sees the lives, collects those sent by team mates or
 * kept in the box, refills them for coins or earns one by a video. Showing it leads through
 * UpdateContent to FillList: connection and registration are settled before the list is requested,
 * and the answers move the page between its states. A row collects its own life, destroys itself
 * and then tells the page, which falls back to the empty text once no row is left. The managers
 * are reached through the open popup at each use and may be null. Update keeps the timer running
 * and redraws the top panel when the lives change.
 */
#include "clans/lives/MoreLivesPage.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "clans/window/PendingNameAction.hpp"
#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanDonateLifeItem);
HV_COMPONENT(UIClanPageMoreLives);

namespace {

using views::Guarded;

// The result points into the open popup, so it is asked for again at each use and not kept. It is
// null when there is no popup.
const ClanWindowServices* Services() {
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    return popup ? &popup->Services : nullptr;
}

map::ILivesManager* Lives() {
    const ClanWindowServices* services = Services();
    return services ? services->lives : nullptr;
}

economy::IAdsManager* Ads() {
    const ClanWindowServices* services = Services();
    return services ? services->ads : nullptr;
}

// IsBoxRow() knows a box life by exactly this pair, the donor id -1 and the name "ADS", so a
// change to either value has to be made in both places.
CSDonateLifeModel BoxLife() { return {.AskLifeId = -1, .DonatePlayerId = -1, .DonatePlayerName = "ADS"}; }

}  // namespace

// --- A row

void UIClanDonateLifeItem::Describe(Fields<UIClanDonateLifeItem>& f) {
    f("caption", &UIClanDonateLifeItem::_textCaption).Required();
    f("name", &UIClanDonateLifeItem::_textDonatePlayerName).Required();
    f("amount", &UIClanDonateLifeItem::_textAmount).Required();
    f("buttonImage", &UIClanDonateLifeItem::_buttonImage).Required();
    f("buttonText", &UIClanDonateLifeItem::_buttonText).Required();
    f("button", &UIClanDonateLifeItem::_buttonCollect).Required();
}

void UIClanDonateLifeItem::Awake() { _buttonCollect->onClick.Add(this, &UIClanDonateLifeItem::OnClickCollect); }

void UIClanDonateLifeItem::Init(UIClanPageMoreLives& page, const CSDonateLifeModel& model, bool isAds) {
    _parentPage = page;
    // Stored before the call of IsBoxRow() below, which reads this member and not the argument.
    _donateLifeModel = model;
    _buttonCollect->SetInteractable(true);
    // The name comes from another player, so it is shown as plain characters and tags typed into
    // it cannot style the row.
    _textDonatePlayerName->SetRichText(false);
    // A box row keeps the amount text that its template came with, since the other branch alone
    // sets it.
    if (isAds && IsBoxRow()) {
        _textCaption->SetText(texts::Localize("TXT_FREE_LIVE_VIDEO_AD", game::LocalesCategory::UI));
        _textDonatePlayerName->SetText(texts::Localize("TITLE_FREE_LIVE_VIDEO_AD", game::LocalesCategory::UI));
    } else {
        _textCaption->SetText(texts::Localize("TXT_SEND_YOU_LIVES", game::LocalesCategory::Teams));
        _textDonatePlayerName->SetText(DisplayName(model.DonatePlayerName));
        _textAmount->SetText(LIFE_AMOUNT);
    }
    SetPicture();
    _buttonText->SetText(texts::Localize("BTN_COLLECT", game::LocalesCategory::Teams));
}

// Run from Init alone, so the picture shows the lives as they were when the row was made.
// OnClickCollect asks LivesFull() again and does not rely on it. Without a page there are no
// sprites to choose from.
void UIClanDonateLifeItem::SetPicture() {
    if (!_parentPage) return;
    _buttonImage->SetSprite(_parentPage->LivesFull() ? _parentPage->SpriteButtonDisabled()
                                                     : _parentPage->SpriteButtonEnabled());
}

void UIClanDonateLifeItem::OnClickCollect() {
    CSClanManager* hub = CSClanManager::Instance();
    map::ILivesManager* lives = Lives();
    if (!hub || !lives || !_parentPage) return;
    const bool full = _parentPage->LivesFull();
    // With full lives the button stays on and the tap only brings a hint, so the life can be
    // collected later. Otherwise it goes off before anything is collected, and a second tap cannot
    // take the same row again.
    _buttonCollect->SetInteractable(full);
    if (full) {
        hub->ShowHintMessage(texts::Localize("TXT_MAX_LIVES", game::LocalesCategory::Teams));
        return;
    }
    if (IsBoxRow()) {
        if (economy::IAdsManager* ads = Ads()) ads->UseAdsLife();
        // Destroyed before OnRowGone is told, because RowCount() leaves out rows that are pending
        // destruction. The other way round, the last row would still be counted and the empty text
        // would not come up.
        Object().Destroy();
        _parentPage->OnRowGone();
        return;
    }
    // The hub counts this collect until it is answered, so that quick taps on several rows cannot overfill the
    // lives, and gives the life even if this row has gone by then.
    const bool sent = hub->LivesAndCoins().CollectLife(
        _donateLifeModel, Guarded(this, [this] {
            // Looked up anew, since the answer may come when the hub found at the tap is no longer
            // there.
            if (CSClanManager* clanHub = CSClanManager::Instance())
                clanHub->ShowHintMessage(std::string(LIFE_AMOUNT) +
                                         texts::Localize("TXT_LIFE", game::LocalesCategory::UI));
            Object().Destroy();
            if (_parentPage) {
                _parentPage->FillTopPanelContent();
                _parentPage->OnRowGone();
            }
        }));
    // Nothing was sent, so no answer will come to remove the row; the button goes back on for
    // another try.
    if (!sent) _buttonCollect->SetInteractable(true);
}

// --- The page

void UIClanPageMoreLives::Describe(Fields<UIClanPageMoreLives>& f) {
    f.Base<UIClanPageBase>();
    f("root", &UIClanPageMoreLives::_root).Required();
    f("row", &UIClanPageMoreLives::_templateGo).Required();
    f("content", &UIClanPageMoreLives::_contentGo).Required();
    f("timeAlert", &UIClanPageMoreLives::_timeAlertGo).Required();
    f("noConnection", &UIClanPageMoreLives::_noConnectionGo).Required();
    f("refill", &UIClanPageMoreLives::_buttonRefillAll).Required();
    f("watchAds", &UIClanPageMoreLives::_buttonWatchAds).Required();
    f("askLivesButton", &UIClanPageMoreLives::_buttonAskLives).Required();
    f("infinity", &UIClanPageMoreLives::_infinityGo).Required();
    f("lifeCount", &UIClanPageMoreLives::_textLifeCount).Required();
    f("timer", &UIClanPageMoreLives::_textTimer).Required();
    f("emptyList", &UIClanPageMoreLives::_textEmptyLiveList).Required();
    f("askLives", &UIClanPageMoreLives::_askLives).Required();
    f("refillPrice", &UIClanPageMoreLives::_refilPrice).Required();
    f("refillText", &UIClanPageMoreLives::_refillText).Required();
    f("watchAdsText", &UIClanPageMoreLives::_watchAdsText).Required();
    f("noConnectionTitle", &UIClanPageMoreLives::_noConnectionTitleText).Required();
    f("noConnectionText", &UIClanPageMoreLives::_noConnectionContentText).Required();
    f("spriteEnabled", &UIClanPageMoreLives::_spriteButtonEnable);
    f("spriteDisabled", &UIClanPageMoreLives::_spriteButtonDisable);
}

void UIClanPageMoreLives::Awake() {
    _buttonRefillAll->onClick.Add(this, &UIClanPageMoreLives::OnClickRefillAll);
    _buttonWatchAds->onClick.Add(this, &UIClanPageMoreLives::OnClickWatchAds);
    _buttonAskLives->onClick.Add(this, &UIClanPageMoreLives::OnClickAskLife);
}

// Each of the four panels is active in its own state alone, so a change shows one and hides the
// others, and Idle hides them all. The stored state also steers later steps: AddRow, OnRowGone and
// OnVideoShown read it.
void UIClanPageMoreLives::SetState(PageState state) {
    _currentState = state;
    _contentGo->SetActive(state == PageState::Content);
    _timeAlertGo->SetActive(state == PageState::TimeAlert);
    _noConnectionGo->SetActive(state == PageState::NoConnection);
    _textEmptyLiveList->Object().SetActive(state == PageState::EmptyList);
}

// The time alert is up while UpdateContent waits for the registration or the list, and
// OnClickAskLife ignores taps during that wait.
bool UIClanPageMoreLives::IsTimeAlertActive() const { return _timeAlertGo->ActiveSelf(); }

// Unlimited lives count as full whatever their number, so they too keep lives from being
// collected. Without a lives manager the answer is also full, which gives the rows their disabled
// picture.
bool UIClanPageMoreLives::LivesFull() const {
    const map::ILivesManager* lives = Lives();
    return !lives || lives->IsFullLives() || lives->IsUnlimitedLives();
}

// Rows are told from other children of the root by the object name "item"; a row under another
// name would be missed and the page could turn to the empty text too early. A destroyed row may
// still be among the children, hence the second test.
int UIClanPageMoreLives::RowCount() const {
    int rows = 0;
    for (const SceneObject* child : _root->Children()) {
        if (child->Name() == "item" && !child->IsDestroyPending()) ++rows;
    }
    return rows;
}

void UIClanPageMoreLives::OnShow(const ModelPtr&) {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance())
        popup->SetCaptionKey("TITLE_MORE_LIVES", game::LocalesCategory::UI);
    UpdateContent();
}

// Settles what the page shows in a fixed order: first a lost connection, then a team system that
// has not started, then the list of a registered player. The texts are set before any of the early
// returns, so each of these states has its words.
void UIClanPageMoreLives::UpdateContent() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    FillTopPanelContent();
    _textEmptyLiveList->SetText(texts::Localize("TXT_TEAM_GET_FREE_LIVES", game::LocalesCategory::Teams));
    _askLives->SetText(texts::Localize("BTN_ASK_LIVES", game::LocalesCategory::Teams));
    _refillText->SetText(texts::Localize("BTN_REFILL_ALL", game::LocalesCategory::UI));
    _noConnectionTitleText->SetText(texts::Localize("TITLE_NO_CONNECTION", game::LocalesCategory::Teams));
    _noConnectionContentText->SetText(texts::Localize("TXT_TEAM_NEED_INTERNET", game::LocalesCategory::Teams));
    _watchAdsText->SetText(texts::Localize("BTN_WATCH", game::LocalesCategory::UI));
    if (!hub->Requests().HasConnection()) {
        SetState(PageState::NoConnection);
        return;
    }
    // Without the team system no list is requested, but the lives in the box can still be shown.
    // Two in the box give two rows; none gives the empty text.
    if (!hub->ClanSystemStart()) {
        const economy::IAdsManager* ads = Ads();
        if (!ads || ads->GetAdLives() < 1) {
            SetState(PageState::EmptyList);
            return;
        }
        // Old rows go first, or showing the page a second time would list the box twice.
        ClearRows();
        SetState(PageState::Content);
        AddBoxRows();
        return;
    }
    // The waiting state is set before either request starts, so that an answer arriving at once
    // still has the last word.
    SetState(PageState::TimeAlert);
    if (hub->Team().IsPlayerInit()) {
        FillList();
        return;
    }
    hub->CheckRegistration(Guarded(this,
                                   [this] {
                                       // Noted on the team, so that while the flag holds the next
                                       // showing goes straight to FillList without another
                                       // registration.
                                       if (CSClanManager* clanHub = CSClanManager::Instance())
                                           clanHub->Team().SetPlayerInit(true);
                                       FillList();
                                   }),
                           Guarded(this, [this](const CSResponseError&) { SetState(PageState::NoConnection); }));
}

// Builds the list from two sources: the box rows are added at once, and the rows of team mates
// when the server's answer comes. The old rows are cleared before both, not in the answer, which
// would wipe the box rows as well.
void UIClanPageMoreLives::FillList() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // The wish to come back to this page is fulfilled by now; OnClickRefillAll sets it before it
    // leaves for the bank.
    hub->SetShowMoreLives(false);
    ClearRows();
    hub->Requests().RequestLifeList(Guarded(this,
                                            [this](const ModelPtr& model) {
                                                SetState(PageState::Content);
                                                const auto list =
                                                    std::dynamic_pointer_cast<CSDonateLifeListModel>(model);
                                                const economy::IAdsManager* ads = Ads();
                                                const int box = ads ? ads->GetAdLives() : 0;
                                                // An empty answer alone does not make the page
                                                // empty, as the box has rows of its own. No lives
                                                // from team mates and one in the box keeps the
                                                // content; none and none gives the empty text.
                                                if (list && list->List.empty() && box <= 0) {
                                                    SetState(PageState::EmptyList);
                                                    return;
                                                }
                                                // An answer that is no life list adds nothing, and
                                                // the content stays up with the box rows.
                                                if (!list) return;
                                                for (const CSDonateLifeModel& life : list->List) AddRow(life, false);
                                            }),
                                    {}, hub->Team().Player());
    AddBoxRows();
}

void UIClanPageMoreLives::AddBoxRows() {
    const economy::IAdsManager* ads = Ads();
    const int box = ads ? ads->GetAdLives() : 0;
    for (int i = 0; i < box; ++i) AddRow(BoxLife(), true);
}

void UIClanPageMoreLives::AddRow(const CSDonateLifeModel& model, bool isAds) {
    // A row can come while the empty text is up, as after a video watched with full lives, so the
    // page returns to its content first.
    if (_currentState == PageState::EmptyList) SetState(PageState::Content);
    MakeRow(_templateGo, _root.Get()).RequireComponent<UIClanDonateLifeItem>().Init(*this, model, isAds);
}

void UIClanPageMoreLives::ClearRows() { ClearChildren(_root.Get()); }

// Acts in the content state alone, so a row that goes while another panel is up, such as the lost
// connection, does not replace that panel.
void UIClanPageMoreLives::OnRowGone() {
    // The last life collected leaves the page saying how to get more, as it says when it opens on none.
    if (_currentState == PageState::Content && RowCount() == 0) SetState(PageState::EmptyList);
}

// Redraws the part above the list and notes the count and the unlimited flag that it drew. Update
// compares these two with the manager to tell when another redraw is due.
void UIClanPageMoreLives::FillTopPanelContent() {
    const ClanWindowServices* services = Services();
    map::ILivesManager* lives = Lives();
    if (!services || !lives) return;
    _isUnlimitedLives = lives->IsUnlimitedLives();
    _infinityGo->SetActive(_isUnlimitedLives);
    _cachedLives = lives->LivesCount();
    _textLifeCount->SetText(_isUnlimitedLives ? std::string() : std::to_string(_cachedLives));
    const bool video = services->ads && services->ads->IsPlacementAvailable(economy::AdsPlacementId::LivesInBox);
    _buttonWatchAds->Object().SetActive(video);
    // Unlimited lives take this branch too, but Update then writes the time they have left over
    // this text.
    if (LivesFull()) {
        _textTimer->SetText(texts::Localize("TXT_LIVES_FULL", game::LocalesCategory::UI));
        _buttonRefillAll->Object().SetActive(false);
    } else {
        const int price = services->shop ? services->shop->GetItemPrice(economy::GeneralItemId::FillLives) : 0;
        _refilPrice->SetText(std::to_string(price));
        _buttonRefillAll->Object().SetActive(true);
    }
}

// Lives can change without a tap here, for instance when the wait for the next one ends, so the
// manager is compared with what was last drawn. The cached count starts at -1, which no real count
// equals, so the first run draws the panel if nothing has yet. With full, limited lives the timer
// is left alone and keeps its "full" text.
void UIClanPageMoreLives::Update() {
    map::ILivesManager* lives = Lives();
    if (!lives) return;
    if (lives->LivesCount() != _cachedLives || lives->IsUnlimitedLives() != _isUnlimitedLives) FillTopPanelContent();
    if (lives->IsUnlimitedLives()) {
        _textTimer->SetText(texts::TimeSpanToMinSecString(lives->UnlimitedLivesTimeLeft()));
    } else if (!lives->IsFullLives()) {
        _textTimer->SetText(texts::TimeSpanToMinSecString(lives->ReceiveNewLifeTimeLeft()));
    }
}

void UIClanPageMoreLives::OnClickAskLife() {
    if (IsTimeAlertActive()) return;
    CSClanManager* hub = CSClanManager::Instance();
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!hub || !popup) return;
    // A player whom the server does not know yet is in no team either.
    const bool free = !hub->Team().Player() || hub->Team().Player()->IsPlayerFree();
    // The hint does not end the click: a player without a team is still led on to the team tab
    // below.
    if (free && hub->ClanSystemStart())
        hub->ShowHintMessage(texts::Localize("TXT_ASK_LIVES", game::LocalesCategory::Teams));
    // Here the whole window turns to its no-connection page, whereas UpdateContent shows just the
    // panel inside this one.
    if (!hub->Requests().HasConnection()) {
        popup->ShowNoConnection();
        return;
    }
    popup->SetCaptionCommunity();
    hub->CheckRegistration(Guarded(this,
                                   [] {
                                       // The window may have been closed while the registration
                                       // ran, so it is looked up again.
                                       if (ClanSystemPopup* open = ClanSystemPopup::Instance()) {
                                           open->ShowTabTeam();
                                           PendingNameAction::Reset();
                                       }
                                   }),
                           Guarded(this, [](const CSResponseError&) {
                               if (ClanSystemPopup* open = ClanSystemPopup::Instance()) open->ShowNoConnection();
                           }));
}

void UIClanPageMoreLives::OnClickRefillAll() {
    const ClanWindowServices* services = Services();
    if (!services || !services->shop) return;
    if (services->sound) services->sound->Play(game::AudioNames::TapButtonSound, 1, false);
    // The purchase is tried first, and the way through the bank is taken only when it fails and is
    // not under way already. In the other cases the code goes on to redraw the panel, which hides
    // the refill button if the lives are now full.
    if (!services->shop->TryBuyItem(economy::GeneralItemId::FillLives) && services->buyLives &&
        !services->buyLives->IsRunning()) {
        // Through the bank; the window opens on this page again afterwards.
        if (CSClanManager* hub = CSClanManager::Instance()) hub->SetShowMoreLives(true);
        // The window to return to and the item to buy are set before Navigate() starts the route.
        services->buyLives->SetRootWindow(ui::WindowId::CLANS, std::make_shared<ClanSystemWindowData>());
        services->buyLives->LivesItemId = economy::GeneralItemId::FillLives;
        services->buyLives->Navigate();
        return;
    }
    FillTopPanelContent();
}

void UIClanPageMoreLives::OnClickWatchAds() {
    const ClanWindowServices* services = Services();
    CSClanManager* hub = CSClanManager::Instance();
    if (!services || !services->ads || !hub) return;
    // Checked before the placement, so a lost connection is explained in a window, while a missing
    // video just ends the click.
    if (!hub->Requests().HasConnection()) {
        if (services->confirmations) services->confirmations->OpenNoInternetConnectionWindow();
        return;
    }
    // A tap during a running video must stop here: it would add the handler a second time and save
    // the muted music as the player's own setting.
    if (!services->ads->IsPlacementAvailable(economy::AdsPlacementId::LivesInBox) || _watchingVideo) return;
    _watchingVideo = true;
    if (services->sound) {
        // Read before the music is turned off, so that OnVideoShown can put the player's setting
        // back.
        _cachedMusicSettings = services->sound->IsMusicEnabled();
        services->sound->SetIsMusicEnabled(false);
    }
    if (services->hints)
        services->hints->Notify({.type = tutorials::HintType::Processing, .showTime = ProcessingSeconds});
    // Added before the video is presented, so that a result reported at once is not missed.
    // OnVideoShown takes it off again.
    services->ads->OnRewardedWindowShownEvent.Add(this, &UIClanPageMoreLives::OnVideoShown);
    services->ads->PresentRewardedVideoForPlacement(economy::AdsPlacementId::LivesInBox);
}

void UIClanPageMoreLives::OnVideoShown(economy::RewardedVideoShownResult result) {
    const ClanWindowServices* services = Services();
    _watchingVideo = false;
    if (!services || !services->ads) return;
    if (services->sound) services->sound->SetIsMusicEnabled(_cachedMusicSettings);
    if (services->hints) services->hints->HideNotification();
    services->ads->OnRewardedWindowShownEvent.Remove(this, &UIClanPageMoreLives::OnVideoShown);
    if (result == economy::RewardedVideoShownResult::Watched) {
        // With full lives the one just won goes into the box and gets a row to collect later.
        // Otherwise it is added directly, and Update notices the new count and redraws the panel.
        if (LivesFull()) {
            if (_currentState == PageState::EmptyList) ClearRows();
            services->ads->ReceiveAdsLife();
            AddRow(BoxLife(), true);
        } else if (services->lives) {
            services->lives->AddLives(1);
        }
    }
    // Asked again after each result, watched or not, since there may be no further video to offer.
    _buttonWatchAds->Object().SetActive(services->ads->IsPlacementAvailable(economy::AdsPlacementId::LivesInBox));
}

void UIClanPageMoreLives::OnDisable() {
    if (!_watchingVideo) return;
    if (const ClanWindowServices* services = Services(); services && services->ads)
        services->ads->OnRewardedWindowShownEvent.Remove(this, &UIClanPageMoreLives::OnVideoShown);
}

}  // namespace hv::clans
