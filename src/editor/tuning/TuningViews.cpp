/*
 * Shows the tuning values in number fields and turns edits of those fields into events that also
 * say which colour, star or property was edited. Entries, settings and property rows come from
 * pooled lists and are bound again on each fill, so their listeners must be taken off before they
 * are given back. The options column has no fields of its own here, only a veil whose state can be
 * frozen by the edit lock.
 */
#include "editor/tuning/TuningViews.hpp"

#include "editor/base/widgets/NumberEntry.hpp"
#include "editor/base/widgets/ViewUtils.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDColorPercentageView);
HV_COMPONENT(HUDColorsPercentageView);
HV_COMPONENT(HUDGeneratorsView);
HV_COMPONENT(HUDLevelAbilityView);
HV_COMPONENT(HUDMovesView);
HV_COMPONENT(HUDStarScoreView);
HV_COMPONENT(HUDStarsScoreView);
HV_COMPONENT(HUDOptionsView);
HV_COMPONENT(HUDPowerUpPropertyView);
HV_COMPONENT(HUDPowerUpSettingView);
HV_COMPONENT(HUDAvailablePowerUpSettingsView);

namespace {

constexpr Color TotalFull = Color::FromRgb(0x2E8B3A);
constexpr Color TotalOver = Color::FromRgb(0xD03A2F);
constexpr Color TotalUnder = Color::FromRgb(0x2B2B2B);

}  // namespace

Color TintOf(ElementColor color) { return ViewUtils::ConvertElementColorToVantor(color); }

// --- Colour shares ---------------------------------------------------------------------------------------------

void HUDColorPercentageView::Describe(Fields<HUDColorPercentageView>& f) {
    f.Base<NumberFieldView>();
    f("swatch", &HUDColorPercentageView::_swatch).Required();
    f("swatchLabel", &HUDColorPercentageView::_swatchLabel).Required();
    // Not required, so OnValueShown tests the handle before it uses it.
    f("selection", &HUDColorPercentageView::_selection);
}

void HUDColorPercentageView::Bind(ElementColor color, int32_t percent) {
    _color = color;
    _swatch->color = TintOf(color);
    // Entries are reused, so the label is written for each colour and not just for Super;
    // otherwise an old "S" could remain.
    _swatchLabel->SetText(color == ElementColor::Super ? "S" : "");
    SetValue(percent);
}

bool HUDColorPercentageView::IsSelected() const { return Value() > 0; }

std::optional<int32_t> HUDColorPercentageView::Parse(const std::string& text) const { return ParsePercentEntry(text); }

std::string HUDColorPercentageView::Format(int32_t value) const { return FormatPercent(value); }

// Keeps the marker in step with the value: a share of 0 hides it, and 1 or more shows it.
void HUDColorPercentageView::OnValueShown() {
    if (_selection) _selection->Object().SetActive(IsSelected());
}

void HUDColorsPercentageView::Describe(Fields<HUDColorsPercentageView>& f) {
    f.Base<EditorView>();
    f("entry", &HUDColorsPercentageView::_entry).Required();
    f("content", &HUDColorsPercentageView::_content).Required();
    f("total", &HUDColorsPercentageView::_total);
}

void HUDColorsPercentageView::Fill(const ColorPercentages& shares) {
    // Must come before ReleaseAll, which empties Shown(). An entry reused with its old listener
    // would report one edit twice, once under its former colour.
    for (HUDColorPercentageView* entry : _entries.Shown()) entry->ValueChangedSignal.RemoveAll(this);
    // After a table of three colours, a table of two takes the first two entries again in the same
    // order, and the third stays switched off.
    _entries.ReleaseAll();
    for (const auto& [color, percent] : shares) {
        HUDColorPercentageView& entry = _entries.Take(_entry, *_content);
        entry.Bind(color, percent);
        // Added after Bind, so that showing the initial share cannot be reported as a designer's
        // edit. The colour is captured by value because the loop variable ends with the pass.
        entry.ValueChangedSignal.Add(
            this, [this, color](int32_t value) { ColorPercentageChangedSignal.Invoke(color, value); });
    }
}

