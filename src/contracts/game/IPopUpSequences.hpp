#pragma once

#include <memory>

#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::ui {
struct SequenceData;
}

namespace hv::game {

/// The nested pop-up sequences that other features run inside the map's chains. Each hands control back through the
/// root sequence it is given, or through its own end. None is a sequence that the game does not have: the chain then
/// moves on.
class IPopUpSequences : public virtual Injectable {
public:
    virtual TaskPtr TreasureChestLaunch(std::shared_ptr<ui::SequenceData> root) = 0;
    /// Ends by itself, without the root.
    virtual TaskPtr TreasureChestReward() = 0;
    virtual TaskPtr InitialRoyalRush(std::shared_ptr<ui::SequenceData> root) = 0;
    virtual TaskPtr IconClickRoyalRush(std::shared_ptr<ui::SequenceData> root) = 0;
    virtual TaskPtr InitialTopScores(std::shared_ptr<ui::SequenceData> root) = 0;
    virtual TaskPtr RegularTopScores(std::shared_ptr<ui::SequenceData> root) = 0;
    /// Ends by itself, without the root.
    virtual TaskPtr IconClickTopScores() = 0;
    virtual TaskPtr InitialTopTeam(std::shared_ptr<ui::SequenceData> root) = 0;
    virtual TaskPtr IconClickTopTeam(std::shared_ptr<ui::SequenceData> root) = 0;
};

}  // namespace hv::game
