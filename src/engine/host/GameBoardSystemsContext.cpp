/*
 * Assembles the board's systems for one level, by name and in a fixed sequence. Build lets a
 * subclass register replacements, then adds the head, the families of the types found in the
 * level's cells and options, the ivy systems if needed, and the tail. _added keeps a name from
 * entering twice, and _currentSystem does the same for element types.
 */
#include "engine/host/GameBoardSystemsContext.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/BaseSystem.hpp"
#include "engine/base/Config.hpp"
#include "engine/base/ServicesContext.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/PipelineTables.hpp"
#include "engine/model/GameEventSystems.hpp"
#include "engine/views/SoundService.hpp"

namespace hv::engine {
namespace {

/// An element and the three below it.
constexpr int ScannedChainLength = 4;

}  // namespace

void SystemsContext::AddSystem(std::string_view name) {
    // The first mention of a name fixes its place in the group; families that share a system rely
    // on later mentions being ignored.
    if (std::ranges::count(_added, name) > 0) return;
    // Only a view is kept, so the characters must outlive this context, as string literals do.
    _added.push_back(name);

    const auto custom = _customSystems.find(name);
    const auto create = custom != _customSystems.end() ? custom->second : BoardRegistry::FindSystem(name);
    if (!create) throw std::logic_error(fmt::format("No system {} has enrolled", name));
    std::unique_ptr<BaseSystem> system = create();
    system->Attach(_contexts, _services);
    Add(std::move(system));
}

void SystemsContext::AddSystems(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) AddSystem(name);
}

void SystemsContext::ReplaceReactiveSystem(std::string_view name, std::string_view replacement) {
    if (const auto create = BoardRegistry::FindSystem(replacement)) _customSystems.emplace(name, create);
}

InputSystemsContexts::InputSystemsContexts(Contexts& contexts, ServicesContext& services)
    : SystemsContext(contexts, services) {
    AddSystems(InputSystems());
}

void GameBoardSystemsContext::Build() {
    // Must come first: AddSystem looks replacements up as it builds, so a later one would miss the
    // systems already added.
    ReplaceSystems();
    Add(std::make_unique<GameEventSystems>(_contexts));
    AddSystems(HeadSystems());
    AddTypesOnBoard();
    AddSpawnedTypes();
    // FamilyOf has no entry for Ivy, so its systems come only from here.
    if (IsRegistered(ElementTypes::Ivy)) AddSystems(IvySystems());
    AddSystems(TailSystems());
    // Comes after the scans so that the list is complete, including types that only another type's
    // family brought in.
    _services.Get<SoundService>().Preload(_currentSystem);
}

void GameBoardSystemsContext::AddTypesOnBoard() {
    const Config& config = Config::Instance();
    const ElementMatrix& matrix = _services.Get<LevelConfigService>().GetFillElements();
    // The matrix may be smaller than the configured board, so both limits apply.
    for (int row = 0; row < config.Rows && row < std::ssize(matrix); ++row) {
        for (int column = 0; column < config.Columns && column < std::ssize(matrix[row]); ++column) {
            const Element* element = matrix[row][column].get();
            for (int depth = 0; element && depth < ScannedChainLength; ++depth) {
                AddSystemByType(element->Type);
                element = element->ChildElement.get();
            }
        }
    }
}

void GameBoardSystemsContext::AddSpawnedTypes() {
    const LevelCommonOptions& options = _services.Get<LevelConfigService>().LevelOptions();
    for (const DynamicOptions& column : options.DynamicOption) {
        if (column.elements && !column.elements->empty()) AddSystemByType(column.elements->front());
    }
    for (const SettingsElements& obstacle : options.ObstacleSettings) AddSystemByType(obstacle.type);
}

void GameBoardSystemsContext::AddSystemByType(ElementTypes type) {
    if (IsRegistered(type)) return;
    // Recorded before its family is walked, because families can refer to each other: DropElement
    // names BigDropElement, which names DropElement again, and this entry ends the recursion.
    _currentSystem.push_back(type);
    for (const FamilyEntry& entry : FamilyOf(type)) {
        if (const auto* other = std::get_if<ElementTypes>(&entry)) {
            AddSystemByType(*other);
        } else {
            AddSystem(std::get<const char*>(entry));
        }
    }
}

bool GameBoardSystemsContext::IsRegistered(ElementTypes type) const {
    return std::ranges::count(_currentSystem, type) > 0;
}

}  // namespace hv::engine
