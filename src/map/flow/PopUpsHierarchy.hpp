#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "contracts/ui/SequenceWindowData.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "platform/records/Enum.hpp"

namespace hv {
class ActionManager;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::economy {
class IBankIconClickRouter;
class IKestruneMultiOfferManager;
class IPromoPackManager;
class IRateUsManager;
class IWheelOfFortuneCommonRouter;
}  // namespace hv::economy
namespace hv::events {
class ICrownRushManager;
class IDailyTaskManager;
class IFirstAttemptManager;
class IHillClimbManager;
class IKestruneTopScoresManager;
class IRoyalRushManager;
class ITopTeamManager;
class ITreasureChestManager;
}  // namespace hv::events
namespace hv::game {
class IForceUpdateManager;
class IPopUpSequences;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::persistence {
class INetworkManager;
}
namespace hv::rewards {
class IDailyBonusManager;
class IPostcardManager;
class IStarChestManager;
class ISystemRewardManager;
class IWelcomeBackManager;
class IWheelOfFortuneManager;
}  // namespace hv::rewards
namespace hv::services {
class ICorvellaIDManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::map {

class IMapManager;
class IMapProgressManager;

/// The label of a step of a pop-up chain. Navigation never looks at it.
enum class PopUpsHierarchyState {
    ForceUpdate,
    WelcomeBack,
    CheckAvailableEpisodes,
    SystemReward,
    CorvellaID,
    Promo,
    WheelOfFortune,
    TreasureChest,
    TreasureChestReward,
    GoldenTicket,
    RoyalRush,
    TopTeam,
    JourneyRush,
    HillClimb,
    DailyTask,
    FirstAttempt,
    DailyBonus,
    RateUs,
};
HV_ENUM(PopUpsHierarchyState, ForceUpdate, WelcomeBack, CheckAvailableEpisodes, SystemReward, CorvellaID, Promo,
        WheelOfFortune, TreasureChest, TreasureChestReward, GoldenTicket, RoyalRush, TopTeam, JourneyRush, HillClimb,
        DailyTask, FirstAttempt, DailyBonus, RateUs)

/// The steps of a chain: the definition, kept, and the copy that a run consumes.
class PopUpsHierarchyEnumerator {
public:
    using Step = std::pair<PopUpsHierarchyState, std::function<void()>>;

    PopUpsHierarchyState Current() const { return _current; }
    void Enqueue(PopUpsHierarchyState state, std::function<void()> action);
    void Reset() { _runtimeExecutionQueue = _executionQueue; }
    /// Starts the next step; false when none is left.
    bool MoveNext();
    void Dispose();

private:
    std::deque<Step> _executionQueue;
    std::deque<Step> _runtimeExecutionQueue;
    PopUpsHierarchyState _current = PopUpsHierarchyState::ForceUpdate;
};

/// Opens one window and ends when the windows manager shows the next window, whichever it is.
class ShowWindowTask final : public AsyncTaskBase {
public:
    ShowWindowTask(ui::WindowId id, ui::WindowDataPtr data) : _id(id), _data(std::move(data)) {}

private:
    void Execute() override;

    Inject<ui::IWindowsManager> _windowsManager{this};
    ui::WindowId _id;
    ui::WindowDataPtr _data;
};

/// An ordered chain of optional pop-ups on the map, one at a time, each skipped when its feature has nothing to show.
/// The windows of the chain share its sequence and move it on through ABORTED, or end it through COMPLETED.
class PopUpsHierarchyTaskBase : public AsyncTaskBase {
public:
    const std::shared_ptr<ui::SequenceData>& Sequence() const { return _sequenceData; }
    PopUpsHierarchyState Current() const { return _enumerator.Current(); }

protected:
    explicit PopUpsHierarchyTaskBase(IInjector& injector);

    void Execute() override;
    virtual void EnqueuePopUps() = 0;
    virtual void FinishNavigation() { SetCompleted(); }

    template <class Chain>
    void Enqueue(PopUpsHierarchyState state, void (Chain::*step)()) {
        _enumerator.Enqueue(state, [this, step] { (static_cast<Chain*>(this)->*step)(); });
    }
    void NavigateNext();
    void ShowPopUp(ui::WindowId id, std::shared_ptr<ui::SequenceWindowData> data);
    void ShowLevelStartNext();
    bool NeedToShowLevelStart() const;
    /// Runs a nested task on the hierarchy's scheduler; `onComplete` runs when it ends. None moves on at once.
    void RunNested(const TaskPtr& task, Callback onComplete = {});

