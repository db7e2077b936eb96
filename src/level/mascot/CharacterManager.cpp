/*
 * Brings the mascot onto the screen, takes it off again and plays its poses. Spawn stores the
 * request and, once the template is loaded, an instance is placed from it; until then OnLoad
 * carries the request on. Poses are looked up in the configuration table and put on the
 * character's track. The field variant adds a return to idling after a pose.
 */
#include "level/mascot/CharacterManager.hpp"

#include <cmath>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "level/mascot/Character.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {

void CharacterManager::EarlyInit() {
    if (_localDataManager)
        _config =
            _localDataManager->GetConfigOverridenByCDN<CharacterConfig>(persistence::LocalPathConstants::CHARACTER);
    OnEarlyInitEvent.Invoke(*this);
}

void CharacterManager::Dispose() {
    // Gives back the asset retained in OnTemplateLoaded; the member is emptied first, so a second
    // call releases nothing.
    if (const std::shared_ptr<shell::PrefabResult> kept = std::exchange(_template, nullptr)) kept->ReleaseAsset();
    Manager::Dispose();
}

Character* CharacterManager::GetCharacter() const { return _character.Get(); }

// Prefers the shared configuration; without one, the manager's own table is filled on first use.
const CharacterAnimationConfiguration& CharacterManager::Table() {
    if (_configuration) return *_configuration;
    _ownTable.Fill();
    return _ownTable;
}

void CharacterManager::Spawn(Vec3 position, SceneObject* parent, float scale) {
    _position = position;
    _parent = parent ? Handle<SceneObject>(*parent) : Handle<SceneObject>();
    // Tells a spawn without a parent from one whose parent has gone since: in both cases the
    // handle is empty, but only the second is given up in PlaceInstance.
    _hasParent = parent != nullptr;
    _scale = scale;
    StartSpawning();
}

void CharacterManager::StartSpawning() {
    if (!_template) {
        // Subscribed before loading, because LoadTemplate can finish at once and raise OnLoad
        // within the call. A Spawn during a load starts no second one; the latest stored position,
        // parent and scale are used.
        OnLoad.Add(this, &CharacterManager::SpawnWhenLoaded);
        if (!_isLoading) LoadTemplate();
        return;
    }
    PlaceInstance();
}

void CharacterManager::LoadTemplate() {
    const std::shared_ptr<shell::PrefabResult> result = _prefabManager->Get(TemplateName, false);
    // A result that is already finished is handled directly instead of waiting for COMPLETE.
    if (result->IsCompleted() || result->IsError()) {
        OnTemplateLoaded(*result);
        return;
    }
    _isLoading = true;
    result->COMPLETE.Add(this, &CharacterManager::OnTemplateLoaded);
}

void CharacterManager::OnTemplateLoaded(shell::PrefabResult& result) {
    result.COMPLETE.RemoveAll(this);
    _isLoading = false;
    if (result.IsError()) {
        DebugLogger::LogError("The mascot's template did not load: " + result.Error());
    } else {
        _template = result.shared_from_this();
        _template->RetainAsset();
    }
    // Raised after a failure too, so that SpawnWhenLoaded can end its wait.
    OnLoad.Invoke();
}

void CharacterManager::SpawnWhenLoaded() {
    OnLoad.RemoveAll(this);
    // A failed load ends the wait; the next spawn tries again.
    if (_template) StartSpawning();
}

void CharacterManager::PlaceInstance() {
    SceneObject* parent = _parent.Get();
    if (_hasParent && !parent) return;  // The window went while the template loaded.
    // One instance at a time: a new spawn replaces the one that stands.
    if (_isSpawned) ReleaseInstance();

    SceneObject& object = _template->Instantiate();
    auto* character = object.GetComponent<Character>();
    if (!character) {
        _prefabManager->Release(object);
        return;
    }
    _character = Handle<Character>(*character);
    _isSpawned = true;

    if (parent && _uiLinks) {
        if (auto* rect = parent->GetComponent<RectTransform>()) _uiLinks->Link(ui::UILinkKey::Character, *rect);
    }
    object.SetParent(parent, Keep::Local);
    object.SetLocalPosition(Vec3(0));
    if (RectTransform* rect = character->Rect()) rect->SetAnchoredPosition(Vec2(_position.x, _position.y));
    // A negative scale mirrors the mascot without turning it upside down: -0.5 gives (-0.5, 0.5,
    // -0.5).
    object.SetLocalScale(Vec3(_scale, std::abs(_scale), _scale));

    character->SetActive(true);
    if (Figure* figure = character->SkeletonGraphic()) figure->SetEnabled(true);
    // Without a configuration the hat stays on.
    character->SetSlotVisible(HatSlot, !_config || _config->IsHatEnable);
    OnSpawned.Invoke();
}

