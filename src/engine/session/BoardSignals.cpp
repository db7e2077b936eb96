/*
 * Holds the enrolled function that yields the board's one signal object, and two setters that
 * store their value before they raise its event, so that a listener reading it back finds the new
 * one.
 */
#include "engine/session/BoardSignals.hpp"

#include <stdexcept>

namespace hv::engine {
namespace {

/// Set while the program starts, before any level is played.
BoardSignals::Door door = nullptr;

}  // namespace

BoardSignals& BoardSignals::Instance() {
    if (!door) throw std::logic_error("No host has enrolled the board's door");
    return door();
}

bool BoardSignals::EnrolDoor(Door enrolled) {
    door = enrolled;
    return true;
}

void BoardSignals::SetActiveColorCondition(std::optional<ColorCondition> condition) {
    ActiveColorCondition = std::move(condition);
    OnActiveColorConditionChanged.Invoke();
}

void BoardSignals::SetGeneratedPowerUps(int count) {
    _generatedPowerUps = count;
    OnPowerUpCreated.Invoke();
}

}  // namespace hv::engine
