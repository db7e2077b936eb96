/*
 * Keeps spawned views for reuse: a pool hands out a parked object by template name, makes one when
 * none is free, and resets it on return. The records sit in a PoolContainer on a holder object in
 * the scene, so a pool given the same names continues with the same views. ViewsPool also pairs
 * each view in use with an entity and throws when none can be made, while the effect pools warn
 * once per name and yield null. The services create their pools in Initialize; those for items and
 * particles stock them when the board has been created.
 */
#include "engine/views/ViewPools.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/Config.hpp"
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/base/IGameBoardEventsServices.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/base/IItemEntityService.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/PrefabServices.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(ItemViewsService);
HV_BOARD_SERVICE(PrefabViewsService);
HV_BOARD_SERVICE(ParticleViewsService);

/// The records of a pool, on its holder.
class PoolContainer final : public Component {
public:
    // One pooled view and the transform it returns to. The handle turns null when the view is
    // destroyed elsewhere, and such a record stays until the next Add under that name removes it.
    struct ObjectView {
        Handle<Component> view;
        /// Those of the template.
        Vec3 scale;
        Vec3 angles;
        bool isUsed = false;
    };

    // Records are appended as views are made, so a search from the front meets the oldest first.
    OrderedMap<std::string, std::vector<ObjectView>> objects;
    /// The names that could not be made, so that each is reported once.
    std::set<std::string, std::less<>> failures;
};

namespace {

constexpr Vec3 ParkPosition{-100, -100, 0};
constexpr int SparePowerUps = 4;

// A record whose view has been destroyed is not free, even if it was never marked as used.
bool IsFree(const PoolContainer::ObjectView& record) { return record.view && !record.isUsed; }

// Both objects are looked up by name before they are created, which is how a later pool reaches
// the holder, and so the records, of an earlier one.
SceneObject& FindOrCreateHolder(std::string_view poolName, std::string_view containerName) {
    SceneObject* container = Scene::Find(containerName);
    if (!container) container = &SceneObject::Create(std::string(containerName));
    SceneObject* holder = container->Find(poolName);
    return holder ? *holder : SceneObject::Create(std::string(poolName), container);
}

}  // namespace

// GetOrAddComponent keeps a container that is already on the holder, so a new pool may start with
// views in it.
PoolBase::PoolBase(PrefabServices& prefabService, std::string_view poolName, std::string_view containerName)
    : _prefabService(prefabService),
      _container(FindOrCreateHolder(poolName, containerName).GetOrAddComponent<PoolContainer>()) {}

SceneObject& PoolBase::GetParentForViews() const { return _container->Object(); }

void PoolBase::Reserve(const Reservation& reserveViews) {
    for (const auto& [name, wanted] : reserveViews) {
        // Tops up rather than adds: with 4 wanted and 1 free, three are made, and with 4 or more
        // free, none. The first failure ends the loop for this name, and the next name is still
        // tried.
        int missing = wanted - FreeCount(name);
        while (missing > 0 && TryAdd(name)) --missing;
    }
}

int PoolBase::FreeCount(std::string_view name) const {
    const auto* records = _container->objects.Find(name);
    return records ? static_cast<int>(std::ranges::count_if(*records, IsFree)) : 0;
}

Component& PoolBase::Add(std::string_view name) {
    const std::string key(name);
    // Comes before any change to the records, so a throw leaves them as they were.
    Component& view = Instantiate(key);
    // Must precede the reading of scale and angles below: they are local values, and Release
    // writes them back while the view is under this same holder.
    Park(view.Object());
    auto& records = _container->objects[key];
    // Clears out the records of destroyed views, so that the list does not grow with dead entries.
    std::erase_if(records, [](const auto& record) { return !record.view; });
    records.push_back({view, view.Object().LocalScale(), view.Object().LocalEulerAngles()});
    return view;
}

Component* PoolBase::TryAdd(std::string_view name) {
    try {
        return &Add(name);
    } catch (const std::exception& error) {
        // The insertion succeeds only the first time a name fails, which limits the warning to
        // one. The set lives on the holder, so this also holds for later pools that use it.
        if (_container->failures.emplace(name).second) Console::Warning("{}", error.what());
        return nullptr;
    }
}

Component* PoolBase::TakeFree(std::string_view name) {
    auto* records = _container->objects.Find(name);
    if (!records) return nullptr;
    const auto free = std::ranges::find_if(*records, IsFree);
    if (free == records->end()) return nullptr;
    free->isUsed = true;
    return free->view.Get();
}

