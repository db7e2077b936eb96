/*
 * Fills a testers' panel with the state of the difficulty adjustment: the configuration in use,
 * the attempt count, the color mix and the color conditions. The mediator listens to the game
 * state and to the board's bridge; on either signal it gathers a plain snapshot of values and
 * hands it to the view, which passes the parts down to smaller views. Those reuse fixed slots or
 * pooled objects from one refresh to the next. Opening the panel blocks input on the board, so
 * both closing it and taking the mediator down have to lift that block.
 */
#include "devtools/panels/DifficultyViewer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(DDAAlternativeAttemptView);
HV_COMPONENT(DDAAlternativeAttemptGroupView);
HV_COMPONENT(DDAColorOptionView);
HV_COMPONENT(DDAColorOptionGroupView);
HV_COMPONENT(DDAColorConditionView);
HV_COMPONENT(DDAActiveColorConditionView);
HV_COMPONENT(DDAHUDView);
HV_MEDIATOR(DDAHUDMediator);

namespace {

using engine::ColorConditions;

/// Shows an entry in each slot, in order, and hides the slots left over. A missing slot ends the filling.
template <class View, class Entry>
void FillSlots(const std::vector<Handle<View>>& slots, const std::vector<Entry>& entries) {
    // One index runs through both loops, so hiding starts where filling stopped. With 3 entries
    // and 5 slots, slots 0 to 2 are shown and 3 and 4 hidden; with 5 entries and 3 slots the last
    // two entries are dropped without notice. An empty list hides the whole row.
    std::size_t slot = 0;
    for (; slot < entries.size() && slot < slots.size() && slots[slot]; ++slot) {
        slots[slot]->Object().SetActive(true);
        slots[slot]->UpdateView(entries[slot]);
    }
    for (; slot < slots.size(); ++slot) {
        if (slots[slot]) slots[slot]->Object().SetActive(false);
    }
}

// Copies the engine's condition into the panel's own types. The colors keep the order of the
// engine's list, and that is the order in which the slots show them.
DDAColorConditionEntity ToEntity(const engine::ColorCondition& condition) {
    DDAColorConditionEntity entity{condition.typeCondition, condition.valueWeight, {}};
    for (const engine::OptionColor& option : condition.optionColor) {
        entity.ColorOption.Colors.push_back({option.color, option.percent});
    }
    return entity;
}

}  // namespace

// Builds rich text from the condition's name and its thresholds, the numbers in orange. A
// threshold that Values does not hold is left out, so a condition without values gives just its
// name. isShort cuts the name to its first letter and leaves the thresholds whole.
std::string DDAViewHelper::GenerateConditionString(const DDAColorConditionEntity& entity, bool isShort) {
    std::string line(EnumName(entity.Condition));
    if (isShort) line = line.substr(0, 1);
    // Keeps the bounds check in one place: indexing past the end of a short or empty Values would
    // be undefined behavior.
    const auto value = [&](std::size_t at) -> std::optional<int> {
        return at < entity.Values.size() ? std::optional(entity.Values[at]) : std::nullopt;
    };
    const auto less = [](int number) { return fmt::format(" <b><</b> <color=orange>{}</color>", number); };
    const auto more = [](int number) { return fmt::format(" <b>></b> <color=orange>{}</color>", number); };
    switch (entity.Condition) {
        case ColorConditions::Moves:
            if (const auto moves = value(0)) line += less(*moves);
            break;
        case ColorConditions::Goals:
            // Written out instead of calling more(), because the percent sign belongs inside the
            // colored part.
            if (const auto goals = value(0)) line += fmt::format(" <b>></b> <color=orange>{} %</color>", *goals);
            break;
        case ColorConditions::Cubes: {
            // The board applies the condition above the first count and returns to its mix below the second.
            std::vector<std::string> parts;
            if (const auto above = value(0)) parts.push_back(more(*above));
            if (const auto below = value(1)) parts.push_back(less(*below));
            // Every part starts with a space, so " and" needs none after it. Values 12 and 5 read
            // as "> 12 and < 5" after the name; with 12 alone no "and" appears.
            for (std::size_t i = 0; i < parts.size(); ++i) line += (i > 0 ? " and" : "") + parts[i];
            break;
        }
        // Other conditions, None included, show their name without numbers even if they carry
        // values.
        default: break;
    }
    return line;
}

