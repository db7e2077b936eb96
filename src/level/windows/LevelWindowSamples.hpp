#pragma once

namespace hv {
class IInjector;
}

namespace hv::level {

/// For the test tools: chooses a level, so that a level window opened with sample data shows its goals.
void ChooseSampleLevel(IInjector& injector);

}  // namespace hv::level
