#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ServicesContext.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/scene/Runtime.hpp"
#include "tools/board/BoardSnapshot.hpp"

namespace hv::engine {
class Zirur2StartBehaviour;
struct LevelConfig;
}  // namespace hv::engine

namespace hv::tools {

class PlainLevelHud;

struct BoardOptions {
    bool reshuffles = true;
    /// Off, a won board waits for its bonus round to be started, as it does behind the game's banner.
    bool playsBonusRound = true;
    /// Makes another host than the game's, with its services created.
    engine::Zirur2StartBehaviour& (*createHost)() = nullptr;
};

/// One attempt at a level with the game's own engine set-up but none of the game around it. It does the little that
/// the game's level manager must do for a board to be played to its end.
class HeadlessBoard : public Tracked {
public:
    /// Several boards may follow one another in a run. Throws DataError for a level that cannot be played.
    HeadlessBoard(Runtime& run, const engine::LevelConfig& level, BoardOptions options = {});
    HeadlessBoard(const HeadlessBoard&) = delete;
    HeadlessBoard& operator=(const HeadlessBoard&) = delete;
    ~HeadlessBoard();

    /// A real click on the cell, which takes one frame.
    void Click(Vec2i cell);
    /// As its button does: the second time puts it away.
    void SelectBooster(engine::AbilityId booster);
    /// Selects the booster and clicks. One that refuses the cell is put away again, after the click has gone on as a
    /// tap.
    void ClickWithBooster(engine::AbilityId booster, Vec2i cell);

    /// Runs frames until the board is at rest and, if the moves or the goals have run out, the level has ended.
    /// Throws when that does not happen.
    void Settle();

    /// Plays to the end by the bot's taps. A board on which no tap does anything is lost.
    void PlayWithBot();
    /// Plays to the end as a casual player does: each move is any group of two or more drawn at random from `seed`,
    /// or, half the time when one stands on the board, any power-up, with no thought for the goals. The same seed on
    /// the same board taps the same cells.
    void PlayCasually(uint64_t seed);

    Outcome GetOutcome() const { return _outcome; }
    int64_t Frames() const;
    /// The object that halvane-board prints.
    Value Report() const;
    Bitmap Screenshot();
    /// Brings the figures of the plain HUD up to date.
    void RefreshHud() const;

    engine::Zirur2StartBehaviour& Host() const { return *_host; }
    engine::ServicesContext& Services() const;

private:
    void PlayBy(const std::function<std::vector<Vec2i>(const BoardSnapshot&)>& rank);
    void Subscribe(const BoardOptions& options);
    void OnMovesChanged(int moves);
    void StartBonusRound();
    void Lose();
    bool IsEnding() const;

    Runtime& _run;
    Handle<SceneObject> _cameras;
    Handle<engine::Zirur2StartBehaviour> _host;
    std::unique_ptr<PlainLevelHud> _hud;
    int64_t _firstFrame;
    bool _playsBonusRound;
    Outcome _outcome = Outcome::playing;
};

}  // namespace hv::tools
