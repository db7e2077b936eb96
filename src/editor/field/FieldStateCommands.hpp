#pragma once

#include <optional>
#include <vector>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// Begins or ends a paint stroke; its end forgets the cells it handled.
class ChangeFieldEditStateCommand final : public Command<bool> {
public:
    void Execute(bool state) override;

private:
    Inject<FieldModel> _field{this};
    Inject<HandledCoordsModel> _handled{this};
};

class ChangeFieldLayerStateCommand final : public Command<int32_t, bool> {
public:
    void Execute(int32_t layer, bool shown) override;

private:
    Inject<FieldLayersModel> _layers{this};
};

/// Shows every layer the catalogue uses, and knows no other.
class UpdateFieldLayersCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<FieldLayersModel> _layers{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// The layers button: steps which of the settings' `LayersToDisable` are shown.
class ChangeDefaultFieldLayersStateCommand final : public Command<int32_t> {
public:
    void Execute(int32_t visible) override;

private:
    Inject<FieldLayersModel> _layers{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// The highest layer the layers button leaves shown after a click on the level `visible`, among the layers it
/// switches: from all of them to the lowest, then to none, then to all again. Nothing for an empty list.
std::optional<int32_t> NextVisibleLayers(const std::vector<int32_t>& layersToDisable, int32_t visible);

}  // namespace hv::editor
