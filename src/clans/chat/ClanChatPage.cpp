/*
 * Shows a team's chat as a scrolling list of rows and keeps it current by polling through the hub.
 * OnShow starts a load: a chat token is fetched where there is none, LoadClan gets the team's
 * detail, UpdateChat polls, and OnPolled has the rows rebuilt, at once or after a member refresh.
 * Rows are made from the lists in the hub's ChatModel, and what the player does in a row goes back
 * to the hub. The page's Update drives whatever waits on time: scrolling, batches of older rows,
 * time labels and the next poll. Answers arrive later through callbacks, so _isLoading, _state and
 * _isRefreshingMembers hold off overlapping work.
 */
#include "clans/chat/ClanChatPage.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanStoredSettings.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanChatMessageItem);
HV_COMPONENT(UIClanChatAskLifeItem);
HV_COMPONENT(UIClanChatJoinToClosedClanItem);
HV_COMPONENT(UIClanPageAskLifeButtonPanel);
HV_COMPONENT(UIClanPageChat);

namespace {

using views::Guarded;
using views::SetPlain;

// Time a donated row stays on screen after the press, whether or not the hub has answered by then.
constexpr float DonateRemoveSeconds = 2;

// Without a popup instance the text is dropped silently, so callers need no test of their own.
void Message(const std::string& text, float seconds = 1.5F) {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowMessage(text, seconds);
}

/// A bubble that points at what it explains.
void MessageAt(const std::string& text, SceneObject& target, float seconds = 1.5F) {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowMessageAt(text, target, seconds);
}

// Fills numbered marks by position: "{0}/{1}" with "2" and "5" becomes "2/5". Every occurrence of
// a mark is replaced, and a mark that has no value stays in the text.
std::string Format(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search goes on behind the inserted value, so a value that holds its own mark, such
        // as "{0}" put in for {0}, cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

}  // namespace

// --- A chat line

void UIClanChatMessageItem::Describe(Fields<UIClanChatMessageItem>& f) {
    // Fields marked Required are used below without a null test, while the time label, which is
    // optional, is tested in RefreshTime. Taking the mark off a field means adding tests wherever
    // it is used.
    f("name", &UIClanChatMessageItem::_textPlayerName).Required();
    f("message", &UIClanChatMessageItem::_textMessage).Required();
    f("time", &UIClanChatMessageItem::_textTime);
}

// The line counts as the player's own when its PlayerId matches the hub's player, and then shows
// the localized "you" in place of a name. Without a hub or a player it is treated as somebody
// else's.
void UIClanChatMessageItem::Init(const CSChatMessageModel& message) {
    CSClanManager* hub = CSClanManager::Instance();
    const bool own = hub && hub->Team().Player() && message.PlayerId == hub->Team().Player()->PlayerId;
    SetPlain(_textPlayerName, own ? texts::Localize("TXT_YOU", game::LocalesCategory::Teams)
                                  : DisplayName(hub ? hub->Team().PlayerNameHolder().Get(message.PlayerId) : ""));
    SetPlain(_textMessage, message.Message);
    // The time is kept as a value because its label is worked out again later: the page's Update
    // calls RefreshTime on the rows at intervals.
    _time = message.Time;
    RefreshTime();
}

void UIClanChatMessageItem::RefreshTime() {
    CSClanManager* hub = CSClanManager::Instance();
    if (_textTime && hub) _textTime->SetText(texts::TimeChatToString(_time));
}

// --- An ask for lives

void UIClanChatAskLifeItem::Describe(Fields<UIClanChatAskLifeItem>& f) {
    f("name", &UIClanChatAskLifeItem::_textPlayerName).Required();
    f("count", &UIClanChatAskLifeItem::_textLifeCount).Required();
    f("request", &UIClanChatAskLifeItem::_textRequestLife);
    f("received", &UIClanChatAskLifeItem::_textRecivedLives);
    f("button", &UIClanChatAskLifeItem::_button).Required();
    f("buttonLabel", &UIClanChatAskLifeItem::_textButton).Required();
    f("buttonImage", &UIClanChatAskLifeItem::_buttonImage).Required();
    f("buttonGo", &UIClanChatAskLifeItem::_buttonGo).Required();
    f("info", &UIClanChatAskLifeItem::_infoButton);
    f("slider", &UIClanChatAskLifeItem::_slider);
    f("coin", &UIClanChatAskLifeItem::_coin);
}

// The coin stays hidden until OnClickDonate shows it.
void UIClanChatAskLifeItem::Awake() {
    _button->onClick.Add(this, &UIClanChatAskLifeItem::OnClickDonate);
    if (_infoButton) _infoButton->onClick.Add(this, &UIClanChatAskLifeItem::OnClickInfo);
    if (_coin) _coin->SetActive(false);
}

// Copies what the row needs to redraw itself, so Fill can run again later without going back to
// the page. _helpCount is the row's own count, which moves ahead of the model after a donation.
void UIClanChatAskLifeItem::Init(UIClanPageChat& page, const CSAskLifeModel& ask, const ClanPtr& clan,
                                 std::string ownerName) {
    _parentPage = page;
    _askLifeModel = ask;
    _clanModel = clan;
    _ownerName = std::move(ownerName);
    CSClanManager* hub = CSClanManager::Instance();
    const int64_t me = hub && hub->Team().Player() ? hub->Team().Player()->PlayerId : 0;
    // Set whenever CanDonate refuses this player, so a row can start with a grey button before any
    // press. Without a player the question is asked for id 0.
    _hasDonate = !ask.CanDonate(me);
    _helpCount = ask.HelperCount();
    Fill();
}

// Answers false while the hub or its player is missing, so the row then reads as another member's
// ask.
bool UIClanChatAskLifeItem::IsOwn() const {
    CSClanManager* hub = CSClanManager::Instance();
    return hub && hub->Team().Player() && _askLifeModel.IsOwner(hub->Team().Player()->PlayerId);
}

void UIClanChatAskLifeItem::Localize() {
    // The player's own ask speaks of the player as the chat's lines do.
    if (_textRequestLife) {
        _textRequestLife->SetText(
            texts::Localize(IsOwn() ? "TXT_OWN_REQUEST" : "TXT_NEXT_REQUEST", game::LocalesCategory::Teams));
    }
    if (_textRecivedLives) {
        _textRecivedLives->SetText(texts::Localize("TXT_RECEIVED_LIVES", game::LocalesCategory::Teams));
    }
    _textButton->SetText(texts::Localize("BTN_HELP", game::LocalesCategory::Teams));
}

// Redraws the whole row from _helpCount and _hasDonate. It can be called again at any time: Init
// uses it first, then the donation does so on the press and again on the answer.
void UIClanChatAskLifeItem::Fill() {
    Localize();
    SetPlain(_textPlayerName,
             IsOwn() ? texts::Localize("TXT_YOU", game::LocalesCategory::Teams) : DisplayName(_ownerName));
    _textLifeCount->SetText(Format("{0}/{1}", {std::to_string(_helpCount), std::to_string(MAX_ASK_LIFE_HELPER_COUNT)}));
    if (_slider) {
        // The cast comes before the division, as whole numbers would give 0 for every count below
        // the maximum. With 2 helpers and a maximum of 5, the bar would be scaled to 0.4 of its
        // width; the clamp keeps a count above the maximum from stretching it past full.
        const float share = std::clamp(static_cast<float>(_helpCount) / MAX_ASK_LIFE_HELPER_COUNT, 0.0F, 1.0F);
        _slider->Object().SetLocalScale(Vec3(share, 1, 1));
    }
    CSClanManager* hub = CSClanManager::Instance();
    const bool own = hub && hub->Team().Player() && _askLifeModel.IsOwner(hub->Team().Player()->PlayerId);
    // Hides Help on the player's own ask, so OnClickDonate cannot be reached from there by the
    // button.
    _buttonGo->SetActive(!own);
    _buttonImage->SetSprite(Sprite::Find(_hasDonate ? "kit/button-small-grey" : "kit/button-small-green"));
    // The player's own ask has no Help: its info button takes the Help button's place at the end of the row.
    if (own && _infoButton) {
        _infoButton->Object().RequireComponent<RectTransform>().SetAnchoredPosition(
            _buttonGo->RequireComponent<RectTransform>().AnchoredPosition());
    }
}

// The owner and the helpers get different explanations. The bubble points at the info button where
// the row has one; otherwise the text is shown without a target.
void UIClanChatAskLifeItem::OnClickInfo() {
    CSClanManager* hub = CSClanManager::Instance();
    const bool own = hub && hub->Team().Player() && _askLifeModel.IsOwner(hub->Team().Player()->PlayerId);
    const std::string text =
        texts::Localize(own ? "TXT_RECEIVE_LIVES" : "TXT_DONT_LOSE_LIVES", game::LocalesCategory::Teams);
    if (_infoButton) {
        MessageAt(text, _infoButton->Object(), 2.5F);
    } else {
        Message(text, 2.5F);
    }
}

// A grey button still takes presses, and answers them with a bubble that tells why nothing is
// sent.
void UIClanChatAskLifeItem::OnClickDonate() {
    if (_hasDonate) {
        MessageAt(texts::Localize("TXT_ALREDY_SENT_LIFE", game::LocalesCategory::Teams), _button->Object());
        return;
    }
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // Set before the request goes out, so a second press during the wait ends in the bubble above
    // and not in a second donation. The hub test comes first, so that a row without a hub keeps
    // its button green.
    _hasDonate = true;
    Fill();
    if (_coin) _coin->SetActive(true);
    // Puts the next poll a full wait away. A poll may rebuild the list, and that would wipe this
    // row while its coin is on show.
    if (_parentPage) _parentPage->ResetChatUpdateController();
    // Unscaled time, so the removal does not depend on the game's time scale. Update carries it
    // out.
    _removeAt = Time::UnscaledNow() + DonateRemoveSeconds;
    // The hub pays the coins whatever becomes of this row; the row only follows while it lasts.
    hub->LivesAndCoins().DonateLife(_askLifeModel, Guarded(this, [this] {
                                        // The row's copy of the ask still has the count from
                                        // before the donation, hence the added one. With a maximum
                                        // of 5, a count of 3 becomes 4 and the row is redrawn,
                                        // while a count of 4 becomes 5 and the row goes at once,
                                        // ahead of _removeAt.
                                        _helpCount = _askLifeModel.HelperCount() + 1;
                                        if (_helpCount >= MAX_ASK_LIFE_HELPER_COUNT) {
                                            Object().Destroy();
                                        } else {
                                            Fill();
                                        }
                                    }));
}

void UIClanChatAskLifeItem::Update() {
    if (_removeAt && Time::UnscaledNow() >= *_removeAt) {
        // Cleared before the destroy, so the removal is asked for once even if Update should run
        // again on this row.
        _removeAt.reset();
        Object().Destroy();
    }
}

// --- A join request

void UIClanChatJoinToClosedClanItem::Describe(Fields<UIClanChatJoinToClosedClanItem>& f) {
    f("name", &UIClanChatJoinToClosedClanItem::_textPlayerName).Required();
    f("caption", &UIClanChatJoinToClosedClanItem::_textCaption).Required();
    f("yes", &UIClanChatJoinToClosedClanItem::_buttonYes).Required();
    f("no", &UIClanChatJoinToClosedClanItem::_buttonNo).Required();
    f("yesLabel", &UIClanChatJoinToClosedClanItem::_textButtonYes).Required();
    f("noLabel", &UIClanChatJoinToClosedClanItem::_textButtonNo).Required();
}

void UIClanChatJoinToClosedClanItem::Awake() {
    _buttonYes->onClick.Add(this, &UIClanChatJoinToClosedClanItem::OnClickYes);
    _buttonNo->onClick.Add(this, &UIClanChatJoinToClosedClanItem::OnClickNo);
}

// The page is kept so that an accepted request can have it refresh the members. The name comes
// from the request itself, as the one who asks is not yet among the team's members.
void UIClanChatJoinToClosedClanItem::Init(UIClanPageChat& page, const CSAskJoinToClosedClanModel& ask,
                                          const ClanPtr& clan) {
    _parentPage = page;
    _askJoinModel = ask;
    _clanModel = clan;
    Localize();
    SetPlain(_textPlayerName, DisplayName(ask.PlayerName));
}

void UIClanChatJoinToClosedClanItem::Localize() {
    _textCaption->SetText(texts::Localize("TXT_JOIN_REQUEST", game::LocalesCategory::Teams));
    _textButtonYes->SetText(texts::Localize("BTN_YES", game::LocalesCategory::Teams));
    _textButtonNo->SetText(texts::Localize("BTN_NO", game::LocalesCategory::Teams));
}

// Handles both buttons, with accept telling them apart. The row is hidden at once, which keeps it
// from being answered twice, but it is destroyed only when the hub reports success or failure,
// because the callbacks are bound to it.
void UIClanChatJoinToClosedClanItem::Answer(bool accept) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    Object().SetActive(false);
    if (!accept) Message(texts::Localize("TXT_REQUEST_REJECT", game::LocalesCategory::Teams));
    // The request leaves the chat model before the answer is sent. A rebuild during the wait makes
    // its rows from that model and would otherwise bring this one back.
    hub->ChatModel()->RemoveAskJoinToClosedClanItem(_askJoinModel.PlayerId);
    hub->AnswerJoinRequest(_askJoinModel, accept,
                           Guarded(this,
                                   [this, accept] {
                                       // An accepted player changes the team's size and names, so
                                       // the page fetches the team's detail again. A refusal
                                       // changes neither and skips this.
                                       if (accept && _parentPage) _parentPage->RefreshMembers();
                                       Object().Destroy();
                                   }),
                           Guarded(this, [this](const CSResponseError&) {
                               Message(texts::Localize("TXT_TEAM_FULL", game::LocalesCategory::Teams));
                               Object().Destroy();
                           }));
}

