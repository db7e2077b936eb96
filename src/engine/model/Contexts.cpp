/*
 * Holds the game and input contexts and finds board entities by position. The game context
 * registers two indexes whose 64-bit keys are packed from a component's coordinates, and lookups
 * build the same key from the cell or point asked for.
 */
#include "engine/model/Contexts.hpp"

#include <bit>

#include "platform/core/PerRun.hpp"
#include "platform/ecs/EntityIndex.hpp"

namespace hv::engine {
namespace {

using ecs::EntityIndex;

PerRun<Contexts> sharedContexts;

EntityIndex::Key KeyOf(Vec2i cell) {
    // x fills the high half and y the low: cell (1, 2) gives 0x100000002. Casting to unsigned
    // first keeps a negative y from spilling its sign into x.
    return EntityIndex::Key{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
}

// Points are keyed by their exact float bits, so nearly equal points do not match.
EntityIndex::Key KeyOf(Vec2 point) {
    // Adding zero turns -0 into +0, which is the same point with other bits.
    return KeyOf(Vec2i(std::bit_cast<int>(point.x + 0.f), std::bit_cast<int>(point.y + 0.f)));
}

template <class T>
EntityIndex::Key KeyOfComponent(const void* component) {
    // The pointer is untyped, so T must be the component under which the index is registered.
    return KeyOf(static_cast<const T*>(component)->Value);
}

}  // namespace

GameContext::GameContext()
    : ContextOf("Game"),
      _byLocalPosition(
          AddEntityIndex(List::IndexOf<ItemLocalPositionComponent>,
                         {"ItemLocalPosition", EntityIndex::Kind::Plain, KeyOfComponent<ItemLocalPositionComponent>})),
      _byPosition(AddEntityIndex(List::IndexOf<ItemPositionComponent>,
                                 {"ItemPosition", EntityIndex::Kind::Primary, KeyOfComponent<ItemPositionComponent>})) {
}

GameEntity* GameContext::GetEntityWithItemPosition(Vec2i cell) const {
    const auto holders = _byPosition.Find(KeyOf(cell));
    return holders.empty() ? nullptr : static_cast<GameEntity*>(holders.front());
}

Entities GameContext::GetEntitiesWithItemLocalPosition(Vec2 point) const {
    return Typed(_byLocalPosition.Find(KeyOf(point)));
}

const GameBoardComponent& GameContext::GameBoard() const { return Unique<GameBoardComponent>(); }

const GameBoardStateComponent& GameContext::GameBoardState() const { return Unique<GameBoardStateComponent>(); }

InputContext::InputContext() : ContextOf("Input") {}

void InputContext::SetTouchBegan(bool value) {
    if (!_touchEntity) _touchEntity = CreateEntity();
    if (value) {
        _touchEntity->Set<TouchBeganComponent>(true);
    } else {
        // The entity itself is kept for the next touch.
        _touchEntity->RemoveAllComponents();
    }
}

void InputContext::Reset() {
    // Dropped so that no pointer to an entity from before the reset is reused; the next touch
    // creates a new one.
    _touchEntity = nullptr;
    ContextOf::Reset();
}

Contexts& Contexts::SharedInstance() { return *sharedContexts; }

void Contexts::Reset() {
    game.Reset();
    input.Reset();
}

}  // namespace hv::engine
