#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Button;
class IInjector;
class Text;
}  // namespace hv
namespace hv::game {
class ISoundManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class ImageOverride;
class PrefabResult;
}  // namespace hv::shell
namespace hv::tutorials {
class IHintManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {

class IHillClimbManager;
class IHillClimbSkinManager;

/// One step of the ladder: its number, a shine while it can be played or is passed, and a tick once it is passed.
class HillClimbMapPointView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetLevelItemShine(bool on);
    void SetCompleteMarkIcon(bool on);
    void SetNumberLabel(bool on);
    void SetNumberText(const std::string& text);
    /// Where the marker stands on this point, in the world.
    Vec3 PlayerIconPosition() const;
    /// The idle animation starts after so many seconds, so that the points do not move together.
    void Animate(float delay);

    bool LevelItemShine() const;
    bool CompleteMarkIcon() const;
    bool NumberLabel() const;

    OneListener<> OnClick;

    static void Describe(Fields<HillClimbMapPointView>& f);

private:
    void OnButtonClick() { OnClick.Invoke(); }
    Routine AnimateWithDelay(float delay);

    Handle<Text> _numberLabel;
    Handle<SceneObject> _levelItemShine;
    Handle<SceneObject> _completeMarkIcon;
    Handle<SceneObject> _playerIconPosition;
    Handle<Animator> _animator;
    Handle<Button> _button;
};

/// The themed map of the climb: its points from the bottom up and the chest at the top.
class HillClimbMapView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    int PointsCount() const { return static_cast<int>(_levelPoints.size()); }
    HillClimbMapPointView* GetPointView(int number) const;
    void SetChestOpen(bool open);
    bool ChestOpen() const;
    /// The marker draws above the points.
    void AttachPlayerIcon(SceneObject& icon);

    OneListener<>& ClickOnChest() { return _chestClick; }

    static void Describe(Fields<HillClimbMapView>& f);

private:
    void OnChestButton() { _chestClick.Invoke(); }

    std::vector<Handle<HillClimbMapPointView>> _levelPoints;
    Handle<SceneObject> _openChestSprite;
    Handle<SceneObject> _closedChestSprite;
    Handle<Button> _chestButton;
    OneListener<> _chestClick;
};

/// The player's marker on the map.
class HillClimbMapPlayerIconView final : public Component {
public:
    void PlayAnimation(const std::string& animationName);
    void PlaceTo(Vec3 placeTo);

    static void Describe(Fields<HillClimbMapPlayerIconView>& f);

private:
    Handle<shell::ImageOverride> _playerIcon;
    Handle<Animator> _animator;
};

class HillClimbMapPointMediator final : public shell::MediatorOf<HillClimbMapPointView> {
public:
    explicit HillClimbMapPointMediator(int pointNumber) : _pointNumber(pointNumber) {}

    void Mediate() override;
    void UnMediate() override;

private:
    void LoadLevel();
    void ShowAlreadyCompleteHint();
    void ShowCompletePreviousHint();
    void ShowHint(const std::string& key);

    int _pointNumber;
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
};

/// Beside a decoration's animator: each time its idle is entered it plays the default idle one to three times, and
/// then one of the others at random.
class HillClimbSantaView final : public StateBehaviour {
public:
    static constexpr char IntParameterName[] = "IdleStateIndex";

    void OnStateEnter(Animator& animator) override;

    static void Describe(Fields<HillClimbSantaView>& f);

private:
    /// The idles, the default among them.
    int _stateCount = 1;
    int _defaultCountShown = 0;
    int _maxCycleToShow = 0;
};

/// Where the marker may stand: the marker's spot of each point, in climbing order.
struct HillClimbMapPlayerIconData {
    std::vector<Vec3> pointsPosition;
};

class HillClimbMapPlayerIconMediator final : public shell::MediatorOf<HillClimbMapPlayerIconView> {
public:
    static constexpr char IdleAnimationName[] = "Idle";
    static constexpr char FlyAnimationName[] = "Fly";
    static constexpr float JumpDuration = 0.7f;

    explicit HillClimbMapPlayerIconMediator(HillClimbMapPlayerIconData data)
        : _pointsPosition(std::move(data.pointsPosition)) {}

    void Mediate() override;
    void UnMediate() override;
    /// Jumps to the current point when there is one to jump to; the callback comes when the marker has landed.
    void TryAnimateIcon(std::function<void()> callback);

private:
    void PlaceToPoint();
    void Jump(Vec3 to, std::function<void()> callback);

    std::vector<Vec3> _pointsPosition;
    Sequence _sequence;
    Inject<IHillClimbManager> _hillClimbManager{this};
};

/// The map's points and marker, and the chest's hint of what the top is worth.
class HillClimbMapMediator final : public shell::MediatorOf<HillClimbMapView> {
public:
    static constexpr char PlayerIconPrefab[] = "MAPPLAYERICON";

    void Mediate() override;
    void UnMediate() override;
    /// Moves on at once when there is no marker; waits for a marker that is still loading.
    void TryAnimateIcon(std::function<void()> callback);

    /// The reward as rich text: each item's picture and count.
    static std::string RewardLine(const std::vector<persistence::RewardItem>& items);
    static std::string GetSpriteCode(economy::GeneralItemId id);
    static std::string FormattedCount(const persistence::RewardItem& item);

    const std::vector<std::shared_ptr<HillClimbMapPointMediator>>& Points() const { return _mapPoints; }

private:
    void InitHillClimbPlayerIcon(shell::PrefabResult& result);
    void SetChestState();
    void ShowRewardHint();
    void ShowRewardReceivedHint();

    std::vector<std::shared_ptr<HillClimbMapPointMediator>> _mapPoints;
    std::shared_ptr<HillClimbMapPlayerIconMediator> _playerIcon;
    std::shared_ptr<shell::PrefabResult> _playerIconLoad;
    /// Asked for before the marker arrived, or when its load failed.
    std::function<void()> _pendingAnimation;
    bool _playerIconSettled = false;

    Inject<IInjector> _injector{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<IHillClimbSkinManager> _skinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
};

}  // namespace hv::events
