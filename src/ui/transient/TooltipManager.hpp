#pragma once

#include <vector>

#include "contracts/ui/WindowData.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "ui/transient/TransientManager.hpp"

namespace hv::ui {

enum class TooltipId {
    Undefined,
    BuildShortInfo,
    BuildShortInfoDecor,
    Coin,
    CoinAnimation,
    BuildingsButtons,
    QuestRewardAnimation,
    QuestBuildingRewardAnimation
};
HV_ENUM(TooltipId, Undefined, BuildShortInfo, BuildShortInfoDecor, Coin, CoinAnimation, BuildingsButtons,
        QuestRewardAnimation, QuestBuildingRewardAnimation)

struct TooltipData : WindowData {
    bool IsValid = false;
};

using BaseTooltipView = TransientView;
using BaseTooltipMediator = TransientMediator<TooltipId, TooltipData>;

/// Shows small views over the interface. Requests are counted: a tooltip keeps its mediator until it has been hidden
/// as often as it was shown.
class ITooltipManager : public virtual Injectable {
public:
    virtual void Show(TooltipId id, std::shared_ptr<TooltipData> data) = 0;
    virtual void Hide(TooltipId id) = 0;

    OneListener<TooltipId> SHOW;
    OneListener<TooltipId> HIDE;
};

/// Loads the view one tick after it is asked for.
class TooltipPrefabProvider final : public TransientPrefabProvider<BaseTooltipMediator> {
public:
    using TransientPrefabProvider::TransientPrefabProvider;

    void Provide(const shell::MediatorPtr& mediator, const shell::ViewType& expected) override;
    void UnProvide() override;

private:
    TaskRoutine Load(shell::MediatorPtr mediator, shell::ViewType expected);

    Inject<ITaskScheduler> _taskScheduler{this};
    TaskPtr _task;
};

class TooltipManager final : public TransientManager<TooltipId, BaseTooltipMediator, TooltipPrefabProvider>,
                             public ITooltipManager {
public:
    using TransientManager::TransientManager;

    void Show(TooltipId id, std::shared_ptr<TooltipData> data) override;
    void Hide(TooltipId id) override;

private:
    void ShowMediated(TooltipId id);

    /// The requests that have not been hidden yet.
    std::vector<TooltipId> _queue;
};

}  // namespace hv::ui