// --- The ask button

void UIClanPageAskLifeButtonPanel::Describe(Fields<UIClanPageAskLifeButtonPanel>& f) {
    f("chatCaption", &UIClanPageAskLifeButtonPanel::_textButtonChatCaption);
    f("askCaption", &UIClanPageAskLifeButtonPanel::_textButtonAskLifeCaption).Required();
    f("askDisabledCaption", &UIClanPageAskLifeButtonPanel::_textButtonAskLifeDisabledCaption).Required();
    f("button", &UIClanPageAskLifeButtonPanel::_button).Required();
    f("buttonDisabled", &UIClanPageAskLifeButtonPanel::_buttonDisabled).Required();
    f("timer", &UIClanPageAskLifeButtonPanel::_textTimer).Required();
}

// There are two separate buttons, and the disabled one is wired as well: pressing it explains why
// no ask can be made now.
void UIClanPageAskLifeButtonPanel::Awake() {
    _button->onClick.Add(this, &UIClanPageAskLifeButtonPanel::OnClickLifeRequest);
    _buttonDisabled->onClick.Add(this, &UIClanPageAskLifeButtonPanel::OnClickDisabledLifeRequest);
}

// Both ask buttons carry the same caption, so a swap between them changes the look and not the
// words.
void UIClanPageAskLifeButtonPanel::Localize() {
    if (_textButtonChatCaption)
        _textButtonChatCaption->SetText(texts::Localize("BTN_CHAT", game::LocalesCategory::Teams));
    _textButtonAskLifeCaption->SetText(texts::Localize("BTN_LIVES_REQUEST", game::LocalesCategory::Teams));
    _textButtonAskLifeDisabledCaption->SetText(texts::Localize("BTN_LIVES_REQUEST", game::LocalesCategory::Teams));
}

