#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/views/GridViews.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// One cell of the spawn row: the element that enters its column and the number of the configuration that colours
/// it. It taps when pressed, and when the pointer enters it while a stroke is on.
class UIDynamicCellView final : public UICellViewBase {
public:
    /// The number shows only when it is not 0.
    void UpdateConfigIndex(int32_t index);
    bool HasElement() const { return ElementViewsCount() > 0; }
    std::string ConfigIndexText() const;

    static void Describe(Fields<UIDynamicCellView>& f);

protected:
    /// The cell holds one element; only its number stays on top of it.
    void RecalculateSorting() override;

private:
    Handle<Text> _configIndex;
};

/// The spawn row above the field: one cell per column.
class UIDynamicView final : public UIFieldViewBase<UIDynamicCellView> {
public:
    const std::vector<UIDynamicCellView*>& Cells() const { return CellViews(); }

    static void Describe(Fields<UIDynamicView>& f) { f.Base<UIFieldViewBase<UIDynamicCellView>>(); }
};

/// A spawn element of the palette, with its picture.
class HUDDynamicElementView final : public HUDSelectableView {
public:
    void UpdateView(const ElementMetaPtr& meta);
    const std::string& DeveloperId() const { return _developerId; }

    static void Describe(Fields<HUDDynamicElementView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Image> _icon;
    Handle<Text> _title;
    std::string _developerId;
};

/// The palette of the elements that may enter the board from the spawn row.
class HUDAvailableDynamicsView final : public EditorView {
public:
    /// The designer picked an element (developer id).
    Event<const std::string&> ElementSelectedSignal;

    void UpdateView(const std::vector<ElementMetaPtr>& elements);
    /// An empty id selects nothing.
    void Highlight(const std::string& developerId);
    const std::vector<HUDDynamicElementView*>& Entries() const { return _entries; }

    static void Describe(Fields<HUDAvailableDynamicsView>& f);

private:
    Handle<ViewPoolFactory> _elementsFactory;
    std::vector<HUDDynamicElementView*> _entries;
};

/// The sprite a spawn element shows in panels: Rnd for a colour-changing kind, its first gradation and variant.
Sprite DynamicIconOf(const ElementMeta& meta);

}  // namespace hv::editor

namespace hv {
class InputField;
}

namespace hv::editor {

/// One number of a spawn setting. Any number that parses is taken as typed; other text puts the last one back.
class HUDDynamicPropertyView final : public EditorView {
public:
    /// (property name, number) at the end of a designer's edit.
    Event<const std::string&, float> ValueChangedSignal;

    void UpdateView(const std::string& propertyId, float value);
    /// What the designer ends an edit with.
    void EndEdit(const std::string& text);
    const std::string& BindedId() const { return _bindedId; }
    float Value() const { return _prevValue; }
    std::string ShownText() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDDynamicPropertyView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _title;
    Handle<InputField> _valueInputField;
    std::string _bindedId;
    float _prevValue = 0;
    bool _isForceUpdate = false;
};

/// The settings of one spawn element: its picture and one number per property, in their order.
class HUDDynamicSettingView final : public EditorView {
public:
    /// (property name, number).
    Event<const std::string&, float> PropertyChangedSignal;

    void SetPropertiesPool(ViewPoolFactory* pool) { _propertiesPool = pool; }
    void UpdateView(const ElementMetaPtr& meta, const std::string& id, const DynamicSetting::PropertyList& properties);
    void UpdateProperty(const std::string& propertyId, float value);
    /// Gives every property view back to the pool.
    void Clear();
    const std::string& BindedId() const { return _bindedId; }
    HUDDynamicPropertyView* PropertyView(const std::string& propertyId) const;
    const std::vector<std::pair<std::string, HUDDynamicPropertyView*>>& PropertyViews() const { return _properties; }

    static void Describe(Fields<HUDDynamicSettingView>& f);

private:
    Handle<Image> _icon;
    Handle<Text> _title;
    Handle<SceneObject> _propertiesContainer;
    ViewPoolFactory* _propertiesPool = nullptr;
    std::string _bindedId;
    std::vector<std::pair<std::string, HUDDynamicPropertyView*>> _properties;
};

/// The spawn settings of every element in the spawn row.
class HUDAvailableDynamicSettingsView final : public EditorView {
public:
    /// Gives every setting view back, then shows one per setting.
    void UpdateView(
        const std::vector<std::pair<ElementMetaPtr, std::pair<std::string, DynamicSetting::PropertyList>>>& settings);
    void Clear();
    HUDDynamicSettingView* SettingView(const std::string& id) const;
    int Count() const { return static_cast<int>(_settings.size()); }

    static void Describe(Fields<HUDAvailableDynamicSettingsView>& f);

private:
    Handle<ViewPoolFactory> _settingsPool;
    Handle<ViewPoolFactory> _propertiesPool;
    std::vector<std::pair<std::string, HUDDynamicSettingView*>> _settings;
};

}  // namespace hv::editor
