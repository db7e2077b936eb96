/*
 * Takes the player's wishes about teams (join, move, leave, remove a member, take a name) from a
 * button press through checks and questions to a server request, then on to the next page. The
 * steps are static, so what must outlast a wait travels in lambda captures, in the models given to
 * the question pages, or in PendingNameAction. A join passes the name check, then TryJoinToClan,
 * which either asks the server or first puts the question whose Yes runs SwitchConfirmed.
 * EnterPlayerName re-enters that path as From::NamePage. Callbacks fetch the hub or the window
 * again, since either may be gone when an answer arrives.
 */
#include "clans/pages/MembershipActions.hpp"

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "contracts/clans/filter/ReadableText.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/RichText.hpp"

namespace hv::clans {

namespace {

// Without a hub the hint is dropped. The helpers below treat a missing window the same way, so an
// answer that comes after the window has gone changes no page.
void Show(std::string_view key) {
    if (CSClanManager* hub = CSClanManager::Instance()) hub->ShowHintMessage(texts::Localize(key));
}

void ShowTabTeam() {
    if (auto* window = ClanSystemPopup::Instance()) window->ShowTabTeam();
}

void ShowTabHolder() {
    if (auto* window = ClanSystemPopup::Instance()) window->ShowTabHolder();
}

void ShowClanDetail(const ClanPtr& clan) {
    if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(clan);
}

}  // namespace

void MembershipActions::OnClickButtonJoin(const ClanPtr& clan, From from) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan) return;
    // A team's page tests the service before the name check, while a row of the list tests it in
    // TryJoinToClan, after the name check.
    if (from == From::DetailPage && !hub->ClanSystemStart()) {
        hub->ShowMessageClansSystemIsDisable();
        return;
    }
    // EnterPlayerName reads this team and state to resume the join, so both are stored before the
    // name check starts. Set later, they could leave the name page with an earlier action.
    PendingNameAction::Set(clan, PendingNameAction::WindowState::JoinToClan);
    CSCommandCheckPlayerName([clan, from] { TryJoinToClan(clan, from); }).Execute();
}

void MembershipActions::TryJoinToClan(const ClanPtr& clan, From from) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan) return;
    if (from == From::ListItem && !hub->ClanSystemStart()) {
        hub->ShowMessageClansSystemIsDisable();
        return;
    }
    // The required level itself is enough: with NecessaryLevel 20, a player at 19 is refused and
    // one at 20 goes on. From the name page a refusal also opens the team tab, since the name has
    // been dealt with and that page has nothing more to ask.
    if (hub->GamePlayer().CurrentPlayerDay() < clan->NecessaryLevel) {
        Show("TXT_TEAM_NEED_HIGHER_LEVEL");
        if (from == From::NamePage) ShowTabTeam();
        return;
    }
    // After the name page a full team is not refused here; the request goes out and its error
    // handler gives the answer.
    if (from != From::NamePage && clan->IsFullSize()) {
        Show("TXT_PLACES_OCCUPIED");
        return;
    }
    const PlayerPtr& player = hub->Team().Player();
    // The question about moving needs a known player who is already in a team. A missing player
    // counts as free, and the name page goes straight to the join.
    if (from == From::NamePage || !player || player->IsPlayerFree()) {
        JoinToClan(clan, from);
    } else {
        FromClanToClan(clan, from);
    }
}

void MembershipActions::JoinToClan(const ClanPtr& clan, From from) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan) return;
    if (!clan->IsClosed()) {
        // The waiting tab comes up before the request is sent, so the answer's own page replaces
        // it and not the reverse.
        if (auto* window = ClanSystemPopup::Instance()) window->ShowTabTeamWithTimeAlert();
        hub->Requests().RequestJoinToClan(
            [clan](const ModelPtr&) {
                CSCommandJoinToClan(clan).Execute();
                ShowTabTeam();
            },
            [](const CSResponseError& error) { CSCommandFailJoinToClan(error).Execute(); }, clan);
        return;
    }
    // Only a row of the list switches to the waiting tab. From the other places the current page
    // stays, so a refusal there has no tab to restore.
    const bool tabWaits = from == From::ListItem;
    if (tabWaits) {
        if (auto* window = ClanSystemPopup::Instance()) window->ShowTabTeamWithTimeAlert();
    }
    // Every place says what the server meant, a time-out included: not always that the request is still waiting.
    // A team tab left on its spinner would wait for nothing: a refusal brings the teams to join back.
    hub->Requests().RequestJoinToClosedClan([clan](const ModelPtr&) { CSCommandJoinToClosedClan(clan).Execute(); },
                                            [tabWaits](const CSResponseError& error) {
                                                CSCommandFailJoinToClosedClan(error).Execute();
                                                if (tabWaits) ShowTabTeam();
                                            },
                                            clan);
}

