/*
 * Sets up the engine for one level, feeds it clicks and runs frames until it settles, while event
 * handlers keep the outcome. The constructor fills the shared Config, validates the level and
 * hands it to Zirur2Events before it creates cameras, host and HUD, and subscribes last. PlayBy is
 * the loop behind both ways of playing: settle, take a snapshot, rank its taps, click until one
 * spends a move. The outcome changes inside the frames that Settle runs, so read it after
 * settling.
 */
#include "tools/board/HeadlessBoard.hpp"

#include "engine/base/Config.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/config/LevelValidator.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "framework/log/Log.hpp"
#include "level/board/AnimationSettingsManager.hpp"
#include "level/board/KestruneZirur2StartBehaviour.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/Template.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/Bot.hpp"
#include "tools/board/PlainLevelHud.hpp"

namespace hv::tools {
namespace {

using namespace engine;

/// In game seconds; the bonus round of a level with very many moves fits.
constexpr double SettleLimit = 600;

// Writes to the shared Config instance, and nothing here puts the old values back when the board
// goes.
void ConfigureAsTheGameDoes() {
    Config& config = Config::Instance();
    config.LeftUpPosField = {-5.1f, 3.7f};
    config.DeltaPosField = {0, config.HeightCell};
    config.BonusParticleFlyTime = 1;
    config.IsFastCompleteZirur2Finalization = true;
}

Zirur2StartBehaviour& CreateHost() {
    // The destructor leaves the pool in the scene, so a later board finds it and must not create a
    // second.
    if (!Scene::Find(Config::Zirur2PoolName)) SceneObject::Create(Config::Zirur2PoolName);
    auto& host = SceneObject::Create(Config::Zirur2ContainerName).AddComponent<level::KestruneZirur2StartBehaviour>();
    host.CreateZirur2Context();
    level::AnimationSettingsManager settings;
    settings.Load();
    host.SetAnimationPreferences(settings);
    return host;
}

}  // namespace

HeadlessBoard::HeadlessBoard(Runtime& run, const LevelConfig& level, BoardOptions options)
    : _run(run), _firstFrame(Time::FrameCount()), _playsBonusRound(options.playsBonusRound) {
    Log::Settings().PrintsErrors = true;
    ConfigureAsTheGameDoes();
    ValidateLevel(level);
    Zirur2Events& events = Zirur2Events::Instance();
    // The engine gets its own copy, so the caller's level need not outlive the constructor.
    if (!events.SetConfig(std::make_shared<LevelConfig>(level), false)) throw DataError("the level was refused");

    _cameras = Template::Load("Zirur2/BoardCameras").Instantiate();
    _host = options.createHost ? options.createHost() : CreateHost();
    _host->InitializeZirur2Context();
    // The HUD reads the level's goals as it is built, so the level has to be set by now.
    _hud = std::make_unique<PlainLevelHud>();
    Subscribe(options);
    events.SetIsReshuffleEnabled(options.reshuffles);
}

// The handles are tested because their objects may already have gone with the scene. The border is
// looked up by name, as no handle to it is kept. The HUD is a member and goes after this body.
HeadlessBoard::~HeadlessBoard() {
    EndLife();
    if (_host) _host->Object().DestroyImmediate();
    if (_cameras) _cameras->DestroyImmediate();
    if (SceneObject* border = Scene::Find(Config::Zirur2BorderName)) border->DestroyImmediate();
}

void HeadlessBoard::Click(Vec2i cell) {
    if (InputFeed::HasPending()) _run.Step();  // The last click's release.
    // Worked out after the pending frame has run, so that it fits the camera as it is now.
    const Vec2 point = ScreenPointOf(cell);
    InputFeed::MouseDown(point);
    InputFeed::MouseUp(point);
    _run.Step();
}

void HeadlessBoard::SelectBooster(AbilityId booster) { _hud->PressBooster(booster); }

void HeadlessBoard::ClickWithBooster(AbilityId booster, Vec2i cell) {
    SelectBooster(booster);
    Click(cell);
    const Zirur2Events& events = Zirur2Events::Instance();
    // A booster still selected but not active has refused the cell. Pressing it again puts it
    // away; without the test that press would select it afresh.
    if (events.IsAbilitySelect() && !events.IsAbilityActive()) SelectBooster(booster);
}

void HeadlessBoard::Settle() {
    // A new watcher starts its quiet time now, so settling a still board also takes QuietSeconds.
    BoardWatcher watcher;
    // IsAtRest stands first so that it is asked on each check, even while the level is ending.
    if (!_run.RunUntil([&] { return watcher.IsAtRest() && !IsEnding(); }, SettleLimit)) {
        throw std::runtime_error("the board does not come to rest");
    }
}

void HeadlessBoard::PlayWithBot() { PlayBy(RankTaps); }

void HeadlessBoard::PlayCasually(uint64_t seed) {
    // A small generator of our own, so that a seed taps the same cells with every standard library.
    uint64_t state = seed * 0x9E3779B97F4A7C15u + 0x2545F4914F6CDD1Du;
    // Xorshift with a multiplied result; the arithmetic wraps at 64 bits by design. A state of 0
    // would stay 0, which the added constant prevents for seed 0.
    const auto next = [&] {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Du;
    };
    const auto shuffle = [&](std::vector<Vec2i>& taps) {
        // Fisher-Yates from the back: with three taps, the last swaps with one of 0 to 2, then the
        // second with one of 0 to 1.
        for (size_t at = taps.size(); at > 1; --at) std::swap(taps[at - 1], taps[next() % at]);
    };
    PlayBy([&](const BoardSnapshot& board) {
        // Any group will do for the player; a power-up that stands on the board draws it half the time. The first tap
        // that spends a move is the one it makes.
        std::vector<Vec2i> groups;
        std::vector<Vec2i> powerUps;
        for (const Vec2i cell : RankTaps(board)) (IsPowerUpAt(board, cell) ? powerUps : groups).push_back(cell);
        shuffle(groups);
        shuffle(powerUps);
        // With no power-up on the board no number is drawn here. The order and number of draws
        // decide what a seed plays, so moving a shuffle or this line changes the games of existing
        // seeds.
        const bool takesPowerUp = !powerUps.empty() && next() % 2 == 0;
        std::vector<Vec2i>& first = takesPowerUp ? powerUps : groups;
        std::vector<Vec2i>& then = takesPowerUp ? groups : powerUps;
        // The other kind follows as a fallback, in case no tap of the first kind spends a move.
        first.insert(first.end(), then.begin(), then.end());
        return first;
    });
}

void HeadlessBoard::PlayBy(const std::function<std::vector<Vec2i>(const BoardSnapshot&)>& rank) {
    const auto spendsMove = [&](Vec2i cell) {
        bool isSpent = false;
        const Lifeline untilSettled;
        // Registered for this one tap. The handler writes to a local, so `untilSettled` is
        // declared after `isSpent` and is destroyed before it.
        LevelControllerService::Instance().OnSubtractMove.Add(&untilSettled, [&] { isSpent = true; });
        Click(cell);
        Settle();
        return isSpent;
    };
    Settle();
    while (_outcome == Outcome::playing && !LevelControllerService::Instance().IsAllGoalsComplete()) {
        // any_of stops at the first tap that spends a move, and the next round ranks a fresh
        // snapshot. An empty ranking also leads to Lose, which does nothing if the goals were
        // completed meanwhile.
        if (!std::ranges::any_of(rank(BoardSnapshot::Take()), spendsMove)) Lose();
    }
}

int64_t HeadlessBoard::Frames() const { return Time::FrameCount() - _firstFrame; }

Value HeadlessBoard::Report() const { return BoardSnapshot::Take().ToValue(_outcome, Frames()); }

Bitmap HeadlessBoard::Screenshot() {
    // The figures change only on a refresh, so without this the picture would show old ones.
    _hud->Refresh();
    return Graphics::Screenshot();
}

void HeadlessBoard::RefreshHud() const { _hud->Refresh(); }

ServicesContext& HeadlessBoard::Services() const { return *_host->Services(); }

void HeadlessBoard::Subscribe(const BoardOptions& options) {
    Zirur2Events& events = Zirur2Events::Instance();
    events.OnEditCountMoves.Add(this, &HeadlessBoard::OnMovesChanged);
    events.OnEndedMoves.Add(this, &HeadlessBoard::Lose);
    events.OnEndedPossibleMoves.Add(this, &HeadlessBoard::Lose);
    events.OnNoMoves.Add(this, &HeadlessBoard::Lose);
    // A dead board can still be won by the goals that are in the air.
    events.OnAllGoalsComplete.Add(this, [this] { _outcome = Outcome::playing; });
    events.OnFinishGame.Add(this, [this] { _outcome = Outcome::won; });
    if (options.playsBonusRound) events.OnFinishedMoveField.Add(this, &HeadlessBoard::StartBonusRound);
}

void HeadlessBoard::OnMovesChanged(int moves) {
    // Input is blocked at zero moves and opens again when moves are added, which also brings a
    // lost board back into play.
    Zirur2Events::Instance().IsInputBlock = moves <= 0;
    if (moves > 0 && _outcome == Outcome::lost) _outcome = Outcome::playing;
}

void HeadlessBoard::StartBonusRound() {
    // Unsubscribes first, so that the event cannot start the round a second time.
    Zirur2Events::Instance().OnFinishedMoveField.Remove(this, &HeadlessBoard::StartBonusRound);
    Zirur2Events::Instance().ManualFinalization();
}

void HeadlessBoard::Lose() {
    // Running out of moves is no loss once all goals are complete.
    if (!LevelControllerService::Instance().IsAllGoalsComplete()) _outcome = Outcome::lost;
}

// True while the level still owes a result: all goals complete with a bonus round to come, or no
// moves left and no loss reported yet. With the bonus round off, a board whose goals are complete
// may settle while its outcome is still `playing`.
bool HeadlessBoard::IsEnding() const {
    const LevelControllerService& level = LevelControllerService::Instance();
    if (_outcome != Outcome::playing) return false;
    return level.IsAllGoalsComplete() ? _playsBonusRound : level.CountMove() == 0;
}

}  // namespace hv::tools