void DDAAlternativeAttemptView::UpdateView(const DDAAlternativeAttemptEntity& entry) {
    if (_index) _index->SetText(std::to_string(entry.Index));
    // Leaves the marker alone when it already stands as wanted, so a refresh that changes nothing
    // does not switch the object again.
    if (_selectionObject && _selectionObject->ActiveSelf() != entry.IsSelected)
        _selectionObject->SetActive(entry.IsSelected);
}

void DDAAlternativeAttemptView::Describe(Fields<DDAAlternativeAttemptView>& f) {
    f("index", &DDAAlternativeAttemptView::_index);
    f("selectionObject", &DDAAlternativeAttemptView::_selectionObject);
}

// Takes the group by value because an entry is added to it; the caller's snapshot stays as it was.
// Alternatives 4 and 7 are shown as 0, 4, 7, so the scene needs one slot more than there are
// alternatives, or the last one is cut off.
void DDAAlternativeAttemptGroupView::UpdateView(DDAAlternativeAttemptGroupEntity group) {
    // The base configuration, never marked, stands first.
    group.Attempts.insert(group.Attempts.begin(), DDAAlternativeAttemptEntity{0, false});
    FillSlots(_indexViews, group.Attempts);
}

void DDAAlternativeAttemptGroupView::Describe(Fields<DDAAlternativeAttemptGroupView>& f) {
    f("indexViews", &DDAAlternativeAttemptGroupView::_indexViews);
}

// A color without a case, such as None, falls back to white and so looks like Super on the panel.
Color DDAColorOptionView::ElementColorToVantorColor(engine::ElementColors color) {
    using enum engine::ElementColors;
    switch (color) {
        case Blue: return ParseHex("#51CAF4FF");
        case Green: return ParseHex("#B6D300FF");
        case Orange: return ParseHex("#FFA735FF");
        case Purple: return ParseHex("#780F8FFF");
        case Red: return ParseHex("#E42626FF");
        case Yellow: return ParseHex("#FFF149FF");
        case Super: return ParseHex("#FFFFFFFF");
        default: return Color::White();
    }
}

