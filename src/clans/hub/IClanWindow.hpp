#pragma once

#include "platform/core/Tracked.hpp"

namespace hv::clans {

/// What the open team window does for the hub, which lies below it: the pages that the hub's own flows lead to. The
/// window lends it to the hub while it is open (`CSClanManager::SetWindow`), and the hub hands it to no one: the way
/// into the open window is the window's own (`ClanSystemPopup::Instance()`).
class IClanWindow : public Tracked {
public:
    virtual ~IClanWindow() = default;

    /// The page of a lost connection, which a request that finds none shows.
    virtual void ShowNoConnection() = 0;
    /// Asks for the player's name, once the player is registered without one.
    virtual void ShowChoosePlayerName() = 0;
    /// The lives page, once lives have been bought for coins.
    virtual void ShowMoreLives() = 0;
};

}  // namespace hv::clans
