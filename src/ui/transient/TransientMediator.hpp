/*
 * Keeps the data, layer and display state of one tooltip or menu while its view may still be on
 * the way. Initialization stores what the manager passes, Mediate puts the view on the layer, and
 * InvokeMediated tells the listener that it can be shown. Show and Hide each run a start and an
 * end step that derived mediators can replace.
 */
#pragma once

#include <memory>

#include "shell/layers/UILayers.hpp"
#include "shell/mediation/IMediator.hpp"
#include "ui/transient/TransientView.hpp"

namespace hv::ui {

/// The mediator of a tooltip or a pop-up menu. Its view may arrive after the request to show it.
template <class TId, class TData>
class TransientMediator : public shell::IMediator {
public:
    TId Id() const { return _id; }
    const std::shared_ptr<TData>& Data() const { return _data; }
    Handle<TransientView> View() const { return TargetComponent().template As<TransientView>(); }
    bool IsDisplayed() const { return _isDisplayed; }
    bool IsMediated() const { return _isMediated; }
    bool ViewWasAdd() const { return _viewWasAdd; }

    virtual void Initialization(TId id, std::shared_ptr<TData> data, shell::UICanvasLayer& layer) {
        _id = id;
        _data = std::move(data);
        // The layer is not owned and must outlive its use here.
        _layer = &layer;
    }

    void Mediate() override {
        SetView();
        _isDisplayed = true;
        if (View()) View()->CLOSE_BUTTON_CLICK.Add(this, &TransientMediator::Close);
    }

    void UnMediate() override {
        if (View()) View()->CLOSE_BUTTON_CLICK.Remove(this, &TransientMediator::Close);
        _viewWasAdd = false;
    }

    void Dispose() override { _data.reset(); }

    void InvokeMediated() {
        // Set before the event, so that a listener already finds IsMediated true.
        _isMediated = true;
        MEDIATED.Invoke(_id);
    }

    /// Does nothing without a view.
    void Show() {
        if (!View()) return;
        // Mediate may have run before Initialization gave a layer; the view is then added here, as
        // SetView needs both.
        if (!_viewWasAdd) SetView();
        ShowStart();
        ShowEnd();
        _isDisplayed = true;
    }

    void Hide() {
        HideStart();
        HideEnd();
        // Unlike in Show, the flag changes even when there is no view.
        _isDisplayed = false;
    }

    OneListener<TId> MEDIATED;

protected:
    virtual void ShowStart() { ShowView(); }
    virtual void ShowEnd() {}
    virtual void HideStart() { HideView(); }
    virtual void HideEnd() {}
    /// Hides the view without telling the manager.
    virtual void Close() { HideView(); }

    void ShowView() {
        if (View()) View()->Show();
    }

    void HideView() {
        if (View()) View()->Hide();
    }

private:
    void SetView() {
        _viewWasAdd = View() && _layer;
        if (_viewWasAdd) _layer->Add(*View());
    }

    TId _id{};
    std::shared_ptr<TData> _data;
    shell::UICanvasLayer* _layer = nullptr;
    bool _isDisplayed = false;
    bool _isMediated = false;
    bool _viewWasAdd = false;
};

}  // namespace hv::ui
