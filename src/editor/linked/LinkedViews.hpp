#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/NumberFieldView.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/views/PaletteBlocks.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"

namespace hv {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace hv

namespace hv::editor {

/// A count that only takes whole numbers above 0; anything else puts the last count back.
class HUDCountFieldView final : public NumberFieldView {
public:
    static void Describe(Fields<HUDCountFieldView>& f);

protected:
    std::optional<int32_t> Parse(const std::string& text) const override;
    bool ExpectsMediator() const override { return false; }
};

/// A strip of colour swatches that opens over its row; picking one tells the colour and closes the strip.
class HUDColorPickerPopUpView final : public EditorView {
public:
    Event<ElementColor> ColorSelectedSignal;

    void Awake() override;
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    /// What a tap on the colour's swatch does.
    void Pick(ElementColor color) { ColorSelectedSignal.Invoke(color); }

    static void Describe(Fields<HUDColorPickerPopUpView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Template _swatch;
    Handle<SceneObject> _content;
};

/// Shows one of its pages at a time, chosen by the tab buttons of the same order.
class HUDLinkedTabsView final : public EditorView {
public:
    void Awake() override;
    void Start() override;
    void Select(int page);
    int Selected() const { return _selected; }

    static void Describe(Fields<HUDLinkedTabsView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    std::vector<Handle<HUDSelectableView>> _tabs;
    std::vector<Handle<SceneObject>> _pages;
    int _selected = 0;
};

// --- Teleports ----------------------------------------------------------------------------------------------------

/// The teleport tool's two buttons: place entrances, place exits.
class HUDSpecialElementsView final : public EditorView {
public:
    Event<> TeleportInSelectedSignal;
    Event<> TeleportOutSelectedSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateSelected(bool in, bool out);
    HUDSelectableView& TeleportIn() const { return *_teleportIn; }
    HUDSelectableView& TeleportOut() const { return *_teleportOut; }

    static void Describe(Fields<HUDSpecialElementsView>& f);

private:
    Handle<HUDSelectableView> _teleportIn;
    Handle<HUDSelectableView> _teleportOut;
};

// --- Walls --------------------------------------------------------------------------------------------------------

/// One wall: its number, the cubes that open it and their colour, which a picker changes.
class HUDWallView final : public HUDSelectableView {
public:
    Event<int32_t> CountChangedSignal;
    Event<ElementColor> ColorChangedSignal;

    void UpdateView(int32_t index, int32_t count, ElementColor color);
    int32_t BindedIndex() const { return _index; }
    HUDCountFieldView& Count() const { return *_count; }
    HUDSelectableView& PickerIcon() const { return *_pickerIcon; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDWallView>& f);

private:
    Handle<Text> _indexText;
    Handle<HUDCountFieldView> _count;
    Handle<Image> _swatch;
    Handle<HUDSelectableView> _pickerIcon;
    Handle<HUDColorPickerPopUpView> _picker;
    int32_t _index = 0;
};

class HUDDetonatorWallsView final : public HUDGenericListView<HUDWallView, Wall> {
public:
    static void Describe(Fields<HUDDetonatorWallsView>& f);

protected:
    void UpdateItemView(int index, HUDWallView& view, const Wall& wall) override {
        view.UpdateView(index, wall.ElementsCount, wall.Color);
    }
};

// --- Billboards ---------------------------------------------------------------------------------------------------

class HUDBillboardView final : public HUDSelectableView {
public:
    void UpdateView(int32_t index);
    int32_t BindedIndex() const { return _index; }

    static void Describe(Fields<HUDBillboardView>& f);

private:
    Handle<Text> _indexText;
    int32_t _index = 0;
};

class HUDBillboardsView final : public HUDGenericListView<HUDBillboardView, Billboard> {
public:
    static void Describe(Fields<HUDBillboardsView>& f);

protected:
    void UpdateItemView(int index, HUDBillboardView& view, const Billboard& /*billboard*/) override {
        view.UpdateView(index);
    }
};

// --- Colour groups ------------------------------------------------------------------------------------------------

/// One group: its number and a toggle for each colour it may hold. A toggle changes only when the group does.
class HUDGroupView final : public HUDSelectableView {
public:
    /// The group, the colour and the state asked for.
    Event<int32_t, ElementColor, bool> ColorChangedSignal;

    void Awake() override;
    void UpdateView(int32_t index, const std::vector<ElementColor>& colors);
    void SetColor(ElementColor color, bool on);
    bool IsColorOn(ElementColor color) const;
    /// What a tap on the colour's toggle does.
    void Toggle(ElementColor color) { ColorChangedSignal.Invoke(_index, color, !IsColorOn(color)); }
    int32_t BindedIndex() const { return _index; }

    static void Describe(Fields<HUDGroupView>& f);

private:
    struct ColorData {
        ElementColor color;
        HUDSelectableView* selectableView;
    };

    Handle<Text> _indexText;
    Template _colorToggle;
    Handle<SceneObject> _colorsContent;
    std::vector<ColorData> _colors;
    int32_t _index = 0;
};

class HUDGroupsView final : public HUDGenericListView<HUDGroupView, Group> {
public:
    Event<> DeleteClickedSignal;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDGroupsView>& f);

protected:
    void UpdateItemView(int index, HUDGroupView& view, const Group& group) override {
        view.UpdateView(index, group.Colors());
    }

private:
    Handle<Button> _deleteButton;
};

// --- Space rockets ------------------------------------------------------------------------------------------------

/// One rocket: the horizontal rocket's picture in its colour, its number and its count.
class HUDSpaceRocketView final : public HUDSelectableView {
public:
    Event<> BindSignal;
    Event<int32_t> CountChangedSignal;

    void UpdateView(int32_t index, int32_t count);
    void UpdateCount(int32_t count);
    void UpdateIcon(const Sprite& sprite);
    int32_t BindedIndex() const { return _index; }
    HUDCountFieldView& Count() const { return *_count; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDSpaceRocketView>& f);

private:
    Handle<Image> _icon;
    Handle<Text> _indexText;
    Handle<HUDCountFieldView> _count;
    int32_t _index = 0;
};

/// The three rocket kinds to place and the rockets on the field by number.
class HUDSpaceRocketsView final : public HUDGenericListView<HUDSpaceRocketView, RocketModel> {
public:
    Event<std::string> SelectAvailableRocketSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateSelected(const std::string& id);
    HUDSelectableView& KindButton(size_t i) const { return *_kinds[i]; }

    static void Describe(Fields<HUDSpaceRocketsView>& f);

protected:
    void UpdateItemView(int index, HUDSpaceRocketView& view, const RocketModel& rocket) override {
        view.UpdateView(index, rocket.Count);
    }

private:
    std::vector<Handle<HUDSelectableView>> _kinds;
};

}  // namespace hv::editor
