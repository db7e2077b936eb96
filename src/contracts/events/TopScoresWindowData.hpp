#pragma once

#include <cstdint>

#include "contracts/ui/SequenceWindowData.hpp"

// What the golden-ticket windows are opened with.
namespace hv::events {

/// The league windows: the event whose league they show.
struct AbstractTopScoresLeaderBoardWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    int64_t EventId = 0;
};

/// TOPSCORES_LEADERBOARD: shows the running event, whatever `EventId` says.
struct TopScoresLeaderBoardWindowData : AbstractTopScoresLeaderBoardWindowData {
    using AbstractTopScoresLeaderBoardWindowData::AbstractTopScoresLeaderBoardWindowData;
};

/// TOPSCORES_RESULTS: the ended event `EventId`.
struct TopScoresResultsWindowData : AbstractTopScoresLeaderBoardWindowData {
    using AbstractTopScoresLeaderBoardWindowData::AbstractTopScoresLeaderBoardWindowData;
};

/// TOPSCORES_WELCOME.
struct TopScoresWelcomeWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// TOPSCORES_RULES.
struct TopScoresRulesWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

}  // namespace hv::events
