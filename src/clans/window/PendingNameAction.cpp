/*
 * Keeps one clan and one state per run. Set overwrites both together, so ClanModel and State
 * describe the same action, and Reset goes through Set with null and None.
 */
#include "clans/window/PendingNameAction.hpp"

#include <utility>

#include "platform/core/PerRun.hpp"

namespace hv::clans {

namespace {

struct Pending {
    ClanPtr clan;
    PendingNameAction::WindowState state = PendingNameAction::WindowState::None;
};
PerRun<Pending> pending;

}  // namespace

ClanPtr PendingNameAction::ClanModel() { return pending->clan; }

PendingNameAction::WindowState PendingNameAction::State() { return pending->state; }

void PendingNameAction::Set(ClanPtr clan, WindowState state) {
    pending->clan = std::move(clan);
    pending->state = state;
}

}  // namespace hv::clans
