#pragma once

#include <optional>

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::persistence {

/// Asks every manager for its part of the progress. A manager that is not bound leaves its group out. Nothing when
/// the map cannot number every level passed: the server takes the levels of a whole progress for all there are, and
/// one without them would take them from the account. Every manager is asked all the same, so that what they write
/// into the server dictionary goes with its upload.
std::optional<SendAllProgressRequestDTO> GatherFullProgress(const RequestDTOBase& ids, IInjector& injector);

}  // namespace hv::persistence
