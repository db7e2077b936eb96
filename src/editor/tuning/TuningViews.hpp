#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/base/widgets/NumberFieldView.hpp"
#include "editor/tuning/ColorShares.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "platform/scene/Template.hpp"

namespace hv {
class Image;
class Text;
class InputField;
class Sprite;
}  // namespace hv

namespace hv::editor {

/// The display tint of a cube colour in the editor's panels.
Color TintOf(ElementColor color);

/// One colour of a share panel: a swatch in the colour's tint ("S" on it for Super) and the share as "40%". It shows
/// as selected while its share is above 0. A typed share above 100 or that is no whole number is refused.
class HUDColorPercentageView final : public NumberFieldView {
public:
    void Bind(ElementColor color, int32_t percent);
    ElementColor Color() const { return _color; }
    bool IsSelected() const;

    static void Describe(Fields<HUDColorPercentageView>& f);

protected:
    std::optional<int32_t> Parse(const std::string& text) const override;
    std::string Format(int32_t value) const override;
    void OnValueShown() override;

private:
    Handle<Image> _swatch;
    Handle<Text> _swatchLabel;
    Handle<Image> _selection;
    ElementColor _color = ElementColor::Blue;
};

/// Items made from one template below one node, used again after they are given back.
template <class T>
class ViewList {
public:
    T& Take(const Template& item, SceneObject& parent);
    /// Switches every item off for the next use.
    void ReleaseAll();
    const std::vector<T*>& Shown() const { return _shown; }

private:
    std::vector<T*> _shown;
    std::vector<T*> _free;
};

/// A table of colour shares with the sum below it: "100%" in green, red above 100 and dark below.
class HUDColorsPercentageView : public EditorView {
public:
    /// A designer's edit: the colour and its new share.
    Event<ElementColor, int32_t> ColorPercentageChangedSignal;

    /// One entry per colour, in the table's order.
    void Fill(const ColorPercentages& shares);
    void SetColor(ElementColor color, int32_t percent);
    /// A panel without a total text skips it.
    void ShowTotal(int32_t fullness);

    HUDColorPercentageView* EntryOf(ElementColor color) const;
    Text* Total() const { return _total.Get(); }

    static void Describe(Fields<HUDColorsPercentageView>& f);

private:
    Template _entry;
    Handle<SceneObject> _content;
    Handle<Text> _total;
    ViewList<HUDColorPercentageView> _entries;
};

/// The generators' shares of the new cubes.
class HUDGeneratorsView final : public HUDColorsPercentageView {
public:
    static void Describe(Fields<HUDGeneratorsView>& f);
};

/// The level ability: its colour weights and the charge it needs.
class HUDLevelAbilityView final : public HUDColorsPercentageView {
public:
    NumberFieldView& BoostersCount() const { return *_boostersCount; }

    static void Describe(Fields<HUDLevelAbilityView>& f);

private:
    Handle<NumberFieldView> _boostersCount;
};

/// The level's moves.
class HUDMovesView final : public EditorView {
public:
    NumberFieldView& Moves() const { return *_moves; }

    static void Describe(Fields<HUDMovesView>& f);

private:
    Handle<NumberFieldView> _moves;
};

/// The score of one star.
class HUDStarScoreView final : public NumberFieldView {
public:
    /// An accepted edit: the star and its new score.
    Event<int32_t, int32_t> ScoreChangedSignal;
    int32_t BindedStar = 0;

    void Awake() override;
    /// The score last shown or taken.
    int32_t BindedScore() const { return Value(); }

    static void Describe(Fields<HUDStarScoreView>& f);
};

/// The three star scores, star 1 first.
class HUDStarsScoreView final : public EditorView {
public:
    Event<std::pair<int32_t, int32_t>> ChangeStarsScoreSignal;

