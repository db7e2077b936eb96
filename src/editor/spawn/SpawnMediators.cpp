/*
 * Connects the spawn row, its palette and its settings panel to the models. User input leaves a
 * view as a signal, and the resulting change comes back as another signal that updates the view;
 * no mediator here writes to a model. The cell, palette and settings list mediators also fill
 * their view on registering, since it can appear after the signals it would have needed. Listeners
 * added to a view's own signals are taken off again in OnRemove.
 */
#include "editor/spawn/SpawnMediators.hpp"

#include <algorithm>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"

namespace hv::editor {

void UIDynamicsMediator::OnRegister() {
    // A load that ends within its own request has told its end already: that row stays.
    Listen<LoadLevelSignal>(this, [this](const Guid& guid) {
        // In the usual order the request finds no match and empties the row, then the loaded
        // signal builds it. If the loaded signal came first, the guids match and the row stays;
        // the exchange forgets the guid, so it counts once.
        if (guid == std::exchange(_loaded, {})) return;
        View().GenerateCells(0, 0);
    });
    Listen<LevelLoadedSignal>(this, [this](const Guid& guid) {
        _loaded = guid;
        View().GenerateCells(_model->SizeX, _model->SizeY);
    });
    View().EditStateChangedSignal.Add(this, [this](bool state) { Raise<ChangeDynamicEditStateSignal>(state); });
}

void UIDynamicsMediator::OnRemove() { View().EditStateChangedSignal.RemoveAll(this); }

void UIDynamicCellMediator::OnRegister() {
    Listen<DynamicEditStateChangedSignal>(this, [this](bool state) { View().IsEditEnabled = state; });
    Listen<DynamicCellChangedSignal>(this, [this](FieldPoint position) {
        // Each cell's mediator hears the signal for any position, so it must pick out its own.
        if (!IsMine(position)) return;
        const DynamicCellModel* cell = _model->GetCell(position);
        View().UpdateConfigIndex(cell ? cell->ConfigIndex : 0);
    });
    Listen<DynamicElementAddedSignal>(this, [this](FieldPoint position, const ElementModelPtr& element) {
        if (IsMine(position)) View().AddElement(_elements->GetElementByDeveloperId(element->Id).get(), element);
    });
    Listen<DynamicElementRemovedSignal>(this, [this](FieldPoint position, const ElementModelPtr& element) {
        if (IsMine(position)) View().RemoveElement(_elements->GetElementByDeveloperId(element->Id).get(), element);
    });
    View().TapSignal.Add(this, [this](FieldPoint position) { Raise<DynamicCellTapSignal>(position); });
    // A view bound to another position has to be drawn afresh from that cell.
    View().BindingChangedSignal.Add(this, [this] { Fill(); });
    Fill();
}

void UIDynamicCellMediator::OnRemove() {
    View().TapSignal.RemoveAll(this);
    View().BindingChangedSignal.RemoveAll(this);
}

void UIDynamicCellMediator::Fill() {
    const DynamicCellModel* cell = _model->GetCell(View().BindedPosition());
    View().UpdateElements(_elements->GetAvailableElements(),
                          cell ? cell->ElementsList() : std::vector<ElementModelPtr>{});
    View().UpdateConfigIndex(cell ? cell->ConfigIndex : 0);
    // Read from the model because a cell registered during a stroke has missed the signal that
    // started it.
    View().IsEditEnabled = _model->IsEditing;
}

void HUDAvailableDynamicsMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Fill(); });
    Listen<ActiveDynamicChangedSignal>(this, [this](const std::string& id) { View().Highlight(id); });
    View().ElementSelectedSignal.Add(this, [this](const std::string& id) { Raise<ChangeActiveDynamicSignal>(id); });
    // A palette that first shows after the editor is ready fills itself.
    Fill();
}

void HUDAvailableDynamicsMediator::OnRemove() { View().ElementSelectedSignal.RemoveAll(this); }

void HUDAvailableDynamicsMediator::Fill() {
    std::vector<ElementMetaPtr> dynamics = _elements->GetAvailableElements();
    // Filtering and sorting work on a copy, so the service's own list is unchanged.
    std::erase_if(dynamics, [](const ElementMetaPtr& meta) { return !meta->Dynamic(); });
    std::ranges::sort(dynamics, [](const ElementMetaPtr& a, const ElementMetaPtr& b) {
        // std::tie takes only lvalues, so both accessors must return references. The developer id
        // settles the order within a group.
        return std::tie(a->GroupId(), a->DeveloperId()) < std::tie(b->GroupId(), b->DeveloperId());
    });
    View().UpdateView(dynamics);
    // A choice made earlier sends no new signal, so the highlight is set again after the list is
    // replaced.
    View().Highlight(_tool->ActiveDynamicId);
}

void HUDAvailableDynamicSettingsMediator::OnRegister() {
    Listen<DynamicSettingsChangedSignal>(this, [this] { Rebuild(); });
    Rebuild();
}

void HUDAvailableDynamicSettingsMediator::OnRemove() { View().Clear(); }

void HUDAvailableDynamicSettingsMediator::Rebuild() {
    std::vector<std::pair<ElementMetaPtr, std::pair<std::string, DynamicSetting::PropertyList>>> settings;
    // Properties gives a copy, so the view holds its own values and edits travel back through the
    // change signal.
    for (const auto& [id, setting] : _model->Settings())
        settings.push_back({_elements->GetElementByDeveloperId(id), {id, setting->Properties()}});
    View().UpdateView(settings);
}

void HUDDynamicSettingMediator::OnRegister() {
    View().PropertyChangedSignal.Add(this, [this](const std::string& property, float value) {
        // The bound id is read when the edit happens, so a view since bound to another setting
        // names the right one.
        Raise<ChangeDynamicSettingPropertySignal>(DynamicSettingPropertyDTO{View().BindedId(), property, value});
    });
    Listen<DynamicSettingPropertyChangedSignal>(this, [this](const DynamicSettingPropertyDTO& record) {
        if (record.SettingId == View().BindedId()) View().UpdateProperty(record.PropertyId, record.Value);
    });
}

void HUDDynamicSettingMediator::OnRemove() { View().PropertyChangedSignal.RemoveAll(this); }

}  // namespace hv::editor
