#pragma once

#include <memory>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class AbilityItemView;
class BaseItemView;
class ParticleItemView;
class DropDownService;
class GameBoardEventsServices;
class GameBoardService;
class ItemEntityService;
class ItemViewsService;
class IvyService;
class LevelConfigService;
class LevelControllerService;
class ParticleViewsService;
class RandomService;
class SoundService;
class TeleportService;
class Zirur2FinalizationServices;

/// The level ability's icon on the HUD, and the centre of its slot.
struct LevelAbilityComponent {
    Handle<AbilityItemView> ItemView;
    Vec3 ContainerPosition{0};
};

/// The charge that power-ups fill. When it is full, a cube becomes a colour compass.
/// It is off in a level that sets no `Ability`, and until the HUD has handed over its icon.
class LevelAbilityService : public BaseService {
public:
    void SetLevelAbilityComponent(const LevelAbilityComponent& component);
    bool IsLevelAbilityFly() const { return _isLevelAbilityPlay; }
    /// From 0 to 1.
    float LevelAbilityProgress() const { return _levelAbilityProgress; }

    /// For a tapped power-up, or for the members of a merge, which bring half their points.
    void PlusPowerUpPointsByInput(const std::vector<NameMatch>& names, Vec2i cell);
    /// For a power-up that another has set off: half its points.
    void PlusPowerUpPoints(NameMatch name, Vec2i cell);
    /// Starts when the charge is full and the board at rest and uncovered.
    void TryStartLevelAbility();

    /// An index drawn by the weights: the last when all are 0, and -1 when there are none.
    static int GetRandomValue(const std::vector<int>& weights);

    void Cleanup() override;
    void Dispose() override;

    OneListener<float> LevelAbilityProgressChange;
    OneListener<> LevelAbilityStart;
    OneListener<> LevelAbilityCreated;

protected:
    void Initialize() override;

    /// The icon's way from its slot onto the cube.
    virtual TaskRoutine GenerateAnimateApplyLevelAbilityTask(Handle<AbilityItemView> icon, Handle<BaseItemView> target);
    /// How the icon lingers once the compass stands.
    virtual TaskRoutine GetFinalizeAnimateLevelAbilityTask();

private:
    bool IsEnabled() const { return _targetPointsCount > 0 && _abilityComponent.ItemView; }
    void AddPoints(float points, Vec2i cell);
    void PlayChargeEffect(Vec2i cell);
    TaskRoutine OnChargeAnimationEnd(Handle<ParticleItemView> effect);
    void SendChargeProgressEvent();
    void OnItemsCompleteMove();
    void OnEditCountMoves(int moves);
    TaskRoutine WaitUntilUnBlocked();
    TaskRoutine StartLevelAbility();
    GameEntity* GetReplaceableCube() const;
    void CreateColorCompass(GameEntity* target);
    ElementColors GetColor() const;
    TaskRoutine UnlockGameBoardAfterBornAnimation(float duration, GameEntity* compass);
    void ResetLevelAbilityPosition();

    Inject<DropDownService> _dropDown{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelConfigService> _levelConfig{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<ParticleViewsService> _particles{this};
    Inject<RandomService> _random{this};
    Inject<SoundService> _sounds{this};
    Inject<TeleportService> _teleports{this};
    Inject<Zirur2FinalizationServices> _finalization{this};

    LevelAbilityComponent _abilityComponent;
    float _totalPointsCount = 0;
    float _targetPointsCount = 0;
    float _levelAbilityProgress = 0;
    bool _isChargeEffectActive = false;
    bool _isLevelAbilityPlay = false;
    TaskPtr _waitUntilUnBlocked;
};

}  // namespace hv::engine