    void ShowForceUpdate();
    void ShowDailyBonus();
    void ShowWelcomeBack();
    void CheckAvailableEpisodes();
    void ShowSystemReward();
    void ShowCorvellaIDReward();
    void ShowCorvellaIDConnect();
    void ShowTreasureChestLaunch();
    void ShowTreasureChestReward();
    void ShowRoyalRushLaunch();
    void ShowRoyalRushWinLevel();
    void ShowGoldenTicketLaunch();
    void ShowGoldenTicketWinLevel();
    void ShowTopTeamLaunch();
    void ShowTopTeamWinLevel();
    void ShowDailyTaskWinLevel();
    void ShowDailyTask();
    void ShowFirstAttemptReward();
    void ShowHillClimbAfterWinLevel();
    void ShowHillClimbLaunch();
    void ShowPromoAtLaunch();
    /// The climb's top reward whose window the last run did not see to its end.
    void ShowHillClimbReward();
    void ShowPromo();
    void ShowRateUs();
    void ShowJourneyRushChangeLevel();
    void ShowTreasureChestOpen();
    /// A free spin: the bank first, and the wheel when the bank hands over to it.
    void ShowWheelOfFortune();

    bool IsInternet() const;

    IInjector& _injector;
    PopUpsHierarchyEnumerator _enumerator;
    std::shared_ptr<ui::SequenceData> _sequenceData = std::make_shared<ui::SequenceData>();
    bool _isFinished = false;

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IMapManager> _mapManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<game::IForceUpdateManager> _forceUpdateManager{this};
    Inject<game::IPopUpSequences> _popUpSequences{this};
    Inject<rewards::IDailyBonusManager> _dailyBonusManager{this};
    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<rewards::ISystemRewardManager> _systemRewardManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIDManager{this};
    Inject<events::ITreasureChestManager> _treasureChestManager{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<events::IKestruneTopScoresManager> _topScoresManager{this};
    Inject<events::ITopTeamManager> _topTeamManager{this};
    Inject<events::ICrownRushManager> _crownRushManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<rewards::IPostcardManager> _postcardManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<economy::IKestruneMultiOfferManager> _multiOfferManager{this};
    Inject<economy::IPromoPackManager> _promoPackManager{this};
    Inject<rewards::IWelcomeBackManager> _welcomeBackManager{this};
    Inject<rewards::IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<economy::IRateUsManager> _rateUsManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<economy::IBankIconClickRouter> _bankIconClickRouter{this};
    Inject<economy::IWheelOfFortuneCommonRouter> _wheelOfFortuneRouter{this};

private:
    void OnWheelOfFortuneBankDone(bool result);
    void OnWheelOfFortuneDone(bool result);
};

/// The base of the pop-up sequences that a feature runs inside a chain: its windows report to a sequence of its own,
/// and it hands back to the chain's sequence when it is over.
class AbstractCallbacksHierarchyPopUpsOpenTask : public AsyncTaskBase {
protected:
    explicit AbstractCallbacksHierarchyPopUpsOpenTask(std::shared_ptr<ui::SequenceData> rootSequence);

    void Execute() override;
    /// True when there is nothing to show; otherwise the first window is open.
    virtual bool OnStartSequence() = 0;
    /// True when the nested sequence is over.
    virtual bool OnSequenceAborted(ui::WindowId windowId) = 0;
    virtual bool OnSequenceCompleted(ui::WindowId windowId) = 0;

    void ShowPopUp(ui::WindowId id, std::shared_ptr<ui::SequenceWindowData> data);
    void ForceCompleteRootSequence();
    void ForceAbortRootSequence();

    const std::shared_ptr<ui::SequenceData>& LocalSequence() const { return _localSequence; }
    const std::shared_ptr<ui::SequenceData>& RootSequence() const { return _rootSequence; }

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};
    Inject<ActionManager> _actionManager{this};

private:
    void OnLocalAborted();
    void OnLocalCompleted();
    void HandBack(bool complete);

    std::shared_ptr<ui::SequenceData> _rootSequence;
    std::shared_ptr<ui::SequenceData> _localSequence = std::make_shared<ui::SequenceData>();
    bool _isOver = false;
};

}  // namespace hv::map
