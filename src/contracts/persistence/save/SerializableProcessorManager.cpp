#include "contracts/persistence/save/SerializableProcessorManager.hpp"

#include <algorithm>

namespace hv::game {

void SerializableProcessorManager::Setup(const LinkList& links) {
    // The list only grows: a later installation shows its own links alone, and must not empty the save.
    for (const Link* link : links) {
        auto* manager = link->As<persistence::ISavableManager>();
        if (manager && std::ranges::count(SerializableManagers, manager) == 0) SerializableManagers.push_back(manager);
    }
}

}  // namespace hv::game
