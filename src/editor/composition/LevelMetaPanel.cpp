/*
 * Shows the open level's name, difficulty, attempts, version and date, and turns edits into
 * signals. An edit goes from the view's event through the mediator to a command; difficulty,
 * version and date come back as notices that refresh the view. The view keeps the last shown value
 * of each input field, so that text it cannot read is replaced by that value. Dates are read and
 * written in the short form of the device's locale.
 */
#include "editor/composition/LevelMetaPanel.hpp"

#include <charconv>

#include <fmt/format.h>

#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "platform/device/Device.hpp"
#include "platform/text/ShortDate.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDLevelMetaView);

namespace {

// The whole text must be a number. "12a" stops at the letter and is refused, as are an empty text,
// a leading space or plus sign and a value too large for int; a minus sign is accepted.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "12/31/2026": month, day and whole year, the form that the panel showed before it followed the culture.
std::optional<DateTime> ParseMonthDayYear(std::string_view text) {
    int numbers[3] = {};
    for (int part = 0; part < 3; ++part) {
        // The first two parts end at a slash and the last takes all the rest. "2/14/2026" gives 2,
        // 14 and 2026, while "2/14/2026/1" fails because "2026/1" is no number.
        const size_t cut = part < 2 ? text.find('/') : text.size();
        if (cut == std::string_view::npos) return std::nullopt;
        const std::optional<int> number = ReadInt(text.substr(0, cut));
        if (!number) return std::nullopt;
        numbers[part] = *number;
        text.remove_prefix(part < 2 ? cut + 1 : cut);
    }
    const int month = numbers[0];
    const int day = numbers[1];
    const int year = numbers[2];
    // The ranges are checked before the date is built. The day has only its lower bound tested
    // here, as its upper one depends on the month and is left to the comparison below. A short
    // year is taken literally: 26 means the year 26.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const DateTime result = DateTime::Of({.year = year, .month = month, .day = day});
    // A day past the end of its month is no date.
    if (result.Split().day != day) return std::nullopt;
    return result;
}

}  // namespace

std::string NameOf(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Default: return "Default";
        case LevelDifficulty::Hard: return "Hard";
        case LevelDifficulty::SuperHard: return "SuperHard";
    }
    // Reached only by a value outside the named ones, which is then shown as its number.
    return std::to_string(static_cast<int>(difficulty));
}

std::string FormatShortDate(DateTime date) { return ShortDate::Format(date, Device::Locale()); }

// The locale has the first say, so the fallback decides only what the locale's form refuses. Under
// a day-first locale "3/4/2026" thus means 3 April, not March 4.
std::optional<DateTime> ParseShortDate(std::string_view text) {
    if (const std::optional<DateTime> date = ShortDate::Parse(text, Device::Locale())) return date;
    // What the panel showed before it followed the culture, as a designer may still type it.
    return ParseMonthDayYear(text);
}

void HUDLevelMetaView::Describe(Fields<HUDLevelMetaView>& f) {
    f.Base<EditorView>();
    f("levelNameText", &HUDLevelMetaView::_levelNameText).Required();
    f("attemptsInputField", &HUDLevelMetaView::_attemptsInputField).Required();
    f("versionInputField", &HUDLevelMetaView::_versionInputField).Required();
    f("dateInputField", &HUDLevelMetaView::_dateInputField).Required();
    f("difficultButton", &HUDLevelMetaView::_difficultyButton).Required();
    f("difficultyText", &HUDLevelMetaView::_difficultyText).Required();
}

void HUDLevelMetaView::OnEnable() {
    // The click sends the difficulty now shown, not the next one. The label changes only when
    // UpdateDifficulty is called.
    _difficultyButton->onClick.Add(this, [this] { DifficultyChangedSignal.Invoke(_difficulty); });
    _attemptsInputField->onEndEdit.Add(this, [this](const std::string& text) { OnAttemptsEdited(text); });
    _versionInputField->onEndEdit.Add(this, [this](const std::string& text) { OnVersionEdited(text); });
    _dateInputField->onEndEdit.Add(this, [this](const std::string& text) { OnDateEdited(text); });
}

void HUDLevelMetaView::OnDisable() {
    // The handles are tested because a widget may already be gone when the panel is disabled.
    if (_difficultyButton) _difficultyButton->onClick.RemoveAll(this);
    for (const Handle<InputField>* field : {&_attemptsInputField, &_versionInputField, &_dateInputField})
        if (*field) (*field)->onEndEdit.RemoveAll(this);
}

void HUDLevelMetaView::UpdateView(const std::string& levelName, LevelDifficulty difficulty, DateTime date, int version,
                                  int attempt) {
    _levelNameText->SetText(levelName);
    UpdateDifficulty(difficulty);
    UpdateAttempts(attempt);
    UpdateDate(date);
    UpdateVersion(version);
}

