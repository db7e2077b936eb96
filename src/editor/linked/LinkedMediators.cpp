/*
 * Connects the panels for teleports, walls, billboards, colour groups and space rockets to the
 * editor's signals and models. Input from a view is raised as a signal and the view is not changed
 * directly; it is redrawn when a signal reports the change. List mediators rebuild or adjust whole
 * lists, while item mediators serve one entry and pick out their own messages by the view's
 * BindedIndex. OnRegister subscribes, and OnRemove takes the handlers off the view's own signals.
 */
#include "editor/linked/LinkedMediators.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

namespace {

// Drops the view argument, which the handlers do not need. The owner must be the mediator itself,
// since its OnRemove clears the handler by that same pointer.
void ListenSelect(HUDSelectableView& view, const Tracked* owner, std::function<void()> handler) {
    view.SelectSignal.Add(owner, [handler = std::move(handler)](HUDSelectableView&) { handler(); });
}

}  // namespace

// --- Teleports ----------------------------------------------------------------------------------------------------

void HUDSpecialElementsMediator::OnRegister() {
    Listen<ActiveElementChangedSignal>(this, [this](const std::string& id) { Redraw(id); });
    // The tool may have been set before the editor was ready, so the current id is read again
    // instead of waiting for the next change.
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(_tool->ActiveElementId); });
    // Only asks for the mode. The highlight moves when ActiveElementChangedSignal comes back and
    // Redraw reads the new ActiveMode.
    View().TeleportInSelectedSignal.Add(this, [this] { Raise<ChangeActiveElementToTeleportSignal>(TeleportMode::In); });
    View().TeleportOutSelectedSignal.Add(this,
                                         [this] { Raise<ChangeActiveElementToTeleportSignal>(TeleportMode::Out); });
    Redraw(_tool->ActiveElementId);
}

// The handlers capture this mediator, so they must leave the view's signals before it goes away.
void HUDSpecialElementsMediator::OnRemove() {
    View().TeleportInSelectedSignal.RemoveAll(this);
    View().TeleportOutSelectedSignal.RemoveAll(this);
}

void HUDSpecialElementsMediator::Redraw(const std::string& id) {
    // With any other element active both flags are false, whatever mode the teleport model still
    // remembers.
    const bool teleport = id == TeleportModel::DeveloperId;
    View().UpdateSelected(teleport && _teleports->ActiveMode == TeleportMode::In,
                          teleport && _teleports->ActiveMode == TeleportMode::Out);
}

// --- Walls --------------------------------------------------------------------------------------------------------

void HUDDetonatorWallsMediator::OnRegister() {
    // One wall added or removed touches one item; the two signals after these rebuild the list
    // from the model.
    Listen<WallAddedSignal>(this, [this](int32_t index, const Wall& wall) { View().AddItem(index, wall); });
    Listen<WallRemovedSignal>(this, [this](int32_t index) { View().RemoveItem(index); });
    // A level load replaces all walls and raises just this signal, so the whole list has to be
    // read again.
    Listen<DetonatorWallChangedSignal>(this, [this] { View().UpdateView(_model->Walls()); });
    Listen<LevelEditorReadySignal>(this, [this] { View().UpdateView(_model->Walls()); });
    View().AddClickedSignal.Add(this, [this] { Raise<AddWallSignal>(); });
    View().RemoveClickedSignal.Add(this, [this] { Raise<RemoveWallSignal>(); });
    // Draws what the model already holds, as walls added before registration sent their signals
    // too early for this view.
    View().UpdateView(_model->Walls());
}

void HUDDetonatorWallsMediator::OnRemove() {
    View().AddClickedSignal.RemoveAll(this);
    View().RemoveClickedSignal.RemoveAll(this);
}

