#pragma once

#include <string>

#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class FieldModel;
class DynamicModel;
class IElementsMetaService;

/// A `Clay` entry holds something: its clay loads as "ClayEmpty" drawn as holding.
class LoadClayElementFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

/// A barrel that holds a power-up loads as a colourless barrel drawn as holding, and the power-up on its own layer.
class LoadBarrelElementFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

/// Extra moves keep their number in `CountValue`.
class LoadExtraMovesElementFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;

private:
    Inject<FieldModel> _field{this};
};

/// A cube coloured `Super` is a super cube.
class LoadSuperColorElementFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

/// Brings the entry of one kind to the head of every chain that holds it, when the field holds a colourless one.
class SaveHeadElementsCommandBase : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

protected:
    explicit SaveHeadElementsCommandBase(std::string id) : _id(std::move(id)) {}
    /// Runs on the entry once it leads its chain.
    virtual void Adjust(ElementDTO& /*head*/) {}

    Inject<FieldModel> _field{this};

private:
    std::string _id;
};

/// A power-up right behind a barrel goes into the barrel.
class SaveBarrelElementsToConfigCommand final : public SaveHeadElementsCommandBase {
public:
    SaveBarrelElementsToConfigCommand() : SaveHeadElementsCommandBase("Barrel") {}

protected:
    void Adjust(ElementDTO& head) override;
};

class SaveCageElementsToConfigCommand final : public SaveHeadElementsCommandBase {
public:
    SaveCageElementsToConfigCommand() : SaveHeadElementsCommandBase("Cage") {}
};

class SaveBubbleElementsToConfigCommand final : public SaveHeadElementsCommandBase {
public:
    SaveBubbleElementsToConfigCommand() : SaveHeadElementsCommandBase("Bubble") {}
};

class SaveIvyElementsToConfigCommand final : public SaveHeadElementsCommandBase {
public:
    SaveIvyElementsToConfigCommand() : SaveHeadElementsCommandBase("Ivy") {}
};

/// A clay with anything but a wall piece or a detonator right behind it is written as `Clay`.
class SaveClayElementsToConfigCommand final : public SaveHeadElementsCommandBase {
public:
    SaveClayElementsToConfigCommand() : SaveHeadElementsCommandBase("ClayEmpty") {}

protected:
    void Adjust(ElementDTO& head) override;
};

/// The cube under a super cube is written coloured `Super`.
class SaveSuperCubeElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
};

/// Extra moves write their number into `CountValue`.
class SaveExtraMovesElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
};

/// The lowest switched-on cell of each column is where drop elements leave the board.
class SaveDropElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<DynamicModel> _dynamics{this};
};

/// UFOs leave the board where drop elements do.
class SaveUFOElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
};

/// Each column that holds a big drop element gets the position where it leaves the board.
class SaveBigDropElementsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

/// Appends the end position of every column to the list, the rule that drop elements and UFOs share.
void AddColumnEndPositions(const FieldModel& field, std::vector<DropElementEndPositionDTO>& positions);

}  // namespace hv::editor
