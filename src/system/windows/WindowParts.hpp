#pragma once

#include <string>

#include "ui/windows/WindowParts.hpp"

namespace hv::system {

using ui::DespawnMascot;
using ui::SetActive;
using ui::SetButtonLabel;
using ui::SetText;
using ui::SpawnMascot;

/// The developer log's line on the support button, which opens again 2 seconds after a tap.
void LogSupport(bool isEnabled);

}  // namespace hv::system
