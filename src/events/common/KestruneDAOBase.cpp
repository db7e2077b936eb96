/*
 * Starts the dictionary upload through HandleTask with an empty callback, leaving its outcome
 * unreported.
 */
#include "events/common/KestruneDAOBase.hpp"

#include "contracts/requests/ProgressRequestTasks.hpp"

namespace hv::events {

void KestruneDAOBase::SetEventActivity() { HandleTask<persistence::ReportServerDictionaryRequestTask>({}); }

}  // namespace hv::events
