#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/records/Enum.hpp"

namespace hv::tutorials {

enum class TutorialIDS { None, StarChest, StarChestOpen, PowerUps, Postcard, Team };
HV_ENUM(TutorialIDS, None, StarChest, StarChestOpen, PowerUps, Postcard, Team)

/// The tutorials that run on the map.
class IMapTutorialManager : public virtual persistence::ISavableManager {
public:
    virtual void CompleteTutorial(TutorialIDS tutorialId) = 0;
};

}  // namespace hv::tutorials