// Finds the record by the view's address under that name, and throws before it changes anything.
// Releasing a view that is already free is allowed, and GameObjectsPoolBase::PushAll relies on
// that. Callers park the view first, because the stored scale and angles are relative to the
// holder.
void PoolBase::Release(const Component& view, std::string_view name) {
    auto* records = _container->objects.Find(name);
    if (!records) throw std::out_of_range(fmt::format("Objects with name {0} not contains in the pool.", name));
    const auto record = std::ranges::find_if(*records, [&](const auto& r) { return r.view.Get() == &view; });
    if (record == records->end()) throw ViewNotFoundException(fmt::format("View {0} not present in the pool.", name));
    record->isUsed = false;
    view.Object().SetLocalScale(record->scale);
    view.Object().SetLocalEulerAngles(record->angles);
}

void PoolBase::Park(SceneObject& object) const {
    if (object.Parent() != &GetParentForViews()) object.SetParent(&GetParentForViews());
    object.SetPosition(ParkPosition);
}

// Returns a copy, so that callers can release or destroy views while they walk it.
std::vector<std::pair<std::string, Handle<Component>>> PoolBase::AllViews() const {
    std::vector<std::pair<std::string, Handle<Component>>> views;
    // Once the holder is gone there is nothing left to take back, and PushAll walks an empty list.
    if (!_container) return views;
    for (const auto& [name, records] : _container->objects) {
        for (const auto& record : records) {
            if (record.view) views.emplace_back(name, record.view);
        }
    }
    return views;
}

// The record of failed names is kept, so a name that was reported before the clearing is not
// reported again.
void PoolBase::DestroyAll() {
    for (const auto& [name, view] : AllViews()) view->Object().Destroy();
    _container->objects.clear();
}

ViewsPool::ViewsPool(PrefabServices& prefabService, GameContext& context, std::string_view poolName,
                     std::string_view containerName)
    : PoolBase(prefabService, poolName, containerName), _context(context) {}

BaseItemView* ViewsPool::Pop(std::string_view id) {
    // May throw, and does so before an entity is created, so a failed Pop leaves no entity behind.
    if (FreeCount(id) == 0) Add(id);
    // The cast holds because Instantiate below lets in only objects that carry a BaseItemView.
    auto* view = static_cast<BaseItemView*>(TakeFree(id));
    GameEntity* entity = _context.CreateEntity();
    view->SetEntityLink(entity);
    view->SetLayer(LayerConstants::Default);
    view->SetActive(true);
    _usedViews[entity] = {view, std::string(id)};
    return view;
}

// Also null when the entity is still listed but its view has been destroyed.
BaseItemView* ViewsPool::Get(const GameEntity* linkedEntity) const {
    const auto used = _usedViews.find(linkedEntity);
    return used == _usedViews.end() ? nullptr : used->second.view.Get();
}

void ViewsPool::Push(GameEntity* entityToUnlink) {
    // Taking the entry out first makes a second Push of the same entity do nothing. A null entity
    // is never a key, so it ends here too.
    const auto used = _usedViews.extract(entityToUnlink);
    if (!used) return;
    if (BaseItemView* view = used.mapped().view.Get()) {
        // Cleanup runs while the view is still active and linked to its entity; the link is cut
        // only after parking.
        view->Cleanup();
        view->RestoreLook();
        Park(view->Object());
        view->SetActive(false);
        view->SetEntityLink(nullptr);
        Release(*view, used.mapped().id);
    }
    // Done even when the view no longer exists. The entity itself is not destroyed: it stays, with
    // an empty board element as its one component.
    entityToUnlink->RemoveAllComponents();
    entityToUnlink->Add<GameBoardElementComponent>(TypeCell::empty);
}

void ViewsPool::PushAll() {
    for (const auto& [id, view] : AllViews()) {
        // A free view has no entity, so Push returns at once for it.
        if (view) Push(static_cast<BaseItemView&>(*view).Entity());
    }
    // Drops the entries whose views were destroyed, which AllViews leaves out.
    _usedViews.clear();
}

Component& ViewsPool::Instantiate(const std::string& name) {
    SceneObject& object = _prefabService.Instantiate(name);
    auto* view = object.GetComponent<BaseItemView>();
    if (!view) {
        // Without this the unfit object would stay in the scene with no record pointing to it.
        object.DestroyImmediate();
        throw ViewNotFoundException(fmt::format("View not found on {0} object", name));
    }
    // Spare views wait inactive until Pop switches them on.
    view->SetActive(false);
    return *view;
}

