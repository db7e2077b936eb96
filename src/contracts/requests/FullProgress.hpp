#pragma once

#include <optional>

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::persistence {

/// Asks every manager for its part of the progress. A manager that is not bound leaves its group out. Nothing when
/// the map cannot number every level passed: a whole progress stands for every level won, and one without levels
/// empties the account on the server. Every manager is asked all the same, so that what they write into the server
/// dictionary goes with its upload.
std::optional<SendAllProgressRequestDTO> GatherFullProgress(const RequestDTOBase& ids, IInjector& injector);

}  // namespace hv::persistence
