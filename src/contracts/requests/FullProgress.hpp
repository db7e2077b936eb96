#pragma once

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::persistence {

/// Asks every manager for its part of the progress. A manager that is not bound leaves its group out.
SendAllProgressRequestDTO GatherFullProgress(const RequestDTOBase& ids, IInjector& injector);

}  // namespace hv::persistence
