#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/base/BaseService.hpp"
#include "engine/views/BaseItemView.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::engine {

class IGameBoardEventsServices;
class IGameBoardService;
class IItemEntityService;
class LevelConfigService;
class ParticleItemView;
class PoolContainer;
class PrefabItemView;
class PrefabServices;

class ViewNotFoundException : public std::runtime_error {
    using runtime_error::runtime_error;
};

class ViewCastException : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// How many free objects of each name there should be.
using Reservation = OrderedMap<std::string, int>;

/// Objects by name, handed out oldest first. They and their records live on a holder in the scene, so the pools of
/// the next level find them again.
class PoolBase {
public:
    PoolBase(PrefabServices& prefabService, std::string_view poolName, std::string_view containerName);
    virtual ~PoolBase() = default;

    SceneObject& GetParentForViews() const;
    /// What cannot be made is left out with a warning.
    void Reserve(const Reservation& reserveViews);
    int FreeCount(std::string_view name) const;

protected:
    /// A new view that is ready to be handed out; throws when its template is missing or unfit.
    virtual Component& Instantiate(const std::string& name) = 0;

    /// Makes one more free view.
    Component& Add(std::string_view name);
    /// The same, but null after a warning when it cannot be made.
    Component* TryAdd(std::string_view name);
    /// Marks the first free view as used; null when there is none.
    Component* TakeFree(std::string_view name);
    /// Marks it free, at its first scale and rotation; throws when the pool does not keep it under that name.
    void Release(const Component& view, std::string_view name);
    /// Moves it under the holder, out of sight.
    void Park(SceneObject& object) const;
    /// Every view that still exists, used or free, with its name.
    std::vector<std::pair<std::string, Handle<Component>>> AllViews() const;
    void DestroyAll();

    PrefabServices& _prefabService;

private:
    Handle<PoolContainer> _container;
};

/// The views of board elements. Taking one creates its entity; giving it back strips that entity.
class ViewsPool final : public PoolBase {
public:
    ViewsPool(PrefabServices& prefabService, GameContext& context, std::string_view poolName,
              std::string_view containerName);

    /// An active view of that template, linked to a new entity. Throws when there is no such template.
    BaseItemView* Pop(std::string_view id);
    /// Null for no entity, or one without a view.
    BaseItemView* Get(const GameEntity* linkedEntity) const;
    /// Throws ViewCastException for no view, or one of another class.
    template <class TCastView>
    TCastView* Get(const GameEntity* linkedEntity) const {
        auto* view = dynamic_cast<TCastView*>(Get(linkedEntity));
        if (!view) ThrowCastFailure(typeid(TCastView));
        return view;
    }
    /// Does nothing for an entity without a view.
    void Push(GameEntity* entityToUnlink);
    void PushAll();
    /// The views in use, in no order.
    template <class Action>
    void ForEachUsed(Action action) const {
        for (const auto& [entity, linked] : _usedViews) {
            if (linked.view) action(*linked.view);
        }
    }

private:
    struct LinkedView {
        Handle<BaseItemView> view;
        std::string id;
    };

    Component& Instantiate(const std::string& name) override;
    [[noreturn]] static void ThrowCastFailure(const std::type_info& wanted);

    GameContext& _context;
    /// Only looked up, never walked.
    std::unordered_map<const GameEntity*, LinkedView> _usedViews;
};

/// The pools of effects. One whose template is missing is not worth a level: it gives a warning and null.
class GameObjectsPoolBase : public PoolBase {
public:
    using PoolBase::PoolBase;

    void PushAll();
    void ClearPool() { DestroyAll(); }

protected:
    /// Undoes what the last user did to it.
    virtual void Refresh(Component& view) = 0;

    Component* PopObject(std::string_view name);
    void PushObject(Component& view, std::string_view name);
    template <class TView>
    TView& InstantiateAs(const std::string& name);
};

/// Effect objects and flying items, by template name.
class GameObjectViewsPool final : public GameObjectsPoolBase {
public:
    using GameObjectsPoolBase::GameObjectsPoolBase;

    /// One that has been used before comes back inactive.
    PrefabItemView* Pop(std::string_view name);
    /// Makes one more free object.
    PrefabItemView* Create(std::string_view name);
    /// Takes null.
    void Push(PrefabItemView* view);

private:
    Component& Instantiate(const std::string& name) override;
    void Refresh(Component& view) override;
};

class ParticleViewsPool final : public GameObjectsPoolBase {
public:
    using GameObjectsPoolBase::GameObjectsPoolBase;

    /// Active.
    ParticleItemView* Pop(std::string_view name);
    /// Makes one more free effect.
    ParticleItemView* Create(std::string_view name);
    /// Takes null.
    void Push(ParticleItemView* view);

private:
    Component& Instantiate(const std::string& name) override;
    void Refresh(Component& view) override;
};

/// A service that owns one pool for a level, and takes everything back at its end.
template <class TPool>
class PoolService : public BaseService {
public:
    /// Throws before the service is initialised.
    TPool& Pool() {
        if (!_pool) throw std::logic_error("The pool's service is not initialised");
        return *_pool;
    }

    void Dispose() override {
        BaseService::Dispose();
        if (_pool) _pool->PushAll();
    }

protected:
    Inject<PrefabServices> _prefabs{this};
    std::optional<TPool> _pool;
};

class ItemViewsService : public PoolService<ViewsPool> {
public:
    /// Makes the spare cubes and power-ups of a level, once its board stands.
    void Reserve();
    void Dispose() override;

protected:
    void Initialize() override;

private:
    /// What falls in from above the board comes out of its top edge.
    void FadeInFromAbove();

    Inject<IGameBoardEventsServices> _events{this};
    Inject<IGameBoardService> _board{this};
    Inject<IItemEntityService> _itemEntity{this};
    /// The top row of each column of the board.
    std::map<int, int> _topRows;
    /// Where the lowest of those rows ends above; nothing below it is faded.
    float _lowestTopEdge = 0;
};

class PrefabViewsService : public PoolService<GameObjectViewsPool> {
protected:
    void Initialize() override;
};

class ParticleViewsService : public PoolService<ParticleViewsPool> {
public:
    /// Makes the effects that a level is sure to need, once its board stands.
    void Reserve();

protected:
    void Initialize() override;

private:
    Inject<IGameBoardEventsServices> _events{this};
    Inject<IItemEntityService> _itemEntity{this};
    Inject<LevelConfigService> _levelConfig{this};
};

}  // namespace hv::engine
