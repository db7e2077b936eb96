/*
 * Draws the background and sorting order of the field's cells, and switches the field's spinner
 * and hint. The cell's element methods let the base class change the element views first and then
 * count what is left, so the background is full only while the cell holds none. A mediator can
 * still dim the background afterwards for an element whose view belongs to another cell.
 */
#include "editor/field/FieldViews.hpp"

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::editor {

HV_COMPONENT(UIFieldCellView);
HV_COMPONENT(UIFieldView);

namespace {

// Serves both as the alpha of a covered cell and as the limit that IsBackAvailable compares with.
constexpr float DimmedAlpha = 0.1f;

}  // namespace

void UIFieldCellView::Describe(Fields<UIFieldCellView>& f) {
    f.Base<UICellViewBase>();
    f("canvas", &UIFieldCellView::_canvas);
    // The only required part of the cell: the methods below use it without a check, while the
    // canvas may be absent.
    f("stateImage", &UIFieldCellView::_stateImage).Required();
    f("noneStateSprite", &UIFieldCellView::_noneStateSprite);
    f("emptyStateSprite", &UIFieldCellView::_emptyStateSprite);
}

void UIFieldCellView::ShowState(CellState state) {
    _stateImage->SetSprite(state == CellState::Empty ? _emptyStateSprite : _noneStateSprite);
}

void UIFieldCellView::SetOrder(int order) {
    if (!_canvas) return;
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(order);
}

void UIFieldCellView::ChangeBackAvailability(bool available) { _stateImage->SetAlpha(available ? 1.f : DimmedAlpha); }

// The comparison is strict, so a cell dimmed to exactly this alpha counts as covered.
bool UIFieldCellView::IsBackAvailable() const { return _stateImage->Alpha() > DimmedAlpha; }

void UIFieldCellView::UpdateElements(const std::vector<ElementMetaPtr>& catalogue,
                                     const std::vector<ElementModelPtr>& list) {
    UICellViewBase::UpdateElements(catalogue, list);
    // Must follow the base call, since the count has to include the views it has just made or
    // dropped.
    ChangeBackAvailability(ElementViewsCount() == 0);
}

void UIFieldCellView::AddElement(const ElementMeta* meta, const ElementModelPtr& model) {
    UICellViewBase::AddElement(meta, model);
    ChangeBackAvailability(ElementViewsCount() == 0);
}

void UIFieldCellView::UpdateElement(const ElementMeta* meta, const ElementModelPtr& model) {
    UICellViewBase::UpdateElement(meta, model);
    ChangeBackAvailability(ElementViewsCount() == 0);
}

void UIFieldCellView::RemoveElement(const ElementMeta* meta, const ElementModelPtr& model) {
    UICellViewBase::RemoveElement(meta, model);
    ChangeBackAvailability(ElementViewsCount() == 0);
}

void UIFieldView::Describe(Fields<UIFieldView>& f) {
    f.Base<UIFieldViewBase<UIFieldCellView>>();
    f("loadingView", &UIFieldView::_loadingView);
    f("hint", &UIFieldView::_hint);
    f("elementsOrder", &UIFieldView::_elementsOrder);
}

void UIFieldView::ConfigureCellView(UIFieldCellView& cell, int32_t x, int32_t y, int32_t sizeX) {
    // Order falls by one per cell in row order. In a field 9 cells wide with the default of 1000,
    // cell (0, 0) gets 1000 and cell (2, 1) gets 1000 - (2 + 9) = 989.
    cell.SetOrder(_elementsOrder - (x + y * sizeX));
    UIFieldViewBase::ConfigureCellView(cell, x, y, sizeX);
}

void UIFieldView::ShowLoading(bool shown) {
    if (_loadingView) _loadingView->SetActive(shown);
}

bool UIFieldView::IsLoadingShown() const { return _loadingView && _loadingView->ActiveSelf(); }

void UIFieldView::ShowHint(bool shown) {
    if (_hint) _hint->SetActive(shown);
}

bool UIFieldView::IsHintShown() const { return _hint && _hint->ActiveSelf(); }

}  // namespace hv::editor
