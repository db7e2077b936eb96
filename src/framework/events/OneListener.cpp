/*
 * Stores handlers in a shared block of slots and calls them by index, so that handlers may add,
 * remove or destroy during a pass. Removing a single handler or an owner's handlers only blanks
 * their slots, which leaves the positions of the others unchanged.
 */
#include "framework/events/OneListener.hpp"

#include <algorithm>

namespace hv {

void BaseOneListener::RemoveAll() {
    // Moved out first: a handler that is destroyed may take this list with it.
    if (_slots) std::exchange(_slots->list, {});
}

void BaseOneListener::RemoveAll(const Tracked* owner) {
    if (!_slots) return;
    for (Slot& slot : _slots->list) {
        // Blanks the identity alone. The handler stays until the slot is erased, so no destructor
        // of a captured object runs inside this loop.
        if (slot.identity.owner == owner) slot.identity = {};
    }
}

int BaseOneListener::Count() const {
    return _slots ? static_cast<int>(std::ranges::count_if(_slots->list, &Slot::IsLive)) : 0;
}

BaseOneListener::Slot* BaseOneListener::Find(const DelegateIdentity& identity) const {
    if (!_slots) return nullptr;
    for (Slot& slot : _slots->list) {
        if (slot.identity == identity && slot.IsLive()) return &slot;
    }
    return nullptr;
}

void BaseOneListener::AddSlot(const DelegateIdentity& identity, std::shared_ptr<const void> handler) {
    if (!_slots) _slots = std::make_shared<Slots>();
    if (Slot* present = Find(identity)) {
        // The only live handler is already last, so its slot is kept as it is.
        if (Count() == 1) return;
        present->identity = {};
    }
    // Keeps a list that is seldom raised from growing with every subscriber that comes and goes.
    if (_slots->passesRunning == 0) std::erase_if(_slots->list, std::not_fn(&Slot::IsLive));
    _slots->list.push_back({identity, std::move(handler)});
}

void BaseOneListener::RemoveSlot(const DelegateIdentity& identity) {
    // Empties the slot before the old handler is destroyed, so a destructor that looks at the list
    // finds it gone.
    if (Slot* slot = Find(identity)) std::exchange(*slot, {});
}

bool BaseOneListener::ContainsSlot(const DelegateIdentity& identity) const { return Find(identity) != nullptr; }

void BaseOneListener::RunPass(Visit visit, void* call) {
    struct Pass {
        explicit Pass(std::shared_ptr<Slots> held) : slots(std::move(held)) { ++slots->passesRunning; }
        // Lowers the count in a destructor, so it also falls when a handler throws.
        ~Pass() { --slots->passesRunning; }

        std::shared_ptr<Slots> slots;
    };

    if (!_slots) return;
    const Pass pass(_slots);
    std::vector<Slot>& list = pass.slots->list;
    const size_t lengthAtStart = list.size();
    // With three slots, a handler that adds a fourth leaves the bound at 3, and one that calls
    // RemoveAll drops it to 0.
    for (size_t i = 0; i < std::min(lengthAtStart, list.size()); ++i) {
        if (!list[i].IsLive()) continue;
        // Holds the handler while it runs, even if it removes itself or an addition reallocates
        // the list.
        const std::shared_ptr<const void> handler = list[i].handler;
        visit(call, handler.get());
    }
    std::erase_if(list, std::not_fn(&Slot::IsLive));
}

}  // namespace hv
