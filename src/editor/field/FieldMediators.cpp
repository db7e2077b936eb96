/*
 * Keeps the field's views in step with the editor's signals and raises the user's input as signals
 * of its own. The field's mediator builds the grid from the field model when it registers and
 * after each load, and empties it when a new load begins. A cell's mediator draws the whole cell
 * when it is bound to a position, then follows single changes to its state, elements and layers.
 * The cells share the field model, the layers model and the catalogue, and read them without
 * writing to them.
 */
#include "editor/field/FieldMediators.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/ToolViews.hpp"

namespace hv::editor {
namespace {

enum Change { Appended, Changed, Removed };

}  // namespace

void UIFieldMediator::OnRegister() {
    View().ShowLoading(_field->SizeX == 0);
    View().ShowHint(false);
    View().GenerateCells(_field->SizeX, _field->SizeY);
    View().EditStateChangedSignal.Add(this, [this](bool state) { Raise<ChangeFieldEditStateSignal>(state); });
    // The exchange empties the mark whatever the outcome, so one finished load can answer for one
    // request at most. The mark matches here when the load's end was heard before the request
    // itself reached this listener.
    Listen<LoadLevelSignal>(this, [this](const Guid& guid) {
        // A load that ends within its own request has told its end already: that field stays.
        if (guid == std::exchange(_loaded, {})) return;
        View().GenerateCells(0, 0);
        // A load that failed within its request leaves no level open, and nothing to wait for.
        const bool failed = !_active->HasLevel();
        View().ShowLoading(!failed);
        View().ShowHint(failed);
    });
    Listen<LevelLoadedSignal>(this, [this](const Guid& guid) {
        _loaded = guid;
        // The size is read from the model at this moment, so the model must already hold the new
        // level when the signal is raised.
        View().GenerateCells(_field->SizeX, _field->SizeY);
        View().ShowLoading(false);
        View().ShowHint(false);
    });
    // Once the editor is up with no level open, the field says so instead of waiting.
    Listen<LevelEditorReadySignal>(this, [this] {
        // Either an open level or a field with a size means there is something to show, and then
        // the spinner and hint stay as they are.
        if (_active->HasLevel() || _field->SizeX > 0) return;
        View().ShowLoading(false);
        View().ShowHint(true);
    });
}

void UIFieldMediator::OnRemove() { View().EditStateChangedSignal.RemoveAll(this); }

void UIFieldCellMediator::OnRegister() {
    View().BindingChangedSignal.Add(this, [this] { Refresh(); });
    View().TapSignal.Add(this, [this](FieldPoint position) { Raise<CellTapSignal>(position); });
    Listen<FieldEditStateChangedSignal>(this, [this](bool state) { View().IsEditEnabled = state; });
    Listen<CellStateChangedSignal>(this, [this](FieldPoint position, CellState state) {
        // A state signal reaches the mediators of all cells, and each picks out its own by
        // position.
        if (position == View().BindedPosition()) View().ShowState(state);
    });
    Listen<ElementAppendedSignal>(
        this, [this](FieldPoint at, const ElementModelPtr& element) { OnElement(at, element, Appended); });
    Listen<ElementChangedSignal>(
        this, [this](FieldPoint at, const ElementModelPtr& element) { OnElement(at, element, Changed); });
    Listen<ElementRemovedSignal>(
        this, [this](FieldPoint at, const ElementModelPtr& element) { OnElement(at, element, Removed); });
    Listen<FieldLayerStateChangedSignal>(this, [this](int32_t layer, bool shown) {
        // A cell without an element on this layer has no view to switch.
        if (UIFieldElementView* view = View().GetElementView(layer)) view->Object().SetActive(shown);
    });
    // Signals tell only of changes, so a cell made in the middle of a stroke takes the current
    // state from the model.
    View().IsEditEnabled = _field->IsEditing;
    Refresh();
}

// Takes back the two listeners that OnRegister put on the view's own signals; they capture this
// mediator and must not outlive it.
void UIFieldCellMediator::OnRemove() {
    View().BindingChangedSignal.RemoveAll(this);
    View().TapSignal.RemoveAll(this);
}

void UIFieldCellMediator::Refresh() {
    const CellModel* cell = _field->GetCell(View().BindedPosition());
    // A view bound to a position outside the field keeps what it last showed.
    if (cell == nullptr) return;
    View().ShowState(cell->State());
    View().UpdateElements(_catalogue->GetAvailableElements(), cell->ElementsList());
    // Comes last because it switches the element views that the update has just put in place.
    ShowLayers();
}

void UIFieldCellMediator::ShowLayers() {
    // Layers missing from the model are not touched, so their views stay as they were made.
    for (const auto& [layer, shown] : _layers->Layers()) {
        UIFieldElementView* view = View().GetElementView(layer);
        if (view != nullptr && view->Object().ActiveSelf() != shown) view->Object().SetActive(shown);
    }
}

// Runs in every cell for every element signal, and acts only where the element's footprint covers
// this cell. The cell at the origin holds the element's view; the other covered cells change
// nothing but their background. For an element of two cells, one cell gets the view and both are
// dimmed.
void UIFieldCellMediator::OnElement(FieldPoint origin, const ElementModelPtr& element, int change) {
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(element->Id);
    // A kind the catalogue lacks has no known footprint.
    if (meta == nullptr) return;
    const FieldPoint here = View().BindedPosition();
    if (!IsInBounds(origin, meta->Size(), here)) return;
    if (here == origin) {
        if (change == Appended) View().AddElement(meta.get(), element);
        if (change == Changed) View().UpdateElement(meta.get(), element);
        if (change == Removed) View().RemoveElement(meta.get(), element);
    }
    if (change == Removed) {
        View().ChangeBackAvailability(View().ElementViewsCount() == 0);
    } else {
        // Dims the cell even when it holds no view itself, as a covered cell away from the origin
        // does not.
        View().ChangeBackAvailability(false);
    }
}

void BindFieldPartsWithoutMediator(MediationBinder& binder) {
    binder.BindWithoutMediator<UIFieldElementView>();
    binder.BindWithoutMediator<UIExtraIndexFieldElementView>();
    binder.BindWithoutMediator<UIOverrideSortingFieldElementView>();
    binder.BindWithoutMediator<UITeleportFieldElementView>();
    binder.BindWithoutMediator<UIFieldElementViewsFactory>();
    binder.BindWithoutMediator<HUDSelectableButton>();
    binder.BindWithoutMediator<HUDElementView>();
    binder.BindWithoutMediator<HUDElementsCategoryView>();
    binder.BindWithoutMediator<HUDMultiCellElementsView>();
    binder.BindWithoutMediator<HUDColorView>();
    binder.BindWithoutMediator<HUDLayersView>();
    binder.BindWithoutMediator<UIFieldLayerView>();
}

}  // namespace hv::editor