void ViewsPool::ThrowCastFailure(const std::type_info& wanted) {
    throw ViewCastException(
        fmt::format("Cant cast view of type {0} to type {1}", TypeName(typeid(BaseItemView)), TypeName(wanted)));
}

void GameObjectsPoolBase::PushAll() {
    // Free views are pushed as well: they are refreshed and parked again, which changes nothing in
    // the records.
    for (const auto& [name, view] : AllViews()) {
        if (view) PushObject(*view, name);
    }
}

Component* GameObjectsPoolBase::PopObject(std::string_view name) {
    Component* view = TakeFree(name);
    // A free view is returned as it is. Otherwise one is made and then taken, so that it gets
    // marked as used; if making it fails, the null goes back to the caller.
    return view || !TryAdd(name) ? view : TakeFree(name);
}

void GameObjectsPoolBase::PushObject(Component& view, std::string_view name) {
    Refresh(view);
    view.Object().SetActive(false);
    Park(view.Object());
    Release(view, name);
}

template <class TView>
TView& GameObjectsPoolBase::InstantiateAs(const std::string& name) {
    // Only the template lookup ignores case. The records keep the name as given, so two spellings
    // of one name would share a template but not their views.
    const Template prefab = _prefabService.GetPrefab(ToLowerAscii(name));
    if (!prefab) throw PrefabNotFoundException(fmt::format("Prefab with name {0} not found!", name));
    SceneObject& object = prefab.Instantiate();
    if (auto* view = object.GetComponent<TView>()) return *view;
    object.DestroyImmediate();
    throw ViewNotFoundException(
        fmt::format("View of type {0} not found on prefab with name {1}!", TypeName(typeid(TView)), name));
}

// Null when no object is free and none can be made, so callers have to check.
PrefabItemView* GameObjectViewsPool::Pop(std::string_view name) {
    return static_cast<PrefabItemView*>(PopObject(name));
}

PrefabItemView* GameObjectViewsPool::Create(std::string_view name) {
    return static_cast<PrefabItemView*>(TryAdd(name));
}

void GameObjectViewsPool::Push(PrefabItemView* view) {
    if (view) PushObject(*view, view->PrefabName);
}

Component& GameObjectViewsPool::Instantiate(const std::string& name) {
    auto& view = InstantiateAs<PrefabItemView>(name);
    // Push files the object back under this name, so it must stay equal to the key of its record.
    view.PrefabName = name;
    // Gives a new object the same look and layer as a returned one. Its active state stays as the
    // template set it, unlike in the particle pool.
    Refresh(view);
    return view;
}

void GameObjectViewsPool::Refresh(Component& view) {
    auto& item = static_cast<PrefabItemView&>(view);
    item.RestoreLook();
    item.SetLayer(LayerConstants::PowerUpEffect);
}

ParticleItemView* ParticleViewsPool::Pop(std::string_view name) {
    auto* view = static_cast<ParticleItemView*>(PopObject(name));
    // Spare effects are kept inactive, both when new and when returned, so each one has to be
    // switched on here.
    if (view) view->Object().SetActive(true);
    return view;
}

ParticleItemView* ParticleViewsPool::Create(std::string_view name) {
    return static_cast<ParticleItemView*>(TryAdd(name));
}

void ParticleViewsPool::Push(ParticleItemView* view) {
    if (view) PushObject(*view, view->TypeParticle);
}

Component& ParticleViewsPool::Instantiate(const std::string& name) {
    auto& view = InstantiateAs<ParticleItemView>(name);
    // Push uses this as the key of the record, so it must not change while the effect is pooled.
    view.TypeParticle = name;
    Refresh(view);
    view.Object().SetActive(false);
    return view;
}

void ParticleViewsPool::Refresh(Component& view) {
    auto& effect = static_cast<ParticleItemView&>(view);
    // An effect may come back while still playing; stopping it keeps the next user from receiving
    // a half-played one.
    effect.StopAll();
    effect.SetLayer(LayerConstants::PowerUpEffect);
}