// A colour without an entry is skipped; no entry is added for it.
void HUDColorsPercentageView::SetColor(ElementColor color, int32_t percent) {
    if (HUDColorPercentageView* entry = EntryOf(color)) entry->SetValue(percent);
}

void HUDColorsPercentageView::ShowTotal(int32_t fullness) {
    if (!_total) return;
    _total->SetText(FormatPercent(fullness));
    _total->color = fullness > 100 ? TotalOver : fullness == 100 ? TotalFull : TotalUnder;
}

// Searches only the entries now shown, and returns null when none has the colour.
HUDColorPercentageView* HUDColorsPercentageView::EntryOf(ElementColor color) const {
    for (HUDColorPercentageView* entry : _entries.Shown())
        if (entry->Color() == color) return entry;
    return nullptr;
}

void HUDGeneratorsView::Describe(Fields<HUDGeneratorsView>& f) { f.Base<HUDColorsPercentageView>(); }

void HUDLevelAbilityView::Describe(Fields<HUDLevelAbilityView>& f) {
    f.Base<HUDColorsPercentageView>();
    f("boostersCount", &HUDLevelAbilityView::_boostersCount).Required();
}

// --- Moves and stars -------------------------------------------------------------------------------------------

void HUDMovesView::Describe(Fields<HUDMovesView>& f) {
    f.Base<EditorView>();
    f("moves", &HUDMovesView::_moves).Required();
}

void HUDStarScoreView::Describe(Fields<HUDStarScoreView>& f) { f.Base<NumberFieldView>(); }

void HUDStarsScoreView::Describe(Fields<HUDStarsScoreView>& f) {
    f.Base<EditorView>();
    f("stars", &HUDStarsScoreView::_stars).Required();
}

void HUDStarScoreView::Awake() {
    NumberFieldView::Awake();
    // BindedStar is read at the time of the edit, so the parent may number the field after this
    // listener is added.
    ValueChangedSignal.Add(this, [this](int32_t score) { ScoreChangedSignal.Invoke(BindedStar, score); });
}

void HUDStarsScoreView::Awake() {
    EditorView::Awake();
    // Numbers the fields before any scores are filled in: the field at index 0 becomes star 1.
    for (size_t i = 0; i < _stars.size(); ++i) _stars[i]->BindedStar = static_cast<int32_t>(i) + 1;
}

// Listeners are added on each enable and removed on each disable, so switching the panel off and
// on does not stack them and report an edit twice.
void HUDStarsScoreView::OnEnable() {
    EditorView::OnEnable();
    for (const Handle<HUDStarScoreView>& star : _stars)
        star->ScoreChangedSignal.Add(
            this, [this](int32_t bound, int32_t score) { ChangeStarsScoreSignal.Invoke({bound, score}); });
}

void HUDStarsScoreView::OnDisable() {
    for (const Handle<HUDStarScoreView>& star : _stars) star->ScoreChangedSignal.RemoveAll(this);
    EditorView::OnDisable();
}

void HUDStarsScoreView::Fill(const std::vector<int32_t>& scores) {
    // Stops at the shorter list: with three fields and two scores, the third field keeps what it
    // showed.
    for (size_t i = 0; i < _stars.size() && i < scores.size(); ++i) {
        _stars[i]->BindedStar = static_cast<int32_t>(i) + 1;
        _stars[i]->SetValue(scores[i]);
    }
}

void HUDStarsScoreView::SetStar(int32_t star, int32_t score) {
    for (const Handle<HUDStarScoreView>& field : _stars)
        if (field->BindedStar == star) field->SetValue(score);
}

// --- The options column ----------------------------------------------------------------------------------------

void HUDOptionsView::Describe(Fields<HUDOptionsView>& f) {
    f.Base<EditorView>();
    f("loading", &HUDOptionsView::_loading).Required();
    f("caption", &HUDOptionsView::_caption);
}

void HUDOptionsView::ShowLoading(std::string_view caption) {
    // While the lock is on, neither the caption nor the veil changes, so a load signal cannot
    // replace the sorting caption.
    if (_isEditLocked) return;
    if (_caption) _caption->SetText(std::string(caption));
    _loading->SetActive(true);
}

std::string HUDOptionsView::Caption() const { return _caption ? _caption->GetText() : std::string(); }