void UIClanPageAskLifeButtonPanel::HideAll() {
    _button->Object().SetActive(false);
    _buttonDisabled->Object().SetActive(false);
}

// Called every frame from Update. The captions are set each time, so a change of language shows
// without any further call; the early return then leaves the buttons alone unless the type has
// changed.
void UIClanPageAskLifeButtonPanel::Show(Type type) {
    Localize();
    if (type == _type) return;
    // Both go off first and at most one comes back on, so the two can never show together. A type
    // other than these two leaves both hidden.
    HideAll();
    _type = type;
    if (type == Type::ButtonEnable) _button->Object().SetActive(true);
    if (type == Type::ButtonDisable) _buttonDisabled->Object().SetActive(true);
}

// Asks the chat model every frame instead of waiting for an event, so the button changes over and
// the countdown moves between polls too.
void UIClanPageAskLifeButtonPanel::Update() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (hub->ChatModel()->EnableAskLife()) {
        _textTimer->SetText("");
        Show(Type::ButtonEnable);
    } else {
        Show(Type::ButtonDisable);
        _textTimer->SetText(texts::Localize("TXT_NEXT_IN", game::LocalesCategory::Teams) + "\n" +
                            texts::TimeSpanToMinSecString(hub->ChatModel()->NextAskLifeTimeSpan()));
    }
}

