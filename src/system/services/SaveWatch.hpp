#pragma once

#include <filesystem>
#include <string>

#include "contracts/shell/Initialization.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {
class ISaveManager;
}

namespace hv::system {

class IConfirmationWindowService;

/// Says in the game when nothing will be kept: at the start, a profile whose folder cannot be written asks to play
/// without saving or to quit; later, the first save that fails (a full disk) is told once, and the game keeps what it
/// has to save it again.
class SaveWatch final : public game::IInitializeManager, public Tracked {
public:
    void Init() override;

    /// Whether a file can be made in `folder` now.
    static bool CanWrite(const std::filesystem::path& folder);

private:
    void OnSaveFailed(const std::string& why);

    Inject<IConfirmationWindowService> _confirmation{this};
    Inject<persistence::ISaveManager> _saves{this};
    /// Told already, at the start or by the first failure.
    bool _isTold = false;
};

}  // namespace hv::system
