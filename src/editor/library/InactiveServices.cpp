/*
 * Answers every spreadsheet request without doing any work, so that callers need no separate path
 * for an editor without sheets. The completion callback runs before the method returns, progress
 * is never reported, and the warning in the log is the one sign that nothing was transferred.
 */
#include "editor/library/InactiveRuntimeSheetsService.hpp"

namespace hv::editor {

void InactiveRuntimeSheetsService::LoadAll(Progress /*progressChanged*/, std::function<void()> complete) {
    Console::Warning("Cannot pull description mechanics sheet: {}", Error);
    // The callback must be set, here and in the methods below: calling an empty std::function
    // throws std::bad_function_call.
    complete();
}

void InactiveRuntimeSheetsService::PullProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& /*unused*/,
                                                       Progress /*progressChanged*/, std::function<void(Rows)> done) {
    Console::Warning("Cannot pull the progression flow: {}", Error);
    // The caller's rows go back unchanged, so code that stores the result loses nothing.
    done(std::move(levels));
}

void InactiveRuntimeSheetsService::PushProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& /*unused*/,
                                                       Progress /*progressChanged*/, std::function<void(Rows)> done) {
    Console::Warning("Cannot push the progression flow: {}", Error);
    done(std::move(levels));
}

void InactiveRuntimeSheetsService::PushLevelGUIDs(Rows levels, Progress /*progressChanged*/,
                                                  std::function<void(Rows)> done) {
    Console::Warning("Cannot push the level GUIDs: {}", Error);
    done(std::move(levels));
}

void InactiveRuntimeSheetsService::RandomizeSheet(const RandomizeSheetDTO& /*request*/, std::function<void()> done) {
    Console::Warning("Cannot randomise the sheet: {}", Error);
    done();
}

}  // namespace hv::editor
