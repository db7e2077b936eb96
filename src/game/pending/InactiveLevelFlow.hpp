#pragma once

#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "game/pending/InactiveParts.hpp"

// The tutorials, while they are not in the game: none runs.
namespace hv::tutorials {

class InactiveGameTutorialManager final : public IGameTutorialManager, public game::NoSave {
public:
    void StartTutorial() override { TutorialCompleted.Invoke(); }
    void RemoveTutorialFromComplete(int) override {}
};

class InactiveMapTutorialManager final : public IMapTutorialManager, public game::NoSave {
public:
    void CompleteTutorial(TutorialIDS) override {}
    TutorialIDS GetCurrentTutorial() const override { return TutorialIDS::None; }
    void StartTutorial(TutorialIDS tutorialId) override { OnTutorialComplete.Invoke(tutorialId); }
};

class InactiveHintManager final : public IHintManager {
public:
    void Notify(HintData hint) override {
        if (hint.OnHide) hint.OnHide();
    }
    void HideNotification() override {}
};

}  // namespace hv::tutorials
