#pragma once

#include "ui/windows/GameWindowMediator.hpp"

namespace hv::system {

/// A turning wheel over a dark screen while the account overlay opens.
class SpinnerWindowMediator final : public ui::GameWindowMediator<> {};

}  // namespace hv::system
