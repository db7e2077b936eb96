#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/PostcardStorageDTO.hpp"

namespace hv::rewards {

/// The postcard collections.
class IPostcardManager : public virtual persistence::ISavableManager,
                         public virtual game::IEarlyInitializeManager,
                         public virtual game::IInitializeManager {
public:
    virtual persistence::PostcardStorageDTO GenerateServerSaveDTO() const = 0;
    /// False when the loaded collections do not know all of its postcards.
    virtual bool ApplyServerSaveDTO(const persistence::PostcardStorageDTO& dto) = 0;
};

}  // namespace hv::rewards