// Reads four pairs of hex digits as red, green, blue and alpha and scales each from 0..255 to
// 0..1. "#FFA735FF" gives 1, about 0.65 (167/255), about 0.21 (53/255) and 1. One bad pair voids
// the whole color; no half-read value is returned.
Color DDAColorOptionView::ParseHex(std::string_view text) {
    if (text.size() != 9 || text.front() != '#') return {0, 0, 0, 0};
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        unsigned value = 0;
        // Steps over the '#' and the pairs already read: for i = 2 the pair starts at character 5.
        const char* begin = text.data() + 1 + 2 * i;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops at the first character that is no hex digit and still reports success,
        // so "4G" would pass as 4. Comparing end with the end of the pair rejects it.
        if (error != std::errc() || end != begin + 2) return {0, 0, 0, 0};
        channels[i] = static_cast<float>(value) / 255.0F;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void DDAColorOptionView::UpdateView(const DDAViewColorOptionEntity& entry) {
    if (_colorImage) _colorImage->color = ElementColorToVantorColor(entry.Color);
    if (_percentageText) _percentageText->SetText(fmt::format("{} %", entry.Percentage));
}

void DDAColorOptionView::Describe(Fields<DDAColorOptionView>& f) {
    f("colorImage", &DDAColorOptionView::_colorImage);
    f("percentageText", &DDAColorOptionView::_percentageText);
}

void DDAColorOptionGroupView::UpdateView(const DDAViewColorOptionGroupEntity& group) {
    FillSlots(_colorViews, group.Colors);
}

void DDAColorOptionGroupView::Describe(Fields<DDAColorOptionGroupView>& f) {
    f("colorViews", &DDAColorOptionGroupView::_colorViews);
}

// Without a condition the color row still gets an update, with an empty group that hides its
// slots. Skipping it would leave the colors of the previous condition on screen.
void DDAColorConditionView::UpdateView(const std::optional<DDAColorConditionEntity>& condition) {
    if (_conditionText) {
        _conditionText->SetText(condition ? DDAViewHelper::GenerateConditionString(*condition, false)
                                          : "There is no one active color condition!");
    }
    if (_colorOptionGroupView)
        _colorOptionGroupView->UpdateView(condition ? condition->ColorOption : DDAViewColorOptionGroupEntity{});
}

void DDAColorConditionView::Describe(Fields<DDAColorConditionView>& f) {
    f("conditionText", &DDAColorConditionView::_conditionText);
    f("colorOptionGroupView", &DDAColorConditionView::_colorOptionGroupView);
}

// Refreshes the active condition, then rebuilds the list of available ones from recycled views.
// All listed views go back to the pool first, and new ones are created only when it runs dry.
// After three conditions, a refresh with two takes two views out again and leaves the third hidden
// in the pool.
void DDAActiveColorConditionView::UpdateView(const DDAActiveColorConditionEntity& entity) {
    if (_activeColorConditionView) _activeColorConditionView->UpdateView(entity.ActiveColorCondition);
    for (const Handle<DDAColorConditionView>& view : _availableColorConditionViews) {
        if (!view) continue;
        view->Object().SetActive(false);
        _pool.push_back(view);
    }
    // The handles now sit in the pool; left here as well, the same view would be pooled twice on
    // the next refresh and could end up showing two conditions.
    _availableColorConditionViews.clear();
    for (const DDAColorConditionEntity& condition : entity.AvailableConditions) {
        Handle<DDAColorConditionView> view;
        // Throws away pooled handles that test false and goes on until a usable view turns up or
        // the pool is empty.
        while (!view && !_pool.empty()) {
            view = _pool.back();
            _pool.pop_back();
        }
        // Without a root in the scene, new views are placed under this component's own object.
        if (!view)
            view = _componentPoolFactory.Instantiate(_root ? &*_root : &Object()).GetComponent<DDAColorConditionView>();
        // A template without the expected component would fail for the remaining conditions too,
        // so the list ends here.
        if (!view) break;
        view->Object().SetActive(true);
        view->UpdateView(condition);
        _availableColorConditionViews.push_back(view);
    }
}

void DDAActiveColorConditionView::Describe(Fields<DDAActiveColorConditionView>& f) {
    f("activeColorConditionView", &DDAActiveColorConditionView::_activeColorConditionView);
    // Required because UpdateView instantiates from it without a test, while the other two fields
    // are checked before use.
    f("componentPoolFactory", &DDAActiveColorConditionView::_componentPoolFactory).Required();
    f("root", &DDAActiveColorConditionView::_root);
}

void DDAHUDView::UpdateView(const DynamicDifficultyAdjustmentsHUDEntity& entity) {
    for (const Handle<Text>& text : _configIndexText) {
        if (text) text->SetText(std::to_string(entity.ConfigIndex));
    }
    for (const Handle<Text>& text : _attemptText) {
        if (text) text->SetText(std::to_string(entity.Attempt));
    }
    if (_activeConditionShortText) {
        const auto& active = entity.ActiveColorCondition.ActiveColorCondition;
        _activeConditionShortText->SetText(active ? DDAViewHelper::GenerateConditionString(*active, false)
                                                  : "no active conditions");
    }
    if (_alternativeConfigAttempts) _alternativeConfigAttempts->UpdateView(entity.AlternativeConfigAttempts);
    if (_colorOptionView) _colorOptionView->UpdateView(entity.ColorOptionColorOption);
    if (_activeColorConditionView) _activeColorConditionView->UpdateView(entity.ActiveColorCondition);
}

// The listener is registered under this view, which lets OnDisable take it off again without
// touching other owners. Missing that pairing, each enabling would add to the button once more.
void DDAHUDView::OnEnable() {
    if (_activityButton) _activityButton->onClick.Add(this, [this] { OnActivityButtonClicked.Invoke(); });
}

void DDAHUDView::OnDisable() {
    if (_activityButton) _activityButton->onClick.RemoveAll(this);
}

void DDAHUDView::Describe(Fields<DDAHUDView>& f) {
    f.Base<CheatPanelView>();
    f("configIndexText", &DDAHUDView::_configIndexText);
    f("attemptText", &DDAHUDView::_attemptText);
    f("activeConditionShortText", &DDAHUDView::_activeConditionShortText);
    f("alternativeConfigAttempts", &DDAHUDView::_alternativeConfigAttempts);
    f("colorOptionView", &DDAHUDView::_colorOptionView);
    f("activeColorConditionView", &DDAHUDView::_activeColorConditionView);
    f("activityButton", &DDAHUDView::_activityButton);
}

// Both the button and a close request run the same toggle, so a close request has to come while
// the panel is open; on a closed one the toggle would open it. Nothing is filled in here: the
// first figures arrive with the next Idle state or condition change.
void DDAHUDMediator::Mediate() {
    HudMediator::Mediate();
    Target()->OnActivityButtonClicked.Add(this, &DDAHUDMediator::ChangeActivity);
    Target()->OnCloseRequested.Add(this, &DDAHUDMediator::ChangeActivity);
    Target()->CloseForWindows(*_windowsManager);
    _gameStateFlowManager->OnStateChangedEvent.Add(this, &DDAHUDMediator::OnStateChangedCallback);
    _zirur2Bridge->OnActiveColorConditionChanged.Add(this, &DDAHUDMediator::OnActiveColorConditionChangedCallback);
}

void DDAHUDMediator::UnMediate() {
    HudMediator::UnMediate();
    if (const Handle<DDAHUDView> view = Target()) {
        view->OnActivityButtonClicked.RemoveAll(this);
        view->OnCloseRequested.RemoveAll(this);
        view->StopClosingForWindows(*_windowsManager);
    }
    _gameStateFlowManager->OnStateChangedEvent.RemoveAll(this);
    _zirur2Bridge->OnActiveColorConditionChanged.RemoveAll(this);
    // Left open, the panel would leave the next board blocked.
    if (_isActive) _zirur2Bridge->SetIsInputBlock(false);
    // Matches the hidden state, so a later Mediate followed by one toggle opens the panel.
    _isActive = false;
}

// The other panels are closed before the board is blocked. Closing a cheat panel can lift that
// same block, as it does here, so in the reverse order the board could end up open to input under
// a visible panel.
void DDAHUDMediator::ChangeActivity() {
    _isActive = !_isActive;
    if (_isActive) Target()->CloseOtherPanels();
    _zirur2Bridge->SetIsInputBlock(_isActive);
    Target()->SetCheatPanelShown(_isActive);
}

// Other states are ignored; the figures are read again each time the flow reports Idle.
void DDAHUDMediator::OnStateChangedCallback(game::GameFlowStates state) {
    if (state == game::GameFlowStates::Idle) Refresh();
}

void DDAHUDMediator::Refresh() {
    if (const Handle<DDAHUDView> view = Target()) view->UpdateView(GenerateViewEntity());
}

// Reads the managers and the bridge into one snapshot and changes none of them, so it can be
// called at any time between Mediate and UnMediate.
DynamicDifficultyAdjustmentsHUDEntity DDAHUDMediator::GenerateViewEntity() const {
    const level::IZirur2Bridge& bridge = *_zirur2Bridge;
    DynamicDifficultyAdjustmentsHUDEntity entity;
    entity.ConfigIndex = _dynamicDifficultyAdjustmentsManager->GetConfigIndex(bridge.Zirur2SelectedIndex());
    // No list of alternatives is treated like an empty one: the panel then shows the base
    // configuration alone.
    const std::vector<int> attempts = bridge.AlternativeColorConfigsIndexes().value_or(std::vector<int>());
    for (const int attempt : attempts) {
        // Configuration 0 is the base, so alternative n of the list, counted from 0, belongs to
        // ConfigIndex n + 1. With alternatives 4 and 7, ConfigIndex 2 marks the 7 and ConfigIndex
        // 0 marks neither. A repeated number takes the position of its first occurrence, so its
        // entries are marked together.
        const auto first = std::ranges::find(attempts, attempt) - attempts.begin();
        entity.AlternativeConfigAttempts.Attempts.push_back({attempt, entity.ConfigIndex == 1 + first});
    }
    entity.Attempt = _lastLevelResultManager->Attempts();
    for (const auto& [color, percent] : bridge.ColorOption())
        entity.ColorOptionColorOption.Colors.push_back({color, percent});
    if (const std::optional<engine::ColorCondition> active = bridge.ActiveColorCondition()) {
        entity.ActiveColorCondition.ActiveColorCondition = ToEntity(*active);
    }
    for (const engine::ColorCondition& condition : bridge.AvailableColorConditions()) {
        entity.ActiveColorCondition.AvailableConditions.push_back(ToEntity(condition));
    }
    return entity;
}

}  // namespace hv::devtools