    /// Field i shows star i + 1.
    void Fill(const std::vector<int32_t>& scores);
    void SetStar(int32_t star, int32_t score);
    const std::vector<Handle<HUDStarScoreView>>& Stars() const { return _stars; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HUDStarsScoreView>& f);

private:
    std::vector<Handle<HUDStarScoreView>> _stars;
};

/// The options column: covered by a loading veil while a level loads, and locked while the level blocks are sorted.
class HUDOptionsView final : public EditorView {
public:
    /// What the veil says: a level loads, no level is open, or the blocks are being sorted.
    static constexpr std::string_view LoadingCaption = "Loading...";
    static constexpr std::string_view NoLevelCaption = "No level is open";
    static constexpr std::string_view SortingCaption = "Sorting the levels";

    void ShowLoading(std::string_view caption = LoadingCaption);
    void HideLoading();
    void LockEdit();
    void UnLockEdit();
    bool IsEditLocked() const { return _isEditLocked; }
    bool IsLoadingShown() const;
    /// The veil's text, empty without a caption.
    std::string Caption() const;

    static void Describe(Fields<HUDOptionsView>& f);

private:
    Handle<SceneObject> _loading;
    Handle<Text> _caption;
    bool _isEditLocked = false;
};

/// One property of a power-up setting: its name and its value.
class HUDPowerUpPropertyView final : public NumberFieldView {
public:
    void Bind(const std::string& id, int32_t value);
    const std::string& BindedId() const { return _id; }

    static void Describe(Fields<HUDPowerUpPropertyView>& f);

private:
    Handle<Text> _title;
    std::string _id;
};

/// One power-up setting: the kind's picture and a row per property.
class HUDPowerUpSettingView final : public EditorView {
public:
    /// A row's edit: the property and its new value.
    Event<std::string, int32_t> PropertyChangedSignal;

    /// `icon` null shows no picture.
    void UpdateView(const Sprite* icon, const std::string& id, const PowerUpSetting& setting,
                    ViewList<HUDPowerUpPropertyView>& rows, const Template& row);
    void UpdateProperty(const std::string& propertyId, int32_t value);
    /// Stops listening to the rows and forgets them; giving them back is the panel's.
    void ForgetProperties();
    const std::string& BindedId() const { return _id; }

    static void Describe(Fields<HUDPowerUpSettingView>& f);

private:
    Handle<Image> _icon;
    Handle<SceneObject> _properties;
    std::string _id;
    std::vector<HUDPowerUpPropertyView*> _rows;
};

/// Every power-up setting of the level.
class HUDAvailablePowerUpSettingsView final : public EditorView {
public:
    HUDPowerUpSettingView& TakeSetting();
    void ReleaseAll();
    ViewList<HUDPowerUpPropertyView>& Rows() { return _rows; }
    const Template& RowTemplate() const { return _row; }
    const std::vector<HUDPowerUpSettingView*>& Shown() const { return _settings.Shown(); }

    static void Describe(Fields<HUDAvailablePowerUpSettingsView>& f);

private:
    Template _setting;
    Template _row;
    Handle<SceneObject> _content;
    ViewList<HUDPowerUpSettingView> _settings;
    ViewList<HUDPowerUpPropertyView> _rows;
};

// ---------------------------------------------------------------------------------------------------------------

template <class T>
T& ViewList<T>::Take(const Template& item, SceneObject& parent) {
    T* view = nullptr;
    if (!_free.empty()) {
        // In the order they were given back, and after the items shown, so that a list keeps its order.
        view = _free.front();
        _free.erase(_free.begin());
        view->Object().SetParent(&parent, Keep::Local);
        view->Object().SetAsLastSibling();
        view->Object().SetActive(true);
    } else {
        view = &item.Instantiate<T>(&parent);
    }
    _shown.push_back(view);
    return *view;
}

template <class T>
void ViewList<T>::ReleaseAll() {
    for (T* view : _shown) {
        view->Object().SetActive(false);
        _free.push_back(view);
    }
    _shown.clear();
}

}  // namespace hv::editor
