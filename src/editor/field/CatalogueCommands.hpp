#pragma once

#include "editor/document/IElementsMetaService.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// A step of the start chain: reads the catalogue, tells the panels, and lets the chain go on. It never fails.
class LoadElementsMetaCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IElementsMetaService> _catalogue{this};
};

/// A step of the settings sync: writes the catalogue to the editor's files.
class SaveElementsMetaCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IElementsMetaService> _catalogue{this};
};

/// A step of the start chain and the settings sync: attaches every record's pictures.
class LoadSpritesCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ISpriteService> _sprites{this};
};

}  // namespace hv::editor