void ItemViewsService::Reserve() {
    // Unsubscribes itself, so that one Initialize leads to one reservation.
    _events->ON_GAME_BOARD_CREATED.Remove(this, &ItemViewsService::Reserve);
    _topRows.clear();
    // Keeps the first y met for each x, so the order of Busy matters: (2, 0) followed by (2, 1)
    // leaves row 0 for column 2.
    for (const auto& [x, y] : _itemEntity->Busy()) _topRows.try_emplace(x, y);
    const float halfHeight = _board->GameBoard().HeightItem / 2;
    _lowestTopEdge = std::numeric_limits<float>::max();
    // A cell's position is its centre, so half a height is added to reach its upper edge. With
    // height 1 and top centres at 3 and 2, the edges are 3.5 and 2.5, and 2.5 is kept.
    for (const auto& [x, y] : _topRows)
        _lowestTopEdge = std::min(_lowestTopEdge, _board->ConvertToLocalPosition({x, y}).y + halfHeight);
    // These are totals of free views, so spares left from an earlier level count towards them.
    Pool().Reserve({{ToLower(ElementTypes::Cell), _itemEntity->GetElementsCount()},
                    {ToLower(PowerUp::RadialBomb), SparePowerUps},
                    {ToLower(PowerUp::LinePowerUp), SparePowerUps},
                    {ToLower(PowerUp::ColorCompass), SparePowerUps}});
}

void ItemViewsService::Dispose() {
    // Comes before the pool is emptied, so that no further late update fades views that are being
    // taken back.
    Frame::Unsubscribe(FramePhase::LateUpdate, {this, &ItemViewsService::FadeInFromAbove});
    PoolService::Dispose();
}

void ItemViewsService::Initialize() {
    BaseService::Initialize();
    _pool.emplace(*_prefabs, *_gameContext, "Views", Config::Zirur2PoolName);
    _events->ON_GAME_BOARD_CREATED.Add(this, &ItemViewsService::Reserve);
    // The late phase lets the fade use the positions that views have reached within the frame.
    Frame::Subscribe(FramePhase::LateUpdate, {this, &ItemViewsService::FadeInFromAbove});
}

void ItemViewsService::FadeInFromAbove() {
    // Nothing is known about the columns until Reserve has run, or when the board has no busy
    // cells.
    if (_topRows.empty()) return;
    const float height = _board->GameBoard().HeightItem;
    Pool().ForEachUsed([&](BaseItemView& view) {
        const Vec2 position(view.Position());
        // A centre half a height below the lowest top edge is fully inside whichever column it is
        // in, which spares most resting views the column lookup.
        if (position.y <= _lowestTopEdge - height / 2) return view.SetShareWithinBoard(1);
        // Flights are lifted out of the board's layer, and go where they like.
        if (view.Layer() != LayerConstants::Default) return view.SetShareWithinBoard(1);
        const auto top = _topRows.find(_board->ConvertToItemPosition(position).x);
        // A column without busy cells has no edge to come out of, so the view is shown whole.
        if (top == _topRows.end()) return view.SetShareWithinBoard(1);
        const float edge = _board->ConvertToLocalPosition({top->first, top->second}).y + height / 2;
        // The share falls from 1 to 0 over one height. With height 1 and the edge at 3.5, a centre
        // at 3 gives 1, at 3.5 gives 0.5 and at 4 gives 0. Further away the result leaves that
        // range, as it is not clamped here.
        view.SetShareWithinBoard((edge + height / 2 - position.y) / height);
    });
}

void PrefabViewsService::Initialize() {
    BaseService::Initialize();
    // Nothing is reserved for this pool; its objects are made when they are first asked for, or
    // through Create.
    _pool.emplace(*_prefabs, "GameObjects", Config::Zirur2PoolName);
}

void ParticleViewsService::Reserve() {
    _events->ON_GAME_BOARD_CREATED.Remove(this, &ParticleViewsService::Reserve);
    // Counts that come from the level may be 0, as for a level without walls, and then nothing is
    // made.
    Pool().Reserve({{TypeParticle::CubeDestroy, _itemEntity->GetElementsCount()},
                    {TypeParticle::PowerUpBornEffect, SparePowerUps},
                    {TypeParticle::RocketMakerAbilityDestroyFX, SparePowerUps},
                    {TypeParticle::AbilityTapEffect, 1},
                    {TypeParticle::LevelAbilityChargeFX, 1},
                    {TypeParticle::AdditionalMovesFlyFX, _levelConfig->ElementsCount(ElementTypes::AdditionalMoves)},
                    {TypeParticle::WallDestroy, _levelConfig->ElementsCount(ElementTypes::Wall)}});
}

void ParticleViewsService::Initialize() {
    BaseService::Initialize();
    _pool.emplace(*_prefabs, "Particles", Config::Zirur2PoolName);
    // The effects are made only when this event fires, because the element count depends on the
    // finished board.
    _events->ON_GAME_BOARD_CREATED.Add(this, &ParticleViewsService::Reserve);
}

}  // namespace hv::engine
