#pragma once

namespace hv::drive {

class Driver;

/// `server up`, `down`, `stall`, `fail STATUS` and `garbage`, for the monkey too.
void AddServerCommands(Driver& driver);

}  // namespace hv::drive
