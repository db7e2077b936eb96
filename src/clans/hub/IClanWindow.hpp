#pragma once

#include <functional>
#include <string>

#include "clans/models/ClanModels.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::clans {

/// What the open team window offers the hub, the commands and the pages' flows: its tabs and pages. The window lends
/// it to the hub while it is open (a test lends its own), and the hub gives it as `CSClanManager::OpenTeamWindow()`;
/// a command that finds none touches no view.
class IClanWindow : public Tracked {
public:
    virtual ~IClanWindow() = default;

    /// The team tab: the chat of the player's team, or the teams to join.
    virtual void ShowTabTeam() = 0;
    /// The team tab on its spinner, while a join is under way; its end shows the tab again.
    virtual void ShowTabTeamWithTimeAlert() = 0;
    /// Back to the tabs from a page over them.
    virtual void ShowTabHolder() = 0;
    /// The questions before a move to another team, a leave and a removal.
    virtual void ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) = 0;
    virtual void ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) = 0;
    virtual void ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) = 0;
    virtual void ShowNoConnection() = 0;
    /// A team's members, with the top panel, the back button and a fade.
    virtual void ShowClanDetail(const ClanPtr& clan) = 0;
    virtual void ShowCreateOrEditClan(const ClanPtr& clan) = 0;
    /// Asks for the player's name; the top panel and the back button stay hidden.
    virtual void ShowChoosePlayerName() = 0;
    virtual void ShowMoreLives() = 0;
    /// A small button beside a row that opens a team's members; `label` is already in the player's language.
    virtual void ShowViewTeamButton(const std::string& label, bool small, std::function<void()> onClick) = 0;
};

}  // namespace hv::clans
