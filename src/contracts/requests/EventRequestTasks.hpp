/*
 * Declares the tasks that bind the two events' request and response records to the shared request
 * flow. They supply Content and, for the fetches, OnSuccessCallback; sending, decoding and sorting
 * of errors stay in the base.
 */
#pragma once

#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

class GetCrownRushRequestTask final
    : public AbstractServerRequestTask<GetCrownRushRequestDTO, GetCrownRushResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
    // Runs only for a decoded record without a failure status, and may run again after completion
    // if the request is replayed.
    void OnSuccessCallback(const GetCrownRushResponseDTO& response) override;
};

class ReportCrownRushLevelRequestTask final
    : public AbstractServerRequestTask<CrownRushLevelRequestDTO, CrownRushLevelResponseDTO> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    // No success hook is overridden, so a good answer changes nothing here; a failure still sets
    // HasErrors.
    RequestContent Content() override;
};

class GetTreasureChestActivityTask final
    : public AbstractServerRequestTask<GetTreasureChestRequest, GetTreasureChestResponse> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const GetTreasureChestResponse& response) override;
};

class ReportTreasureChestLevelRequestTask final
    : public AbstractServerRequestTask<TreasureChestLevelRequest, TreasureChestLevelResponse> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
};

}  // namespace hv::persistence
