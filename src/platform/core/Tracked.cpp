/*
 * Gives each tracked object a slot with a counter and remembers the count at its birth. Ending the
 * life raises the counter, so every Liveness copied from the object stops matching at once, and
 * the slot can serve another object.
 */
#include "platform/core/Tracked.hpp"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

using Slot = std::atomic<uint32_t>;

/// Slots are reused but never freed, so a liveness can always be asked, even while the process exits.
struct SlotTable {
    std::mutex mutex;
    std::deque<Slot> slots;
    std::vector<Slot*> free;
};

SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Liveness Liveness::Forever() {
    static Slot slot{0};
    Liveness life;
    life._slot = &slot;
    return life;
}

Tracked::Tracked() {
    SlotTable& table = Table();
    const std::lock_guard lock(table.mutex);
    // A deque does not move its elements when it grows at the end, so the slot pointers stay
    // valid.
    if (table.free.empty()) table.free.push_back(&table.slots.emplace_back(0));
    _life._slot = table.free.back();
    _life._generation = _life._slot->load(std::memory_order_relaxed);
    table.free.pop_back();
}

void Tracked::EndLife() {
    // A second call must do nothing, or the slot would be listed as free twice and two objects
    // would share it.
    if (!IsAlive()) return;
    SlotTable& table = Table();
    const std::lock_guard lock(table.mutex);
    _life._slot->fetch_add(1, std::memory_order_relaxed);
    table.free.push_back(_life._slot);
}

void Lifeline::Renew() {
    std::destroy_at(this);
    std::construct_at(this);
}

void ThrowDeadHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the "*" of the pointer type.
    name.pop_back();
    throw DeadHandleError("Followed an empty or dead handle to " + name);
}

}  // namespace hv
