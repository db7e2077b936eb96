#pragma once

#include "ui/windows/GameWindowMediator.hpp"

namespace hv::system {

/// A turning wheel over a dark screen while the account overlay opens.
class SpinnerWindowMediator final : public ui::GameWindowMediator<> {
public:
    /// The player waits for the answer: the back key does not take the wheel away.
    void Back(bool) override {}
};

}  // namespace hv::system
