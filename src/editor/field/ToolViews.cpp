/*
 * Draws the editor's tool palettes, colour swatches, layer list and loading veil, and turns clicks
 * into signals for others to act on. Describe ties a component's fields to named settings, and
 * those marked Required are used afterwards without a null test. Click handlers are attached in
 * OnEnable and taken back in OnDisable. Entries no longer needed are switched off and kept in free
 * lists, so a rebuild has to detach the old handler, bind the new content and restore the order
 * among siblings. Selection marks are set from outside after a rebuild.
 */
#include "editor/field/ToolViews.hpp"

#include <fmt/format.h>

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDSelectableButton);
HV_COMPONENT(HUDElementView);
HV_COMPONENT(HUDElementsCategoryView);
HV_COMPONENT(HUDElementsView);
HV_COMPONENT(HUDAvailableElementsView);
HV_COMPONENT(HUDMultiCellElementsView);
HV_COMPONENT(HUDFavoritesView);
HV_COMPONENT(HUDColorView);
HV_COMPONENT(HUDActiveToolColorView);
HV_COMPONENT(HUDActiveBehaviourView);
HV_COMPONENT(HUDCellStateView);
HV_COMPONENT(HUDAssignableElementView);
HV_COMPONENT(HUDLayersView);
HV_COMPONENT(UIFieldLayersButtonView);
HV_COMPONENT(UIFieldLayerView);
HV_COMPONENT(UIFieldLayersPopUpView);
HV_COMPONENT(HUDToolsView);

namespace {

// A missing picture makes the image transparent instead of switching its object off. The alpha is
// written in both cases, because a reused entry may have been left transparent by its former
// content.
void ShowSprite(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    image.SetAlpha(sprite ? 1.f : 0.f);
}

}  // namespace

void HUDSelectableButton::Describe(Fields<HUDSelectableButton>& f) {
    f.Base<EditorView>();
    f("button", &HUDSelectableButton::_button).Required();
    f("selection", &HUDSelectableButton::_selection).Required();
}

// Moves the mark only and raises no signal, so a selection set from outside cannot come back as a
// click.
void HUDSelectableButton::SetSelected(bool selected) {
    _selected = selected;
    _selection->SetActive(selected);
}

// Attached anew at each enabling and dropped at each disabling; without the drop, an entry that is
// switched off and on again would answer one click twice.
void HUDSelectableButton::OnEnable() {
    EditorView::OnEnable();
    _button->onClick.Add(this, [this] { SelectSignal.Invoke(); });
}

