#pragma once

#include "clans/models/ClanModels.hpp"

namespace hv::clans {

/// What a join or a creation does once the player has a name: the name page continues it. The window forgets it at
/// each registration of an opening. It lasts the run at most.
struct PendingNameAction {
    enum class WindowState { None = 0, JoinToClan = 1, CreateClan = 2 };
    static ClanPtr ClanModel();
    static WindowState State();
    static void Set(ClanPtr clan, WindowState state);
    static void Reset() { Set(nullptr, WindowState::None); }
};

}  // namespace hv::clans
