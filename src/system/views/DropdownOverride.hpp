#pragma once

#include "platform/widgets/controls/Dropdown.hpp"

namespace hv::system {

/// A drop-down of the game's own, which changes nothing.
class DropdownOverride final : public Dropdown {};

}  // namespace hv::system
