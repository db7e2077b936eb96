#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/records/Enum.hpp"

namespace hv::tutorials {

enum class TutorialIDS { None, StarChest, StarChestOpen, PowerUps, Postcard, Team };
HV_ENUM(TutorialIDS, None, StarChest, StarChestOpen, PowerUps, Postcard, Team)

/// The tutorials that run on the map.
class IMapTutorialManager : public virtual persistence::ISavableManager {
public:
    virtual void CompleteTutorial(TutorialIDS tutorialId) = 0;
    /// The first that is still to be told, in the tutorials' own order; None when all have been.
    virtual TutorialIDS GetCurrentTutorial() const = 0;
    virtual void StartTutorial(TutorialIDS tutorialId) = 0;
    /// Ends that lesson untold, if it runs, with all that it shows: for a lesson over a window that has gone. It
    /// comes again when next due, and OnTutorialComplete is not raised.
    virtual void StopTutorial(TutorialIDS tutorialId) = 0;

    /// Raised with the tutorial that has just been told to its end.
    OneListener<TutorialIDS> OnTutorialComplete;
};

}  // namespace hv::tutorials
