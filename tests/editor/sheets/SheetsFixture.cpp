#include "tests/editor/sheets/SheetsFixture.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/remote/AbsentRemoteStorage.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"
#include "editor/sheets/SheetsCommandsMapping.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "platform/core/Settings.hpp"
#include "platform/sheets/Spreadsheets.hpp"
#include "standins/sheets/SheetBook.hpp"
#include "tests/editor/support/LibraryLayout.hpp"

namespace hv::editor::test {
namespace {

// Maps the sprite service alone, since the SheetsContext constructor binds the storage, library
// and sheets services itself.
struct TestServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override { injectionBinder.Map<ISpriteService>().ToSingleton<SpriteService>(); }
};

}  // namespace

// A null remote or sync selects the SFTP storage or the real sync service; otherwise the given
// object is bound as it is and shared with the caller.
SheetsContext::SheetsContext(const std::filesystem::path& persistent, std::shared_ptr<IRemoteStorageService> remote,
                             std::shared_ptr<IStorageSyncService> sync)
    : _storage(std::make_shared<LocalStorageService>(persistent, persistent / "shipped")), _remote(std::move(remote)) {
    using standins::SheetBook;
    LevelEditorConfigDTO& config = _configs->config;
    config.FieldWidth = 9;
    config.FieldHeight = 9;
    config.GoalsMaxCount = 4;
    UseTestLibraryLayout(config);
    config.ElementMetaPath = "ElementsMeta";
    config.ElementMetaPathFormat = "ElementsMeta/{0}.dat";
    config.ElementTextureIdFormat = "{0}_{1}_{2}";
    config.ElementTexturesPathFormat = "ElementsTextures/{0}.png";
    config.ElementVariantTextureIdFormat = "{0}_{1}_{2}_{3}";
    config.LevelBlocks.GameModes = {{.NarrativeName = "Episode", .LinearProgressName = "Json"},
                                    {.NarrativeName = "Daily", .LinearProgressName = "Daily"}};
    config.DescriptionMechanicsSheet = {SheetBook::DescriptionSheet, SheetBook::DescriptionWorksheet, {}};
    config.EditorMechanicsSheet = {SheetBook::EditorSheet, SheetBook::EditorWorksheet, {}};
    config.ProgressionFlowSheet = {SheetBook::FlowSheet, SheetBook::FlowWorksheet, {}};
    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToValue(std::shared_ptr<ILevelEditorConfigsService>(_configs));
    InjectionBinder().Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();
    if (_remote) {
        InjectionBinder().Map<IRemoteStorageService>().ToValue(_remote);
    } else {
        InjectionBinder().Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
    }
    InjectionBinder().Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    InjectionBinder().Map<IRuntimeSheetsService>().ToSingleton<RuntimeSheetsService>();
    InjectionBinder().Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    if (sync) {
        InjectionBinder().Map<IStorageSyncService>().ToValue(std::move(sync));
    } else {
        InjectionBinder().Map<IStorageSyncService>().ToSingleton<StorageSyncService>();
    }
    // Comes after every binding above, so whatever starts here finds them in place.
    Start(nullptr);
}

void SheetsContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterServicesMapping<TestServices>();
    RegisterViewsMapping<ViewsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<SheetsCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
    RegisterCommandsMapping<SettingsSyncCommandsMapping>();
}

std::vector<std::string> SheetsContext::Reports() {
    std::vector<std::string> lines;
    for (const OperationReport& report : Get<OperationReportsModel>().Reports()) {
        // A failed operation reads "FAILED description / result"; others lack the first word,
        // which is how Failures tells them apart.
        lines.push_back((report.Status == OperationResultStatus::Failed ? "FAILED " : "") + report.Description + " / " +
                        report.Result);
    }
    return lines;
}

std::vector<std::string> SheetsContext::Failures() {
    std::vector<std::string> lines;
    for (const std::string& line : Reports()) {
        // 7 is the length of FAILED with its space, so "FAILED Load / Timeout" becomes "Load /
        // Timeout".
        if (line.starts_with("FAILED ")) lines.push_back(line.substr(7));
    }
    return lines;
}

