#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::game {

/// Keeps the place in the binding table of a manager that has no caller yet.
class InactiveManager final : public Injectable {};

}  // namespace hv::game