void HUDSelectableButton::OnDisable() {
    _button->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void HUDElementView::Describe(Fields<HUDElementView>& f) {
    f.Base<HUDSelectableButton>();
    f("icon", &HUDElementView::_icon).Required();
    f("dynamicIcon", &HUDElementView::_dynamicIcon);
    f("debugText", &HUDElementView::_debugText);
}

// A kind that can change colour is pictured in its first available colour, or in Blue when its
// list is empty; any other kind uses None. The picture is taken at the initial gradation, in
// variant 8 for the kind Log and variant 1 for the rest.
void HUDElementView::UpdateView(const ElementMeta& meta) {
    _id = meta.DeveloperId();
    const std::vector<ElementColor> colors = meta.AvailableColors();
    const ElementColor color =
        meta.ColorChange() ? (colors.empty() ? ElementColor::Blue : colors.front()) : ElementColor::None;
    ShowSprite(*_icon, meta.GetSprite(color, meta.InitialGradation(), _id == "Log" ? 8 : 1));
    if (_debugText) _debugText->SetText("");
}

void HUDElementView::SetDynamicIconEnabled(bool enabled) {
    if (_dynamicIcon) _dynamicIcon->Object().SetActive(enabled);
}

void HUDElementsCategoryView::Describe(Fields<HUDElementsCategoryView>& f) {
    f.Base<EditorView>();
    f("title", &HUDElementsCategoryView::_title);
    f("content", &HUDElementsCategoryView::_content).Required();
}

void HUDElementsCategoryView::SetTitle(const std::string& title) {
    if (_title) _title->SetText(title);
}

void HUDElementsView::Describe(Fields<HUDElementsView>& f) {
    f.Base<EditorView>();
    f("entry", &HUDElementsView::_entry).Required();
    f("content", &HUDElementsView::_content).Required();
}

// Each entry loses its handler, which carries the old kind's id, and its mark, then moves under
// this object before Clear runs, since Clear may retire the category it lay in. _activeId is kept,
// so UpdateActiveElement has to set the mark again after a refill.
void HUDElementsView::Dispose() {
    for (const auto& [_, view] : _views) {
        view->SelectSignal.RemoveAll(this);
        view->SetSelected(false);
        view->Object().SetActive(false);
        view->Object().SetParent(&Object(), Keep::Local);
        _free.push_back(view);
    }
    _views.clear();
    Clear();
}

void HUDElementsView::UpdateElements(const std::vector<ElementMetaPtr>& metas) {
    Dispose();
    for (const ElementMetaPtr& meta : metas) AddElementView(*meta);
    Filled();
}

// Takes a spare entry if there is one and creates one only when the pool is empty. Being made the
// last sibling keeps a reused entry in the order of the list. The map holds one entry per id, so
// the ids of a list need to differ.
void HUDElementsView::AddElementView(const ElementMeta& meta) {
    SceneObject& place = PlaceOf(meta);
    HUDElementView* view = nullptr;
    if (!_free.empty()) {
        view = _free.back();
        _free.pop_back();
        view->Object().SetParent(&place, Keep::Local);
        view->Object().SetAsLastSibling();
        view->Object().SetActive(true);
    } else {
        view = &_entry.Instantiate<HUDElementView>(&place);
    }
    ConfigureView(*view, meta);
    _views[meta.DeveloperId()] = view;
}

void HUDElementsView::ConfigureView(HUDElementView& view, const ElementMeta& meta) {
    view.UpdateView(meta);
    const std::string& id = meta.DeveloperId();
    // The lambda copies the id, so the handler does not lean on the record after this call.
    view.SelectSignal.Add(this, [this, id] { ActiveElementChangedSignal.Invoke(id); });
}

HUDElementView* HUDElementsView::GetView(const std::string& id) const {
    HUDElementView* const* view = _views.Find(id);
    return view ? *view : nullptr;
}

// The earlier entry is looked up by id, not by a kept pointer, because a refill may have given
// that entry to another kind. The new id is remembered even if this palette has no entry for it;
// then nothing is marked.
void HUDElementsView::UpdateActiveElement(const std::string& id) {
    if (HUDElementView* previous = GetView(_activeId)) previous->SetSelected(false);
    _activeId = id;
    if (HUDElementView* next = GetView(id)) next->SetSelected(true);
}

// Splits the list at '/', '.' and ';', trims spaces and tabs from each part and compares it whole,
// case included. "Log; Box/Ice" gives "Log", " Box" and "Ice", so "Box" matches after trimming
// while "Bo" does not. Blank parts are passed over, so an empty id matches nothing.
bool BindingNames(const std::string& elementIds, const std::string& id) {
    size_t start = 0;
    while (start <= elementIds.size()) {
        const size_t end = elementIds.find_first_of("/.;", start);
        const std::string part = elementIds.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t first = part.find_first_not_of(" \t");
        const size_t last = part.find_last_not_of(" \t");
        if (first != std::string::npos && part.substr(first, last - first + 1) == id) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

void HUDMultiCellElementsView::Describe(Fields<HUDMultiCellElementsView>& f) {
    f.Base<EditorView>();
    f("title", &HUDMultiCellElementsView::_title);
    f("titleText", &HUDMultiCellElementsView::_titleText);
    f("content", &HUDMultiCellElementsView::_content).Required();
    f("entry", &HUDMultiCellElementsView::_entry).Required();
}

// Entries stay under the content object even when retired, so a reused one needs no new parent,
// only its place at the end.
void HUDMultiCellElementsView::AddElement(const ElementMeta& meta) {
    if (_title) _title->SetText(_titleText);
    HUDElementView* view = nullptr;
    if (!_free.empty()) {
        view = _free.back();
        _free.pop_back();
        view->Object().SetAsLastSibling();
        view->Object().SetActive(true);
    } else {
        view = &_entry.Instantiate<HUDElementView>(_content.Get());
    }
    view->UpdateView(meta);
    const std::string& id = meta.DeveloperId();
    view->SelectSignal.Add(this, [this, id] { ElementPickedSignal.Invoke(id); });
    _views[id] = view;
}

void HUDMultiCellElementsView::Dispose() {
    for (const auto& [_, view] : _views) {
        view->SelectSignal.RemoveAll(this);
        view->SetSelected(false);
        view->Object().SetActive(false);
        _free.push_back(view);
    }
    _views.clear();
}

// Goes over every entry, so a kind outside this block, or an empty id, leaves the whole block
// unmarked.
void HUDMultiCellElementsView::Highlight(const std::string& id) {
    for (const auto& [each, view] : _views) view->SetSelected(!id.empty() && each == id);
}

HUDElementView* HUDMultiCellElementsView::GetView(const std::string& id) const {
    HUDElementView* const* view = _views.Find(id);
    return view ? *view : nullptr;
}

void HUDAvailableElementsView::Describe(Fields<HUDAvailableElementsView>& f) {
    f.Base<HUDElementsView>();
    f("category", &HUDAvailableElementsView::_category).Required();
    f("customViews", &HUDAvailableElementsView::_customViews);
}

// A kind named by a custom binding goes to that binding's block, the first match winning; other
// kinds take the ordinary path. Blocks are kept under the binding's whole id string, so with
// "Box;Ice" the kind Box brings up the block and Ice then joins it.
void HUDAvailableElementsView::AddElementView(const ElementMeta& meta) {
    const auto binding = std::ranges::find_if(
        _customViews, [&](const CustomViewBinding& each) { return BindingNames(each.ElementIds, meta.DeveloperId()); });
    if (binding == _customViews.end()) return HUDElementsView::AddElementView(meta);
    HUDCustomAvailableElementsView* block = nullptr;
    if (HUDCustomAvailableElementsView* const* found = _customBlocks.Find(binding->ElementIds)) {
        block = *found;
    } else {
        if (const auto free = _freeBlocks.find(binding->ElementIds); free != _freeBlocks.end()) {
            block = free->second;
            _freeBlocks.erase(free);
            block->Object().SetActive(true);
        } else {
            block = &binding->View.Instantiate<HUDCustomAvailableElementsView>(&Content());
            if (auto* multiCell = dynamic_cast<HUDMultiCellElementsView*>(block)) {
                // Attached only on creation: retiring a block clears the handlers of its entries
                // but not this one, so attaching again on reuse would report each pick twice.
                multiCell->ElementPickedSignal.Add(
                    this, [this](const std::string& id) { ActiveElementChangedSignal.Invoke(id); });
            }
        }
        _customBlocks[binding->ElementIds] = block;
    }
    block->AddElement(meta);
    block->Object().SetSiblingIndex(binding->Order);
}

// Sets the blocks' places again once all kinds are in, since each category put first pushes the
// blocks along. They are placed in rising order: with a block already at 2, moving another from
// behind it to 0 would push it to 3. Pointers are sorted so that _customViews keeps its own order,
// on which the first match depends.
void HUDAvailableElementsView::Filled() {
    std::vector<const CustomViewBinding*> bindings;
    bindings.reserve(_customViews.size());
    for (const CustomViewBinding& binding : _customViews) bindings.push_back(&binding);
    std::ranges::sort(bindings,
                      [](const CustomViewBinding* a, const CustomViewBinding* b) { return a->Order < b->Order; });
    for (const CustomViewBinding* binding : bindings) {
        if (HUDCustomAvailableElementsView* const* block = _customBlocks.Find(binding->ElementIds))
            (*block)->Object().SetSiblingIndex(binding->Order);
    }
}

// Kinds in custom blocks are absent from the base palette's map, so the base call cannot mark them
// and the blocks are told separately.
void HUDAvailableElementsView::UpdateActiveElement(const std::string& id) {
    HUDElementsView::UpdateActiveElement(id);
    for (const auto& [_, block] : _customBlocks) {
        if (auto* multiCell = dynamic_cast<HUDMultiCellElementsView*>(block)) multiCell->Highlight(id);
    }
}

// Takes the binding's full id string, not one kind's id, and gives null when no block is in use
// under it or the block is of another type.
HUDMultiCellElementsView* HUDAvailableElementsView::CustomView(const std::string& elementIds) const {
    HUDCustomAvailableElementsView* const* found = _customBlocks.Find(elementIds);
    return found ? dynamic_cast<HUDMultiCellElementsView*>(*found) : nullptr;
}

// A group's category is found in use, drawn from the pool or created, in that order. With kinds of
// groups A, B, A added in turn, B goes before A at the second kind and A returns to the front at
// the third.
SceneObject& HUDAvailableElementsView::PlaceOf(const ElementMeta& meta) {
    HUDElementsCategoryView** found = _categories.Find(meta.GroupId());
    HUDElementsCategoryView* category = found ? *found : nullptr;
    if (category == nullptr) {
        if (!_freeCategories.empty()) {
            category = _freeCategories.back();
            _freeCategories.pop_back();
            category->Object().SetActive(true);
        } else {
            category = &_category.Instantiate<HUDElementsCategoryView>(&Content());
        }
        category->SetTitle(meta.GroupId());
        _categories[meta.GroupId()] = category;
    }
    // The group of the last kind added comes first.
    category->Object().SetAsFirstSibling();
    return category->Content();
}

// Categories are interchangeable and go into one common pool, but each block was made from its own
// binding's View and so is kept under that binding's ids.
void HUDAvailableElementsView::Clear() {
    for (const auto& [_, category] : _categories) {
        category->Object().SetActive(false);
        _freeCategories.push_back(category);
    }
    _categories.clear();
    for (const auto& [ids, block] : _customBlocks) {
        block->Dispose();
        block->Object().SetActive(false);
        _freeBlocks[ids] = block;
    }
    _customBlocks.clear();
}

void HUDColorView::Describe(Fields<HUDColorView>& f) {
    f.Base<HUDSelectableButton>();
    f("image", &HUDColorView::_image).Required();
}

// Clears the mark a reused swatch may carry, so Select has to follow the binding.
void HUDColorView::Bind(ElementColor color, const Sprite& sprite) {
    _color = color;
    ShowSprite(*_image, sprite);
    SetSelected(false);
}

void HUDActiveToolColorView::Describe(Fields<HUDActiveToolColorView>& f) {
    f.Base<EditorView>();
    f("swatch", &HUDActiveToolColorView::_swatch).Required();
    f("content", &HUDActiveToolColorView::_content).Required();
    f("warning", &HUDActiveToolColorView::_warning);
}

// The old swatches are retired first, so a null record leaves none and turns the warning on, as
// does a kind without colours. Their handlers must go, since each holds the colour of its former
// binding.
void HUDActiveToolColorView::Build(const ElementMeta* meta) {
    for (HUDColorView* swatch : _swatches) {
        swatch->SelectSignal.RemoveAll(this);
        swatch->Object().SetActive(false);
        _free.push_back(swatch);
    }
    _swatches.clear();
    const std::vector<ElementColor> colors = meta ? meta->AvailableColors() : std::vector<ElementColor>{};
    if (_warning) _warning->SetActive(colors.empty());
    if (!meta) return;
    for (const ElementColor color : colors) {
        HUDColorView* swatch = nullptr;
        if (!_free.empty()) {
            swatch = _free.back();
            _free.pop_back();
            swatch->Object().SetAsLastSibling();
            swatch->Object().SetActive(true);
        } else {
            swatch = &_swatch.Instantiate<HUDColorView>(_content.Get());
        }
        swatch->Bind(color, meta->GetSprite(color, -1, 1));
        swatch->SelectSignal.Add(this, [this, color] { ColorSelectedSignal.Invoke(color); });
        _swatches.push_back(swatch);
    }
}

// A colour that has no swatch leaves none marked.
void HUDActiveToolColorView::Select(ElementColor color) {
    for (HUDColorView* swatch : _swatches) swatch->SetSelected(false);
    for (HUDColorView* swatch : _swatches) {
        if (swatch->BindedColor() == color) swatch->SetSelected(true);
    }
}

void HUDActiveBehaviourView::Describe(Fields<HUDActiveBehaviourView>& f) {
    f.Base<EditorView>();
    f("add", &HUDActiveBehaviourView::_add).Required();
    f("remove", &HUDActiveBehaviourView::_remove).Required();
}

void HUDActiveBehaviourView::Show(EditorBehaviour behaviour) {
    _add->SetSelected(behaviour == EditorBehaviour::AddElement);
    _remove->SetSelected(behaviour == EditorBehaviour::RemoveElement);
}

void HUDActiveBehaviourView::OnEnable() {
    EditorView::OnEnable();
    _add->SelectSignal.Add(this, [this] { BehaviourSelectedSignal.Invoke(EditorBehaviour::AddElement); });
    _remove->SelectSignal.Add(this, [this] { BehaviourSelectedSignal.Invoke(EditorBehaviour::RemoveElement); });
}

void HUDActiveBehaviourView::OnDisable() {
    _add->SelectSignal.RemoveAll(this);
    _remove->SelectSignal.RemoveAll(this);
    EditorView::OnDisable();
}

void HUDCellStateView::Describe(Fields<HUDCellStateView>& f) {
    f.Base<EditorView>();
    f("none", &HUDCellStateView::_none).Required();
    f("empty", &HUDCellStateView::_empty).Required();
}

// A state is marked only under ChangeCell: with Empty that lights the empty button, whereas
// AddElement with Empty lights neither.
void HUDCellStateView::Show(EditorBehaviour behaviour, CellState state) {
    const bool changing = behaviour == EditorBehaviour::ChangeCell;
    _none->SetSelected(changing && state == CellState::None);
    _empty->SetSelected(changing && state == CellState::Empty);
}

void HUDCellStateView::OnEnable() {
    EditorView::OnEnable();
    _none->SelectSignal.Add(this, [this] { StateSelectedSignal.Invoke(CellState::None); });
    _empty->SelectSignal.Add(this, [this] { StateSelectedSignal.Invoke(CellState::Empty); });
}

void HUDCellStateView::OnDisable() {
    _none->SelectSignal.RemoveAll(this);
    _empty->SelectSignal.RemoveAll(this);
    EditorView::OnDisable();
}

void HUDAssignableElementView::Describe(Fields<HUDAssignableElementView>& f) {
    f.Base<EditorView>();
    f("icon", &HUDAssignableElementView::_icon).Required();
    f("id", &HUDAssignableElementView::_id);
    f("color", &HUDAssignableElementView::_color);
    f("gradation", &HUDAssignableElementView::_gradation);
    f("variant", &HUDAssignableElementView::_variant);
}

// With no record the icon turns transparent instead of keeping an old picture.
void HUDAssignableElementView::Show(const ElementMeta* meta) {
    ShowSprite(*_icon, meta ? meta->GetSprite(_color, _gradation, _variant) : Sprite{});
}

void HUDLayersView::Describe(Fields<HUDLayersView>& f) {
    f.Base<EditorView>();
    f("image", &HUDLayersView::_image);
    f("button", &HUDLayersView::_button);
    f("sprites", &HUDLayersView::_sprites);
}

void HUDLayersView::Awake() {
    EditorView::Awake();
    if (!_image) _image = Object().GetComponent<Image>();
    // Comes after the image is looked up, as no picture could be set without it.
    SetVisibleLayers(7);
}

// The whole value is compared, not single bits, so a picture appears only for the exact number it
// is listed under.
void HUDLayersView::SetVisibleLayers(int32_t layers) {
    _visible = layers;
    const auto found = std::ranges::find(_sprites, layers, &SpritesSettings::Layers);
    // A level without a picture of its own keeps the last one shown.
    if (found != _sprites.end() && _image) _image->SetSprite(found->Picture);
}

void HUDLayersView::OnEnable() {
    EditorView::OnEnable();
    if (_button) _button->onClick.Add(this, [this] { Click(); });
}

void HUDLayersView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void UIFieldLayersButtonView::Describe(Fields<UIFieldLayersButtonView>& f) {
    f.Base<EditorView>();
    f("layersView", &UIFieldLayersButtonView::_layersView).Required();
}

void UIFieldLayersButtonView::OnEnable() {
    EditorView::OnEnable();
    _layersView->ClickSignal.Add(this, [this](int32_t layers) { StateChangedSignal.Invoke(layers); });
}

void UIFieldLayersButtonView::OnDisable() {
    _layersView->ClickSignal.RemoveAll(this);
    EditorView::OnDisable();
}

void UIFieldLayerView::Describe(Fields<UIFieldLayerView>& f) {
    f.Base<EditorView>();
    f("titleText", &UIFieldLayerView::_titleText).Required();
    f("visibilityImage", &UIFieldLayerView::_visibilityImage).Required();
    f("button", &UIFieldLayerView::_button).Required();
    f("visibleSprite", &UIFieldLayerView::_visibleSprite);
    f("invisibleSprite", &UIFieldLayerView::_invisibleSprite);
}

// Serves new and reused rows alike, so number, title and picture are all written; layer 3 reads
// "Layer 3".
void UIFieldLayerView::Bind(int32_t layer, bool shown) {
    _id = layer;
    _titleText->SetText(fmt::format("Layer {}", layer));
    SetShown(shown);
}

void UIFieldLayerView::SetShown(bool shown) {
    _shown = shown;
    _visibilityImage->SetSprite(shown ? _visibleSprite : _invisibleSprite);
}

void UIFieldLayerView::OnEnable() {
    EditorView::OnEnable();
    _button->onClick.Add(this, [this] { Click(); });
}

void UIFieldLayerView::OnDisable() {
    _button->onClick.RemoveAll(this);
    EditorView::OnDisable();
}

void UIFieldLayersPopUpView::Describe(Fields<UIFieldLayersPopUpView>& f) {
    f.Base<UIPopUpView>();
    f("layerView", &UIFieldLayersPopUpView::_layerView).Required();
    f("content", &UIFieldLayersPopUpView::_content).Required();
}

// Retires all rows before taking any back, so a change in the number of layers needs no special
// case, and each row taken gets a fresh handler in place of the one removed.
void UIFieldLayersPopUpView::UpdateLayers(const OrderedMap<int32_t, bool>& layers) {
    for (const auto& [_, view] : _layerViews) {
        view->ChangeStateSignal.RemoveAll(this);
        view->Object().SetActive(false);
        _free.push_back(view);
    }
    _layerViews.clear();
    for (const auto& [layer, shown] : layers) {
        UIFieldLayerView* view = nullptr;
        if (!_free.empty()) {
            view = _free.back();
            _free.pop_back();
            view->Object().SetActive(true);
        } else {
            view = &_layerView.Instantiate<UIFieldLayerView>(_content.Get());
        }
        view->Bind(layer, shown);
        view->ChangeStateSignal.Add(this, [this](int32_t id) { ChangeLayerStateSignal.Invoke(id); });
        _layerViews[layer] = view;
    }
    // Lowest layer first, whatever order the layers were met in.
    int index = 0;
    // Reused rows come off the end of the free list and may stand anywhere among their siblings.
    // Layers met as 5, 1, 3 are walked here as 1, 3, 5 and get the indexes 0, 1, 2.
    for (const auto& [_, view] : _layerViews) view->Object().SetSiblingIndex(index++);
}

// A layer without a row is passed over, so new layers have to come through UpdateLayers.
void UIFieldLayersPopUpView::UpdateLayer(int32_t layer, bool shown) {
    if (UIFieldLayerView* view = LayerView(layer)) view->SetShown(shown);
}

UIFieldLayerView* UIFieldLayersPopUpView::LayerView(int32_t layer) const {
    const auto found = _layerViews.find(layer);
    return found == _layerViews.end() ? nullptr : found->second;
}

void HUDToolsView::Describe(Fields<HUDToolsView>& f) {
    f.Base<EditorView>();
    f("availableElementsSwitchView", &HUDToolsView::_availableElementsSwitchView).Required();
    f("availableDynamicsSwitchView", &HUDToolsView::_availableDynamicsSwitchView).Required();
    f("availableElementsView", &HUDToolsView::_availableElementsView).Required();
    f("availableDynamicsView", &HUDToolsView::_availableDynamicsView);
    f("loadingView", &HUDToolsView::_loadingView);
}

// One flag drives both tabs and both panels, so the two sides are never on together; the dynamics
// panel may be absent, and its tab is marked all the same.
void HUDToolsView::SelectElements(bool elements) {
    _availableElementsSwitchView->SetSelected(elements);
    _availableDynamicsSwitchView->SetSelected(!elements);
    _availableElementsView->SetActive(elements);
    if (_availableDynamicsView) _availableDynamicsView->SetActive(!elements);
}

void HUDToolsView::ShowLoading() {
    if (!_locked && _loadingView) _loadingView->SetActive(true);
}

void HUDToolsView::HideLoading() {
    if (!_locked && _loadingView) _loadingView->SetActive(false);
}

// The veil goes up before the flag is set, for ShowLoading does nothing once locked. Until
// UnLockEdit, calls to HideLoading are ignored; it drops the flag first for the same reason.
void HUDToolsView::LockEdit() {
    ShowLoading();
    _locked = true;
}

void HUDToolsView::UnLockEdit() {
    _locked = false;
    HideLoading();
}

bool HUDToolsView::IsLoadingShown() const { return _loadingView && _loadingView->ActiveSelf(); }

void HUDToolsView::OnEnable() {
    EditorView::OnEnable();
    _availableElementsSwitchView->SelectSignal.Add(this, [this] { SelectElements(true); });
    _availableDynamicsSwitchView->SelectSignal.Add(this, [this] { SelectElements(false); });
    // Each enabling returns to the elements tab, whichever was open before.
    SelectElements(true);
}

void HUDToolsView::OnDisable() {
    _availableElementsSwitchView->SelectSignal.RemoveAll(this);
    _availableDynamicsSwitchView->SelectSignal.RemoveAll(this);
    EditorView::OnDisable();
}

}  // namespace hv::editor
