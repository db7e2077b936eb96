#include "backoffice/CorvellaIdFactory.hpp"

namespace hv::backoffice {
namespace {

std::shared_ptr<ICorvellaIdService> MakeService() {
    return std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
}

/// A program that has the account service gives it to CorvellaId as it starts.
[[maybe_unused]] const bool registered = (CorvellaId::SetServiceMaker(&MakeService), true);

}  // namespace
}  // namespace hv::backoffice
