#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::backoffice {

/// Puts the account service behind CorvellaId when the game is composed, so that the game's account manager finds it
/// when it starts.
class CorvellaIdInstaller final : public Injectable {
public:
    CorvellaIdInstaller();
};

}  // namespace hv::backoffice
