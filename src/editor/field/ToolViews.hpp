#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/base/widgets/PopUps.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "editor/views/PaletteBlocks.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// A button that shows a selected look while it is the active choice.
class HUDSelectableButton : public EditorView {
public:
    Event<> SelectSignal;

    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDSelectableButton>& f);

private:
    Handle<Button> _button;
    Handle<SceneObject> _selection;
    bool _selected = false;
};

/// One palette entry: the kind's picture in its first colour.
class HUDElementView final : public HUDSelectableButton {
public:
    void UpdateView(const ElementMeta& meta);
    const std::string& BindedId() const { return _id; }
    void SetDynamicIconEnabled(bool enabled);

    static void Describe(Fields<HUDElementView>& f);

private:
    Handle<Image> _icon;
    Handle<Image> _dynamicIcon;
    Handle<Text> _debugText;
    std::string _id;
};

/// A group of the palette under its title.
class HUDElementsCategoryView final : public EditorView {
public:
    void SetTitle(const std::string& title);
    SceneObject& Content() const { return *_content; }

    static void Describe(Fields<HUDElementsCategoryView>& f);

private:
    Handle<Text> _title;
    Handle<SceneObject> _content;
};

/// A list of palette entries, one a kind; picking one asks for it.
class HUDElementsView : public EditorView {
public:
    Event<std::string> ActiveElementChangedSignal;

    void UpdateElements(const std::vector<ElementMetaPtr>& metas);
    virtual void UpdateActiveElement(const std::string& id);
    HUDElementView* GetView(const std::string& id) const;
    const std::string& ActiveId() const { return _activeId; }
    void Dispose();

    static void Describe(Fields<HUDElementsView>& f);

protected:
    /// Takes an entry for the kind and shows it.
    virtual void AddElementView(const ElementMeta& meta);
    /// The entry shows the kind and asks for it when picked.
    virtual void ConfigureView(HUDElementView& view, const ElementMeta& meta);
    /// Where the entry of a kind goes.
    virtual SceneObject& PlaceOf(const ElementMeta& meta) { return *_content; }
    /// Runs once every kind has its entry.
    virtual void Filled() {}
    virtual void Clear() {}
    SceneObject& Content() const { return *_content; }

private:
    Template _entry;
    Handle<SceneObject> _content;
    OrderedMap<std::string, HUDElementView*> _views;
    std::vector<HUDElementView*> _free;
    std::string _activeId;
};

/// A block of the palette for kinds that belong together, under its title: the linked kinds, or those larger than a
/// cell. It shows the kinds it is given in the palette's order; picking one asks for it.
class HUDMultiCellElementsView final : public HUDCustomAvailableElementsView {
public:
    Event<std::string> ElementPickedSignal;

    void AddElement(const ElementMeta& meta) override;
    void Dispose() override;
    void Highlight(const std::string& id);
    HUDElementView* GetView(const std::string& id) const;

    static void Describe(Fields<HUDMultiCellElementsView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _title;
    Handle<SceneObject> _content;
    Template _entry;
    std::string _titleText;
    OrderedMap<std::string, HUDElementView*> _views;
    std::vector<HUDElementView*> _free;
};

/// A block of the palette set up in the template: the kinds it takes (ids parted by "/", "." or ";"), its place
/// among the palette's children, and its view.
struct CustomViewBinding {
    std::string ElementIds;
    int Order = 0;
    Template View;
};
HV_RECORD(CustomViewBinding, (), (ElementIds, Order, View))

/// Whether a binding's text names the id, its parts trimmed.
bool BindingNames(const std::string& elementIds, const std::string& id);

/// The palette of every kind but the favourites, by group; the kinds of a custom binding go to its block instead.
class HUDAvailableElementsView final : public HUDElementsView {
public:
    void UpdateActiveElement(const std::string& id) override;
    static void Describe(Fields<HUDAvailableElementsView>& f);
    HUDMultiCellElementsView* CustomView(const std::string& elementIds) const;

protected:
    void AddElementView(const ElementMeta& meta) override;
    SceneObject& PlaceOf(const ElementMeta& meta) override;
    /// The blocks keep their places above the groups.
    void Filled() override;
    void Clear() override;

private:
    Template _category;
    std::vector<CustomViewBinding> _customViews;
    OrderedMap<std::string, HUDElementsCategoryView*> _categories;
    std::vector<HUDElementsCategoryView*> _freeCategories;
    /// The block of each binding's text, made when the text is first met.
    OrderedMap<std::string, HUDCustomAvailableElementsView*> _customBlocks;
    /// Blocks given back, by binding text, for the next fill.
    std::map<std::string, HUDCustomAvailableElementsView*> _freeBlocks;
};

/// The strip of the most used kinds: the plain ones and the power-ups.
class HUDFavoritesView final : public HUDElementsView {
public:
    static void Describe(Fields<HUDFavoritesView>& f) { f.Base<HUDElementsView>(); }
};

/// A colour swatch.
class HUDColorView final : public HUDSelectableButton {
public:
    void Bind(ElementColor color, const Sprite& sprite);
    ElementColor BindedColor() const { return _color; }

