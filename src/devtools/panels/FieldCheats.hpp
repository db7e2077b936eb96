/*
 * Declares the panel with which testers act on the level being played. The view knows buttons and
 * labels but no game logic: it reports clicks through its events and takes finished text through
 * its setters. The mediator listens to those events, carries out the cheats and keeps the two
 * pieces of state, whether the panel is open and which power-up is chosen.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "devtools/panels/CheatPanelView.hpp"
#include "engine/model/BoardEnums.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class IManageableTaskScheduler;
class Text;
}  // namespace hv
namespace hv::engine {
// A declaration is enough here because the optional is passed by reference; code that calls
// LevelFileCaptions needs the full type.
struct FileChangeData;
}
namespace hv::game {
class ILevelEditorStateFlowManager;
}
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
class IZirur2Manager;
}  // namespace hv::level

namespace hv::devtools {

/// The version and date lines of a level file's record of its last change: what the file does not give stays empty.
std::pair<std::string, std::string> LevelFileCaptions(const std::optional<engine::FileChangeData>& change);

/// The testers' cheats on the board of the level being played.
class FieldCheatsView final : public CheatPanelView {
public:
    // Raised by the button of the same purpose while the view is enabled. A new event needs its
    // button in OnEnable and OnDisable and its handler in both Mediate and UnMediate.
    OneListener<> OnActivityButtonClicked;
    OneListener<> OnLevelEditorClicked;
    OneListener<> OnWinClicked;
    OneListener<> OnLoseClicked;
    OneListener<> OnSkipClicked;
    OneListener<> OnShuffleClicked;
    OneListener<> OnNextPowerUpClicked;
    OneListener<> OnPreviousPowerUpClicked;
    OneListener<> OnSpawnPowerUpClicked;

    void SetPowerUpName(const std::string& text);
    void SetLevelVersion(const std::string& text);
    void SetLevelDate(const std::string& text);
    void SetLevelStarScores(const std::string& text);
    void SetLevelCurrentScore(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FieldCheatsView>& f);

private:
    Handle<Button> _activityButton, _levelEditorButton, _winButton, _loseButton, _skipButton, _shuffleButton,
        _nextPowerUp, _previousPowerUpButton, _spawnPowerUpButton;
    Handle<Text> _powerUpName, _levelVersion, _levelDate, _levelStarScores, _levelCurrentScore;
};

class FieldCheatsMediator final : public ui::HudMediator<FieldCheatsView> {
public:
    void Mediate() override;
    void UnMediate() override;

    // Valid as long as _powerUpIndex lies within the array; the two stepping methods see to that,
    // and there is no check here.
    engine::PowerUp SelectedPowerUp() const { return _powerUps[_powerUpIndex]; }

private:
    void ChangeActivity();
    void UpdateLevelInfo();
    void StartLevelEditor();
    void SetWin();
    void SetLose();
    void Skip();
    void Shuffle();
    void SetNextPowerUp();
    void SetPreviousPowerUp();
    void ShowPowerUpName();
    void SpawnPowerUp();

    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<level::IZirur2Manager> _zirur2Manager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<game::ILevelEditorStateFlowManager> _levelEditor{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    // True while the panel is open and holds the block on the board's input; UnMediate lifts the
    // block only in that case.
    bool _isActive = false;
    // Position in _powerUps, starting at the first kind and kept when the panel is closed and
    // opened again.
    int _powerUpIndex = 0;
    // The order in which Next walks through the kinds. The stepping methods use size(), so a kind
    // can be added here without changing them.
    static constexpr std::array _powerUps{engine::PowerUp::LinePowerUp, engine::PowerUp::RadialBomb,
                                          engine::PowerUp::ColorCompass};
};

}  // namespace hv::devtools
