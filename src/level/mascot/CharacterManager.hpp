#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "framework/context/Manager.hpp"
#include "framework/tasks/Task.hpp"
#include "level/mascot/CharacterAnimationConfiguration.hpp"
#include "platform/animation/ClipQueue.hpp"

namespace hv {
class IManageableTaskScheduler;
}

namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::shell {
class IPrefabManager;
class PrefabResult;
}  // namespace hv::shell

namespace hv::ui {
class UILinkStorageManager;
}

namespace hv::level {

class Character;

/// Places the mascot of the template "CharacterUI" where a window asks for it, and plays its poses. The template is
/// loaded once, at the first spawn, and kept with a use of its own, so that unloading what is unused leaves it while
/// no mascot is out; each spawn takes an instance of it and each despawn gives it back.
class CharacterManager : public Manager, public virtual ICharacterManager, public game::IEarlyInitializeManager {
public:
    static constexpr char TemplateName[] = "CHARACTERUI";
    /// The slot of the winter hat, which "CharacterConfig" may take off.
    static constexpr char HatSlot[] = "Christmas decoration";

    void EarlyInit() override;
    void Dispose() override;

    /// Remembers the place, and spawns there once the template has loaded. Until then, the place given last wins.
    void Spawn(Vec3 position, SceneObject* parent, float scale) override;
    /// Also drops a spawn that still waits for the template, and a pending change of skin.
    void Despawn() override;
    void SetSkin(const std::string& name, float delay) override;
    void PlayAnimation(CharacterAnimationType type) override;
    CharacterAnimationType GetCharacterAnimationType() const override { return _currentAnimationType; }

    /// The spawned instance; it stays set after a despawn, until it is destroyed.
    Character* GetCharacter() const;
    bool IsSpawned() const { return _isSpawned; }
    bool IsLoading() const { return _isLoading; }
    const std::optional<CharacterConfig>& Config() const { return _config; }
    const std::string& SkinName() const { return _skinName; }

protected:
    /// Plays the pose, and returns the entry that it set or queued last.
    TrackEntryPtr Play(CharacterAnimationType type);

private:
    const CharacterAnimationConfiguration& Table();
    void StartSpawning();
    void LoadTemplate();
    void OnTemplateLoaded(shell::PrefabResult& result);
    void SpawnWhenLoaded();
    void PlaceInstance();
    void ReleaseInstance();
    void ApplySkin(Task& task);

    CharacterAnimationType _currentAnimationType = CharacterAnimationType::Idle;
    std::shared_ptr<shell::PrefabResult> _template;
    Handle<Character> _character;
    bool _isSpawned = false;
    bool _isLoading = false;
    Handle<SceneObject> _parent;
    bool _hasParent = false;
    Vec3 _position{0};
    float _scale = 1;
    TaskPtr _skinTask;
    std::string _skinName;
    std::optional<CharacterConfig> _config;
    CharacterAnimationConfiguration _ownTable;

    Inject<CharacterAnimationConfiguration> _configuration{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<ui::UILinkStorageManager> _uiLinks{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IManageableTaskScheduler> _scheduler{this};
};

/// The level HUD's mascot, a second one beside that of the windows.
class CharacterFieldManager final : public CharacterManager, public ICharacterFieldManager {
public:
    /// Also takes back a return to idling that an earlier pose asked for.
    void PlayAnimation(CharacterAnimationType type) override { PlayAnimation(type, false); }
    void PlayAnimation(CharacterAnimationType type, bool isIdleLoop) override;
    void Despawn() override;

private:
    void DropIdleFallback();
    void OnPoseCompleted();

    TrackEntryPtr _entry;
};

}  // namespace hv::level
