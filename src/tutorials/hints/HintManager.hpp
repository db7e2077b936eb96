#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "contracts/tutorials/IHintManager.hpp"
#include "framework/context/Manager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class IInjector;
}
namespace hv::game {
class GameState;
class IGameStateManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::shell {
class IPrefabManager;
class PrefabResult;
}  // namespace hv::shell

namespace hv::tutorials {

class HintMediator;

/// One hint at a time over any screen; hints that come while one shows are dropped, not kept for later.
class HintManager final : public Manager, public IHintManager {
public:
    void Initialize() override;
    void Dispose() override;

    void Notify(HintData hint) override;
    void HideNotification() override;
    bool IsBusy() const override;

    /// The template of each type of hint.
    static std::string TemplateOf(HintType type);

    /// The hint on screen, if any.
    const std::shared_ptr<HintMediator>& DisplayedHint() const { return _displayedHint.mediator; }

private:
    struct HintObject {
        std::shared_ptr<HintMediator> mediator;
        Handle<SceneObject> hintGO;
    };
    struct PendingLoad {
        std::shared_ptr<shell::PrefabResult> prefab;
        HintData hint;
    };

    void WorkOffQueue();
    void Request(const HintData& hint);
    void OnLoaded(shell::PrefabResult& prefab);
    void Show(shell::PrefabResult& prefab, HintData hint);
    void RemoveDisplayed();
    void OnHideAnimationEnd() { RemoveDisplayed(); }
    void OnChangeState(const game::GameState&) { RemoveDisplayed(); }

    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<IInjector> _injector{this};

    HintObject _displayedHint;
    std::optional<HintData> _currentHintData;
    std::deque<HintData> _queue;
    std::deque<HintData> _queueToShow;
    int _showedCount = 0;
    /// Templates still loading, each with the hint that waits for it, in the order asked.
    std::vector<PendingLoad> _prefabResults;
};

}  // namespace hv::tutorials
