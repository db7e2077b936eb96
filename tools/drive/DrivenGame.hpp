#pragma once

#include <optional>
#include <string>
#include <vector>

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
    /// Whether the game has been launched and its managers are not there yet.
    bool IsLaunching() const;

private:
    IContext& Context() const;

    Handle<game::HalvaneStartBehaviour> _root;
};

/// How a run's game opens: the state that it waits for, how it comes to rest there, and a level to reach.
struct Opening {
    enum class Rest {
        /// As soon as the state holds.
        None,
        /// `until idle`.
        Idle,
        /// As a player would with what the map's start shows first: SettleOnTheMap.
        Settled,
    };

    std::string state = "Main";
    Rest rest = Rest::Idle;
    /// With one, `reach` on the map and rest there again.
    std::optional<int> reach;
};

/// The whole game in a driver's run, started for a player whose consent is on record in the run's profile, and
/// brought to rest in the opening's state. What the run must do before the game starts (a server fault, a window to
/// enrol) is done on the driver before this is made.
class StartedGame : public DrivenGame {
public:
    explicit StartedGame(Driver& driver, const Opening& opening = {});
};

/// Runs until the map is at rest, doing as a player would with what its start shows first: claiming the day's bonus
/// of a returning player, watching an advert to its end, and closing the pack that, from the twelfth level on, each
/// start may offer.
void SettleOnTheMap(Driver& driver);

/// The stand-in advert, while one plays over the game: a player watches it to its end and closes it. Whether one did.
bool CloseAdvert(Driver& driver);

/// A new player's first start: the mascot's welcome on the map, and its button into the first level, until the board
/// is at rest.
void EnterTheFirstLevel(Driver& driver);

/// The steps with which a designer in the level editor signs in as root, who may do everything, from the editor's
/// settings, and closes them again.
std::vector<std::string> EditorSignInAsRoot();

/// Each of these adds the commands of one topic.
void AddGameCommands(Driver& driver, const DrivenGame& game);
void AddWindowCommands(Driver& driver, const DrivenGame& game);
void AddBoardCommands(Driver& driver, const DrivenGame& game);
void AddRoadCommands(Driver& driver, const DrivenGame& game);
void AddEditorCommands(Driver& driver, const DrivenGame& game);

}  // namespace hv::drive
