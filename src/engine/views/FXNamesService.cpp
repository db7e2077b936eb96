/*
 * Supplies the default answer, no effect name, which a derived service can override.
 */
#include "engine/views/FXNamesService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(FXNamesService);

std::string FXNamesService::GetName(ElementTypes, std::string_view) const { return {}; }

}  // namespace hv::engine
