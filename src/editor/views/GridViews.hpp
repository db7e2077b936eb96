#pragma once

// The views of a grid of cells and of the elements in them, which the field and the spawn row both draw with.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv {
class Canvas;
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// Whether the primary pointer button went down, or up, in this frame.
bool PressedThisFrame();
bool ReleasedThisFrame();

}  // namespace hv::editor

namespace hv::editor {

/// One element on the field: its kind's picture for its colour, gradation and look.
class UIFieldElementView : public EditorView {
public:
    virtual void UpdateView(const ElementMeta* meta, const ElementModelPtr& model);
    const ElementModelPtr& BindedModel() const { return _model; }
    Image& Icon() const { return *_icon; }

    static void Describe(Fields<UIFieldElementView>& f);

private:
    Handle<Image> _icon;
    Handle<Text> _debugText;
    ElementModelPtr _model;
};

/// An element that shows the number of its pair, wall or piece while it is above 0.
class UIExtraIndexFieldElementView : public UIFieldElementView {
public:
    void UpdateView(const ElementMeta* meta, const ElementModelPtr& model) override;
    void SetExtraIndexPosition(Vec2 position);

    static void Describe(Fields<UIExtraIndexFieldElementView>& f);

private:
    Handle<SceneObject> _extraIndexObject;
    Handle<Text> _extraIndexText;
};

/// Drawn over its neighbours, for kinds larger than a cell.
class UIOverrideSortingFieldElementView final : public UIExtraIndexFieldElementView {
public:
    static void Describe(Fields<UIOverrideSortingFieldElementView>& f) { f.Base<UIExtraIndexFieldElementView>(); }
};

/// A teleport end: an entrance (look 1) shows its number below, an exit above.
class UITeleportFieldElementView final : public UIExtraIndexFieldElementView {
public:
    void UpdateView(const ElementMeta* meta, const ElementModelPtr& model) override;

    static void Describe(Fields<UITeleportFieldElementView>& f);

private:
    Vec2 _topPosition{0, 40};
    Vec2 _bottomPosition{0, -40};
};

/// Which template draws a kind: by its id, else by its size, else the default (no id, size 0 by 0).
struct FieldElementViewBinding {
    std::string Id;
    ElementSize Size;
    Template ViewFactory;
};
HV_RECORD(FieldElementViewBinding, (), (Id, Size, ViewFactory))

/// Hands out element views and takes them back for the next use.
class UIFieldElementViewsFactory final : public EditorView {
public:
    /// Null, with an error, when no binding fits.
    UIFieldElementView* Get(const ElementMeta& meta);
    /// A view it did not hand out is left alone.
    void Release(UIFieldElementView* view);

    std::vector<FieldElementViewBinding>& Bindings() { return _bindings; }

    static void Describe(Fields<UIFieldElementViewsFactory>& f);

private:
    std::vector<FieldElementViewBinding> _bindings;
    std::map<UIFieldElementView*, size_t> _used;
    std::map<size_t, std::vector<UIFieldElementView*>> _free;
};

/// One position of the field: its background and one element view a layer, higher layers on top.
class UICellViewBase : public EditorView, public IPressHandler, public IHoverHandler {
public:
    Event<> BindingChangedSignal;
    Event<FieldPoint> TapSignal;

    void Bind(FieldPoint position);
    FieldPoint BindedPosition() const { return _position; }
    void SetElementViewsFactory(UIFieldElementViewsFactory* factory) { _factory = factory; }
    UIFieldElementView* GetElementView(int32_t layer) const;
    int ElementViewsCount() const { return static_cast<int>(_elementViews.size()); }
    bool IsEditEnabled = false;

    /// Gives back every element view, then shows the elements found in the catalogue, lowest layer first.
    virtual void UpdateElements(const std::vector<ElementMetaPtr>& catalogue, const std::vector<ElementModelPtr>& list);
    virtual void AddElement(const ElementMeta* meta, const ElementModelPtr& model);
    virtual void UpdateElement(const ElementMeta* meta, const ElementModelPtr& model);
    virtual void RemoveElement(const ElementMeta* meta, const ElementModelPtr& model);
    /// Gives back every element view.
    virtual void Dispose();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnDestroy() override;

    static void Describe(Fields<UICellViewBase>& f) { f.Base<EditorView>(); }

protected:
    /// Each layer's view lies above the lower ones.
    virtual void RecalculateSorting();

private:
    std::map<int32_t, UIFieldElementView*> _elementViews;
    UIFieldElementViewsFactory* _factory = nullptr;
    FieldPoint _position;
};

/// A grid of cell views, one a position, in `SizeY` columns: the field and the spawn row stand on it. A press while
/// the pointer is over the grid begins a stroke; a release anywhere ends it.
template <class TCellView>
class UIFieldViewBase : public EditorView, public IHoverHandler {
public:
    Event<bool> EditStateChangedSignal;

    /// Gives every cell view back to the pool, then takes one a position, rows outer, columns inner.
    void GenerateCells(int32_t sizeX, int32_t sizeY) {
        if (_gridLayoutGroup) _gridLayoutGroup->SetColumns(std::max(sizeY, 1));
        for (TCellView* cell : _cellViews) {
            cell->Dispose();
            cell->Object().SetActive(false);
            _freeCells.push_back(cell);
        }
        _cellViews.clear();
        SceneObject& parent = _gridLayoutGroup ? _gridLayoutGroup->Object() : Object();
        for (int32_t x = 0; x < sizeX; ++x) {
            for (int32_t y = 0; y < sizeY; ++y) {
                TCellView* cell = nullptr;
                if (!_freeCells.empty()) {
                    cell = _freeCells.front();
                    _freeCells.erase(_freeCells.begin());
                    cell->Object().SetAsLastSibling();
                    cell->Object().SetActive(true);
                } else {
                    cell = &_cellViewFactory.template Instantiate<TCellView>(&parent);
                }
                _cellViews.push_back(cell);
                ConfigureCellView(*cell, x, y, sizeX);
            }
        }
    }
    const std::vector<TCellView*>& CellViews() const { return _cellViews; }
    bool IsInsideField = false;

    void OnPointerEnter(const PointerEvent& /*event*/) override { IsInsideField = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { IsInsideField = false; }
    void Update() override {
        if (PressedThisFrame() && IsInsideField) EditStateChangedSignal.Invoke(true);
        if (ReleasedThisFrame()) EditStateChangedSignal.Invoke(false);
    }

    static void Describe(Fields<UIFieldViewBase>& f) {
        f.template Base<EditorView>();
        f("gridLayoutGroup", &UIFieldViewBase::_gridLayoutGroup).Required();
        f("cellViewFactory", &UIFieldViewBase::_cellViewFactory).Required();
        f("elementsFactory", &UIFieldViewBase::_elementsFactory).Required();
    }

protected:
    /// Hands the cell the element views' factory and binds it to its position.
    virtual void ConfigureCellView(TCellView& cell, int32_t x, int32_t y, int32_t /*sizeX*/) {
        cell.SetElementViewsFactory(_elementsFactory.Get());
        cell.Bind({x, y});
    }

private:
    Handle<GridLayout> _gridLayoutGroup;
    Template _cellViewFactory;
    Handle<UIFieldElementViewsFactory> _elementsFactory;
    std::vector<TCellView*> _cellViews;
    std::vector<TCellView*> _freeCells;
};

}  // namespace hv::editor
