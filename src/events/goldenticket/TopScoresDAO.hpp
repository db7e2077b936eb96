#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv

namespace hv::events {

/// The golden-ticket requests, at most one of each kind out at a time.
class TopScoresDAO final : public ITopScoresDAO, public Tracked {
public:
    void GetEventActivity(std::function<void(int64_t eventId, int64_t secondsLeft)> callback) override;
    bool IsEventActivityReceived() const override;
    void SetEventActivity() override;
    void AddTickets(int64_t eventId, int count, std::function<void(int ticketsLeft, int position)> callback) override;
    void GetEventRewards(std::function<void(const std::optional<persistence::TopScoresRewardsMap>&)> callback) override;
    bool IsEventRewardsReceived() const override;
    void SetRewardsDispatched(std::function<void(bool isDone)> callback) override;
    void GetLeague(int64_t eventId,
                   std::function<void(const std::optional<persistence::TopScoresLeagueDTO>&)> callback) override;

private:
    /// Starts a task of that kind unless one is out; the callback gets it when it completes or aborts.
    template <class T, class... Args>
    void HandleTask(std::function<void(T&)> callback, Args&&... args);
    template <class T>
    bool IsRunning() const {
        return _activeTasks.contains(std::type_index(typeid(T)));
    }

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _scheduler{this};
    std::map<std::type_index, TaskPtr> _activeTasks;
};

}  // namespace hv::events
