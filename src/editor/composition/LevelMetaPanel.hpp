#pragma once

#include "editor/composition/TopButtons.hpp"
#include "editor/document/LevelConfigDTO.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
class InputField;
}

namespace hv::editor {

class ActiveLevelModel;
class LevelsModel;

/// The open level's name and its meta values: attempts to play as, version, date and difficulty.
class HUDLevelMetaView final : public EditorView {
public:
    Event<int> AttemptsChangedSignal;
    Event<int> VersionChangedSignal;
    Event<LevelDifficulty> DifficultyChangedSignal;
    Event<DateTime> DateChangedSignal;

    void OnEnable() override;
    void OnDisable() override;

    /// What the name says while no level is open, as at the start.
    static constexpr std::string_view NoLevelName = "No level";

    void UpdateView(const std::string& levelName, LevelDifficulty difficulty, DateTime date, int version, int attempt);
    void ShowNoLevel();
    void UpdateDifficulty(LevelDifficulty difficulty);
    void UpdateVersion(int version);
    void UpdateAttempts(int attempt);
    void UpdateDate(DateTime date);

    static void Describe(Fields<HUDLevelMetaView>& f);

private:
    void OnAttemptsEdited(const std::string& text);
    void OnVersionEdited(const std::string& text);
    void OnDateEdited(const std::string& text);

    Handle<Text> _levelNameText;
    Handle<InputField> _attemptsInputField;
    Handle<InputField> _versionInputField;
    Handle<InputField> _dateInputField;
    Handle<Button> _difficultyButton;
    Handle<Text> _difficultyText;
    LevelDifficulty _difficulty = LevelDifficulty::Default;
    int _prevAttempts = 0;
    int _prevVersion = 0;
    DateTime _prevDate;
};

class HUDLevelMetaMediator final : public Mediator<HUDLevelMetaView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<ActiveLevelModel> _activeLevel{this};
    Inject<LevelsModel> _levels{this};
};

/// The date as the panel shows it: the short date of the device's culture (`Device::Locale`), "12/31/2026" in
/// "en_US" and "31.12.2026" in "de_DE".
std::string FormatShortDate(DateTime date);
/// A date typed in the device culture's short form, or else in the month/day/year form that the panel showed before it
/// followed the culture.
std::optional<DateTime> ParseShortDate(std::string_view text);
/// "Default", "Hard" or "SuperHard".
std::string NameOf(LevelDifficulty difficulty);

}  // namespace hv::editor
