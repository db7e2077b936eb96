#pragma once

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

// Between the level document and the models of the linked elements. The loads run after the field's own load,
// whose cells and elements they complete; the saves after the field's own save, whose chains they complete. Every
// load replaces its model; a piece that the document holds but cannot link is left out with a Failed report "Load
// level", and the rest loads.

/// The teleport lines have the field and the teleport model.
class LoadTeleportsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<TeleportModel> _model{this};
};

class LoadSpaceRocketFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<SpaceRocketsModel> _model{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Loads the groups, then turns the cubes of their cells into group cells.
class LoadGroupsElementsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<GroupsModel> _model{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class LoadGroupSettingsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<GroupsModel> _model{this};
};

class LoadDetonatorWallsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<DetonatorWallsModel> _model{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class LoadBillboardsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<BillboardsModel> _model{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// A log is written at its tail; its other cells are made here.
class LoadLogsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<LogsModel> _model{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class SaveTeleportElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<TeleportModel> _model{this};
};

class SaveSpaceRocketToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<SpaceRocketsModel> _model{this};
};

/// The group cells, which the field wrote as colourless cubes, take the group colour.
class SaveColorGroupsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GroupsModel> _model{this};
};

class SaveDetonatorWallsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<DetonatorWallsModel> _model{this};
};

class SaveBillboardsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<BillboardsModel> _model{this};
};

class SaveLogElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<LogsModel> _model{this};
};

/// The groups' colours and cells, into the level options.
class SaveGroupSettingsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GroupsModel> _model{this};
};

}  // namespace hv::editor
