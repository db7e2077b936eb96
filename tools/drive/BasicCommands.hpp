#pragma once

namespace hv::drive {

class Driver;

/// The commands, busy checks and monkey actions that need only the platform.
void AddBasicCommands(Driver& driver);

}  // namespace hv::drive