void HUDWallMediator::OnRegister() {
    Listen<WallChangedSignal>(this, [this](int32_t index, const Wall& wall) {
        // Every wall item hears every change. When wall 2 changes, only the item bound to 2
        // redraws.
        if (index == View().BindedIndex()) View().UpdateView(index, wall.ElementsCount, wall.Color);
    });
    Listen<ActiveElementChangedSignal>(this, [this](const std::string& id) {
        // Two conditions must hold: the wall kind is active and this is the active wall. They are
        // tested only on this signal, so code that changes ActiveWallIndex must raise it
        // afterwards or the highlight stays on the old item.
        View().SetSelected(id == DetonatorWallsModel::WallDeveloperId &&
                           _model->ActiveWallIndex == View().BindedIndex());
    });
    // The index is read when the click comes, not at registration, so an item bound to another
    // wall later still reports the right one.
    ListenSelect(View(), this, [this] { Raise<SelectWallSignal>(View().BindedIndex()); });
    View().CountChangedSignal.Add(
        this, [this](int32_t count) { Raise<ChangeWallElementsCountSignal>(View().BindedIndex(), int64_t{count}); });
    View().ColorChangedSignal.Add(
        this, [this](ElementColor color) { Raise<ChangeWallColorSignal>(View().BindedIndex(), color); });
}

void HUDWallMediator::OnRemove() {
    View().SelectSignal.RemoveAll(this);
    View().CountChangedSignal.RemoveAll(this);
    View().ColorChangedSignal.RemoveAll(this);
}

// --- Billboards ---------------------------------------------------------------------------------------------------

void HUDBillboardsMediator::OnRegister() {
    Listen<BillboardAddedSignal>(
        this, [this](int32_t index, const Billboard& billboard) { View().AddItem(index, billboard); });
    Listen<BillboardRemovedSignal>(this, [this](int32_t index) { View().RemoveItem(index); });
    // Reports a change of the whole set, as after a load; a change to a single billboard comes by
    // SingleBillboardChangedSignal to the item's mediator.
    Listen<BillboardChangedSignal>(this, [this] { View().UpdateView(_model->Billboards()); });
    Listen<LevelEditorReadySignal>(this, [this] { View().UpdateView(_model->Billboards()); });
    View().AddClickedSignal.Add(this, [this] { Raise<AddBillboardSignal>(); });
    View().RemoveClickedSignal.Add(this, [this] { Raise<RemoveBillboardSignal>(); });
    View().UpdateView(_model->Billboards());
}

void HUDBillboardsMediator::OnRemove() {
    View().AddClickedSignal.RemoveAll(this);
    View().RemoveClickedSignal.RemoveAll(this);
}

void HUDBillboardMediator::OnRegister() {
    ListenSelect(View(), this, [this] { Raise<SelectBillboardSignal>(View().BindedIndex()); });
    Listen<ActiveElementChangedSignal>(this, [this](const std::string& id) {
        // Follows the same rule as for walls: the kind must be active and the model's active index
        // must be this item's.
        View().SetSelected(id == BillboardsModel::DeveloperId && _model->ActiveBillboardIndex == View().BindedIndex());
    });
    // The item shows nothing but its number, so the billboard passed along is not used.
    Listen<SingleBillboardChangedSignal>(this, [this](int32_t index, const Billboard&) {
        if (index == View().BindedIndex()) View().UpdateView(index);
    });
}

void HUDBillboardMediator::OnRemove() { View().SelectSignal.RemoveAll(this); }

// --- Colour groups ------------------------------------------------------------------------------------------------

void HUDGroupsMediator::OnRegister() {
    Listen<GroupAddedSignal>(this, [this](int32_t index, const Group& group) { View().AddItem(index, group); });
    Listen<GroupRemovedSignal>(this, [this](int32_t index) { View().RemoveItem(index); });
    // Comes after each load of the group settings, also when the level has no groups, and then
    // empties the list.
    Listen<GroupSettingsLoadedSignal>(this, [this] { View().UpdateView(_model->Groups()); });
    Listen<LevelEditorReadySignal>(this, [this] { View().UpdateView(_model->Groups()); });
    View().AddClickedSignal.Add(this, [this] { Raise<AddGroupSignal>(); });
    View().RemoveClickedSignal.Add(this, [this] { Raise<RemoveGroupSignal>(); });
    View().DeleteClickedSignal.Add(this, [this] { Raise<DeleteGroupSignal>(); });
    View().UpdateView(_model->Groups());
}

void HUDGroupsMediator::OnRemove() {
    View().AddClickedSignal.RemoveAll(this);
    View().RemoveClickedSignal.RemoveAll(this);
    View().DeleteClickedSignal.RemoveAll(this);
}

