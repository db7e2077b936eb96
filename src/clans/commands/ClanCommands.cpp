/*
 * Carries out the team commands: joining, leaving, creating and editing a team, the checks before
 * them and the messages after them. A command takes its arguments when it is made and looks up the
 * hub and window singletons only when it runs. Those that ask the server hand over callbacks,
 * which may run after the command object is gone, so the callbacks capture copies of the shared
 * model and look up hub and window again. Results show through the window's pages and the hub's
 * hint messages. One command also enrols itself with the window while statics are initialised.
 */
#include "clans/commands/ClanCommands.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/Strings.hpp"

namespace hv::clans {

namespace {

void ShowTabTeam() {
    if (auto* window = ClanSystemPopup::Instance()) window->ShowTabTeam();
}

void ShowNoConnection() {
    if (auto* window = ClanSystemPopup::Instance()) window->ShowNoConnection();
}

void ShowMessage(std::string_view key) { CSClanManager::Instance()->ShowHintMessage(texts::Localize(key)); }

}  // namespace

void CSCommandCheckRegistrationInClanSystem::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // A failure shows on the opening of the window that asked: one opened after it has closed is not told of it.
    FailAction fail;
    // With no window there is no page to show the failure on, so `fail` stays empty and is passed
    // on that way.
    if (ClanSystemPopup* window = ClanSystemPopup::Instance())
        fail = window->WhileOpen([window](const CSResponseError&) { window->ShowNoConnection(); });
    hub->CheckRegistration(_success, fail);
}

void CSCommandCheckPlayerName::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // When the name check does not pass, the success action is neither run here nor given to the
    // name page.
    if (!hub->CheckPlayerName()) {
        if (auto* window = ClanSystemPopup::Instance()) window->ShowChoosePlayerName();
        return;
    }
    if (_successAction) _successAction();
}

// The checks run from cheapest to last resort: a model, a connection, then the coins. An offline
// player therefore gets the no-connection page and not the bank. Opening the bank ends the
// command, and nothing here sends the request afterwards.
void CSCommandCreateClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (!_clanModel) {
        StringExtensions::LogWarning("ClanModel is null");
        return;
    }
    if (!hub->Requests().HasConnection()) {
        ShowNoConnection();
        return;
    }
    if (!hub->LivesAndCoins().CanPayForCreateClan()) {
        hub->LivesAndCoins().ShowBankWindow();
        return;
    }
    // A local copy of the pointer, so that the callbacks hold the team themselves and not the
    // command through `this`.
    const ClanPtr clan = _clanModel;
    hub->Requests().RequestCreateClan(
        [clan](const ModelPtr& model) {
            CSClanManager* hub = CSClanManager::Instance();
            // The cast gives null for an empty answer as well as for a model of another type, so
            // one test covers both.
            const auto created = std::dynamic_pointer_cast<CSClanModel>(model);
            if (!hub || !created) {
                StringExtensions::LogError("The answer to a new team holds no team");
                ShowTabTeam();
                return;
            }
            // Takes both teams: the one the player composed and the one the server answered with.
            hub->ApplyCreatedClan(clan, *created);
            ShowTabTeam();
            ShowMessage("TXT_TEAM_CREATED");
        },
        [](const CSResponseError& error) {
            // An error of any other type brings the player back to the team tab without a message.
            if (error.Type == CSResponseError::EType::invitation_already_exist) ShowMessage("TXT_TEAM_CHANGE");
            // A name that the server refuses: forbidden, or read alike another team's.
            if (error.Type == CSResponseError::EType::incorrect_name) ShowMessage("TXT_INCORRECT_NAME");
            ShowTabTeam();
        },
        clan);
}

void CSCommandEditClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (!_clanModel) {
        StringExtensions::LogWarning("ClanModel is null");
        return;
    }
    const ClanPtr clan = _clanModel;
    // The two flags are copied into the callback for the same reason as the team. The answer's own
    // model is ignored: the page and the analytics use the team that was sent. A failure leaves
    // the current page open, so the player can change the name and send again.
    hub->Requests().RequestEditClan(
        [clan, showDetail = _showClanDetail, showMessage = _showMessage](const ModelPtr&) {
            CSClanManager* hub = CSClanManager::Instance();
            if (!hub) return;
            hub->Analytics().CreateOrEditTeam(*clan, 0);
            if (showDetail) {
                if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(clan);
            }
            if (showMessage) ShowMessage("TXT_SAVED");
        },
        [](const CSResponseError& error) {
            StringExtensions::LogError("Can't edit clan");
            if (error.Type == CSResponseError::EType::incorrect_name) ShowMessage("TXT_INCORRECT_NAME");
        },
        clan);
}

void CSCommandJoinToClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clanModel) return;
    hub->ShowHintMessage(ReplaceAll(texts::Localize("TXT_JOINED_TEAM", game::LocalesCategory::Teams), "{0}",
                                    ShownClanName(*_clanModel)));
    hub->ApplyJoin(*_clanModel);
}

// Leaves the hub's team as it is, unlike CSCommandJoinToClan, since a request sent is not yet a
// membership.
void CSCommandJoinToClosedClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clanModel) return;
    hub->Analytics().RequestToJoin(*_clanModel);
    ShowMessage("TXT_REQUEST_SENT");
    ShowTabTeam();
}