// An ask passes two checks: the chat must hold no ask of this player yet, and the inbox must have
// room. The second needs the server's list of lives, so the ask itself goes out from inside that
// answer.
void UIClanPageAskLifeButtonPanel::OnClickLifeRequest() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !hub->Team().Player()) return;
    if (hub->ChatModel()->HasPlayerAskLife(hub->Team().Player()->PlayerId)) {
        MessageAt(texts::Localize("TXT_REQUEST_STILL_ACTIVE", game::LocalesCategory::Teams), _button->Object());
        return;
    }
    hub->Requests().RequestLifeList(
        Guarded(this,
                [this](const ModelPtr& model) {
                    // An answer of another type gives null here and ends the ask without a
                    // message.
                    const auto lives = std::dynamic_pointer_cast<CSDonateLifeListModel>(model);
                    // The hub is looked up again because this runs later than the press, and the
                    // instance found then may no longer be there.
                    CSClanManager* clanHub = CSClanManager::Instance();
                    if (!lives || !clanHub) return;
                    // Up to 9 waiting lives still let the ask through; with 10 or more the player
                    // is told how many there are and nothing is sent.
                    if (lives->List.size() > 9) {
                        Message(texts::LocalizeCount("TXT_INBOX_FULL", static_cast<int64_t>(lives->List.size()),
                                                     game::LocalesCategory::UI));
                        return;
                    }
                    clanHub->LivesAndCoins().AskLives(Guarded(this, [this] {
                        // Polls at once instead of waiting for the timer, so the new ask can
                        // appear in the list straight away.
                        if (_chat) _chat->UpdateChat();
                    }));
                }),
        {}, hub->Team().Player());
}

void UIClanPageAskLifeButtonPanel::OnClickDisabledLifeRequest() {
    MessageAt(texts::Localize("TXT_REQUEST_STILL_ACTIVE", game::LocalesCategory::Teams), _buttonDisabled->Object());
}

// --- The page

void UIClanPageChat::Describe(Fields<UIClanPageChat>& f) {
    f.Base<UIClanPageBase>();
    f("clanName", &UIClanPageChat::_textClanName).Required();
    f("playerCount", &UIClanPageChat::_textPlayerCount).Required();
    f("emptyChat", &UIClanPageChat::_textEmptyChat).Required();
    f("aboutLabel", &UIClanPageChat::_textButtonAbout);
    f("about", &UIClanPageChat::_buttonAbout);
    f("input", &UIClanPageChat::_inputFieldMessage).Required();
    f("send", &UIClanPageChat::_buttonSend).Required();
    f("clanIcon", &UIClanPageChat::_imgClanIcon);
    f("scroll", &UIClanPageChat::_chatScroll).Required();
    f("templateMessage", &UIClanPageChat::_templateMessage).Required();
    f("templateYourMessage", &UIClanPageChat::_templateYourMessage).Required();
    f("templateAskLife", &UIClanPageChat::_templateAskLife).Required();
    f("templateJoinToClosedClan", &UIClanPageChat::_templateJoinToClosedClan).Required();
    f("templateBorder", &UIClanPageChat::_templateBorder);
    f("root", &UIClanPageChat::_root).Required();
    f("timeAlert", &UIClanPageChat::_timeAlertGo).Required();
    f("content", &UIClanPageChat::_contentGo).Required();
    f("emptyPanel", &UIClanPageChat::_panelEmptyChatGo).Required();
    f("inputPanel", &UIClanPageChat::_inputPanelGo);
    f("header", &UIClanPageChat::_headerGo);
    f("askLifePanel", &UIClanPageChat::_askLifeAskLifeButtonPanel).Required();
}

void UIClanPageChat::Awake() {
    // Looks at one typed character at a time. The field's object goes along as the place the popup
    // can refer to.
    _inputFieldMessage->validator = [this](const std::string&, int, char32_t c) {
        return ClanSystemPopup::InputValidateChat(c, &_inputFieldMessage->Object());
    };
    _inputFieldMessage->characterLimit = 255;
    _inputFieldMessage->onSubmit.Add(this, [this](const std::string& text) { OnEndEditMessageText(text); });
    // The Send button and the field's own submit end in the same method, so both follow the same
    // rules for empty and refused lines.
    _buttonSend->onClick.Add(this, [this] { OnEndEditMessageText(_inputFieldMessage->GetText()); });
    if (_buttonAbout) _buttonAbout->onClick.Add(this, &UIClanPageChat::OnClicksShowClanDetail);
}