// Only the name is replaced; the input fields and the difficulty keep what they last showed.
void HUDLevelMetaView::ShowNoLevel() { _levelNameText->SetText(std::string(NoLevelName)); }

void HUDLevelMetaView::UpdateDifficulty(LevelDifficulty difficulty) {
    _difficulty = difficulty;
    _difficultyText->SetText(NameOf(difficulty));
}

void HUDLevelMetaView::UpdateVersion(int version) {
    // The remembered number is what OnVersionEdited puts back after unreadable input. Setting the
    // text without notifying keeps a refresh from passing for an edit by the designer.
    _prevVersion = version;
    _versionInputField->SetTextWithoutNotify(std::to_string(version));
}

void HUDLevelMetaView::UpdateAttempts(int attempt) {
    _prevAttempts = attempt;
    _attemptsInputField->SetTextWithoutNotify(std::to_string(attempt));
}

void HUDLevelMetaView::UpdateDate(DateTime date) {
    _prevDate = date;
    _dateInputField->SetTextWithoutNotify(FormatShortDate(date));
}

void HUDLevelMetaView::OnAttemptsEdited(const std::string& text) {
    if (const std::optional<int> attempts = ReadInt(text)) {
        // The attempts are remembered here because the mediator listens for no notice about them.
        // Version and date are remembered only when their notices come back through UpdateVersion
        // and UpdateDate.
        _prevAttempts = *attempts;
        AttemptsChangedSignal.Invoke(*attempts);
    } else {
        _attemptsInputField->SetTextWithoutNotify(std::to_string(_prevAttempts));
    }
}

void HUDLevelMetaView::OnVersionEdited(const std::string& text) {
    if (const std::optional<int> version = ReadInt(text))
        VersionChangedSignal.Invoke(*version);
    else
        _versionInputField->SetTextWithoutNotify(std::to_string(_prevVersion));
}

void HUDLevelMetaView::OnDateEdited(const std::string& text) {
    // The field is not rewritten on success; the date appears in the locale's form once the notice
    // calls UpdateDate.
    if (const std::optional<DateTime> date = ParseShortDate(text))
        DateChangedSignal.Invoke(*date);
    else
        _dateInputField->SetTextWithoutNotify(FormatShortDate(_prevDate));
}

void HUDLevelMetaMediator::OnRegister() {
    // The attempts to play with outlive a load, so the field shows those that a test play will use.
    Listen<LevelLoadedSignal>(this, [this](const Guid& guid) {
        const LevelPtr level = _levels->FindLevel(guid);
        // A GUID that the library does not know leaves the panel as it was.
        if (!level) return;
        // The index counts from zero and the name from one: order 3 with index 11 reads "LEVEL
        // 3.12".
        const int index = _levels->CalculateLevelIndex(level->LevelGUID, false);
        View().UpdateView(fmt::format("LEVEL {}.{}", level->Order, index + 1), _activeLevel->LevelDifficulty,
                          _activeLevel->ModifyDate, _activeLevel->Version, _activeLevel->Attempts);
    });
    // A load that failed leaves no level open: the name of the one before must not stay.
    Listen<LoadLevelSignal>(this, [this](const Guid&) {
        // The test relies on the load having already been tried when this listener runs, since it
        // reads the model's state at that moment.
        if (!_activeLevel->HasLevel()) View().ShowNoLevel();
    });
    Listen<LevelDifficultyChangedSignal>(this,
                                         [this](LevelDifficulty difficulty) { View().UpdateDifficulty(difficulty); });
    Listen<LevelVersionUpdatedSignal>(this, [this](int version) { View().UpdateVersion(version); });
    Listen<LevelDateUpdatedSignal>(this, [this](DateTime date) { View().UpdateDate(date); });
    // These handlers only raise signals and leave the model to the commands.
    View().DifficultyChangedSignal.Add(this,
                                       [this](LevelDifficulty shown) { Raise<ChangeLevelDifficultySignal>(shown); });
    View().AttemptsChangedSignal.Add(this, [this](int attempts) { Raise<UpdateLevelAttemptsSignal>(attempts); });
    View().VersionChangedSignal.Add(this, [this](int version) { Raise<UpdateLevelVersionSignal>(version); });
    View().DateChangedSignal.Add(this, [this](DateTime date) { Raise<UpdateLevelDateSignal>(date); });
}

// The handlers added to the view capture this mediator, so each of the four events must let go of
// them; an event added in OnRegister needs its removal here too.
void HUDLevelMetaMediator::OnRemove() {
    View().DifficultyChangedSignal.RemoveAll(this);
    View().AttemptsChangedSignal.RemoveAll(this);
    View().VersionChangedSignal.RemoveAll(this);
    View().DateChangedSignal.RemoveAll(this);
}

}  // namespace hv::editor
