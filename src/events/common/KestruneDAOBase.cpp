#include "events/common/KestruneDAOBase.hpp"

#include "contracts/persistence/requests/ProgressRequestTasks.hpp"

namespace hv::events {

void KestruneDAOBase::SetEventActivity() { HandleTask<persistence::ReportServerDictionaryRequestTask>({}); }

}  // namespace hv::events
