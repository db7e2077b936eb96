#pragma once

#include <optional>

#include "tools/board/HeadlessBoard.hpp"

namespace hv::tools {

/// What `./play` runs while the game has no map: the levels under "QuickPlay", one after another, on the plain HUD.
class QuickPlay final : public Tracked {
public:
    /// Starts the first level that the profile has not won.
    explicit QuickPlay(Runtime& run);
    ~QuickPlay();

    const HeadlessBoard& Board() const { return *_board; }

private:
    void StartLevel();
    void Update();
    void ShowResult(bool isWon);
    void SetText(std::string_view node, std::string text) const;

    Runtime& _run;
    Handle<SceneObject> _screen;
    Handle<SceneObject> _result;
    std::optional<HeadlessBoard> _board;
    int _levelNumber = 0;
    float _secondsSinceEnd = 0;
};

}  // namespace hv::tools
