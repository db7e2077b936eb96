#pragma once

#include "editor/document/DynamicModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Reads the spawn row of a level: one cell per column of the field. Entries the row cannot take (a column off the
/// board, a type the catalogue lacks, a second type in one column) are left out with a report; the rest loads.
class LoadDynamicsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<DynamicModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _elements{this};
};

/// Writes one entry per column. An element whose id names no element type stops the save, which then writes nothing
/// and reports the id.
class SaveDynamicsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<DynamicModel> _model{this};
};

/// Reads the spawn settings; values of 0 or below keep the default 0. A type that names nothing, or one listed
/// again, is left out with a report.
class LoadDynamicSettingsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<DynamicSettingsModel> _model{this};
};

/// Writes every setting with its values cut to whole numbers. An id that names no element type stops the save, which
/// then writes nothing and reports the id.
class SaveDynamicSettingsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<DynamicSettingsModel> _model{this};
};

}  // namespace hv::editor