void CharacterManager::ReleaseInstance() {
    // Cleared even when the character has already gone along with its object, in which case
    // nothing is left to hand back.
    _isSpawned = false;
    Character* character = _character.Get();
    if (!character) return;
    character->Reset();
    SceneObject& object = character->Object();
    object.SetParent(nullptr, Keep::Local);
    object.SetActive(false);
    _prefabManager->Release(object);
}

void CharacterManager::Despawn() {
    // Cancels a spawn that still waits for the template; the load itself goes on, and its template
    // is kept for the next spawn.
    OnLoad.RemoveAll(this);
    if (_isSpawned) ReleaseInstance();
    // A delayed skin change must not reach a mascot spawned later.
    if (_skinTask) {
        _skinTask->Abort();
        _skinTask.reset();
    }
    OnDespawned.Invoke();
}

void CharacterManager::SetSkin(const std::string& name, float delay) {
    _skinName = name;
    // Only the latest request counts: a pending change is aborted and its name overwritten.
    if (_skinTask) _skinTask->Abort();
    _skinTask = _scheduler->Execute(TaskAction(this, &CharacterManager::ApplySkin), TaskDelay(delay));
}

void CharacterManager::ApplySkin(Task&) {
    _skinTask.reset();
    if (Character* character = _character.Get()) character->SetSkin(_skinName);
}

void CharacterManager::PlayAnimation(CharacterAnimationType type) { Play(type); }

// Returns the last entry put on the track, or null when the pose has no entries, is held back or
// finds no character.
TrackEntryPtr CharacterManager::Play(CharacterAnimationType type) {
    const std::vector<CharacterAnimationEntity>* entities = Table().Get(type);
    if (!entities) return nullptr;  // Nobody asks for a pose that has no animations.
    Character* character = _character.Get();
    const std::string playing = character ? character->CurrentAnimationName() : std::string();
    // Checked before anything changes. While worry_idle plays, GoodMove stops here, so the current
    // pose stays and OnAnimation is not raised; during worry_start or worry_end it goes ahead.
    for (const CharacterAnimationEntity& entity : *entities) {
        if (entity.Action == CharacterActionType::Exit && !playing.empty() && entity.Name == playing) return nullptr;
    }

    _currentAnimationType = type;
    TrackEntryPtr last;
    // Set entries go first, since one coming after an Add would replace what was playing. For
    // LevelWin, victory_start is set, four entries are queued, and the looping idle_01 is
    // returned.
    for (const CharacterActionType action : {CharacterActionType::Set, CharacterActionType::Add}) {
        for (const CharacterAnimationEntity& entity : *entities) {
            if (entity.Action != action) continue;
            character = _character.Get();
            if (!character) continue;
            TrackEntryPtr entry = action == CharacterActionType::Set
                                      ? character->SetAnimation(entity.Name, entity.Loop)
                                      : character->AddAnimation(entity.Name, entity.Loop);
            if (entry) last = std::move(entry);
        }
    }
    OnAnimation.Invoke(type);
    return last;
}

void CharacterFieldManager::PlayAnimation(CharacterAnimationType type, bool isIdleLoop) {
    // The previous pose's callback goes first, or its completion could later cut the new pose
    // short with idling.
    DropIdleFallback();
    _entry = Play(type);
    if (isIdleLoop && _entry) _entry->Complete.Add(this, &CharacterFieldManager::OnPoseCompleted);
}

void CharacterFieldManager::Despawn() {
    // Done before the base class resets the figure, so that clearing its track cannot start
    // idling.
    DropIdleFallback();
    CharacterManager::Despawn();
}

void CharacterFieldManager::DropIdleFallback() {
    if (_entry) _entry->Complete.RemoveAll(this);
    _entry.reset();
}

void CharacterFieldManager::OnPoseCompleted() {
    DropIdleFallback();
    // Passing false keeps the idle pose from restarting itself each time it completes.
    PlayAnimation(CharacterAnimationType::Idle, false);
}

}  // namespace hv::level
