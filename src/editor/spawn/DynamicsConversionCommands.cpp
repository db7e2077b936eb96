/*
 * Carries the spawn row and the spawn settings between the level document and the editor's models.
 * Loading resets the model, reports and skips entries it cannot take, and raises one closing
 * signal even when the document has nothing to offer. Saving gathers its entries in a local list
 * and assigns it to the document only after the last one converts, so a failure on the way leaves
 * that part of the document untouched.
 */
#include "editor/spawn/DynamicsConversionCommands.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"

namespace hv::editor {
namespace {

constexpr const char* LoadLevel = "Load level";

OperationReport Failure(const char* operation, std::string result) {
    return {OperationResultStatus::Failed, operation, std::move(result)};
}

/// Drops the fraction, toward zero, and keeps the number within a 32-bit integer.
int32_t WholeNumber(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr auto low = static_cast<float>(std::numeric_limits<int32_t>::min());
    // 2147483647 has no exact float and rounds up to 2147483648, so the upper check must include
    // equality: a value equal to this bound would overflow the cast.
    constexpr auto high = static_cast<float>(std::numeric_limits<int32_t>::max());
    if (value <= low) return std::numeric_limits<int32_t>::min();
    if (value >= high) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

std::string NumberOf(ElementType type) { return std::to_string(static_cast<int32_t>(type)); }

}  // namespace

void LoadDynamicsFromConfigCommand::Execute(LevelDocument document) {
    _model->SetSize(0, 0);
    // The row is one wide, and a spawn column is the second coordinate, as in {0, column}. The
    // field must have its size by now, since SizeY comes from it.
    _model->SetSize(1, _field->SizeY);
    const LevelOptionsConfigDTO* levelOptions = document ? IfPresent(document->LevelOptions) : nullptr;
    const std::vector<DynamicOptionConfigDTO>* options =
        levelOptions ? IfPresent(levelOptions->DynamicOption) : nullptr;
    const size_t listed = options ? options->size() : 0;
    // The bound counts entries, not columns: with SizeY 9 a list of 12 has its last three left
    // unread, and each entry read still names its own column.
    for (size_t b = 0; b < listed && b < static_cast<size_t>(_field->SizeY); ++b) {
        const DynamicOptionConfigDTO& option = (*options)[b];
        if (!_model->Contains({0, option.column})) {
            Raise<ReportOperationSignal>(
                Failure(LoadLevel, "Spawn column " + std::to_string(option.column) + " lies off the field"));
            continue;
        }
        auto cell = std::make_shared<DynamicCellModel>();
        // Set before the elements are read, so a column whose elements are all refused still keeps
        // its index.
        cell->ConfigIndex = option.configurationNumber;
        for (const ElementType type : option.elements.value_or(std::vector<ElementType>{})) {
            // Cell is what saving writes for a column with an index but no element, so it adds
            // nothing here.
            if (type == ElementType::Cell || type == ElementType::None) continue;
            const ElementMetaPtr meta = _elements->GetElementByDeveloperId(std::string(NameOf(type)));
            if (meta == nullptr) {
                Raise<ReportOperationSignal>(Failure(LoadLevel, "Spawn column " + std::to_string(option.column) +
                                                                    " names unknown element " + NumberOf(type)));
                continue;
            }
            // The first usable element takes the single layer; a second one is reported while the
            // loop goes on.
            if (!cell->IsLayerFree(DynamicCellModel::Layer)) {
                Raise<ReportOperationSignal>(Failure(
                    LoadLevel, "Spawn column " + std::to_string(option.column) + " holds more than one element"));
                continue;
            }
            const ElementColor color = meta->ColorChange() ? ElementColor::Rnd : ElementColor::None;
            cell->AddElement(MakeElement(meta->DeveloperId(), color, 0), DynamicCellModel::Layer);
        }
        _model->SetCell({0, option.column}, cell);
    }
    Raise<DynamicLoadedSignal>();
}

void SaveDynamicsToConfigCommand::Execute(LevelDocument document) {
    std::vector<DynamicOptionConfigDTO> options;
    for (int32_t column = 0; column < _model->SizeY; ++column) {
        const DynamicCellModel& cell = *_model->GetCell({0, column});
        DynamicOptionConfigDTO option;
        option.column = column;
        option.configurationNumber = cell.ConfigIndex;
        // With no element, index 0 leaves the list absent, while index 2 gives a list holding just
        // Cell.
        if (!cell.IsEmpty()) {
            option.elements.emplace();
            for (const ElementModelPtr& element : cell.ElementsList()) {
                const std::optional<ElementType> type = ParseElementType(element->Id);
                if (!type) {
                    Raise<LevelSaveFailedSignal>(element->Id);
                    return Fail();
                }
                option.elements->push_back(*type);
            }
        } else if (cell.ConfigIndex >= 1) {
            option.elements = std::vector<ElementType>{ElementType::Cell};
        }
        options.push_back(std::move(option));
    }
    EnsurePresent(document->LevelOptions).DynamicOption = std::move(options);
}

void LoadDynamicSettingsFromConfigCommand::Execute(LevelDocument document) {
    _model->Clear();
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    const std::vector<DynamicSettingConfigDTO>* settings = options ? IfPresent(options->ObstacleSettings) : nullptr;
    if (settings == nullptr) {
        // The model was cleared above, so listeners must hear of it even without new settings.
        Raise<DynamicSettingsChangedSignal>();
        return;
    }
    for (const DynamicSettingConfigDTO& entry : *settings) {
        const std::string id(NameOf(entry.type));
        if (id.empty() || _model->IsExists(id)) {
            Raise<ReportOperationSignal>(
                Failure(LoadLevel, id.empty() ? "Spawn settings name unknown element " + NumberOf(entry.type)
                                              : "Spawn settings list " + id + " more than once"));
            continue;
        }
        std::shared_ptr<DynamicSetting> setting = DynamicSettingFactory::CreateSettingByDeveloperId(id);
        if (entry.maxCount > 0)
            setting->SetProperty(DynamicSettingFactory::MaxCount, static_cast<float>(entry.maxCount));
        if (entry.frequency > 0) {
            setting->SetProperty(DynamicSettingFactory::Frequency, static_cast<float>(entry.frequency));
        }
        // SetProperty appends what is missing, so a type whose defaults lack Total gains it when
        // its count is above 0.
        if (entry.totalCount > 0)
            setting->SetProperty(DynamicSettingFactory::Total, static_cast<float>(entry.totalCount));
        _model->Add(id, setting);
    }
    Raise<DynamicSettingsChangedSignal>();
}

void SaveDynamicSettingsToConfigCommand::Execute(LevelDocument document) {
    std::vector<DynamicSettingConfigDTO> entries;
    for (const auto& [id, setting] : _model->Settings()) {
        const std::optional<ElementType> type = ParseElementType(id);
        if (!type) {
            Raise<LevelSaveFailedSignal>(id);
            return Fail();
        }
        DynamicSettingConfigDTO entry;
        entry.type = *type;
        // Every entry gets the same colour; loading does not read it.
        entry.color = ElementColor::Rnd;
        // A typed 2.9 is written as 2 and -0.5 as 0. A missing property reads as 0, so a setting
        // without Total writes 0, which loading passes over again.
        entry.maxCount = WholeNumber(setting->GetProperty(DynamicSettingFactory::MaxCount));
        entry.frequency = WholeNumber(setting->GetProperty(DynamicSettingFactory::Frequency));
        entry.totalCount = WholeNumber(setting->GetProperty(DynamicSettingFactory::Total));
        entries.push_back(entry);
    }
    EnsurePresent(document->LevelOptions).ObstacleSettings = std::move(entries);
}

}  // namespace hv::editor