void UIClanPageChat::OnDestroy() { ClearRows(); }

void UIClanPageChat::Localize() {
    _textEmptyChat->SetText(texts::Localize("TXT_EMPTY_CHAT", game::LocalesCategory::Teams));
    if (_textButtonAbout) _textButtonAbout->SetText(texts::Localize("BTN_ABOUT", game::LocalesCategory::Teams));
}

void UIClanPageChat::OnWindowOpen() {
    // What the last opening left under way ended with it.
    _isLoading = false;
    _isRefreshingMembers = false;
    _state = ChatState::Idle;
}

// Shows either the waiting sign or the chat. The page waits from OnShow until RebuildList, or the
// branch for a player without a team, switches to the content.
void UIClanPageChat::SetType(ContentType type) {
    _timeAlertGo->SetActive(type == ContentType::TimeAlert);
    _contentGo->SetActive(type == ContentType::Content);
}

// Starts a load from nothing. While one is under way, a further call only sets the texts again;
// _isLoading is released by the first poll's answer, by ResetChat or by the branch for a player
// without a team.
void UIClanPageChat::OnShow(const ModelPtr&) {
    Localize();
    if (_isLoading) return;
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    _isLoading = true;
    SetType(ContentType::TimeAlert);
    _clanModel.reset();
    // Turns the timed polls off until RebuildList turns them on again, so Update cannot poll while
    // the team is still unknown.
    _chatUpdateController.Enable = false;
    _state = ChatState::Idle;
    ResetChatUpdateController();
    // Forces the first poll's answer to build the rows even if it brings nothing new. OnPolled
    // skips the build for a clean model, and the page would stay on its waiting sign.
    hub->ChatModel()->IsDirty = true;
    if (!hub->Team().Player() || hub->Team().Player()->IsPlayerFree()) {
        // Nobody to chat with: the chat stays empty and takes no lines.
        _isLoading = false;
        ClearRows();
        _textClanName->SetText("");
        _textPlayerCount->SetText("");
        _askLifeAskLifeButtonPanel->Object().SetActive(false);
        if (_inputPanelGo) _inputPanelGo->SetActive(false);
        if (_headerGo) _headerGo->SetActive(false);
        SetType(ContentType::Content);
        _panelEmptyChatGo->SetActive(true);
        return;
    }
    _askLifeAskLifeButtonPanel->Object().SetActive(true);
    if (_inputPanelGo) _inputPanelGo->SetActive(true);
    if (_headerGo) _headerGo->SetActive(true);
    // The team's own button leads to its detail page, where one is in the window.
    if (_buttonAbout) _buttonAbout->Object().SetActive(true);
    // Runs beside the load and does not hold it up. Its answer only moves the time of the next
    // ask, which the button panel reads from the chat model every frame.
    hub->Requests().RequestAskLifeTimeOut(Guarded(this,
                                                  [](const ModelPtr& model) {
                                                      const auto wait =
                                                          std::dynamic_pointer_cast<CSAskLifeTimeModel>(model);
                                                      CSClanManager* clanHub = CSClanManager::Instance();
                                                      if (wait && clanHub)
                                                          clanHub->ChatModel()->SetNextAskLife(wait->TimeMilSec);
                                                  }),
                                          {});
    // Both branches end in LoadClan; without a usable token it waits until one has been fetched,
    // as the poll that follows depends on it.
    if (hub->Team().Player()->HasChatToken(hub->GamePlayer().IsFacebookConnect())) {
        LoadClan();
    } else {
        hub->Requests().GetChatToken(Guarded(this, [this] { LoadClan(); }), {});
    }
}

// _state lets one load through at a time. It goes back to Idle in RebuildList, in ResetChat, or
// when the page is shown or its window opened anew.
void UIClanPageChat::LoadClan() {
    CSClanManager* hub = CSClanManager::Instance();
    if (_state == ChatState::Update || !hub || !hub->Team().Player()) return;
    _state = ChatState::Update;
    // A bare model that carries just the id of the team to ask for.
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = hub->Team().Player()->ClanId;
    hub->Requests().RequestClanDetail(
        Guarded(this,
                [this](const ModelPtr& model) {
                    _clanModel = std::dynamic_pointer_cast<CSClanModel>(model);
                    CSClanManager* clanHub = CSClanManager::Instance();
                    if (!_clanModel || !clanHub) return;
                    // A closed team that let the player in while the window was shut says so at the first look
                    // at its chat.
                    if (!stored::MessageJoinToClosedClanWasShown()) {
                        stored::SetMessageJoinToClosedClanWasShown(true);
                        Message(ReplaceAll(texts::Localize("TXT_JOINED_TEAM", game::LocalesCategory::Teams), "{0}",
                                           ShownClanName(*_clanModel)));
                    }
                    _askLifeAskLifeButtonPanel->Init(*this);
                    ShowHeader();
                    // The detail has only just arrived, so the first periodic refresh waits a full
                    // interval.
                    _nextMembersRefresh = Time::UnscaledNow() + MembersRefreshSeconds;
                    clanHub->CheckClanLanguage(_clanModel);
                    // Comes last because the answer leads to RebuildList, which does nothing until
                    // _clanModel is set.
                    UpdateChat();
                }),
        {}, clan);
}

void UIClanPageChat::ShowHeader() {
    if (!_clanModel) return;
    SetPlain(_textClanName, _clanModel->Name);
    ShowPlayerCount();
    views::SetBadge(_imgClanIcon, _clanModel->Icon);
}

