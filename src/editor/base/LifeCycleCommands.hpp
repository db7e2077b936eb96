#pragma once

#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Raises `LevelEditorReadySignal`; the start, play and settings-sync chains end with it.
class LevelEditorReadyCommand final : public Command<> {
public:
    void Execute() override;
};

/// Holds its chain for more than two seconds, and lets it go on a frame.
class AsyncWaitCommand final : public Command<> {
public:
    static constexpr double WaitSeconds = 2.0;

    void Execute() override;

private:
    double _deadline = 0;
};

}  // namespace hv::editor
