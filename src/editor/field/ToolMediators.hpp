/*
 * Declares the go-betweens of the tool views and the editor's models. Each attaches its handlers
 * on registering, and those that subscribe to a signal of their view take the handler back on
 * removal, with themselves as the owner. The two palettes share one template and differ only in
 * the list of kinds they supply.
 */
#pragma once

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "editor/field/ToolViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

/// Fills a palette on the ready signal and shows the kind in hand.
template <class V>
class ElementsListMediator : public Mediator<V> {
public:
    void OnRegister() override;
    void OnRemove() override { this->View().ActiveElementChangedSignal.RemoveAll(this); }

protected:
    // Called again at each fill, so it should answer from the catalogue as it stands at that
    // moment.
    virtual std::vector<ElementMetaPtr> Elements() const = 0;

    Inject<ActiveToolModel> _tool{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Every kind but the favourites, by group.
class HUDAvailableElementsMediator final : public ElementsListMediator<HUDAvailableElementsView> {
protected:
    std::vector<ElementMetaPtr> Elements() const override;
};

/// The plain kinds, then the power-ups.
class HUDFavoritesMediator final : public ElementsListMediator<HUDFavoritesView> {
protected:
    std::vector<ElementMetaPtr> Elements() const override;
};

// Rebuilds the swatches whenever the kind in hand changes and keeps the chosen colour marked.
class HUDActiveToolColorMediator final : public Mediator<HUDActiveToolColorView> {
public:
    void OnRegister() override;
    void OnRemove() override { View().ColorSelectedSignal.RemoveAll(this); }

private:
    Inject<ActiveToolModel> _tool{this};
    Inject<IElementsMetaService> _catalogue{this};
};

// The highlight follows the model's signal, not the click.
class HUDActiveBehaviourMediator final : public Mediator<HUDActiveBehaviourView> {
public:
    void OnRegister() override;
    void OnRemove() override { View().BehaviourSelectedSignal.RemoveAll(this); }

private:
    Inject<ActiveToolModel> _tool{this};
};

// Picking a cell state also switches the tool to changing cells.
class HUDCellStateMediator final : public Mediator<HUDCellStateView> {
public:
    void OnRegister() override;
    void OnRemove() override { View().StateSelectedSignal.RemoveAll(this); }

private:
    Inject<ActiveToolModel> _tool{this};
};

// Attaches nothing to its view's signals, so it has no handler to take back on removal.
class HUDAssignableElementMediator final : public Mediator<HUDAssignableElementView> {
public:
    void OnRegister() override;

private:
    void Show();

    Inject<IElementsMetaService> _catalogue{this};
};

// Holds no model: the layers value travels in the signals both ways.
class UIFieldLayersButtonMediator final : public Mediator<UIFieldLayersButtonView> {
public:
    void OnRegister() override;
    void OnRemove() override { View().StateChangedSignal.RemoveAll(this); }
};

class UIFieldLayersPopUpMediator final : public Mediator<UIFieldLayersPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override { View().ChangeLayerStateSignal.RemoveAll(this); }

private:
    Inject<FieldLayersModel> _layers{this};
};

// Veils the tools while the editor loads or levels are being sorted.
class HUDToolsMediator final : public Mediator<HUDToolsView> {
public:
    void OnRegister() override;
};

}  // namespace hv::editor