// Looks up the player's present team first, because the question shows both teams side by side. If
// the lookup fails, the error callback is empty and no question opens.
void MembershipActions::FromClanToClan(const ClanPtr& clan, From from) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan || !hub->Team().Player()) return;
    auto current = std::make_shared<CSClanModel>();
    current->ClanId = hub->Team().Player()->ClanId;
    hub->Requests().RequestClanDetail(
        [current, clan, from](const ModelPtr& model) {
            // The answer is only checked to be a team. The question and the later move use
            // `current`, the same object that was handed to the request.
            if (!std::dynamic_pointer_cast<CSClanModel>(model)) return;
            auto jump = std::make_shared<CSJumpToClanModel>();
            jump->CurrentClan = current;
            jump->NewClan = clan;
            // The captured shared pointers keep both teams alive while the question is open.
            jump->ActionYes = [current, clan, from] { SwitchConfirmed(current, clan, from); };
            jump->ActionNo = [] { ShowTabHolder(); };
            if (auto* window = ClanSystemPopup::Instance()) window->ShowJumpToClan(jump);
        },
        {}, current);
}

// An open team takes one request that moves the player in a single step; a closed one takes two,
// leaving and then asking. From only decides which messages appear, not which requests are sent.
void MembershipActions::SwitchConfirmed(const ClanPtr& currentClan, const ClanPtr& newClan, From from) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !currentClan || !newClan) return;
    const bool detail = from == From::DetailPage;
    if (!newClan->IsClosed()) {
        hub->Requests().RequestJumpFromClanToClan(
            [currentClan, newClan, detail](const ModelPtr&) {
                CSClanManager* hub = CSClanManager::Instance();
                if (!hub) return;
                // Recorded only once the server has agreed. The flag is false for a player who
                // goes by choice and true in RemovalConfirmed, where a member is removed.
                hub->Analytics().LeaveTeam(*currentClan, false);
                if (detail) {
                    // The name is escaped before it replaces {0}, so a team called <b>A</b>
                    // appears with those very characters and not in bold.
                    hub->ShowHintMessage(ReplaceAll(texts::Localize("TXT_LEFT_TEAM", game::LocalesCategory::Teams),
                                                    "{0}", RichText::Escape(currentClan->Name)));
                }
                CSCommandJoinToClan(newClan).Execute();
                ShowTabTeam();
            },
            [detail](const CSResponseError& error) {
                if (detail && error.Type == CSResponseError::EType::clan_size_is_full) Show("TXT_TEAM_FULL");
            },
            newClan->ClanId);
        return;
    }
    // A closed team is asked only once the old one is left; a refusal leaves the player without a team.
    hub->Requests().RequestLeaveClan(
        [currentClan, newClan, detail](const ModelPtr&) {
            CSClanManager* hub = CSClanManager::Instance();
            if (!hub) return;
            // The old team is cleared on the game's side before the new one is asked. The second
            // request sits inside this success callback, so a failed leave never reaches the new
            // team.
            CSCommandLeaveClan(currentClan).Execute();
            hub->Requests().RequestJoinToClosedClan(
                [newClan](const ModelPtr&) { CSCommandJoinToClosedClan(newClan).Execute(); },
                [detail](const CSResponseError& error) {
                    if (detail) CSCommandFailJoinToClosedClan(error).Execute();
                },
                newClan);
        },
        [detail](const CSResponseError& error) {
            using E = CSResponseError::EType;
            // This handler answers only these two errors with a hint, and only from a team's page.
            if (detail && (error.Type == E::player_request_membership_was_rejected ||
                           error.Type == E::invitation_already_exist)) {
                Show("TXT_REQUEST_REJECT");
            }
        },
        currentClan);
}

void MembershipActions::OnClickButtonLeave(const ClanPtr& clan) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan) return;
    auto confirm = std::make_shared<CSConfirmModel>();
    // The warning is decided when the question opens and does not change while it is shown.
    confirm->ShowWarning = hub->ShowWarningOnLeave();
    confirm->ActionYes = [clan] { LeaveConfirmed(clan); };
    confirm->ActionNo = [] { ShowTabHolder(); };
    if (auto* window = ClanSystemPopup::Instance()) window->ShowLeaveClanConfirm(confirm);
}

