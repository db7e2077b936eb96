#pragma once

// The palette's blocks: a block that the tool palette fills kind by kind, and the list of item views that the linked
// elements' panels build on it. A list takes its item views from a `ViewPoolFactory` under it, keyed by index, and
// gives them back when it is refilled or disposed.

#include <map>
#include <utility>

#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/base/widgets/ViewUtils.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"

namespace hv {
class Button;
}  // namespace hv

namespace hv::editor {

class ElementMeta;

/// A block that the tool palette fills element by element.
class HUDCustomAvailableElementsView : public EditorView {
public:
    /// Takes one kind of the palette's.
    virtual void AddElement(const ElementMeta& /*meta*/) {}
    virtual void Dispose() {}

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDCustomAvailableElementsView); }
};

/// A list of item views by index, with add and remove buttons; each list fills its item view.
template <class TElementView, class TData>
class HUDGenericListView : public HUDCustomAvailableElementsView {
public:
    Event<> AddClickedSignal;
    Event<> RemoveClickedSignal;

    void UpdateView(const std::map<int, TData>& items) {
        Dispose();
        for (const auto& [index, item] : items) AddItem(index, item);
    }
    void AddItem(int index, const TData& item) {
        if (!_itemViewFactory || _bindedViews.contains(index)) return;
        TElementView* view = _itemViewFactory->template Get<TElementView>();
        if (!view) return;
        UpdateItemView(index, *view, item);
        _bindedViews.emplace(index, view);
    }
    void RemoveItem(int index) {
        const auto found = _bindedViews.find(index);
        if (found == _bindedViews.end()) return;
        if (_itemViewFactory) _itemViewFactory->Release(*found->second);
        _bindedViews.erase(found);
    }
    void Dispose() override {
        for (const auto& [index, view] : std::exchange(_bindedViews, {}))
            if (_itemViewFactory) _itemViewFactory->Release(*view);
    }
    TElementView* ViewAt(int index) const {
        const auto found = _bindedViews.find(index);
        return found == _bindedViews.end() ? nullptr : found->second;
    }
    const std::map<int, TElementView*>& BindedViews() const { return _bindedViews; }

    void OnEnable() override { WireButtons(true); }
    void OnDisable() override { WireButtons(false); }

    static void Describe(Fields<HUDGenericListView>& f) {
        f.template Base<HUDCustomAvailableElementsView>();
        f("itemViewFactory", &HUDGenericListView::_itemViewFactory);
        f("addButton", &HUDGenericListView::_addButton);
        f("removeButton", &HUDGenericListView::_removeButton);
    }

protected:
    virtual void UpdateItemView(int index, TElementView& view, const TData& item) = 0;

private:
    void WireButtons(bool on);

    Handle<ViewPoolFactory> _itemViewFactory;
    Handle<Button> _addButton;
    Handle<Button> _removeButton;
    std::map<int, TElementView*> _bindedViews;
};

template <class TElementView, class TData>
void HUDGenericListView<TElementView, TData>::WireButtons(bool on) {
    ViewUtils::Wire(_addButton, this, [this] { AddClickedSignal.Invoke(); }, on);
    ViewUtils::Wire(_removeButton, this, [this] { RemoveClickedSignal.Invoke(); }, on);
}

}  // namespace hv::editor