// Separate from ShowHeader because it is the one header text that depends on the language;
// OnLanguageChanged sets it again and leaves the name and the badge.
void UIClanPageChat::ShowPlayerCount() {
    if (!_clanModel) return;
    _textPlayerCount->SetText(Format(texts::Localize("TXT_MEMBERS_COUNT", game::LocalesCategory::Teams),
                                     {std::to_string(_clanModel->Size), std::to_string(MAX_CLAN_SIZE)}));
}

void UIClanPageChat::OnLanguageChanged() {
    // The rows' names and times are in the game's language too, so the rows that show are made again.
    if (!_clanModel || !_contentGo->ActiveSelf()) return;
    ShowPlayerCount();
    if (_rowCount > 0) RebuildList();
}

// Used by the timer, by the load and after an ask for lives. Any error ends in ResetChat; one from
// an unreadable answer is also told to the player first.
void UIClanPageChat::UpdateChat() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    hub->PollChat(Guarded(this, [this] { OnPolled(); }), Guarded(this, [this](const CSResponseError& error) {
                      if (error.Type == CSResponseError::EType::response_parse_exception)
                          Message(texts::Localize("TITLE_FAILED_GENERAL", game::LocalesCategory::UI));
                      ResetChat();
                  }));
}

void UIClanPageChat::OnPolled() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    const std::shared_ptr<CSChatModel> chat = hub->ChatModel();
    bool isRefreshed = false;
    if (chat->IsDirty) {
        // Cleared before the work starts, so a change that marks the model during or after it is
        // seen by the next poll.
        chat->IsDirty = false;
        const std::set<int64_t> present = chat->PresentPlayerIdList();
        // Players whose names were already asked for, or a page without a team, go straight to the
        // rebuild. Otherwise the ids are marked as requested and the members are fetched first, so
        // that the rows are made with the names that come back. The mark keeps an id that stays
        // unknown from causing a fetch on every change.
        if (hub->Team().PlayerNameHolder().ContainsRequestedId(&present) || !_clanModel) {
            RebuildList();
        } else {
            for (const int64_t id : present) hub->Team().PlayerNameHolder().AddRequestedId(id);
            RefreshMembers();
            isRefreshed = true;
        }
    }
    // Members come and go on other devices: the count, the stars and the names follow.
    if (!isRefreshed && Time::UnscaledNow() >= _nextMembersRefresh) RefreshMembers(false);
    // The next poll goes by the load that this answer reported.
    ResetChatUpdateController();
    // The load that OnShow began ends here, and the page can be shown afresh.
    _isLoading = false;
}

// Fetches the team's detail again, one request at a time. With rebuild set, the rows are remade
// whatever the answer holds; without it, they are remade only if a shown name has changed. A call
// during a running request can add a rebuild to it but not take one away.
void UIClanPageChat::RefreshMembers(bool rebuild) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clanModel) return;
    if (_isRefreshingMembers) {
        // The answer under way brings the members; the rows are made again with it.
        if (rebuild) _isRebuildAfterRefresh = true;
        return;
    }
    _isRefreshingMembers = true;
    _isRebuildAfterRefresh = rebuild;
    // Counted from the request and not from the answer, so a failed refresh also waits a full
    // interval before the next periodic one.
    _nextMembersRefresh = Time::UnscaledNow() + MembersRefreshSeconds;
    // The names that the rows show now, to tell whether the answer changes one.
    std::map<int64_t, std::string> shown;
    // The callback gets a copy of these names. A player shown under an empty name who then gets
    // one counts as renamed, and that alone is enough for a rebuild.
    for (const int64_t id : hub->ChatModel()->PresentPlayerIdList()) shown[id] = hub->Team().PlayerNameHolder().Get(id);
    auto team = std::make_shared<CSClanModel>();
    team->ClanId = _clanModel->ClanId;
    hub->Requests().RequestClanDetail(Guarded(this,
                                              [this, team, shown](const ModelPtr&) {
                                                  // Released before the early return below; an answer
                                                  // that is dropped would otherwise block every later
                                                  // refresh.
                                                  _isRefreshingMembers = false;
                                                  CSClanManager* clanHub = CSClanManager::Instance();
                                                  // The page may have been shown again, perhaps for
                                                  // another team, during the wait. An answer for a
                                                  // different id must not overwrite the team now on
                                                  // the page.
                                                  if (!clanHub || !_clanModel || team->ClanId != _clanModel->ClanId)
                                                      return;
                                                  // In place: the rows that hold the team see its members as they are.
                                                  *_clanModel = *team;
                                                  ShowHeader();
                                                  bool isRenamed = false;
                                                  for (const auto& [id, name] : shown)
                                                      isRenamed = isRenamed ||
                                                                  clanHub->Team().PlayerNameHolder().Get(id) != name;
                                                  // The exchange stands on the left, so the flag is
                                                  // cleared whether or not a name has changed; on the
                                                  // right, a rename would skip it.
                                                  if (std::exchange(_isRebuildAfterRefresh, false) || isRenamed)
                                                      RebuildList();
                                              }),
                                      Guarded(this,
                                              [this](const CSResponseError&) {
                                                  _isRefreshingMembers = false;
                                                  // A rebuild that was asked for still happens, with
                                                  // the names known so far. OnPolled has already
                                                  // cleared IsDirty, so no later poll would make up
                                                  // for it unless something new came in.
                                                  if (std::exchange(_isRebuildAfterRefresh, false)) RebuildList();
                                              }),
                                      team);
}

