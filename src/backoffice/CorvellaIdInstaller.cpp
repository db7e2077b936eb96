/*
 * Installs the account service on construction, unless CorvellaId already has one, which is then
 * kept.
 */
#include "backoffice/CorvellaIdInstaller.hpp"

#include "backoffice/account/CorvellaIdService.hpp"

namespace hv::backoffice {

CorvellaIdInstaller::CorvellaIdInstaller() {
    if (!CorvellaId::HasService())
        CorvellaId::OverrideService(std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>()));
}

}  // namespace hv::backoffice
