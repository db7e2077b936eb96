#pragma once

#include "contracts/level/LevelResult.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::level {

/// The result of the level that was played last.
class ILastLevelResultManager : public virtual persistence::ISavableManager {
public:
    /// For whoever starts or ends a level to fill in.
    virtual LevelResult& Result() = 0;

    /// The level's index.
    virtual int Level() const = 0;
    virtual int Score() const = 0;
    virtual int Stars() const = 0;
    virtual int StarsToAdd() const = 0;
    virtual int Attempts() const = 0;
    virtual int FirstCompletionAttempts() const = 0;

    int LevelFromOne() const { return Level() + 1; }

    /// Records how the level has ended; a win also counts its stars from the board's score.
    virtual void Report(LevelEndResult result, bool isCheat) {}
    void RaiseOnChanged() { OnChange.Invoke(); }

    /// Raised with the level counted from 1.
    OneListener<int> LevelCompletedFirstTime;
};

}  // namespace hv::level
