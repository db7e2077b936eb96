/*
 * Fills the widgets of the spawn row, the element palette and the spawn settings, and turns the
 * designer's picks and edits into events. Data comes down through UpdateView: the settings panel
 * hands it to a setting view, which hands each number to a property view, with child views taken
 * from pools. Edits go up the other way, from the input field through ValueChangedSignal to
 * PropertyChangedSignal. Nothing here writes to a model, so an edited number counts as current
 * once UpdateView or UpdateProperty brings it back. Listeners come off a pooled view before it is
 * released, since the same view may be handed out again.
 */
#include "editor/spawn/SpawnViews.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(UIDynamicCellView);
HV_COMPONENT(UIDynamicView);
HV_COMPONENT(HUDDynamicElementView);
HV_COMPONENT(HUDAvailableDynamicsView);
HV_COMPONENT(HUDDynamicPropertyView);
HV_COMPONENT(HUDDynamicSettingView);
HV_COMPONENT(HUDAvailableDynamicSettingsView);

Sprite DynamicIconOf(const ElementMeta& meta) {
    return meta.GetSprite(meta.ColorChange() ? ElementColor::Rnd : ElementColor::None, -1, 1);
}

void UIDynamicCellView::UpdateConfigIndex(int32_t index) {
    // The label is optional. For index 3 it shows "3"; for 0 its text is emptied and its object
    // switched off.
    if (!_configIndex) return;
    _configIndex->SetText(index == 0 ? "" : std::to_string(index));
    _configIndex->Object().SetActive(index != 0);
}

std::string UIDynamicCellView::ConfigIndexText() const {
    // A hidden label reads as an empty text, the same as a missing one.
    return _configIndex && _configIndex->Object().ActiveSelf() ? _configIndex->GetText() : "";
}

void UIDynamicCellView::RecalculateSorting() {
    // The last sibling is drawn over the earlier ones, so the number stays readable above the
    // element's picture.
    if (_configIndex) _configIndex->Object().SetAsLastSibling();
}

void UIDynamicCellView::Describe(Fields<UIDynamicCellView>& f) {
    f.Base<UICellViewBase>();
    f("configIndex", &UIDynamicCellView::_configIndex);
}

void HUDDynamicElementView::UpdateView(const ElementMetaPtr& meta) {
    // The id is kept for Highlight and for the pick event, and it also names the scene object.
    _developerId = meta->DeveloperId();
    Object().SetName(_developerId);
    if (_icon) _icon->SetSprite(DynamicIconOf(*meta));
    if (_title) _title->SetText(meta->DeveloperId());
}

void HUDDynamicElementView::Describe(Fields<HUDDynamicElementView>& f) {
    f.Base<HUDSelectableView>();
    f("icon", &HUDDynamicElementView::_icon);
    f("title", &HUDDynamicElementView::_title);
}

void HUDAvailableDynamicsView::UpdateView(const std::vector<ElementMetaPtr>& elements) {
    // Entries drop their listener before they go back to the factory. Otherwise a reused entry
    // would hold two listeners and report one pick twice.
    for (HUDDynamicElementView* entry : _entries) entry->SelectSignal.RemoveAll(this);
    _entries.clear();
    if (!_elementsFactory) return;
    _elementsFactory->ReleaseAllInstances();
    for (const ElementMetaPtr& meta : elements) {
        HUDDynamicElementView* entry = _elementsFactory->Get<HUDDynamicElementView>();
        // An element the factory gives no view for is left out, and the rest of the palette is
        // still built.
        if (entry == nullptr) continue;
        entry->UpdateView(meta);
        // The cast holds because this listener is added to HUDDynamicElementView entries and to no
        // other kind. The id is read at the time of the pick.
        entry->SelectSignal.Add(this, [this](HUDSelectableView& picked) {
            ElementSelectedSignal.Invoke(static_cast<HUDDynamicElementView&>(picked).DeveloperId());
        });
        _entries.push_back(entry);
    }
}

void HUDAvailableDynamicsView::Highlight(const std::string& developerId) {
    // Every entry is set, not just the match, so the former selection is cleared in the same pass.
    for (HUDDynamicElementView* entry : _entries)
        entry->SetSelected(!developerId.empty() && entry->DeveloperId() == developerId);
}

void HUDAvailableDynamicsView::Describe(Fields<HUDAvailableDynamicsView>& f) {
    f.Base<EditorView>();
    f("elementsFactory", &HUDAvailableDynamicsView::_elementsFactory);
}

}  // namespace hv::editor

