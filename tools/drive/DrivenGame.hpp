#pragma once

#include "framework/context/IContext.hpp"
#include "platform/core/Tracked.hpp"
#include "tools/drive/Driver.hpp"

namespace hv::game {
class HalvaneStartBehaviour;
}

namespace hv::drive {

/// Launches the whole game in a driver's run, and adds the commands that concern it.
class DrivenGame {
public:
    explicit DrivenGame(Driver& driver);

    /// One of the game's managers. Throws while the game waits for consent, before there are any.
    template <class T>
    T& Require() const {
        return Context().Require<T>();
    }
    /// Null until then.
    IContext* FindContext() const;

private:
    IContext& Context() const;

    Handle<game::HalvaneStartBehaviour> _root;
};

/// Runs until the map is at rest, doing as a player would with what its start shows first: claiming the day's bonus
/// of a returning player, and closing the pack that, from the twelfth level on, each start may offer.
void SettleOnTheMap(Driver& driver);

/// A new player's first start: the mascot's welcome on the map, and its button into the first level, until the board
/// is at rest.
void EnterTheFirstLevel(Driver& driver);

/// Each of these adds the commands of one topic.
void AddGameCommands(Driver& driver, const DrivenGame& game);
void AddWindowCommands(Driver& driver, const DrivenGame& game);
void AddBoardCommands(Driver& driver, const DrivenGame& game);

}  // namespace hv::drive
