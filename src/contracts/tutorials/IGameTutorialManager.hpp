#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::tutorials {

/// The tutorials that run on the board.
class IGameTutorialManager : public virtual Injectable {
public:
    /// In a level without a tutorial it completes at once.
    virtual void StartTutorial() = 0;
    /// The tutorial of that level is told again the next time it is played.
    virtual void RemoveTutorialFromComplete(int level) = 0;

    OneListener<> TutorialCompleted;
};

}  // namespace hv::tutorials
