/*
 * Answers clan queries for a player without a team and ignores commands, holding no state of its
 * own.
 */
#pragma once

#include "contracts/clans/IClanManager.hpp"
#include "game/pending/InactiveParts.hpp"

// The player is in no team.
namespace hv::clans {

class InactiveClanManager final : public IClanManager, public game::NoSave, public game::NoNickName {
public:
    bool PlayerHasTeam() const override { return false; }
    std::string ClanWindowTitleForAnalytic() const override { return {}; }
    bool EnableAskLife() const override { return false; }
    TimeSpan NextAskLifeTimeSpan() const override { return {}; }
    void SendLifeAskAvailableEvent() override {}
    bool ShowMoreLives() const override { return false; }
    // The value is dropped, so ShowMoreLives stays false even after a call with true.
    void SetShowMoreLives(bool) override {}
    // Not empty like most answers here: it reports 100 coins although no team can be joined
    // through this class.
    persistence::RewardItem RewardForTeamJoin() const override { return {economy::GeneralItemId::Coin, 100}; }
    void ClearLog() override {}
    std::string TextSummary() const override { return "No team"; }
};

}  // namespace hv::clans
