#pragma once

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/spawn/SpawnViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

/// Empties the row while a level loads and builds it again, one cell per column, once it has loaded.
class UIDynamicsMediator final : public Mediator<UIDynamicView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<DynamicModel> _model{this};
    /// The level whose row is shown, until the next load is asked for.
    std::string _loaded;
};

/// Keeps one spawn cell in step with its model cell.
class UIDynamicCellMediator final : public Mediator<UIDynamicCellView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Fill();
    bool IsMine(FieldPoint position) const { return position == View().BindedPosition(); }

    Inject<DynamicModel> _model{this};
    Inject<IElementsMetaService> _elements{this};
};

/// The palette of spawn elements, filled when the editor is ready, by group and then developer id.
class HUDAvailableDynamicsMediator final : public Mediator<HUDAvailableDynamicsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Fill();

    Inject<IElementsMetaService> _elements{this};
    Inject<ActiveToolModel> _tool{this};
};

/// Shows exactly the held spawn settings after each change of their set.
class HUDAvailableDynamicSettingsMediator final : public Mediator<HUDAvailableDynamicSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Rebuild();

    Inject<DynamicSettingsModel> _model{this};
    Inject<IElementsMetaService> _elements{this};
};

/// Sends one setting's edits and shows the values that come back.
class HUDDynamicSettingMediator final : public Mediator<HUDDynamicSettingView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace hv::editor
