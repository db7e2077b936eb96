#pragma once

#include "editor/library/IRuntimeSheetsService.hpp"
#include "platform/core/Console.hpp"

namespace hv::editor {

/// Stands in while the editor has no spreadsheets: every call logs "No remote store" and hands its rows back as
/// they were.
class InactiveRuntimeSheetsService final : public IRuntimeSheetsService {
public:
    static constexpr const char* Error = "No remote store";

    void LoadAll(Progress progressChanged, std::function<void()> complete) override;
    void PullProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                             Progress progressChanged, std::function<void(Rows)> done) override;
    void PushProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                             Progress progressChanged, std::function<void(Rows)> done) override;
    void PushLevelGUIDs(Rows levels, Progress progressChanged, std::function<void(Rows)> done) override;
    void RandomizeSheet(const RandomizeSheetDTO& request, std::function<void()> done) override;
};

}  // namespace hv::editor
