#pragma once

#include <string_view>
#include "engine/host/BaseService.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

class PrefabItemView;

/// The views of board elements. Taking one creates its entity; giving it back strips that entity.
class ViewsPool {
public:
    /// An active view of that template, linked to a new entity.
    BaseItemView* Pop(std::string_view id);
    /// Null for no entity, or one without a view.
    BaseItemView* Get(const GameEntity* linkedEntity) const;
    void Push(GameEntity* entityToUnlink);
};

/// Effect objects and flying items, by template name.
class GameObjectViewsPool {
public:
    PrefabItemView* Pop(std::string_view name);
    /// Makes one more free object.
    PrefabItemView* Create(std::string_view name);
    void Push(PrefabItemView* view);
};

class ItemViewsService : public BaseService {
public:
    ViewsPool& Pool();
};

class PrefabViewsService : public BaseService {
public:
    GameObjectViewsPool& Pool();
};

}  // namespace hv::engine