    static void Describe(Fields<HUDColorView>& f);

private:
    Handle<Image> _image;
    ElementColor _color = ElementColor::None;
};

/// The colours the kind in hand comes in.
class HUDActiveToolColorView final : public EditorView {
public:
    Event<ElementColor> ColorSelectedSignal;

    /// No colours shows the warning instead.
    void Build(const ElementMeta* meta);
    void Select(ElementColor color);
    const std::vector<HUDColorView*>& Swatches() const { return _swatches; }

    static void Describe(Fields<HUDActiveToolColorView>& f);

private:
    Template _swatch;
    Handle<SceneObject> _content;
    Handle<SceneObject> _warning;
    std::vector<HUDColorView*> _swatches;
    std::vector<HUDColorView*> _free;
};

/// Add or remove.
class HUDActiveBehaviourView final : public EditorView {
public:
    Event<EditorBehaviour> BehaviourSelectedSignal;

    void Show(EditorBehaviour behaviour);
    HUDSelectableButton& Add() const { return *_add; }
    HUDSelectableButton& Remove() const { return *_remove; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDActiveBehaviourView>& f);

private:
    Handle<HUDSelectableButton> _add;
    Handle<HUDSelectableButton> _remove;
};

/// Switches cells off or on.
class HUDCellStateView final : public EditorView {
public:
    Event<CellState> StateSelectedSignal;

    void Show(EditorBehaviour behaviour, CellState state);
    HUDSelectableButton& None() const { return *_none; }
    HUDSelectableButton& Empty() const { return *_empty; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDCellStateView>& f);

private:
    Handle<HUDSelectableButton> _none;
    Handle<HUDSelectableButton> _empty;
};

/// The picture of one kind, set up in a template.
class HUDAssignableElementView final : public EditorView {
public:
    void Show(const ElementMeta* meta);

    static void Describe(Fields<HUDAssignableElementView>& f);

private:
    Handle<Image> _icon;
    std::string _id;
    ElementColor _color = ElementColor::None;
    int32_t _gradation = -1;
    int32_t _variant = 1;

    friend class HUDAssignableElementMediator;
};

/// One picture for each level of the layers button.
struct SpritesSettings {
    int32_t Layers = 0;
    Sprite Picture;
};
HV_RECORD(SpritesSettings, (), (Layers, Picture))

/// The face of the layers button: None 0, JustBasicElements 2, ElementsWithFirstAdditionalLayer 3, AllLayers 7.
class HUDLayersView final : public EditorView {
public:
    Event<int32_t> ClickSignal;

    void SetVisibleLayers(int32_t layers);
    int32_t VisibleLayers() const { return _visible; }
    void Click() { ClickSignal.Invoke(_visible); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDLayersView>& f);

private:
    Handle<Image> _image;
    Handle<Button> _button;
    std::vector<SpritesSettings> _sprites;
    int32_t _visible = 7;
};

/// The field's layers button.
class UIFieldLayersButtonView final : public EditorView {
public:
    Event<int32_t> StateChangedSignal;
    HUDLayersView& Face() const { return *_layersView; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIFieldLayersButtonView>& f);

private:
    Handle<HUDLayersView> _layersView;
};

/// One layer in the layers pop-up: its number and whether it is shown.
class UIFieldLayerView final : public EditorView {
public:
    Event<int32_t> ChangeStateSignal;

    void Bind(int32_t layer, bool shown);
    void SetShown(bool shown);
    int32_t BindedId() const { return _id; }
    bool IsShown() const { return _shown; }
    void Click() { ChangeStateSignal.Invoke(_id); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIFieldLayerView>& f);

private:
    Handle<Text> _titleText;
    Handle<Image> _visibilityImage;
    Handle<Button> _button;
    Sprite _visibleSprite;
    Sprite _invisibleSprite;
    int32_t _id = 0;
    bool _shown = true;
};

/// Lists the field's layers; a click on one asks to show or hide it.
class UIFieldLayersPopUpView final : public UIPopUpView {
public:
    Event<int32_t> ChangeLayerStateSignal;

    void UpdateLayers(const OrderedMap<int32_t, bool>& layers);
    void UpdateLayer(int32_t layer, bool shown);
    UIFieldLayerView* LayerView(int32_t layer) const;

    static void Describe(Fields<UIFieldLayersPopUpView>& f);

private:
    Template _layerView;
    Handle<SceneObject> _content;
    std::map<int32_t, UIFieldLayerView*> _layerViews;
    std::vector<UIFieldLayerView*> _free;
};

/// The tools column: the field's palette or the spawn row's, and a loading mark while the editor is busy.
class HUDToolsView final : public EditorView {
public:
    void SelectElements(bool elements);
    void ShowLoading();
    void HideLoading();
    void LockEdit();
    void UnLockEdit();
    bool IsEditLocked() const { return _locked; }
    bool IsLoadingShown() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDToolsView>& f);

private:
    Handle<HUDSelectableButton> _availableElementsSwitchView;
    Handle<HUDSelectableButton> _availableDynamicsSwitchView;
    Handle<SceneObject> _availableElementsView;
    Handle<SceneObject> _availableDynamicsView;
    Handle<SceneObject> _loadingView;
    bool _locked = false;
};

}  // namespace hv::editor
