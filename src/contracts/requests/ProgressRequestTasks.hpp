#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

/// Replaces the server's progress by the local one. Follow it with a ReportServerDictionaryRequestTask.
///
/// While a level passed here cannot be numbered for the server (its episode's description is not loaded), the task
/// sends nothing, marks nothing as synchronised, says so in the log and completes: the next upload tries again.
class ProgressSendAllRequestTask final
    : public AbstractServerRequestTask<SendAllProgressRequestDTO, SendAllProgressResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

    /// True while it asks the managers for their parts, which makes some of them write to the server dictionary.
    bool IsGathering() const { return _isGathering; }
    /// Whether it completed without sending, because the progress would have left out a level passed here.
    bool IsHeldBack() const { return _isHeldBack; }

private:
    void Execute() override;
    RequestContent Content() override;
    void OnSuccessCallback(const SendAllProgressResponseDTO& response) override;

    bool _isGathering = false;
    bool _isHeldBack = false;
    std::optional<SendAllProgressRequestDTO> _progress;
};

/// Downloads an account's progress into the conflict manager.
class ProgressGetAllRequestTask final
    : public AbstractServerRequestTask<GetAllProgressRequestDTO, GetAllProgressResponseDTO> {
public:
    ProgressGetAllRequestTask(std::string playerId, int64_t deviceId, IInjector& injector)
        : AbstractServerRequestTask(injector), _ids{std::move(playerId), deviceId} {}

private:
    RequestContent Content() override;
    void OnSuccessCallback(const GetAllProgressResponseDTO& response) override;

    const RequestDTOBase _ids;
};

/// Replaces the local server dictionary by an account's.
class GetServerDictionaryRequestTask final
    : public AbstractServerRequestTask<GetServerDictionaryRequestDTO, GetServerDictionaryResponseDTO> {
public:
    GetServerDictionaryRequestTask(std::string playerId, int64_t deviceId, IInjector& injector)
        : AbstractServerRequestTask(injector), _ids{std::move(playerId), deviceId} {}

private:
    RequestContent Content() override;
    void OnSuccessCallback(const GetServerDictionaryResponseDTO& response) override;

    const RequestDTOBase _ids;
};

/// Uploads the dictionary as it is when the task starts, under the ids of the moment it was made.
class ReportServerDictionaryRequestTask final
    : public AbstractServerRequestTask<ReportServerDictionaryRequestDTO, ReportServerDictionaryResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;

    const RequestDTOBase _ids = Ids();
};

/// The whole progress, then the server dictionary, which then holds what the managers wrote into it while the
/// progress was gathered. A manager that keeps the record of a grant in the dictionary (the daily bonus's claimed
/// days) starts this as soon as it grants, so that the server holds the grant and its record together: a device whose
/// save is deleted takes both back from the server, and grants nothing twice. Without a connection the upload waits
/// as every progress upload does, and goes again with the dictionary once online.
TaskPtr ProgressAndDictionaryUpload(IInjector& injector);

}  // namespace hv::persistence
