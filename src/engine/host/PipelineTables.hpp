#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/model/ElementTypes.hpp"

// The order in which the board's rules act within a frame: input, the entity events, the head, the families of the
// level's element types, ivy, the tail.
namespace hv::engine {

using SystemNames = std::vector<std::string_view>;

const SystemNames& InputSystems();
const SystemNames& HeadSystems();
const SystemNames& IvySystems();
const SystemNames& TailSystems();

/// A system, or another type whose family comes in at this place. Whatever is in the pipeline already is skipped.
using FamilyEntry = std::variant<const char*, ElementTypes>;

/// Empty for a type that has no systems of its own.
std::span<const FamilyEntry> FamilyOf(ElementTypes type);

}  // namespace hv::engine
