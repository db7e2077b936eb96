#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/field/ElementMeta.hpp"
#include "editor/field/ElementModel.hpp"
#include "editor/framework/Mediation.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Canvas;
class GridLayout;
class Image;
class Text;
}  // namespace hv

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
    int HandedOut() const { return static_cast<int>(_used.size()); }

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
    void RecalculateSorting();

private:
    std::map<int32_t, UIFieldElementView*> _elementViews;
    UIFieldElementViewsFactory* _factory = nullptr;
    FieldPoint _position;
};

/// A cell of the main field: its background shows whether it is a board cell, and dims under an element.
class UIFieldCellView final : public UICellViewBase {
public:
    void ShowState(CellState state);
    void SetOrder(int order);
    /// Full when true, faint when an element covers the cell.
    void ChangeBackAvailability(bool available);
    bool IsBackAvailable() const;

    void UpdateElements(const std::vector<ElementMetaPtr>& catalogue,
                        const std::vector<ElementModelPtr>& list) override;
    void AddElement(const ElementMeta* meta, const ElementModelPtr& model) override;
    void UpdateElement(const ElementMeta* meta, const ElementModelPtr& model) override;
    void RemoveElement(const ElementMeta* meta, const ElementModelPtr& model) override;

    static void Describe(Fields<UIFieldCellView>& f);

private:
    Handle<Canvas> _canvas;
    Handle<Image> _stateImage;
    Sprite _noneStateSprite;
    Sprite _emptyStateSprite;
};

/// The field: one cell view a position, in `SizeY` columns. A press inside it begins a stroke; a release anywhere
/// ends it.
class UIFieldView final : public EditorView, public IHoverHandler {
public:
    Event<bool> EditStateChangedSignal;

    void GenerateCells(int32_t sizeX, int32_t sizeY);
    const std::vector<UIFieldCellView*>& CellViews() const { return _cellViews; }
    UIFieldElementViewsFactory& ElementsFactory() const { return *_elementsFactory; }
    void ShowLoading(bool shown);
    bool IsInsideField = false;

    void OnPointerEnter(const PointerEvent& event) override { IsInsideField = true; }
    void OnPointerExit(const PointerEvent& event) override { IsInsideField = false; }
    void Update() override;

    static void Describe(Fields<UIFieldView>& f);

private:
    Handle<GridLayout> _gridLayoutGroup;
    Template _cellViewFactory;
    Handle<UIFieldElementViewsFactory> _elementsFactory;
    Handle<SceneObject> _loadingView;
    int _elementsOrder = 1000;
    std::vector<UIFieldCellView*> _cellViews;
    std::vector<UIFieldCellView*> _freeCells;
};

}  // namespace hv::editor
