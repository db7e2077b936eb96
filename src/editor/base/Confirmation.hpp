#pragma once

#include <string>

#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// Asks the one confirmation pop-up a question; the question is also the key of its answer.
struct RequestConfirmationSignal final : Signal<std::string> {};
/// The answer: the question that was asked, and whether it was accepted.
struct ConfirmationReceivedSignal final : Signal<std::string, bool> {};

/// The standard questions, shown and compared as they stand.
namespace CommonConfirmationReasons {
inline constexpr char SaveBeforePlayReason[] = "Do you want to save level before play?";
inline constexpr char CreateNewLevelsBlockReason[] = "Do you really want to create new level?";
inline constexpr char RemoveLevelFromBlockReason[] = "Do you really want to remove this level?";
inline constexpr char RevertLevelReason[] = "Do you really want to revert level changes?";
inline constexpr char CreateBlockConfirmationReason[] = "Do you really want to create new block?";
inline constexpr char StartSortingConfirmationReason[] =
    "Do you really want to start sorting levels?(It blocks sorting availability of enother users)";
inline constexpr char CompleteSortingConfirmationReason[] = "Do you really want to complete sorting levels?";
inline constexpr char PullLevelProgressionMappingReason[] = "Do you really want to pull Level Progression Mapping?";
inline constexpr char PushLevelProgressionMappingReason[] = "Do you really want to push Level Progression Mapping?";
inline constexpr char CreateCDNConfirmationReason[] = "Do you really want to create cdn revision?";
inline constexpr char PublishConfirmationReason[] = "Do you really want to publish selected levels?";
}  // namespace CommonConfirmationReasons

}  // namespace hv::editor