namespace hv::editor {
namespace {

/// The shortest text that reads back as the same number: "2.5", "7", "-0.25".
std::string ShortestText(float value) {
    // The shortest form of a float fits well within 32 characters; to_string is the fallback if
    // to_chars reports an error.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

/// A finite number that fills the whole text but for surrounding spaces.
std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a minus but no leading plus, so "+2.5" needs its plus taken off to read
    // as 2.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end rejects a partly read text such as "12abc", and isfinite rejects "inf" and
    // "nan", which from_chars would accept. A number too large for a float, such as "1e99", comes
    // back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

void HUDDynamicPropertyView::UpdateView(const std::string& propertyId, float value) {
    _bindedId = propertyId;
    if (_title) _title->SetText(propertyId);
    // While the flag is up EndEdit returns at once, so filling the field from code cannot pass for
    // a designer's edit.
    _isForceUpdate = true;
    if (_valueInputField) _valueInputField->SetTextWithoutNotify(ShortestText(value));
    _isForceUpdate = false;
    _prevValue = value;
}

void HUDDynamicPropertyView::EndEdit(const std::string& text) {
    if (_isForceUpdate) return;
    if (const std::optional<float> value = ParseNumber(text)) {
        // The number is passed on but not stored: _prevValue stays at the last value given to
        // UpdateView until the new one comes back that way.
        ValueChangedSignal.Invoke(_bindedId, *value);
        return;
    }
    // Text that is no number puts the last value back: after 2.5, typing "abc" shows "2.5" again
    // and raises no event.
    UpdateView(_bindedId, _prevValue);
}

std::string HUDDynamicPropertyView::ShownText() const { return _valueInputField ? _valueInputField->GetText() : ""; }

void HUDDynamicPropertyView::OnEnable() {
    // Added on enable and removed on disable, so a view that is switched off and on again still
    // holds one listener.
    if (_valueInputField) _valueInputField->onEndEdit.Add(this, [this](const std::string& text) { EndEdit(text); });
}

void HUDDynamicPropertyView::OnDisable() {
    if (_valueInputField) _valueInputField->onEndEdit.RemoveAll(this);
}

void HUDDynamicPropertyView::Describe(Fields<HUDDynamicPropertyView>& f) {
    f.Base<EditorView>();
    f("title", &HUDDynamicPropertyView::_title);
    f("valueInputField", &HUDDynamicPropertyView::_valueInputField).Required();
}

void HUDDynamicSettingView::UpdateView(const ElementMetaPtr& meta, const std::string& id,
                                       const DynamicSetting::PropertyList& properties) {
    // The former property views go back first; without this a second call would add its rows to
    // the old ones.
    Clear();
    _bindedId = id;
    if (_icon) {
        _icon->SetSprite(meta ? DynamicIconOf(*meta) : Sprite());
        // Without a meta the icon is hidden as well as emptied.
        _icon->Object().SetActive(meta != nullptr);
    }
    if (_title) _title->SetText(id);
    // SetPropertiesPool has to come before this call. With no pool the icon and title are still
    // filled, but no numbers are shown.
    if (_propertiesPool == nullptr) return;
    for (const auto& [name, value] : properties) {
        HUDDynamicPropertyView* view = _propertiesPool->Get<HUDDynamicPropertyView>();
        if (view == nullptr) continue;
        if (_propertiesContainer) view->Object().SetParent(_propertiesContainer.Get(), Keep::Local);
        view->UpdateView(name, value);
        // The property view knows nothing of its setting, so the edit is repeated here as this
        // view's own event. A listener finds the setting through BindedId.
        view->ValueChangedSignal.Add(this, [this](const std::string& property, float number) {
            PropertyChangedSignal.Invoke(property, number);
        });
        _properties.emplace_back(name, view);
    }
}

void HUDDynamicSettingView::UpdateProperty(const std::string& propertyId, float value) {
    // A property that is not shown is ignored.
    if (HUDDynamicPropertyView* view = PropertyView(propertyId)) view->UpdateView(propertyId, value);
}

void HUDDynamicSettingView::Clear() {
    // The exchange empties _properties before the first release, so the member never lists a view
    // that is already back in the pool. A second call finds nothing to do.
    for (const auto& [name, view] : std::exchange(_properties, {})) {
        view->ValueChangedSignal.RemoveAll(this);
        if (_propertiesPool != nullptr) _propertiesPool->Release(*view);
    }
}

HUDDynamicPropertyView* HUDDynamicSettingView::PropertyView(const std::string& propertyId) const {
    // The first match wins if a name is listed twice.
    for (const auto& [name, view] : _properties)
        if (name == propertyId) return view;
    return nullptr;
}

void HUDDynamicSettingView::Describe(Fields<HUDDynamicSettingView>& f) {
    f.Base<EditorView>();
    f("icon", &HUDDynamicSettingView::_icon);
    f("title", &HUDDynamicSettingView::_title);
    f("propertiesContainer", &HUDDynamicSettingView::_propertiesContainer);
}

void HUDAvailableDynamicSettingsView::UpdateView(
    const std::vector<std::pair<ElementMetaPtr, std::pair<std::string, DynamicSetting::PropertyList>>>& settings) {
    Clear();
    if (!_settingsPool) return;
    for (const auto& [meta, setting] : settings) {
        HUDDynamicSettingView* view = _settingsPool->Get<HUDDynamicSettingView>();
        if (view == nullptr) continue;
        // The pool is set before UpdateView because UpdateView takes its property views from it.
        view->SetPropertiesPool(_propertiesPool.Get());
        view->UpdateView(meta, setting.first, setting.second);
        _settings.emplace_back(setting.first, view);
    }
}

void HUDAvailableDynamicSettingsView::Clear() {
    for (const auto& [id, view] : std::exchange(_settings, {})) {
        // The setting view gives back its property views before it is released itself; otherwise
        // they would stay attached to a view lying in the pool.
        view->Clear();
        if (_settingsPool) _settingsPool->Release(*view);
    }
}

HUDDynamicSettingView* HUDAvailableDynamicSettingsView::SettingView(const std::string& id) const {
    for (const auto& [held, view] : _settings)
        if (held == id) return view;
    return nullptr;
}

void HUDAvailableDynamicSettingsView::Describe(Fields<HUDAvailableDynamicSettingsView>& f) {
    f.Base<EditorView>();
    f("settingsPool", &HUDAvailableDynamicSettingsView::_settingsPool).Required();
    f("propertiesPool", &HUDAvailableDynamicSettingsView::_propertiesPool).Required();
}

}  // namespace hv::editor
