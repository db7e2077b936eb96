#pragma once

#include <optional>

#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/BoardEnums.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::engine {

/// The board's side of its one door to the rest of the game: the lists that the board raises, the switches that the
/// game sets for it, and the two calls of the door that the board makes itself. The door, Zirur2Events, derives from
/// it and is its one instance, so that the board reaches the door without including the host that builds the board.
class BoardSignals {
public:
    /// The door. It outlasts the levels, and so do its listeners.
    static BoardSignals& Instance();
    /// The host enrols the door once, in its own source file; Instance throws while none is enrolled.
    using Door = BoardSignals& (*)();
    static bool EnrolDoor(Door door);

    // The board's calls; the door's Init has the services' events raise the same lists through them.
    void LoadedZirur2() { OnZirur2Loaded.Invoke(); }
    void NoMoves() { OnNoMoves.Invoke(); }
    void FinishedMoveField() { OnFinishedMoveField.Invoke(); }
    void ItemsDestroyed(int amount) { OnPowerUpsDestroyed.Invoke(amount); }
    void PowerUpActivate(PowerUp kind, int count) { OnPowerUpActivate.Invoke(kind, count); }
    void EditCountMoves(int count) { OnEditCountMoves.Invoke(count); }
    void SetActiveColorCondition(std::optional<ColorCondition> condition);
    /// Every write raises OnPowerUpCreated.
    void SetGeneratedPowerUps(int count);
    int GeneratedPowerUps() const { return _generatedPowerUps; }

    /// Adds moves to the level, and tells the moves that are left to OnEditCountMoves.
    virtual void AddMove(int count) = 0;
    virtual bool IsReshuffleEnabled() const = 0;

    /// Taps are ignored while it is set. The end of a level clears it.
    bool IsInputBlock = false;
    /// The level ability waits while it is set.
    bool IsZirur2Block = false;
    /// Taps are ignored while it is set. The start of a level clears it.
    bool IsPopupOpen = false;
    std::optional<ColorCondition> ActiveColorCondition;

    OneListener<> OnZirur2Loaded;
    /// The moves that are left.
    OneListener<int> OnEditCountMoves;
    /// The goals are complete and the board is still. It can come more than once.
    OneListener<> OnFinishedMoveField;
    /// No reshuffle can make a move possible.
    OneListener<> OnNoMoves;
    OneListener<> OnPowerUpCreated;
    OneListener<int> OnPowerUpsDestroyed;
    OneListener<PowerUp, int> OnPowerUpActivate;
    OneListener<> OnActiveColorConditionChanged;

protected:
    BoardSignals() = default;
    BoardSignals(const BoardSignals&) = delete;
    BoardSignals& operator=(const BoardSignals&) = delete;
    ~BoardSignals() = default;

private:
    int _generatedPowerUps = 0;
};

}  // namespace hv::engine
