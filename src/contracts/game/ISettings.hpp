#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::game {

/// The player's settings. A setter that changes one passes it on and raises OnChange.
class ISettings : public virtual persistence::ISavableManager, public virtual IInitializeManager {
public:
    virtual bool Music() const = 0;
    virtual bool Sound() const = 0;
    virtual bool Notifications() const = 0;
    virtual SystemLanguage Language() const = 0;

    virtual void SetMusic(bool isOn) = 0;
    virtual void SetSound(bool isOn) = 0;
    virtual void SetNotifications(bool isOn) = 0;
    virtual void SetLanguage(SystemLanguage language) = 0;
    /// Tells the board whether it may be heard.
    virtual void UpdateZirur2Sound() = 0;
};

}  // namespace hv::game
