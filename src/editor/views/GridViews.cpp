/*
 * Shows the elements of a cell as pictures stacked by layer. A cell looks up the catalogue entry
 * for a model, borrows a view from the shared factory, fills it through `UpdateView` and files it
 * under the entry's layer, so a layer holds one view at a time. The factory picks a template by
 * binding and keeps released views in lists keyed by the binding's index. Since views are reused,
 * `UpdateView` has to overwrite what the previous element left behind. Presses and hovers leave
 * the cell as taps carrying its bound position.
 */
#include "editor/views/GridViews.hpp"

#include <fmt/format.h>

#include "platform/core/Console.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"

namespace hv::editor {

HV_COMPONENT(UIFieldElementView);
HV_COMPONENT(UIExtraIndexFieldElementView);
HV_COMPONENT(UIOverrideSortingFieldElementView);
HV_COMPONENT(UITeleportFieldElementView);
HV_COMPONENT(UIFieldElementViewsFactory);

// The icon is required, so `UpdateView` uses it unchecked; the debug text may be absent and is
// tested first.
void UIFieldElementView::Describe(Fields<UIFieldElementView>& f) {
    f.Base<EditorView>();
    f("icon", &UIFieldElementView::_icon).Required();
    f("debugText", &UIFieldElementView::_debugText);
}

// The model must not be null. It is stored before the check of `meta`, so `BindedModel` answers
// even when there is no picture to show.
void UIFieldElementView::UpdateView(const ElementMeta* meta, const ElementModelPtr& model) {
    _model = model;
    if (_debugText) _debugText->SetText("");
    if (meta == nullptr) {
        Console::Error("Error! Missing element asset : {}, color: {}, gradation: {}", model->Id, NameOf(model->Color),
                       model->Gradation);
        // A reused view still carries its last sprite, so it is cleared here and not just left
        // alone.
        _icon->SetSprite({});
        _icon->SetAlpha(0);
        return;
    }
    const Sprite sprite = meta->GetSprite(model->Color, model->Gradation, model->Variant);
    _icon->SetSprite(sprite);
    _icon->SetAlpha(sprite ? 1.f : 0.f);
}

void UIExtraIndexFieldElementView::Describe(Fields<UIExtraIndexFieldElementView>& f) {
    f.Base<UIFieldElementView>();
    f("extraIndexObject", &UIExtraIndexFieldElementView::_extraIndexObject);
    f("extraIndexText", &UIExtraIndexFieldElementView::_extraIndexText);
}

// The base call fills the picture first. The number is written even when hidden: `ExtraIndex` 3
// shows "3", while 0 writes "0" and switches the object off.
void UIExtraIndexFieldElementView::UpdateView(const ElementMeta* meta, const ElementModelPtr& model) {
    UIFieldElementView::UpdateView(meta, model);
    if (_extraIndexObject) _extraIndexObject->SetActive(model->ExtraIndex > 0);
    if (_extraIndexText) _extraIndexText->SetText(std::to_string(model->ExtraIndex));
}

void UIExtraIndexFieldElementView::SetExtraIndexPosition(Vec2 position) {
    if (_extraIndexObject) _extraIndexObject->GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

void UITeleportFieldElementView::Describe(Fields<UITeleportFieldElementView>& f) {
    f.Base<UIExtraIndexFieldElementView>();
    f("topPosition", &UITeleportFieldElementView::_topPosition);
    f("bottomPosition", &UITeleportFieldElementView::_bottomPosition);
}

// The position is set on each update, because a reused view may last have shown the other variant.
// With the default offsets, variant 1 puts the number at y -40 and other variants at y 40.
void UITeleportFieldElementView::UpdateView(const ElementMeta* meta, const ElementModelPtr& model) {
    UIExtraIndexFieldElementView::UpdateView(meta, model);
    SetExtraIndexPosition(model->Variant == 1 ? _bottomPosition : _topPosition);
}

void UIFieldElementViewsFactory::Describe(Fields<UIFieldElementViewsFactory>& f) {
    f.Base<EditorView>();
    f("bindings", &UIFieldElementViewsFactory::_bindings);
}

// The view comes back unfilled, and a reused one is still inactive: the caller parents, activates
// and updates it. Views are tracked by the binding's index, so the bindings must keep their order
// once views have been handed out.
UIFieldElementView* UIFieldElementViewsFactory::Get(const ElementMeta& meta) {
    const auto find = [&](auto fits) -> std::optional<size_t> {
        for (size_t i = 0; i < _bindings.size(); ++i) {
            if (fits(_bindings[i])) return i;
        }
        return std::nullopt;
    };
    // Three passes, so an id match beats a size match wherever they stand in the list. With
    // bindings {"", 1x1} and {"box", 2x2}, a 1x1 element "box" gets the second one. Within a pass
    // the first fit wins.
    std::optional<size_t> chosen = find([&](const auto& b) { return b.Id == meta.DeveloperId(); });
    if (!chosen) chosen = find([&](const auto& b) { return b.Size == meta.Size(); });
    if (!chosen) chosen = find([](const auto& b) { return b.Id.empty() && b.Size == ElementSize{0, 0}; });
    if (!chosen) {
        Console::Error("Cannot find view binding for {}", meta.DeveloperId());
        return nullptr;
    }
    UIFieldElementView* view = nullptr;
    std::vector<UIFieldElementView*>& free = _free[*chosen];
    if (!free.empty()) {
        view = free.back();
        free.pop_back();
    } else {
        view = &_bindings[*chosen].ViewFactory.Instantiate<UIFieldElementView>(&Object());
    }
    // Remembers which free list the view goes back to, since the view itself does not know its
    // binding.
    _used[view] = *chosen;
    return view;
}

// Parks the view, inactive, under the factory. Erasing it from `_used` makes a second release do
// nothing, so a view cannot enter a free list twice and be handed to two cells.
void UIFieldElementViewsFactory::Release(UIFieldElementView* view) {
    const auto used = _used.find(view);
    if (used == _used.end()) return;
    view->Object().SetActive(false);
    view->Object().SetParent(&Object(), Keep::Local);
    _free[used->second].push_back(view);
    _used.erase(used);
}

// The position is stored before the signal, so listeners that read `BindedPosition` get the new
// one.
void UICellViewBase::Bind(FieldPoint position) {
    _position = position;
    BindingChangedSignal.Invoke();
}

UIFieldElementView* UICellViewBase::GetElementView(int32_t layer) const {
    const auto found = _elementViews.find(layer);
    return found == _elementViews.end() ? nullptr : found->second;
}

// A model whose id is not in the catalogue is skipped without a message. When two models share a
// layer, the later one replaces the earlier.
void UICellViewBase::UpdateElements(const std::vector<ElementMetaPtr>& catalogue,
                                    const std::vector<ElementModelPtr>& list) {
    Dispose();
    for (const ElementModelPtr& element : list) {
        const auto meta = std::ranges::find_if(
            catalogue, [&](const ElementMetaPtr& each) { return each->DeveloperId() == element->Id; });
        if (meta != catalogue.end()) AddElement(meta->get(), element);
    }
}

void UICellViewBase::AddElement(const ElementMeta* meta, const ElementModelPtr& model) {
    if (meta == nullptr || _factory == nullptr) return;
    // The old view has to go back to the factory before its slot is overwritten, or it would stay
    // counted as used. If no binding fits the new element, the layer ends up empty.
    if (_elementViews.contains(meta->LayerId())) RemoveElement(meta, model);
    UIFieldElementView* view = _factory->Get(*meta);
    if (view == nullptr) return;
    // A new view may arrive active, a reused one does not; switching it off first lets both appear
    // only once they are under the cell.
    view->Object().SetActive(false);
    view->Object().SetParent(&Object(), Keep::Local);
    view->Object().SetActive(true);
    view->UpdateView(meta, model);
    _elementViews[meta->LayerId()] = view;
    RecalculateSorting();
}

// Refreshes the view on the layer in place and does nothing when the layer is empty. The template
// is not chosen again, so a change of kind needs `AddElement`.
void UICellViewBase::UpdateElement(const ElementMeta* meta, const ElementModelPtr& model) {
    if (meta == nullptr) return;
    if (UIFieldElementView* view = GetElementView(meta->LayerId())) view->UpdateView(meta, model);
}

// The layer alone decides what is removed; the model is not compared.
void UICellViewBase::RemoveElement(const ElementMeta* meta, const ElementModelPtr& /*model*/) {
    if (meta == nullptr) return;
    const auto found = _elementViews.find(meta->LayerId());
    if (found == _elementViews.end()) return;
    if (_factory) _factory->Release(found->second);
    _elementViews.erase(found);
    RecalculateSorting();
}

void UICellViewBase::Dispose() {
    for (const auto& [_, view] : _elementViews) {
        if (_factory) _factory->Release(view);
    }
    _elementViews.clear();
}

void UICellViewBase::RecalculateSorting() {
    // The background comes first; each layer's view lies above the lower ones.
    int index = 1;
    // The map runs in ascending layer order, so gaps do not matter: layers 2, 5 and 9 get sibling
    // indexes 1, 2 and 3.
    for (const auto& [_, view] : _elementViews) view->Object().SetSiblingIndex(index++);
}

void UICellViewBase::OnPointerDown(const PointerEvent& /*event*/) { TapSignal.Invoke(_position); }

// While editing is enabled, dragging across cells taps them one after another; a press taps
// regardless of that flag.
void UICellViewBase::OnPointerEnter(const PointerEvent& /*event*/) {
    if (IsEditEnabled) TapSignal.Invoke(_position);
}

// Forgets the views without releasing them, so teardown neither calls the factory nor moves
// objects between parents.
void UICellViewBase::OnDestroy() {
    _elementViews.clear();
    EditorView::OnDestroy();
}

bool PressedThisFrame() { return Input::GetMouseButtonDown(); }
bool ReleasedThisFrame() { return Input::GetMouseButtonUp(); }

}  // namespace hv::editor