void HUDGroupMediator::OnRegister() {
    ListenSelect(View(), this, [this] { Raise<SelectGroupSignal>(View().BindedIndex()); });
    // The view sends its index along with the colour, so it is passed on as it comes instead of
    // being read from BindedIndex.
    View().ColorChangedSignal.Add(this, [this](int32_t index, ElementColor color, bool on) {
        Raise<ChangeGroupColorStateSignal>(index, color, on);
    });
    // The colour's state is set from the reported change, which also covers changes made elsewhere
    // than in this view.
    Listen<GroupColorsChangedSignal>(this, [this](int32_t index, ElementColor color, bool on) {
        if (index == View().BindedIndex()) View().SetColor(color, on);
    });
    Listen<ActiveElementChangedSignal>(this, [this](const std::string& id) {
        View().SetSelected(id == GroupsModel::DeveloperId && _model->ActiveGroupIndex == View().BindedIndex());
    });
}

void HUDGroupMediator::OnRemove() {
    View().SelectSignal.RemoveAll(this);
    View().ColorChangedSignal.RemoveAll(this);
}

// --- Space rockets ------------------------------------------------------------------------------------------------

void HUDSpaceRocketsMediator::OnRegister() {
    // Rockets have no signals here for single additions or removals, so each of these events
    // rebuilds the list.
    Listen<SpaceRocketsChangedSignal>(this, [this] { Refresh(); });
    Listen<LevelLoadedSignal>(this, [this](const Guid&) { Refresh(); });
    Listen<LevelEditorReadySignal>(this, [this] { Refresh(); });
    Listen<ActiveElementChangedSignal>(this, [this](const std::string& id) {
        if (SpaceRocketsModel::IsRocketId(id)) View().UpdateSelected(id);
    });
    View().SelectAvailableRocketSignal.Add(this,
                                           [this](const std::string& id) { Raise<ChangeActiveElementSignal>(id); });
    Refresh();
}

void HUDSpaceRocketsMediator::OnRemove() { View().SelectAvailableRocketSignal.RemoveAll(this); }

void HUDSpaceRocketsMediator::Refresh() {
    std::map<int, RocketModel> byIndex;
    // The map hands the rockets to the view in ascending order of number. If two share a number,
    // emplace keeps the first.
    for (const RocketModel& rocket : _model->Rockets()) byIndex.emplace(rocket.Index, rocket);
    View().UpdateView(byIndex);
}

void HUDSpaceRocketMediator::OnRegister() {
    Listen<SpaceRocketCountChangedSignal>(this, [this](const RocketCount& count) {
        // Item1 is the rocket's number and Item2 its count, in the same order as the request
        // raised below.
        if (count.Item1 == View().BindedIndex()) View().UpdateCount(count.Item2);
    });
    Listen<ElementChangedSignal>(this, [this](FieldPoint cell, const ElementModelPtr& element) {
        // The signal names a cell, not a rocket number, so a change to any rocket's element
        // refreshes this icon too; the refresh then reads this rocket's own cell.
        if (element != nullptr && SpaceRocketsModel::IsRocketId(element->Id) && _model->IsElementExists(cell))
            RefreshIcon();
    });
    // The view may get its number only after registration, when the refresh below has found
    // nothing to show.
    View().BindSignal.Add(this, [this] { RefreshIcon(); });
    View().CountChangedSignal.Add(
        this, [this](int32_t count) { Raise<ChangeSpaceRocketCountSignal>(RocketCount{View().BindedIndex(), count}); });
    RefreshIcon();
}

void HUDSpaceRocketMediator::OnRemove() {
    View().BindSignal.RemoveAll(this);
    View().CountChangedSignal.RemoveAll(this);
}

void HUDSpaceRocketMediator::RefreshIcon() {
    // Index 0 stands for a view that is not bound to a rocket yet.
    if (View().BindedIndex() == 0) return;
    const FieldPoint cell = _model->GetCoord(View().BindedIndex());
    // One rocket kind supplies both the layer and the sprite whichever way the rocket points, so
    // the icon varies with colour only. This relies on all rocket kinds lying on the same layer.
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(std::string(SpaceRocketsModel::DeveloperIds[1]));
    const CellModel* model = _field->GetCell(cell);
    if (meta == nullptr || model == nullptr) return;
    // With that layer empty the view keeps the icon it has.
    if (const ElementModelPtr element = model->GetElement(meta->LayerId()))
        View().UpdateIcon(meta->GetSprite(element->Color, 1, 1));
}

}  // namespace hv::editor
