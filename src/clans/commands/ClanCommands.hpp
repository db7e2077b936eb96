#pragma once

#include <functional>
#include <string>

#include "clans/hub/ClanTexts.hpp"
#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"

namespace hv::clans {

class CSClanManager;

/// A flow of the team feature, made with its arguments and run once.
class CSAbstractCommand {
public:
    virtual ~CSAbstractCommand() = default;
    virtual void Execute() = 0;
};

/// Signs the player in to the clan server and makes the answer the hub's player; offline or on a failure the window
/// shows its no-connection page, a failure only while the opening of the window that ran the command lasts.
class CSCommandCheckRegistrationInClanSystem final : public CSAbstractCommand {
public:
    explicit CSCommandCheckRegistrationInClanSystem(std::function<void()> success) : _success(std::move(success)) {}
    void Execute() override;

private:
    std::function<void()> _success;
};

/// Sends the game's nickname when the server holds another; without a name of the player's it asks for one, and
/// `success` waits for the name page.
class CSCommandCheckPlayerName final : public CSAbstractCommand {
public:
    explicit CSCommandCheckPlayerName(std::function<void()> successAction) : _successAction(std::move(successAction)) {}
    void Execute() override;

private:
    std::function<void()> _successAction;
};

/// Creates the team for coins: the bank first when they are short.
class CSCommandCreateClan final : public CSAbstractCommand {
public:
    explicit CSCommandCreateClan(ClanPtr clanModel) : _clanModel(std::move(clanModel)) {}
    void Execute() override;

private:
    ClanPtr _clanModel;
};

class CSCommandEditClan final : public CSAbstractCommand {
public:
    CSCommandEditClan(ClanPtr clanModel, bool showClanDetail, bool showMessage)
        : _showMessage(showMessage), _showClanDetail(showClanDetail), _clanModel(std::move(clanModel)) {}
    void Execute() override;

private:
    bool _showMessage;
    bool _showClanDetail;
    ClanPtr _clanModel;
};

/// After the server took the player into an open team.
class CSCommandJoinToClan final : public CSAbstractCommand {
public:
    explicit CSCommandJoinToClan(ClanPtr clanModel) : _clanModel(std::move(clanModel)) {}
    void Execute() override;

private:
    ClanPtr _clanModel;
};

/// After the server took the request to join a closed team.
class CSCommandJoinToClosedClan final : public CSAbstractCommand {
public:
    explicit CSCommandJoinToClosedClan(ClanPtr clanModel) : _clanModel(std::move(clanModel)) {}
    void Execute() override;

private:
    ClanPtr _clanModel;
};

class CSCommandFailJoinToClan final : public CSAbstractCommand {
public:
    explicit CSCommandFailJoinToClan(CSResponseError responseError) : _responseError(std::move(responseError)) {}
    void Execute() override;

private:
    CSResponseError _responseError;
};

class CSCommandFailJoinToClosedClan final : public CSAbstractCommand {
public:
    explicit CSCommandFailJoinToClosedClan(CSResponseError responseError) : _responseError(std::move(responseError)) {}
    void Execute() override;

private:
    CSResponseError _responseError;
};

/// After the server let the player leave the team.
class CSCommandLeaveClan final : public CSAbstractCommand {
public:
    explicit CSCommandLeaveClan(ClanPtr clanModel) : _clanModel(std::move(clanModel)) {}
    void Execute() override;

private:
    ClanPtr _clanModel;
};

/// After a failed chat request: the player is taken as teamless until the next registration says otherwise.
class CSCommandResetChatToken final : public CSAbstractCommand {
public:
    explicit CSCommandResetChatToken(PlayerPtr player) : _player(std::move(player)) {}
    void Execute() override;

private:
    PlayerPtr _player;
};

/// Reports whether the player may ask for lives, when that has changed.
class CSCommandSendLifeAskAvailableEvent final : public CSAbstractCommand {
public:
    explicit CSCommandSendLifeAskAvailableEvent(int64_t timeMilliseconds) : _timeMilliseconds(timeMilliseconds) {}
    void Execute() override;

private:
    int64_t _timeMilliseconds;
};

/// The create-or-edit page, for the team being composed or a new one: the create button of the teams to join runs it,
/// and so does the window's open flow after the bank, to which this command enrols itself.
class CSCommandShowCreateOrEditClan final : public CSAbstractCommand {
public:
    void Execute() override;
};

/// A "view team" button beside a row, which opens the team's members.
class CSCommandShowViewTeam final : public CSAbstractCommand {
public:
    explicit CSCommandShowViewTeam(int clanId);
    explicit CSCommandShowViewTeam(ClanPtr clanModel) : _clanModel(std::move(clanModel)) {}
    void Execute() override;
    /// What the button does.
    void OnClickViewTeam();

private:
    ClanPtr _clanModel;
};

/// Tells whether team mates' lives wait to be collected.
class CSCommandCheckBonusEnergy final : public CSAbstractCommand {
public:
    explicit CSCommandCheckBonusEnergy(std::function<void(bool)> callBack) : _callBack(std::move(callBack)) {}
    void Execute() override;

private:
    std::function<void(bool)> _callBack;
};

/// Runs the bonus-life check.
struct EnergyBonusChecker {
    static void Check(std::function<void(bool)> callback) { CSCommandCheckBonusEnergy(std::move(callback)).Execute(); }
};

}  // namespace hv::clans
