#pragma once

#include <memory>
#include <string>

#include "editor/document/ElementMeta.hpp"
#include "editor/sheets/IRuntimeSheetsService.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/sheets/Spreadsheets.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class IElementsMetaService;

/// The spreadsheets of the editor: the catalogue from the description and placement sheets, and the progression
/// flow pulled, pushed and shuffled. Each call reads the settings afresh and runs one read and at most one batch;
/// completions that come after the editor has gone are dropped.
class RuntimeSheetsService final : public IRuntimeSheetsService {
public:
    static constexpr const char* LeftTopCell = "A1";
    static constexpr const char* RightBottomCell = "BH3000";
    static constexpr const char* FirstMechanicsColumn = "V";
    static constexpr const char* LastMechanicsColumn = "BH";
    static constexpr const char* RowsCount = "3000";

    void LoadAll(Progress progressChanged, Done complete) override;
    void PullProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                             Progress progressChanged, RowsDone done) override;
    void PushProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                             Progress progressChanged, RowsDone done) override;
    void PushLevelGUIDs(Rows levels, Progress progressChanged, RowsDone done) override;
    void RandomizeSheet(const RandomizeSheetDTO& request, Done done) override;
    void Dispose() override {}

    /// The three space-rocket kinds share the column "Space Rocket"; other ids stay as they are.
    static std::string TrimRegularId(const std::string& id);
    /// Queues the value for the cell of those titles when it differs from the table's text. A cell that the answer
    /// left out is written too, as long as its row and column are titled in the table.
    static void AddToBatchOnChanged(Ravelstone::BatchRequestBody& batch, Ravelstone::QormSpreadSheet& sheet,
                                    const std::string& value, const std::string& rowTitle,
                                    const std::string& columnTitle);
    static void AddToBatchOnChanged(Ravelstone::BatchRequestBody& batch, const std::string& value,
                                    Ravelstone::Qorm_Cell* cell);
    /// Queues the empty text for every cell below the title row of the columns from first to last.
    static void ClearCells(Ravelstone::BatchRequestBody& batch, Ravelstone::QormSpreadSheet& sheet,
                           const std::string& firstColumn, const std::string& lastColumn);

private:
    using Sheet = std::shared_ptr<Ravelstone::QormSpreadSheet>;

    void PullDescriptionMechanics(const Progress& progress, const Done& complete);
    void PullEditorMechanics(std::vector<ElementMetaPtr> elements, const Progress& progress, const Done& complete);
    void ReadFlow(const Progress& progress, std::function<void(bool, const std::string&, Sheet)> then);
    Ravelstone::Qorm_Search FlowSearch() const;

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<IElementsMetaService> _elements{this};
    /// Silences the completions of reads and writes when the editor goes.
    Lifeline _life;
};

}  // namespace hv::editor
