/*
 * Connects the tool views of the HUD with the editor's models. A user's choice leaves the view as
 * a signal and is raised here as a change request; the view is redrawn when the matching changed
 * signal comes back, not by the click itself. Where a view shows model state from the start, the
 * handlers are attached first and the present state is drawn after, so a mediator registered late
 * need not wait for the ready signal.
 */
#include "editor/field/ToolMediators.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/remote/LockSignals.hpp"
#include "platform/core/Strings.hpp"

namespace hv::editor {

// Each fill ends with the active kind, because rebuilding a palette hands out its entries
// unselected. It runs at once and again on the ready signal, so the palette follows a catalogue
// that changes in between.
template <class V>
void ElementsListMediator<V>::OnRegister() {
    V& view = this->View();
    view.ActiveElementChangedSignal.Add(
        this, [this](const std::string& id) { this->template Raise<ChangeActiveElementSignal>(id); });
    const auto fill = [this] {
        this->View().UpdateElements(Elements());
        this->View().UpdateActiveElement(_tool->ActiveElementId);
    };
    this->template Listen<LevelEditorReadySignal>(this, fill);
    this->template Listen<ActiveElementChangedSignal>(
        this, [this](const std::string& id) { this->View().UpdateActiveElement(id); });
    fill();
}

std::vector<ElementMetaPtr> HUDAvailableElementsMediator::Elements() const {
    std::vector<ElementMetaPtr> elements;
    for (const ElementMetaPtr& meta : _catalogue->GetAvailableElements()) {
        // The group name is compared without regard to case, so "powerup" is left out as well;
        // kinds with an empty group are dropped too.
        if (!EqualsIgnoreCase(meta->GroupId(), "PowerUp") && !meta->GroupId().empty()) elements.push_back(meta);
    }
    return elements;
}

std::vector<ElementMetaPtr> HUDFavoritesMediator::Elements() const {
    std::vector<ElementMetaPtr> elements = _catalogue->GetElementsByGroup("");
    const std::vector<ElementMetaPtr>& powerUps = _catalogue->GetElementsByGroup("PowerUp");
    elements.insert(elements.end(), powerUps.begin(), powerUps.end());
    return elements;
}

// Build comes before Select each time, as it binds the swatches unselected. The pointer handed to
// Build is null for an unknown kind and is needed only during the call, since the swatches'
// handlers keep the colour, not the record.
void HUDActiveToolColorMediator::OnRegister() {
    View().ColorSelectedSignal.Add(this, [this](ElementColor color) { Raise<ChangeActiveElementColorSignal>(color); });
    const auto build = [this](const std::string& id) { View().Build(_catalogue->GetElementByDeveloperId(id).get()); };
    Listen<LevelEditorReadySignal>(this, [this, build] {
        build(_tool->ActiveElementId);
        View().Select(_tool->ActiveElementColor);
    });
    // The swatches of the new kind show the colour in hand.
    Listen<ActiveElementChangedSignal>(this, [this, build](const std::string& id) {
        build(id);
        View().Select(_tool->ActiveElementColor);
    });
    Listen<ActiveElementColorChangedSignal>(this, [this](ElementColor color) { View().Select(color); });
    build(_tool->ActiveElementId);
    View().Select(_tool->ActiveElementColor);
}

void HUDActiveBehaviourMediator::OnRegister() {
    View().BehaviourSelectedSignal.Add(
        this, [this](EditorBehaviour behaviour) { Raise<ChangeEditorBehaviourSignal>(behaviour); });
    Listen<LevelEditorReadySignal>(this, [this] { View().Show(_tool->ActiveBehaviour); });
    Listen<EditorBehaviourChangedSignal>(this, [this](EditorBehaviour behaviour) { View().Show(behaviour); });
    View().Show(_tool->ActiveBehaviour);
}

void HUDCellStateMediator::OnRegister() {
    View().StateSelectedSignal.Add(this, [this](CellState state) {
        // The behaviour is asked for first: the state buttons light up only under ChangeCell, so
        // the state that follows can be drawn with that behaviour in force.
        Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::ChangeCell);
        Raise<ChangeActiveCellStateSignal>(state);
    });
    Listen<LevelEditorReadySignal>(this, [this] { View().Show(_tool->ActiveBehaviour, _tool->ActiveCellState); });
    Listen<ActiveCellStateChangedSignal>(this, [this](CellState state) { View().Show(_tool->ActiveBehaviour, state); });
    Listen<EditorBehaviourChangedSignal>(
        this, [this](EditorBehaviour behaviour) { View().Show(behaviour, _tool->ActiveCellState); });
    View().Show(_tool->ActiveBehaviour, _tool->ActiveCellState);
}

// Drawn at once and again when the records are loaded; until its id is known the icon stays blank.
void HUDAssignableElementMediator::OnRegister() {
    Listen<ElementsMetaLoadedSignal>(this, [this] { Show(); });
    Show();
}

void HUDAssignableElementMediator::Show() { View().Show(_catalogue->GetElementByDeveloperId(View()._id).get()); }

void UIFieldLayersButtonMediator::OnRegister() {
    View().StateChangedSignal.Add(this, [this](int32_t layers) { Raise<ChangeDefaultFieldLayersStateSignal>(layers); });
    Listen<DefaultFieldLayersStateChangedSignal>(this,
                                                 [this](int32_t layers) { View().Face().SetVisibleLayers(layers); });
}

void UIFieldLayersPopUpMediator::OnRegister() {
    View().ChangeLayerStateSignal.Add(
        this, [this](int32_t layer) { Raise<ChangeFieldLayerStateSignal>(layer, !_layers->GetLayerState(layer)); });
    Listen<LevelEditorReadySignal>(this, [this] { View().UpdateLayers(_layers->Layers()); });
    Listen<FieldLayerStateChangedSignal>(this, [this](int32_t layer, bool shown) { View().UpdateLayer(layer, shown); });
    View().UpdateLayers(_layers->Layers());
}

void HUDToolsMediator::OnRegister() {
    View().ShowLoading();
    Listen<SyncLevelEditorSignal>(this, [this] { View().ShowLoading(); });
    // A ready signal that arrives during sorting does not lift the veil, since the view ignores
    // HideLoading while locked.
    Listen<LevelEditorReadySignal>(this, [this] { View().HideLoading(); });
    // While another designer may not sort, neither may this one edit: the veil stays until the sorting ends.
    Listen<SortingBlockLevelsStartedSignal>(this, [this](int64_t) { View().LockEdit(); });
    Listen<SortingBlockLevelsCompletedSignal>(this, [this] { View().UnLockEdit(); });
}

}  // namespace hv::editor
