/*
 * Plays the levels under "QuickPlay/" one after another on a HeadlessBoard. StartLevel builds the
 * board, Update watches its outcome after each frame, ShowResult puts up the verdict, and the
 * Continue button leads back to StartLevel. The stored number of levels won is what links them: it
 * picks the level, and only a win raises it.
 */
#include "tools/board/QuickPlay.hpp"

#include <fmt/format.h>

#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Frame.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::tools {
namespace {

constexpr const char* LevelsWonKey = "QuickPlay.LevelsWon";
/// Goals that are still in the air can win a board that looked lost.
constexpr float SecondsBeforeResult = 0.8f;

// Negative stored values become 0, since ReadLevel turns the number into an unsigned index.
int LevelsWon() { return std::max(StoredSettings::GetInt(LevelsWonKey), 0); }

/// After the last level the first comes again.
engine::LevelConfig ReadLevel(int index) {
    const size_t count = Resources::List(ResourceKind::Level, "QuickPlay/").size();
    if (count == 0) throw DataError("there are no levels under \"QuickPlay\"");
    // Names count from 0 without gaps: with 5 levels, index 7 gives level_2.
    const std::string name = fmt::format("QuickPlay/level_{}", static_cast<size_t>(index) % count);
    return engine::LevelConfig::Read(Resources::Read(ResourceKind::Level, name).value_or(""));
}

}  // namespace

QuickPlay::QuickPlay(Runtime& run) : _run(run), _screen(Template::Load("tools/QuickPlay").Instantiate()) {
    // Found before StartLevel runs, which hides it.
    _result = _screen->FindDescendant("Result");
    _screen->FindDescendant("Continue")->GetComponent<Button>()->onClick.Add(this, &QuickPlay::StartLevel);
    Frame::Subscribe(FramePhase::LateUpdate, {this, &QuickPlay::Update});
    StartLevel();
}

QuickPlay::~QuickPlay() {
    if (_screen) _screen->DestroyImmediate();
}

// Serves both "Next" and "Try again": after a win the stored count has grown, after a loss the
// same level is read again.
void QuickPlay::StartLevel() {
    _result->SetActive(false);
    _secondsSinceEnd = 0;
    _levelNumber = LevelsWon() + 1;
    // The level is read before emplace runs, and emplace destroys the old board before it builds
    // the new one, so two boards never share the engine.
    _board.emplace(_run, ReadLevel(LevelsWon()));
    engine::Zirur2Events::Instance().SetIsSoundsMuted(false);
}

void QuickPlay::Update() {
    _board->RefreshHud();
    SetText("Status",
            fmt::format("Level {}   ·   {} points", _levelNumber, engine::Zirur2Events::Instance().CountStars()));
    // Once the result is up the outcome is no longer followed; otherwise the jingle would start
    // again each frame.
    if (_result->ActiveSelf()) return;

    const Outcome outcome = _board->GetOutcome();
    // A return to `playing` resets the wait: a board lost for 0.5 seconds and then revived needs
    // the full 0.8 again.
    _secondsSinceEnd = outcome == Outcome::playing ? 0 : _secondsSinceEnd + Time::DeltaTime();
    if (_secondsSinceEnd >= SecondsBeforeResult) ShowResult(outcome == Outcome::won);
}

void QuickPlay::ShowResult(bool isWon) {
    if (isWon) {
        // Having won 4 levels, the player is on level 5; a win stores 5, which is also the index
        // of the next level.
        StoredSettings::SetInt(LevelsWonKey, _levelNumber);
        StoredSettings::Flush();
    }
    _result->SetActive(true);
    _result->FindDescendant("Cheering")->SetActive(isWon);
    _result->FindDescendant("Sulking")->SetActive(!isWon);
    SetText("TitleLabel", fmt::format("Level {}", _levelNumber));
    SetText("Verdict", isWon ? "Well done!" : "Out of moves");
    SetText("Continue", isWon ? "Next" : "Try again");

    // The result panel is reused from level to level, so its audio source is added once and then
    // found again.
    auto& jingle = _result->GetOrAddComponent<AudioSource>();
    jingle.SetClip(AudioClip::Find(isWon ? "Audio/LevelCompleteSound" : "Audio/LevelLoseSound"));
    jingle.Play();
}

void QuickPlay::SetText(std::string_view node, std::string text) const {
    _screen->FindDescendant(node)->GetComponentInChildren<Text>()->SetText(std::move(text));
}

}  // namespace hv::tools
