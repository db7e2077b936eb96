#pragma once

#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Adds a level's configurations, conditions and alternatives to the list that the init step made. Entries the
/// editor did not write (an alternative missing from one of the parallel lists, a condition whose thresholds are
/// short) are left out with a report; the rest loads.
class LoadAlternativeConfigurationsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// Sorts the list by attempt and writes it: the first as the level's own configurations and conditions, every
/// further one as one entry of each parallel list.
class SaveAlternativeConfigurationsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

}  // namespace hv::editor
