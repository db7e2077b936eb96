#pragma once

#include <cstdint>
#include <string>

#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

/// Asks for a device id. It aborts on a time-out; for a known player, ResponseData holds a ConflictResponseDTO.
class CreateUserRequestTask final : public AbstractServerRequestTask<CreateUserRequestDTO, CreateUserResponseDTO> {
public:
    CreateUserRequestTask(IInjector& injector, std::string playerId, int64_t deviceId)
        : AbstractServerRequestTask(injector), _ids{std::move(playerId), deviceId} {}

private:
    RequestContent Content() override;
    void OnSuccessCallback(const CreateUserResponseDTO& response) override;
    void OnConnectionErrorCallback() override;

    const RequestDTOBase _ids;
};

/// Tells the server that this device now plays on another player's account.
class ConflictSolvedRequestTask final
    : public AbstractServerRequestTask<ConflictSolvedRequestDTO, ConflictSolvedResponseDTO> {
public:
    ConflictSolvedRequestTask(IInjector& injector, std::string newPlayerId)
        : AbstractServerRequestTask(injector), _newPlayerId(std::move(newPlayerId)) {}

private:
    RequestContent Content() override;

    const std::string _newPlayerId;
};

/// Tells the server the player's name.
class SetNickNameServerRequestTask final
    : public AbstractServerRequestTask<SetNickNameRequestDTO, SetNickNameResponseDTO> {
public:
    SetNickNameServerRequestTask(IInjector& injector, std::string name)
        : AbstractServerRequestTask(injector), _name(std::move(name)) {}

private:
    RequestContent Content() override;

    const std::string _name;
};

/// Sets the game's clock by the server's.
class GetTimeServerTask final : public AbstractServerRequestTask<GetTimeRequest, TimeResponse> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const TimeResponse& response) override;
};

/// Asks whether the player counts as broad traffic. It aborts on a time-out.
class GetUserTrafficTypeRequestTask final
    : public AbstractServerRequestTask<GetUserTrafficTypeRequestDTO, GetUserTrafficTypeResponseDTO> {
public:
    static constexpr int Platform = 1;
    static constexpr char ApplicationIdentifier[] = "Halvane";

    explicit GetUserTrafficTypeRequestTask(IInjector& injector);

private:
    RequestContent Content() override;
    void OnSuccessCallback(const GetUserTrafficTypeResponseDTO& response) override;
    void OnConnectionErrorCallback() override;

    const GetUserTrafficTypeRequestDTO _request;
};

}  // namespace hv::persistence