void MembershipActions::LeaveConfirmed(const ClanPtr& clan) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan) return;
    hub->Requests().RequestLeaveClan(
        [clan](const ModelPtr&) {
            // The command runs before the tab is shown, so the tab opens after the leave has been
            // handled. On failure the error is only logged and no page changes.
            CSCommandLeaveClan(clan).Execute();
            ShowTabTeam();
        },
        [](const CSResponseError&) { StringExtensions::LogError("Can't leave clan"); }, clan);
}

// The player's own row wins over isKickable: with both true the answer is You. Nothing is removed
// here; OfferRemove only tells the caller that a removal may be offered.
MembershipActions::RemoveAnswer MembershipActions::OnClickRemovePlayer(bool isYourPlayer, bool isKickable) {
    if (isYourPlayer) {
        Show("TXT_YOU");
        return RemoveAnswer::You;
    }
    return isKickable ? RemoveAnswer::OfferRemove : RemoveAnswer::Nothing;
}

void MembershipActions::AskRemoval(const ClanPtr& clan, const PlayerPtr& member) {
    if (!clan || !member) return;
    auto confirm = std::make_shared<CSConfirmModel>();
    // The question quotes the member's name as it reads; the page shows it literally.
    confirm->PlayerName = member->NameToString();
    // The team and the member are held until Yes is pressed, and RemovalConfirmed tests both
    // again.
    confirm->ActionYes = [clan, member] { RemovalConfirmed(clan, member); };
    confirm->ActionNo = [] { ShowTabHolder(); };
    if (auto* window = ClanSystemPopup::Instance()) window->ShowKickPlayerConfirm(confirm);
}

// Success and failure both return to the team's page; only success is recorded as a departure.
void MembershipActions::RemovalConfirmed(const ClanPtr& clan, const PlayerPtr& member) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !clan || !member) return;
    hub->Requests().RequestKickPlayer(
        [clan](const ModelPtr&) {
            ShowClanDetail(clan);
            if (CSClanManager* hub = CSClanManager::Instance()) hub->Analytics().LeaveTeam(*clan, true);
        },
        [clan](const CSResponseError&) { ShowClanDetail(clan); }, clan->ClanId, member->PlayerId);
}

// Hidden characters are dropped first, so the text that is checked is the text that is sent. True
// means only that the request went out, as the name is stored when the answer comes. Without a hub
// or a player the result is false with no hint.
bool EnterPlayerName(const std::string& typed) {
    const std::string name = DropHiddenControls(typed);
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !hub->Team().Player()) return false;
    // The returned text is both verdict and message: empty means the name is accepted.
    if (const std::string reason = hub->IsNickNameValid(name); !reason.empty()) {
        hub->ShowHintMessage(reason);
        return false;
    }
    // The request works on a copy, and the team's player takes the new name only from the server's
    // answer, so a failed request leaves the old name in place.
    const PlayerPtr copy = hub->Team().Player()->HeaderCopy();
    hub->Requests().RequestEditPlayer(
        [](const ModelPtr& model) {
            CSClanManager* hub = CSClanManager::Instance();
            const auto player = std::dynamic_pointer_cast<CSPlayerModel>(model);
            if (!hub || !player) return;
            // The server holds the name in Base64; the game's player takes it plain, and tells the clan server
            // itself when it changes.
            if (hub->Team().Player()) hub->Team().Player()->SetName(player->Name);
            hub->GamePlayer().SetGameNickname(DisplayName(player->Name));
            // The waiting action is read when the answer arrives, not when Enter was pressed. A
            // creation or a join without a team does nothing.
            const ClanPtr clan = PendingNameAction::ClanModel();
            switch (PendingNameAction::State()) {
                case PendingNameAction::WindowState::CreateClan:
                    if (clan) CSCommandCreateClan(clan).Execute();
                    break;
                case PendingNameAction::WindowState::JoinToClan:
                    // The level is tested again on this way in, and then the join goes ahead
                    // without the name check, which would otherwise start a second round.
                    if (clan) MembershipActions::TryJoinToClan(clan, MembershipActions::From::NamePage);
                    break;
                case PendingNameAction::WindowState::None: ShowTabTeam(); break;
            }
        },
        {}, copy, CryptoHelper::ToBase64(name));
    return true;
}

}  // namespace hv::clans
