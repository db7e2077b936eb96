/*
 * Declares the golden-ticket data access, which joins the ITopScoresDAO contract with the task
 * handling of KestruneDAOBase.
 */
#pragma once

#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "events/common/KestruneDAOBase.hpp"

namespace hv::events {

/// The golden-ticket requests, at most one of each kind out at a time.
class TopScoresDAO final : public ITopScoresDAO, public KestruneDAOBase {
public:
    void GetEventActivity(std::function<void(int64_t eventId, int64_t secondsLeft)> callback) override;
    // Asks whether a request of this kind is still out, not whether one ever succeeded.
    bool IsEventActivityReceived() const override;
    void SetEventActivity() override;
    void AddTickets(int64_t eventId, int count, std::function<void(int ticketsLeft, int position)> callback) override;
    void GetEventRewards(std::function<void(const std::optional<persistence::TopScoresRewardsMap>&)> callback) override;
    bool IsEventRewardsReceived() const override;
    // isDone is false for an aborted task, while isAnswered comes from the task's own answer flag.
    void SetRewardsDispatched(const std::string& requestId,
                              std::function<void(bool isDone, bool isAnswered)> callback) override;
    // The callback gets nullopt for a league that is missing or not valid.
    void GetLeague(int64_t eventId,
                   std::function<void(const std::optional<persistence::TopScoresLeague>&)> callback) override;
};

}  // namespace hv::events
