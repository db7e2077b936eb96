/*
 * Declares the values and views of a testers' panel on difficulty adjustment. The plain entity
 * structs nest the same way as the views: the mediator fills one
 * DynamicDifficultyAdjustmentsHUDEntity, and each view's UpdateView takes the part it draws. Data
 * flows one way, from mediator to views; back comes just the click that opens or closes the panel.
 * The fields named in the Describe functions are bound from outside, and apart from the template
 * they are tested before use.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/panels/CheatPanelView.hpp"
#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/ElementTypes.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class Image;
class Text;
}  // namespace hv
namespace hv::game {
class IGameStateFlowManager;
// Declared without its values, which is enough to pass it by value: a scoped enum has int as its
// underlying type unless told otherwise. The full definition has to keep int as well.
enum class GameFlowStates;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IDynamicDifficultyAdjustmentsManager;
}

namespace hv::devtools {

// One alternative configuration in the row. Index is the number shown, and index 0 is used by the
// group view for the base configuration it puts in front.
struct DDAAlternativeAttemptEntity {
    int Index = 0;
    bool IsSelected = false;
};
struct DDAAlternativeAttemptGroupEntity {
    std::vector<DDAAlternativeAttemptEntity> Attempts;
};
struct DDAViewColorOptionEntity {
    engine::ElementColors Color = engine::ElementColors::None;
    int Percentage = 0;
};
struct DDAViewColorOptionGroupEntity {
    std::vector<DDAViewColorOptionEntity> Colors;
};
// The meaning of Values depends on Condition: for Moves the first is an upper limit, for Goals a
// lower limit in percent, and for Cubes the first is a lower and the second an upper limit.
struct DDAColorConditionEntity {
    engine::ColorConditions Condition = engine::ColorConditions::None;
    std::vector<int> Values;
    DDAViewColorOptionGroupEntity ColorOption;
};
struct DDAActiveColorConditionEntity {
    // Empty while no condition is in force; the views then show a message in its place.
    std::optional<DDAColorConditionEntity> ActiveColorCondition;
    std::vector<DDAColorConditionEntity> AvailableConditions;
};
// Everything one refresh shows, gathered before any view is touched, so all parts of the panel
// come from the same reading.
struct DynamicDifficultyAdjustmentsHUDEntity {
    int ConfigIndex = 0;
    int Attempt = 0;
    DDAAlternativeAttemptGroupEntity AlternativeConfigAttempts;
    DDAViewColorOptionGroupEntity ColorOptionColorOption;
    DDAActiveColorConditionEntity ActiveColorCondition;
};

class DDAViewHelper {
public:
    static std::string GenerateConditionString(const DDAColorConditionEntity& entity, bool isShort);
};

class DDAAlternativeAttemptView final : public Component {
public:
    void UpdateView(const DDAAlternativeAttemptEntity& entry);
    static void Describe(Fields<DDAAlternativeAttemptView>& f);

private:
    Handle<Text> _index;
    Handle<SceneObject> _selectionObject;
};

class DDAAlternativeAttemptGroupView final : public Component {
public:
    void UpdateView(DDAAlternativeAttemptGroupEntity group);
    static void Describe(Fields<DDAAlternativeAttemptGroupView>& f);

private:
    // Fixed slots bound from the scene, filled from the front. Their number caps how many entries
    // can be seen.
    std::vector<Handle<DDAAlternativeAttemptView>> _indexViews;
};

class DDAColorOptionView final : public Component {
public:
    virtual void UpdateView(const DDAViewColorOptionEntity& entry);
    static Color ElementColorToVantorColor(engine::ElementColors color);
    /// All components 0 when the text is no "#RRGGBBAA".
    static Color ParseHex(std::string_view text);
    static void Describe(Fields<DDAColorOptionView>& f);

private:
    Handle<Image> _colorImage;
    Handle<Text> _percentageText;
};

class DDAColorOptionGroupView final : public Component {
public:
    void UpdateView(const DDAViewColorOptionGroupEntity& group);
    static void Describe(Fields<DDAColorOptionGroupView>& f);

private:
    std::vector<Handle<DDAColorOptionView>> _colorViews;
};

class DDAColorConditionView final : public Component {
public:
    void UpdateView(const std::optional<DDAColorConditionEntity>& condition);
    static void Describe(Fields<DDAColorConditionView>& f);

private:
    Handle<Text> _conditionText;
    Handle<DDAColorOptionGroupView> _colorOptionGroupView;
};

// Shows the condition in force on top of a list that grows with the number of available
// conditions, in contrast to the fixed slots of the other groups.
class DDAActiveColorConditionView final : public Component {
public:
    void UpdateView(const DDAActiveColorConditionEntity& entity);
    static void Describe(Fields<DDAActiveColorConditionView>& f);

private:
    Handle<DDAColorConditionView> _activeColorConditionView;
    Template _componentPoolFactory;
    Handle<SceneObject> _root;
    // Views now on screen. A view sits either here or in the pool, not in both; UpdateView moves
    // them between the two.
    std::vector<Handle<DDAColorConditionView>> _availableColorConditionViews;
    /// Views given back, for the next refresh.
    std::vector<Handle<DDAColorConditionView>> _pool;
};

/// The testers' view of how the difficulty adjustment has set up the level being played.
class DDAHUDView final : public CheatPanelView {
public:
    OneListener<> OnActivityButtonClicked;

    void UpdateView(const DynamicDifficultyAdjustmentsHUDEntity& entity);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<DDAHUDView>& f);

private:
    // Several labels may show the same number, for example on the button and in the open panel;
    // each one is written on every refresh.
    std::vector<Handle<Text>> _configIndexText;
    std::vector<Handle<Text>> _attemptText;
    Handle<Text> _activeConditionShortText;
    Handle<DDAAlternativeAttemptGroupView> _alternativeConfigAttempts;
    Handle<DDAColorOptionGroupView> _colorOptionView;
    Handle<DDAActiveColorConditionView> _activeColorConditionView;
    Handle<Button> _activityButton;
};

// Keeps the panel up to date and owns its open state. What it subscribes to in Mediate it gives up
// in UnMediate, so the two have to be changed together.
class DDAHUDMediator final : public ui::HudMediator<DDAHUDView> {
public:
    void Mediate() override;
    void UnMediate() override;

    DynamicDifficultyAdjustmentsHUDEntity GenerateViewEntity() const;

private:
    void ChangeActivity();
    void OnStateChangedCallback(game::GameFlowStates state);
    void OnActiveColorConditionChangedCallback() { Refresh(); }
    void Refresh();

    Inject<map::IDynamicDifficultyAdjustmentsManager> _dynamicDifficultyAdjustmentsManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<game::IGameStateFlowManager> _gameStateFlowManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    // True while the panel is open and the board's input is blocked by it. UnMediate relies on it
    // to know whether there is a block to lift.
    bool _isActive = false;
};

}  // namespace hv::devtools
