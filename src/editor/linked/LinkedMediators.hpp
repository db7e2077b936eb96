/*
 * Declares the mediators that join the teleport, wall, billboard, group and rocket panels to their
 * models. Each is tied to one view type through its Mediator base and gets its models through
 * Inject members. Walls, billboards, groups and rockets come in pairs, one mediator for the list
 * and one for a single row, and both halves of a pair inject the same model type.
 */
#pragma once

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/LinkedViews.hpp"
#include "editor/linked/TeleportModel.hpp"

namespace hv::editor {

// The teleport panel has two fixed buttons and no rows, so a single mediator covers it, with the
// active tool injected beside the teleports.
class HUDSpecialElementsMediator final : public Mediator<HUDSpecialElementsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw(const std::string& id);

    Inject<TeleportModel> _teleports{this};
    Inject<ActiveToolModel> _tool{this};
};

class HUDDetonatorWallsMediator final : public Mediator<HUDDetonatorWallsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

class HUDWallMediator final : public Mediator<HUDWallView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

class HUDBillboardsMediator final : public Mediator<HUDBillboardsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<BillboardsModel> _model{this};
};

class HUDBillboardMediator final : public Mediator<HUDBillboardView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<BillboardsModel> _model{this};
};

class HUDGroupsMediator final : public Mediator<HUDGroupsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<GroupsModel> _model{this};
};

class HUDGroupMediator final : public Mediator<HUDGroupView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<GroupsModel> _model{this};
};

class HUDSpaceRocketsMediator final : public Mediator<HUDSpaceRocketsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();

    Inject<SpaceRocketsModel> _model{this};
};

class HUDSpaceRocketMediator final : public Mediator<HUDSpaceRocketView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    // Separate from the number and count, because HUDSpaceRocketView::UpdateView sets only those
    // two and then raises BindSignal; the picture goes in through UpdateIcon.
    void RefreshIcon();

    Inject<SpaceRocketsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

}  // namespace hv::editor
