#pragma once

namespace hv::tools {

/// Gives every board element that has no template yet a bare one for this run. Returns whether any needed it.
bool StandInForMissingViews();

}  // namespace hv::tools
