#pragma once

#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

/// Asks which Hill Climb event runs; an empty answer ends the event and refills its lives at the next start.
class HillClimbGetActivityServerTask final
    : public AbstractServerRequestTask<HillClimbGetActivityRequestDTO, HillClimbGetActivityResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const HillClimbGetActivityResponseDTO& response) override;
};

/// Sends the climb as it stands when the task starts; a failure leaves it for the next full upload.
class HillClimbSetProgressTask final
    : public AbstractServerRequestTask<HillClimbSetProgressRequestDTO, HillClimbSetProgressResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
};

}  // namespace hv::persistence
