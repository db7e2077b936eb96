#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Text;
}  // namespace hv
namespace hv::shell {
class ImageOverride;
class IPrefabManager;
class PrefabResult;
}  // namespace hv::shell

namespace hv::level {

/// One thing that giving up the level would cost.
struct ProgressEventItemData {
    shell::AsyncSpritePtr Icon;
    int Count = 0;
    /// The event's kind; the list is ordered by it.
    int Priority = 0;
};

class LoseProgressItemView final : public Component {
public:
    void SetIcon(const shell::AsyncSpritePtr& icon);
    void SetCrossIconActive(bool isActive);
    void SetTextCount(std::string text);
    void SetTextActive(bool isActive);
    void SetAnimation(std::string_view name);

    static void Describe(Fields<LoseProgressItemView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<SceneObject> _cross;
    Handle<Text> _count;
    Handle<Animator> _animator;
};

/// The list of what giving up the level would cost, in the windows that let the player give up. While it shows, the
/// window's frame grows upwards by its room, so that the rows below it and what hangs under the frame keep their
/// places.
class LoseProgressListView final : public Component {
public:
    void AddProgressEventItem(const ProgressEventItemData& data);
    void SetEventProgressText(std::string text);
    void EventProgressAnimation(std::string_view name);
    /// The length of the finishing animation of the items; 0 without one.
    float EventProgressAnimationLength() const;
    int ItemCount() const { return static_cast<int>(_items.size()); }
    void Clear();

    void OnEnable() override { FitFrame(true); }
    void OnDisable() override {
        Clear();
        FitFrame(false);
    }

    static void Describe(Fields<LoseProgressListView>& f);

private:
    void FitFrame(bool isShown);

    Handle<SceneObject> _itemsContainer;
    Handle<SceneObject> _frame;
    float _frameGrowth = 0;
    /// What it has grown the frame by.
    float _appliedGrowth = 0;
    Handle<Text> _eventProgressText;
    Template _itemTemplate;
    float _finishAnimationLength = 0;
    std::vector<Handle<LoseProgressItemView>> _items;
};

/// What the lose-warning managers have at stake, and the two-step confirmation before a level is given up: a
/// warning hint first, or the list of what would be lost crossed out; the second press leaves.
class LoseWarning {
public:
    /// Where the warning bubble stands above the middle of the screen: over the top of a level window, clear of its
    /// title.
    static constexpr float WarningHeight = 760.f;
    /// In seconds.
    static constexpr float LoseWarningHintDelay = 1;
    static constexpr std::string_view FirstTryQuitAnimation = "cross_open";
    static constexpr std::string_view SecondTryQuitAnimation = "destruction";
    using AnimationChange = std::function<void(std::string_view name, bool withDelay)>;

    LoseWarning(game::LoseWarningManagersProcessor& processor, tutorials::IHintManager& hints, ITaskScheduler& tasks,
                Lifeline& life)
        : _processor(processor), _hints(hints), _tasks(tasks), _life(life) {}

    /// False once this window has shown its warning.
    bool IsLoseWarningAvailable() const;
    std::vector<ILoseWarningManager*> GetAllProgressEventManagers() const;
    /// Some event's progress is at stake; a life alone does not count.
    bool IsProgressEventActive() const;
    std::vector<ProgressEventItemData> GetProgressEventItems() const;

    void PresentWarning();
    void ShowPresentWarning();
    bool TryQuit();
    void TryQuitWithProgress(const AnimationChange& animationChange, const Callback& finish,
                             float finishAnimationLength);
    /// The level is being left: the window takes no more input.
    bool IsFinishing() const { return _isFinishing; }
    /// The first try to leave has crossed out what the level puts at stake; the next one leaves.
    bool IsQuitAsked() const { return !_isFirstTryQuit; }

private:
    ILoseWarningManager* WarningManager() const;

    game::LoseWarningManagersProcessor& _processor;
    tutorials::IHintManager& _hints;
    ITaskScheduler& _tasks;
    Lifeline& _life;
    bool _isLoseWarningPresented = false;
    bool _isFirstTryQuit = true;
    bool _isFinishing = false;
};

/// The base of the windows from which a level can be given up.
template <class TView, class TData = ui::WindowData>
class LoseWarningBaseWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void HideStart() override {
        ui::GameWindowMediatorBase::HideStart();
        _hintManager->HideNotification();
    }

protected:
    LoseWarning& Warning() {
        if (!_warning) _warning.emplace(*_loseWarningProcessor, *_hintManager, *this->_taskScheduler, _finishLife);
        return *_warning;
    }

    Inject<game::LoseWarningManagersProcessor> _loseWarningProcessor{this};
    Inject<tutorials::IHintManager> _hintManager{this};

private:
    Lifeline _finishLife;
    std::optional<LoseWarning> _warning;
};

}  // namespace hv::level