// The common end for failed polls and failed lines. The flags are reset before the team tab is
// shown, since an OnShow that follows from it would turn back at a set _isLoading.
void UIClanPageChat::ResetChat() {
    // The chat token is gone: the team tab starts over from the player's data.
    _isLoading = false;
    _state = ChatState::Idle;
    if (CSClanManager* hub = CSClanManager::Instance(); hub && hub->Team().Player())
        hub->Team().Player()->ChatToken.clear();
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowTabTeam();
}

// Removes every child of _root, so nothing that has to outlast a rebuild may be placed under it.
void UIClanPageChat::ClearRows() { ClearChildren(_root.Get()); }

// Throws all rows away and makes the newest batch again from the chat model. It is also what ends
// the waiting state: it shows the content and starts the timed polls.
void UIClanPageChat::RebuildList() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!_clanModel || !hub) return;
    // At the end of the list, or with all of it in view, the player sees the newest line after the rebuild.
    const bool fits = _chatScroll->Content().Size().y <= _chatScroll->Viewport().Size().y;
    // Position 0 is the newest end. The flag is only ever set here, never cleared, so a scroll
    // already called for by a sent line is kept even if the player was reading further up.
    if (_chatScroll->VerticalPosition() < 0.05F || fits) _forceUpdateScroll = true;
    _chatUpdateController.Enable = true;
    _panelEmptyChatGo->SetActive(false);
    ClearRows();
    const std::shared_ptr<CSChatModel> chat = hub->ChatModel();
    // Counts the entries of four lists that are shown as one. If RowsAtATime were 25, a chat of 60
    // would make entries 35 to 59 now and leave the rest to MakeOlderRows.
    _rowCount = static_cast<int>(chat->MessageList.size() + chat->FakeMessageList.size() + chat->AskLifeList.size() +
                                 chat->JoinPrivateClanList.size());
    // The newest rows first; a long chat makes the older ones as the player scrolls up to them.
    _firstMade = std::max(0, _rowCount - RowsAtATime);
    // A height noted for an earlier batch belongs to rows that no longer exist. Left in place, it
    // would move the scroll wrongly and keep MakeOlderRows from running.
    _heightBeforeOlder.reset();
    MakeRows(_firstMade, _rowCount);
    if (_rowCount > 0 && _templateBorder) {
        // Made after the rows, so it closes the list at its newest end. An empty chat gets none.
        MakeRow(_templateBorder, _root.Get(), "Border");
    }
    SetType(ContentType::Content);
    _panelEmptyChatGo->SetActive(_rowCount == 0);
    _state = ChatState::Idle;
    // Update counts this down and scrolls on reaching 0, which gives the new rows time to be laid
    // out before the position is set.
    _scrollCount = 2;
    // The list takes its new layout and its scroll before a look at where it stands.
    _settleFrames = 4;
    ResetChatUpdateController();
}

// Makes entries first up to, but not including, end. One index runs through messages, fake
// messages, asks and join requests in that order: with 10, 1, 2 and 1 of them, entry 10 is the
// first fake message, entry 12 the second ask and entry 13 the join request. _clanModel must be
// set, as the ask rows read it directly.
void UIClanPageChat::MakeRows(int first, int end) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || first >= end) return;
    const std::shared_ptr<CSChatModel> chat = hub->ChatModel();
    const int64_t me = hub->Team().Player() ? hub->Team().Player()->PlayerId : 0;
    const int lines = static_cast<int>(chat->MessageList.size());
    const int fakes = static_cast<int>(chat->FakeMessageList.size());
    const int asks = static_cast<int>(chat->AskLifeList.size());
    // Rows take places from 0 on, whatever entry they begin with. In an empty list that is plain
    // order; for an older batch it puts the new rows above those already there.
    int place = 0;
    for (int entry = first; entry < end; ++entry, ++place) {
        SceneObject* row = nullptr;
        if (entry < lines + fakes) {
            const CSChatMessageModel& line =
                entry < lines ? chat->MessageList[entry] : chat->FakeMessageList[entry - lines];
            row = &MakeRow(line.PlayerId == me ? _templateYourMessage : _templateMessage, _root.Get(), "messageItem");
            row->RequireComponent<UIClanChatMessageItem>().Init(line);
        } else if (entry < lines + fakes + asks) {
            const CSAskLifeModel& ask = chat->AskLifeList[entry - lines - fakes];
            row = &MakeRow(_templateAskLife, _root.Get(), "askLifeItem");
            // A member who joined after the page had the team's members is known by the chat's names.
            const auto& names = hub->Team().PlayerNameHolder().Entries();
            const auto named = names.find(ask.PlayerId);
            // The team's member list is tried first and the chat's names second; if neither knows
            // the player, the row gets an empty name.
            std::string owner =
                _clanModel->GetPlayerName(ask.PlayerId).value_or(named == names.end() ? std::string() : named->second);
            row->RequireComponent<UIClanChatAskLifeItem>().Init(*this, ask, _clanModel, std::move(owner));
        } else {
            const CSAskJoinToClosedClanModel& ask = chat->JoinPrivateClanList[entry - lines - fakes - asks];
            row = &MakeRow(_templateJoinToClosedClan, _root.Get(), "JoinToClosedClanItem");
            row->RequireComponent<UIClanChatJoinToClosedClanItem>().Init(*this, ask, _clanModel);
        }
        row->SetSiblingIndex(place);
    }
}

