#pragma once

#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "editor/field/FieldViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

/// Builds the field's cells for each level and turns presses and releases into strokes.
class UIFieldMediator final : public Mediator<UIFieldView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<FieldModel> _field{this};
    Inject<ActiveLevelModel> _active{this};
    /// The level whose end of loading came within its own request.
    Guid _loaded;
};

/// Draws one cell and turns its taps into the field's.
class UIFieldCellMediator final : public Mediator<UIFieldCellView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();
    void OnElement(FieldPoint origin, const ElementModelPtr& element, int change);
    void ShowLayers();

    Inject<FieldModel> _field{this};
    Inject<FieldLayersModel> _layers{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// The field's parts that draw without a mediator of their own: element views, their factory, palette entries,
/// swatches, buttons and layer rows.
void BindFieldPartsWithoutMediator(MediationBinder& binder);

}  // namespace hv::editor