void HUDOptionsView::HideLoading() {
    if (!_isEditLocked) _loading->SetActive(false);
}

// The veil must be shown before the flag is set, since ShowLoading returns at once when locked. A
// second call while locked changes nothing.
void HUDOptionsView::LockEdit() {
    ShowLoading(SortingCaption);
    _isEditLocked = true;
}

// The flag is cleared first because HideLoading does nothing while it is set.
void HUDOptionsView::UnLockEdit() {
    _isEditLocked = false;
    HideLoading();
}

bool HUDOptionsView::IsLoadingShown() const { return _loading->ActiveSelf(); }

// --- Power-up settings -----------------------------------------------------------------------------------------

void HUDPowerUpPropertyView::Describe(Fields<HUDPowerUpPropertyView>& f) {
    f.Base<NumberFieldView>();
    f("title", &HUDPowerUpPropertyView::_title).Required();
}

// The id serves both as the visible title and as the key by which UpdateProperty finds the row.
void HUDPowerUpPropertyView::Bind(const std::string& id, int32_t value) {
    _id = id;
    _title->SetText(id);
    SetValue(value);
}

void HUDPowerUpSettingView::Describe(Fields<HUDPowerUpSettingView>& f) {
    f.Base<EditorView>();
    f("icon", &HUDPowerUpSettingView::_icon).Required();
    f("properties", &HUDPowerUpSettingView::_properties).Required();
}

void HUDPowerUpSettingView::UpdateView(const Sprite* icon, const std::string& id, const PowerUpSetting& setting,
                                       ViewList<HUDPowerUpPropertyView>& rows, const Template& row) {
    // A reused view may still listen to the rows of its former setting, so these are dropped
    // before the new id is stored.
    ForgetProperties();
    _id = id;
    _icon->SetSprite(icon ? *icon : Sprite{});
    // Without a picture the image is made fully transparent as well, so that no blank area is
    // drawn.
    _icon->SetAlpha(icon ? 1.f : 0.f);
    for (const auto& [propertyId, value] : setting.Properties()) {
        // The row is borrowed from the list that the panel shares among its settings; this view
        // keeps a plain pointer and does not own it.
        HUDPowerUpPropertyView& field = rows.Take(row, *_properties);
        field.Bind(propertyId, value);
        // As with the colour entries, the listener follows Bind, and it keeps its own copy of the
        // property's id.
        field.ValueChangedSignal.Add(
            this, [this, propertyId](int32_t changed) { PropertyChangedSignal.Invoke(propertyId, changed); });
        _rows.push_back(&field);
    }
}

// Updates existing rows only; a property that was absent when the view was filled gets no row
// here.
void HUDPowerUpSettingView::UpdateProperty(const std::string& propertyId, int32_t value) {
    for (HUDPowerUpPropertyView* row : _rows)
        if (row->BindedId() == propertyId) row->SetValue(value);
}

void HUDPowerUpSettingView::ForgetProperties() {
    // The listeners go first, while the pointers to the rows are still known.
    for (HUDPowerUpPropertyView* row : _rows) row->ValueChangedSignal.RemoveAll(this);
    _rows.clear();
}

void HUDAvailablePowerUpSettingsView::Describe(Fields<HUDAvailablePowerUpSettingsView>& f) {
    f.Base<EditorView>();
    f("setting", &HUDAvailablePowerUpSettingsView::_setting).Required();
    f("row", &HUDAvailablePowerUpSettingsView::_row).Required();
    f("content", &HUDAvailablePowerUpSettingsView::_content).Required();
}

HUDPowerUpSettingView& HUDAvailablePowerUpSettingsView::TakeSetting() { return _settings.Take(_setting, *_content); }

void HUDAvailablePowerUpSettingsView::ReleaseAll() {
    // Each setting lets go of its rows before they return to the free list. Otherwise a row that
    // served "LineHor" and was then taken for another setting would still send its edits to the
    // old view.
    for (HUDPowerUpSettingView* setting : _settings.Shown()) setting->ForgetProperties();
    _settings.ReleaseAll();
    _rows.ReleaseAll();
}

}  // namespace hv::editor
