/*
 * Declares a promotion entry and the interface that lists such entries, whose implementer also
 * takes part in saving, start-up and the HUD's icons.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "platform/records/Fields.hpp"

namespace hv::rewards {

struct CrossPromoData {
    std::string name;
    std::string link;
    int64_t showFrom = 0;
    int64_t showTo = 0;
};
HV_RECORD(CrossPromoData, (), (name, link, showFrom, showTo))

/// The icons that promote the maker's other games.
class ICrossPromoManager : public virtual persistence::ISavableManager,
                           public virtual game::IInitializeManager,
                           public virtual ui::IHUDIconPresentedManager {
public:
    // The list is returned by value, so changing it leaves the manager's own entries alone.
    virtual std::vector<CrossPromoData> Data() const = 0;
};

}  // namespace hv::rewards
