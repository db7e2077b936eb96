#pragma once

namespace hv::standins {

/// Puts a stand-in in the place of everything outside the game, for the rest of the run. Call it once the profile
/// and the settings are known, and before the game starts.
void InstallStandIns();

}  // namespace hv::standins
