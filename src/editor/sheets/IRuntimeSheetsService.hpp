#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/document/LevelProgressionFlowDTO.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

/// The column families that a pull or push of the progression flow takes part in.
struct LevelProgressionMappingProperty {
    static constexpr const char* Goals = "Goals";
    static constexpr const char* Moves = "Moves";
    static constexpr const char* Scores = "Scores";
    static constexpr const char* LevelAbility = "LevelAbility";
    static constexpr const char* Version = "Version";
    static constexpr const char* Date = "Date";
    static constexpr const char* Difficulty = "Difficulty";
    static constexpr const char* UsedMechanics = "UsedMechanics";

    /// True when the map has the key with the flag set.
    static bool PropertyAvailable(const OrderedMap<std::string, bool>& properties, const std::string& key) {
        const bool* flag = properties.Find(key);
        return flag && *flag;
    }
};

/// A request to shuffle one column of a worksheet into another.
struct RandomizeSheetDTO {
    std::string WorksheetName;
    std::string SourceColumn;
    std::string DestColumn;
    int32_t MinIndex = 0;
    /// One past the last source row.
    int32_t MaxIndex = 0;
};

/// The editor's door to its spreadsheets: the element catalogue and the level progression flow. Every completion is
/// told whether the sheet was read and, for a write, whether the update went through, with the error text.
class IRuntimeSheetsService : public virtual Injectable {
public:
    using Progress = std::function<void(const std::string& status, float progress)>;
    using Rows = std::vector<LevelProgressionFlowDTO>;
    using Done = std::function<void(bool success, const std::string& error)>;
    using RowsDone = std::function<void(bool success, const std::string& error, Rows rows)>;

    ~IRuntimeSheetsService() override = default;

    /// Fills the element catalogue from the mechanics sheets, only when both were read; `complete` is called once.
    virtual void LoadAll(Progress progressChanged, Done complete) = 0;
    /// Updates the rows in place from the sheet and hands them back.
    virtual void PullProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                                     Progress progressChanged, RowsDone done) = 0;
    virtual void PushProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                                     Progress progressChanged, RowsDone done) = 0;
    /// Writes each row's GUID beside its level number.
    virtual void PushLevelGUIDs(Rows levels, Progress progressChanged, RowsDone done) = 0;
    virtual void RandomizeSheet(const RandomizeSheetDTO& request, Done done) = 0;
    virtual void Dispose() {}
};

}  // namespace hv::editor
