/*
 * Builds an editor context for tests that works on two given folders. The constructor puts the
 * services into the injector by hand and then calls Start, while the models and commands come from
 * the mapping classes named in RegisterMappings. Tests read the outcome of an operation back as
 * one line of text through LastReport.
 */
#include "tests/editor/shell/EditorFixture.hpp"

#include <gmock/gmock.h>

#include "editor/document/LevelCommandsMapping.hpp"
#include "editor/library/IRemoteStorageService.hpp"
#include "editor/library/InactiveRuntimeSheetsService.hpp"
#include "editor/library/LevelBlocksCommandsMapping.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/shell/LevelEditorConfig.hpp"
#include "editor/shell/LifeCycleCommandsMapping.hpp"
#include "editor/shell/ModelsMapping.hpp"
#include "editor/shell/PupUpsCommandsMapping.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "platform/storage/Files.hpp"

namespace hv::editor::test {
namespace {

// Takes the services place among the mappings and adds nothing, because the constructor has
// already bound the services.
struct ScratchServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override;
};

}  // namespace

ShellContext::ShellContext(const std::filesystem::path& persistent, const std::filesystem::path& shipped)
    : _storage(std::make_shared<LocalStorageService>(persistent, shipped)) {
    // The member keeps the concrete type and the injector gets the interface, yet both pointers
    // own the same object.
    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
    InjectionBinder().Map<IRemoteStorageService>().ToSingleton<InactiveRemoteStorageService>();
    InjectionBinder().Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    InjectionBinder().Map<IRuntimeSheetsService>().ToSingleton<InactiveRuntimeSheetsService>();
    InjectionBinder().Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    // Comes last so that the bindings above exist before anything in Start can ask for them.
    Start(nullptr);
}

void ScratchServices::Map() {}

void ShellContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterServicesMapping<ScratchServices>();
    RegisterCommandsMapping<LifeCycleCommandsMapping>();
    RegisterCommandsMapping<LevelBlocksCommandsMapping>();
    RegisterCommandsMapping<LevelCommandsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
}

// Joins the newest report as "Description / Result". With no reports it answers "none", since
// back() on an empty vector is undefined.
std::string ShellContext::LastReport() {
    const std::vector<OperationReport> reports = Reports();
    if (reports.empty()) return "none";
    return reports.back().Description + " / " + reports.back().Result;
}

void EditorTest::Write(const std::filesystem::path& file, std::string_view text) { files::WriteNow(file, text); }

}  // namespace hv::editor::test
