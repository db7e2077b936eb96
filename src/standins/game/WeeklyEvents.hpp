#pragma once

#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "standins/Accounts.hpp"

namespace hv::standins {

/// The events' groups of a full progress. What they say of times and weeks is the calendar's, not the upload's.
void StoreEventProgress(const Account& account, const persistence::FullProgressGroups& upload);
void FillEventProgress(const Account& account, persistence::FullProgressGroups& download);

}  // namespace hv::standins