void CSCommandFailJoinToClan::Execute() {
    if (!CSClanManager::Instance()) return;
    if (_responseError.Type == CSResponseError::EType::clan_size_is_full) ShowMessage("TXT_TEAM_FULL");
    ShowTabTeam();
}

// Unlike CSCommandFailJoinToClan it does not go to the team tab, and errors not listed pass
// without a message.
void CSCommandFailJoinToClosedClan::Execute() {
    if (!CSClanManager::Instance()) return;
    switch (_responseError.Type) {
        case CSResponseError::EType::player_request_membership_again: ShowMessage("TXT_REQUEST_REVIEW"); break;
        case CSResponseError::EType::player_request_membership_is_fail:
        case CSResponseError::EType::player_request_membership_was_rejected: ShowMessage("TXT_REQUEST_REJECT"); break;
        default: break;
    }
}

void CSCommandLeaveClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clanModel) return;
    // LeaveClan takes no argument; the name and the analytics below come from the command's own
    // pointer, which keeps the left team's model alive.
    hub->LeaveClan();
    hub->ShowHintMessage(
        ReplaceAll(texts::Localize("TXT_LEFT_TEAM", game::LocalesCategory::Teams), "{0}", ShownClanName(*_clanModel)));
    hub->Analytics().LeaveTeam(*_clanModel, false);
}

// Needs no hub. The player object is shared, so its other holders see the emptied token and the
// team id 0 too. The team tab is shown even without a player.
void CSCommandResetChatToken::Execute() {
    if (_player) {
        _player->ChatToken.clear();
        _player->ClanId = 0;
    }
    ShowTabTeam();
}

void CSCommandSendLifeAskAvailableEvent::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    hub->Analytics().EnergyAskAvailableAfter(_timeMilliseconds, static_cast<int>(hub->TeamID()));
}

void CSCommandShowCreateOrEditClan::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (auto* window = ClanSystemPopup::Instance()) {
        window->ShowCreateOrEditClan(hub->CachedNewClan() ? hub->CachedNewClan() : CSClanModel::GetDefaultClan());
    }
}

// The window's open flow runs it after the bank, through what is enrolled here: the window stands below the commands.
[[maybe_unused]] static const bool showsCreateOrEditClanAfterTheBank =
    ClanSystemPopup::EnrolShowCreateOrEditClan([] { CSCommandShowCreateOrEditClan().Execute(); });

// Sets only the id; OnClickViewTeam asks the server for the rest when the model shows no stars.
CSCommandShowViewTeam::CSCommandShowViewTeam(int clanId) : _clanModel(std::make_shared<CSClanModel>()) {
    _clanModel->ClanId = clanId;
}

void CSCommandShowViewTeam::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    ClanSystemPopup* window = ClanSystemPopup::Instance();
    if (!hub || !window || !_clanModel) return;
    const std::string label = texts::Localize("BTN_VIEW_TEAM", game::LocalesCategory::Teams);
    // The button can outlive this command, so its action holds the model and makes a new command
    // on each click.
    window->ShowViewTeamButton(label, ClanSystemPopup::IsSmallPopUpCaption(label),
                               [clan = _clanModel] { CSCommandShowViewTeam(clan).OnClickViewTeam(); });
}

void CSCommandShowViewTeam::OnClickViewTeam() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clanModel) return;
    if (!hub->Requests().HasConnection()) {
        ShowNoConnection();
        return;
    }
    // Stars serve as the sign that the details are loaded: with 12 the page opens at once, with 0
    // the details are requested first.
    if (_clanModel->Stars >= 1) {
        if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(_clanModel);
        return;
    }
    const ClanPtr clan = _clanModel;
    hub->Requests().RequestClanDetail(
        [clan](const ModelPtr& model) {
            // The answer is only tested for being a team; the page gets the model that went with
            // the request. The empty failure action below means that a failed request shows
            // nothing from here.
            if (!std::dynamic_pointer_cast<CSClanModel>(model)) return;
            if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(clan);
        },
        {}, clan);
}

void CSCommandCheckBonusEnergy::Execute() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // Runs either at once or after registration, so it looks up the hub and the player anew. The
    // callback hears true for a list with at least one entry and false for an empty one. It is not
    // called at all when the request fails or the answer is no life list, so a caller must not
    // wait on it.
    auto list = [callBack = _callBack] {
        CSClanManager* hub = CSClanManager::Instance();
        if (!hub || !hub->Team().Player()) return;
        hub->Requests().RequestLifeList(
            [callBack](const ModelPtr& model) {
                const auto lives = std::dynamic_pointer_cast<CSDonateLifeListModel>(model);
                if (lives && callBack) callBack(!lives->List.empty());
            },
            {}, hub->Team().Player());
    };
    // The life list is asked for in the player's name, so a player not yet set up is registered
    // first, with `list` as the success action.
    if (hub->Team().IsPlayerInit()) {
        list();
        return;
    }
    hub->CheckRegistration(list, {});
}

}  // namespace hv::clans