namespace {

/// Every folder is in step with the store.
class InStepSync final : public IStorageSyncService {
public:
    // Calls back before it returns, with success and no changes, so a sync step finishes without
    // frames being run.
    void RequestChangedFiles(const std::string& /*directory*/, ChangesFound callback) override {
        callback(true, "", {});
    }
    void ResolveChangedFiles(const std::string& /*directory*/, const FileChanges& /*changes*/, const Check& /*check*/,
                             Resolved complete) override {
        complete(true, "", {});
    }
};

}  // namespace

SheetsTest::SheetsTest() {
    standIns = std::make_unique<standins::StandInServers>(standins::StandInServers::Options{servers.Path()});
    Settings::Set("server", standIns->Url());
    remote = std::make_shared<AbsentRemoteStorage>();
    sync = std::make_shared<InStepSync>();
}

SheetsTest::~SheetsTest() {
    // The context goes first and frames then run for 0.2 seconds while the servers and the other
    // members still exist, which leaves time for work in progress to wind down.
    _context.reset();
    run.RunFor(0.2);
}

SheetsContext& SheetsTest::Context() {
    // Built on the first call, so a test that wants another remote or sync must assign the members
    // before it; later assignments do not reach the context.
    if (!_context) _context = std::make_unique<SheetsContext>(persistent.Path(), remote, sync);
    return *_context;
}

bool SheetsTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The editor's root raises the frame's signal; the chains that wait listen to it.
    return run.RunUntil(
        [&] {
            // Raised before the condition is tested, so the condition sees what this frame's
            // signal did. Until a test has asked for a context, frames run without the signal.
            if (_context) _context->Raise<UpdateSignal>();
            return condition();
        },
        seconds);
}

// Needs a range with both marks, such as Flow!A2:C5: the bang at 4 and the colon at 7 give
// worksheet Flow, start A2 and end C5.
std::vector<std::vector<std::string>> SheetsTest::ReadRange(const std::string& sheet, const std::string& range) {
    const size_t bang = range.find('!');
    const size_t colon = range.find(':');
    Ravelstone::Qorm_Search search(sheet, range.substr(0, bang), range.substr(bang + 1, colon - bang - 1),
                                   range.substr(colon + 1));
    std::vector<std::vector<std::string>> rows;
    bool done = false;
    Ravelstone::SpreadsheetManager::ReadAsync(
        search, nullptr, [&](bool success, const std::string& error, const Ravelstone::SheetPtr& table) {
            // Set before the early return below, so a read that brings no table ends the wait too
            // and yields no rows.
            done = true;
            EXPECT_TRUE(success) << error;
            if (!table) return;
            // Row keys count from 1 and the loop ends at the first missing one, so rows after a
            // gap would be left out.
            for (int row = 1; table->rows.ContainsPrimaryKey(row); ++row) {
                std::vector<std::string>& line = rows.emplace_back();
                for (Ravelstone::Qorm_Cell* cell : table->rows.GetValueFromPrimary(row)) line.push_back(cell->value);
            }
        });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return rows;
}

void SheetsTest::SetCells(const std::string& sheet, const std::vector<std::pair<std::string, std::string>>& cells) {
    Ravelstone::BatchRequestBody batch;
    std::string worksheet;
    for (const auto& [ref, value] : cells) {
        const size_t bang = ref.find('!');
        // Flow!B3 splits into worksheet Flow and cell B3. The batch goes to one worksheet, the one
        // named last, so the refs of a call must share it.
        worksheet = ref.substr(0, bang);
        Ravelstone::ValueRange update(value);
        update.range = ref.substr(bang + 1);
        batch.Add(std::move(update));
    }
    bool done = false;
    batch.Send(Ravelstone::Qorm_Search(sheet, worksheet), [&](bool success, const std::string& error) {
        EXPECT_TRUE(success) << error;
        done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
}

}  // namespace hv::editor::test
