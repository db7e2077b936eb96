/*
 * Builds an editor context over a scratch folder, with real storage and library services but fixed
 * settings and a small catalogue of elements, and gives tests helpers to drive it. The constructor
 * maps the services and fills the catalogue before it starts the context, and the registered
 * tables bind signals to commands. A test then raises signals, lets time pass with Wait and reads
 * the files or the failed reports. Place and SaveOpenLevel join these steps for a single element
 * and for a whole save.
 */
#include "tests/editor/document/DocumentFixture.hpp"

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/LevelBlocksCommandsMapping.hpp"
#include "editor/composition/LevelCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/support/LibraryLayout.hpp"

namespace hv::editor::test {
namespace {

/// The field's own handling of a cell's state, as the field's table binds it.
class ChangeCellState final : public Command<FieldPoint, CellState> {
public:
    void Execute(FieldPoint at, CellState state) override {
        CellModel* cell = _field->GetCell(at);
        // A point outside the grid has no cell; nothing changes and no signal is raised.
        if (!cell) return;
        cell->SetState(state);
        for (const int32_t layer : cell->Layers()) cell->RemoveElement(layer);
        // Raised last, so listeners find the new state set and the elements gone.
        Raise<CellStateChangedSignal>(at, state);
    }

private:
    Inject<FieldModel> _field{this};
};

// Singletons, so that the commands and a test that calls Get work on the same field and the same
// goals.
struct TestModels final : ModelsMappingBase {
    using ModelsMappingBase::ModelsMappingBase;
    void Map() override {
        injectionBinder.Map<FieldModel>().AsSingleton();
        injectionBinder.Map<GoalsModel>().AsSingleton();
    }
};

// Adds nothing, because the context's constructor maps the services itself.
struct TestServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override {}
};

// Supplies the single field command used here, without the rest of the field's handling.
struct FieldRows final : CommandsMappingBase {
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override { commandBinder.Bind<HandleChangeCellStateSignal>().To<ChangeCellState>().Pooled(); }
};

}  // namespace

// Everything that commands may ask for is mapped before Start at the end. The class is final, so
// virtual calls made during construction already reach its own overrides.
DocumentContext::DocumentContext(const std::filesystem::path& persistent)
    : _storage(std::make_shared<LocalStorageService>(persistent, persistent / "shipped")) {
    // A reference into the shared settings object, so the changes below are seen by whoever reads
    // the mapped service. The 9 by 9 size is the one the tests count on for a new level.
    LevelEditorConfigDTO& config = _configs->config;
    config.FieldWidth = 9;
    config.FieldHeight = 9;
    UseTestLibraryLayout(config);
    config.ProgressionFlowSheet.Properties = {{"Goals", true}, {"Moves", false}};
    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToValue(std::shared_ptr<ILevelEditorConfigsService>(_configs));
    InjectionBinder().Map<IElementsMetaService>().ToValue(std::shared_ptr<IElementsMetaService>(_catalogue));
    InjectionBinder().Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
    InjectionBinder().Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    InjectionBinder().Map<IRuntimeSheetsService>().ToSingleton<RuntimeSheetsService>();
    InjectionBinder().Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    for (const char* id : {"Cell", "Bomb", "ColorBomb", "LineHor", "Cage", "Bubble", "Ivy", "Barrel", "ClayEmpty",
                           "SuperCube", "AdditionalMoves", "DropElement", "Ufo", "Teleport", "Wall", "ColoredBall2"}) {
        // Built once and shared by later contexts. The ids in the loop must all have an entry
        // here, since at throws for a missing one. Elements with the same number exclude each
        // other in a cell: a bomb cannot join a cube on layer 1, but a cage on layer 5 can cover
        // it.
        static const std::map<std::string, int> layers{{"Cell", 1},
                                                       {"Bomb", 1},
                                                       {"ColorBomb", 1},
                                                       {"LineHor", 1},
                                                       {"Cage", 5},
                                                       {"Bubble", 6},
                                                       {"Ivy", 7},
                                                       {"Barrel", 2},
                                                       {"ClayEmpty", 3},
                                                       {"SuperCube", 4},
                                                       {"AdditionalMoves", 1},
                                                       {"DropElement", 1},
                                                       {"Ufo", 1},
                                                       {"Teleport", 0},
                                                       {"Wall", 8},
                                                       {"ColoredBall2", 1}};
        Catalogue(id, layers.at(id));
    }
    // The one kind larger than a single cell, which is why it is registered apart from the loop.
    Catalogue("BigDropElement", 1, {2, 2});
    Start(nullptr);
}

// The id serves for all three leading text values, so a test can look a kind up by the same word
// it registered. The remaining values are the same for all kinds.
void DocumentContext::Catalogue(const std::string& id, int layer, ElementSize size) {
    _catalogue->RegisterElement(
        std::make_shared<ElementMeta>(id, id, size, id, false, 0, false, layer, "", false, 3, 1, 1));
}

void DocumentContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterModelsMapping<TestModels>();
    RegisterServicesMapping<TestServices>();
    RegisterCommandsMapping<LevelBlocksCommandsMapping>();
    RegisterCommandsMapping<LevelCommandsMapping>();
    RegisterCommandsMapping<FieldRows>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
    RegisterCommandsMapping<CDNCommandsMapping>();
}

// Walks all the reports in their order, and nothing is cleared between calls. A second check in
// the same context therefore lists earlier failures again, before the newer ones.
std::vector<std::string> DocumentContext::Failures() {
    std::vector<std::string> lines;
    for (const OperationReport& report : Reports()) {
        if (report.Status == OperationResultStatus::Failed) lines.push_back(report.Description + " / " + report.Result);
    }
    return lines;
}

// The run and the folder are declared before the context, so they exist when it is built here and
// outlive it when the test ends.
DocumentTest::DocumentTest() : context(std::make_unique<DocumentContext>(persistent.Path())) {}

// Time is moved on first and the single UpdateSignal comes last, so whatever looks at the clock on
// that signal sees all 150 frames gone by.
void DocumentTest::Wait() {
    for (int frame = 0; frame < 150; ++frame) run.Step();
    Context().Raise<UpdateSignal>();
}

// The path is relative to the scratch profile, as in "WorkingCopy/Manifest.json".
std::string DocumentTest::Read(const std::string& path) const {
    return FileSystemUtils::ReadText((persistent.Path() / path).string());
}

bool DocumentTest::Exists(const std::string& path) const { return std::filesystem::exists(persistent.Path() / path); }

void DocumentTest::Place(FieldPoint at, const std::string& id, ElementColor color, int gradation) {
    const ElementMetaPtr meta = Context().Get<IElementsMetaService>().GetElementByDeveloperId(id);
    // An id missing from the catalogue fails the test, but the assertion leaves only this helper;
    // the calling test goes on.
    ASSERT_TRUE(meta) << id;
    // The layer comes from the catalogue and not from the caller. The result of AddElement is not
    // looked at, so on a busy layer the old element stays; clear the cell first.
    Context().Get<FieldModel>().GetCell(at)->AddElement(MakeElement(id, color, gradation), meta->LayerId());
}

// The save only finishes during the wait, so the file must be read after it. If the save fails,
// the text returned is that of the earlier file.
std::string DocumentTest::SaveOpenLevel() {
    Context().Raise<SaveLevelSignal>();
    Wait();
    const Guid guid = Context().Get<ActiveLevelModel>().LevelGUID;
    return Read("WorkingCopy/" + guid + ".json");
}

}  // namespace hv::editor::test
