#pragma once

#include <cstdint>

#include "editor/common/EditorTypes.hpp"
#include "editor/views/GridViews.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {
class Canvas;
class Image;
}  // namespace hv

namespace hv::editor {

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

/// The field: its cells sort so that a cell of a higher row or column lies beneath the ones before it, and a spinner
/// covers it while a level loads.
class UIFieldView final : public UIFieldViewBase<UIFieldCellView> {
public:
    void ShowLoading(bool shown);
    bool IsLoadingShown() const;
    /// The words shown over an empty field while no level is open.
    void ShowHint(bool shown);
    bool IsHintShown() const;

    static void Describe(Fields<UIFieldView>& f);

protected:
    void ConfigureCellView(UIFieldCellView& cell, int32_t x, int32_t y, int32_t sizeX) override;

private:
    Handle<SceneObject> _loadingView;
    Handle<SceneObject> _hint;
    int _elementsOrder = 1000;
};

}  // namespace hv::editor