// Adds the batch before the oldest row made so far. With _firstMade at 35 and batches of 25, it
// makes entries 10 to 34, and the next call makes 0 to 9. It does nothing once all are made, or
// while the last batch still waits for its layout.
void UIClanPageChat::MakeOlderRows() {
    if (_firstMade == 0 || _heightBeforeOlder) return;
    const int first = std::max(0, _firstMade - RowsAtATime);
    // Must be read before the rows are added: Update compares it with the grown height to keep the
    // player's place.
    _heightBeforeOlder = _chatScroll->Content().Size().y;
    MakeRows(first, _firstMade);
    _firstMade = first;
}

// Sets the next poll a full wait from now, so each call puts it off again. The wait comes from the
// request manager, or is 5 seconds without a hub.
void UIClanPageChat::ResetChatUpdateController() {
    CSClanManager* hub = CSClanManager::Instance();
    const int wait = hub ? hub->Requests().Manager().ChatUpdateTimeoutSeconds() : 5;
    _chatUpdateController._updateTime = Time::UnscaledNow() + wait;
}

// Empty while polling is off. The value can be negative when a poll is due but is held back by a
// big panel.
std::optional<double> UIClanPageChat::NextPollIn() const {
    if (!_chatUpdateController.Enable) return std::nullopt;
    return _chatUpdateController._updateTime - Time::UnscaledNow();
}

// Does its timed jobs in turn each frame. The scroll work in the middle is a chain: correcting for
// an older batch comes first, then the settling frames, and only a list at rest is checked for a
// further batch.
void UIClanPageChat::Update() {
    if (_scrollCount > 0) {
        --_scrollCount;
        if (_scrollCount == 0 && _forceUpdateScroll) {
            _forceUpdateScroll = false;
            _chatScroll->SetVerticalPosition(0);
        }
    }
    if (_heightBeforeOlder) {
        // The older rows have their layout: the rows that were at the top stay where the player saw them.
        const float before = *_heightBeforeOlder;
        const float after = _chatScroll->Content().Size().y;
        const float view = _chatScroll->Viewport().Size().y;
        // Waits until the layout has taken in the new rows. Content taller than the view also
        // keeps the divisor below above zero.
        if (after > before && after > view) {
            _heightBeforeOlder.reset();
            _settleFrames = 2;
            // Position 1 is the top. With a view of 500 and content grown from 1000 to 1500, the
            // old top row now lies 500 down in a scroll range of 1000, so the position becomes 1 -
            // 500/1000 = 0.5.
            _chatScroll->SetVerticalPosition(std::clamp(1 - (after - before) / (after - view), 0.0F, 1.0F));
        }
    } else if (_settleFrames > 0) {
        // Until the list has settled, its position may still be the one from before the change,
        // and reading it as the top would load another batch unasked.
        --_settleFrames;
    } else if (_firstMade > 0 && _chatScroll->VerticalPosition() > 0.98F) {
        MakeOlderRows();
    }
    if (Time::UnscaledNow() >= _nextTimesRefresh) {
        _nextTimesRefresh = Time::UnscaledNow() + TimesRefreshSeconds;
        // Time labels grow old without any new message, so the rows that exist are updated in
        // place, with no rebuild.
        for (UIClanChatMessageItem* line : _root->GetComponentsInChildren<UIClanChatMessageItem>()) line->RefreshTime();
    }
    // A big panel in front holds the poll back. The due time stays in the past meanwhile, so the
    // poll goes out on the first frame after the panel closes.
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (_chatUpdateController.Enable && Time::UnscaledNow() >= _chatUpdateController._updateTime &&
        !(popup && popup->IsActiveBigPanel())) {
        // Moved on before the poll is sent; otherwise a slow answer would let every frame in
        // between send another.
        ResetChatUpdateController();
        UpdateChat();
    }
}

// Takes a line from the field, sends it, and shows it without waiting for the server.
void UIClanPageChat::OnEndEditMessageText(const std::string& text) {
    // The field empties whatever becomes of the line: a refused one, whose words the bubble names, never joins what is
    // typed next. `text` may be the field's own.
    const std::string typed = text;
    const std::optional<Vec2> field = ClanSystemPopup::PointOver(_inputFieldMessage->Object());
    _inputFieldMessage->SetTextWithoutNotify("");
    CSClanManager* hub = CSClanManager::Instance();
    // An empty line stops before the hub is asked. SendChatLine answers false for a line it does
    // not take, and then no row is made.
    const bool isSent = !typed.empty() && hub &&
                        hub->SendChatLine(typed,
                                          Guarded(this,
                                                  [this] {
                                                      // Runs when the hub reports success: the list is
                                                      // made again from what the model holds by then, and
                                                      // scrolled to the newest line.
                                                      _forceUpdateScroll = true;
                                                      RebuildList();
                                                  }),
                                          Guarded(this, [this](const CSResponseError&) { ResetChat(); }), field);
    if (!isSent) return;
    // The line shows at once as the player's own, until the server gives it back.
    _forceUpdateScroll = true;
    RebuildList();
}

void UIClanPageChat::OnClicksShowClanDetail() {
    // The team is unknown until LoadClan has its answer, so an earlier press does nothing.
    if (!_clanModel) return;
    if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(_clanModel);
}

}  // namespace hv::clans
