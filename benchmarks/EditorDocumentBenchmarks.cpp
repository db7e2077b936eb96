/*
 * Times the saving of a level through the editor's own signals and commands, in a context that
 * holds only what those chains are given here. The context binds its ready-made services first and
 * then starts. The benchmark loads one campaign level into it by a signal, and each timed
 * iteration sends a new document through the save signal and hands the filled document to the
 * repository.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/composition/LevelCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::bench {
namespace {

using namespace hv::editor;

// Serves its settings from memory and calls `done` before `Load` returns, so nothing has to wait
// for a file. The getter returns a copy; the settings are changed through the public field, which
// the context fills before it starts.
class Configs final : public ILevelEditorConfigsService {
public:
    void Load(const std::function<void()>& done) override { done(); }
    LevelEditorConfigDTO GetLevelEditorConfig() const override { return config; }
    LevelEditorConfigDTO config;
};

// Sets the state of one cell and passes over a point for which the field has no cell. Within this
// class the plain name means the command itself, so the state's type has to be written with its
// namespace.
class CellState final : public Command<FieldPoint, editor::CellState> {
public:
    void Execute(FieldPoint at, editor::CellState state) override {
        if (CellModel* cell = _field->GetCell(at)) cell->SetState(state);
    }

private:
    Inject<FieldModel> _field{this};
};

// Binds one shared field, so that the command above changes the same cells that the other users of
// `FieldModel` in this context see.
struct Models final : ModelsMappingBase {
    using ModelsMappingBase::ModelsMappingBase;
    void Map() override { injectionBinder.Map<FieldModel>().AsSingleton(); }
};

struct Services final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override { injectionBinder.Map<ILevelsRepository>().ToSingleton<LevelsRepository>(); }
};

struct Rows final : CommandsMappingBase {
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override { commandBinder.Bind<HandleChangeCellStateSignal>().To<CellState>().Pooled(); }
};

/// The level chains over a scratch profile, with a catalogue that gives every element type a layer of its own.
class DocumentContext final : public BaseVeliskContext {
public:
    explicit DocumentContext(const std::filesystem::path& folder) {
        _configs->config.WorkingCopyLevelsPath = "WorkingCopy";
        _configs->config.NewLevelFileNameFormat = "{0}.json";
        // Both paths are the caller's folder, which here is a scratch one.
        InjectionBinder().Map<ILocalStorageService>().ToValue(
            std::shared_ptr<ILocalStorageService>(std::make_shared<LocalStorageService>(folder, folder)));
        InjectionBinder().Map<ILevelEditorConfigsService>().ToValue(
            std::shared_ptr<ILevelEditorConfigsService>(_configs));
        auto catalogue = std::make_shared<ElementsMetaService>();
        // The type's number is passed on as its layer, so no two types share one, and its name
        // serves as the id.
        for (int type = 0; type < ElementTypeCount; ++type) {
            const std::string id(NameOf(static_cast<ElementType>(type)));
            catalogue->RegisterElement(std::make_shared<ElementMeta>(id, id, ElementSize{1, 1}, id, false, 0, false,
                                                                     type, "", false, 3, 1, 1));
        }
        InjectionBinder().Map<IElementsMetaService>().ToValue(std::shared_ptr<IElementsMetaService>(catalogue));
        // Comes last, so that the values bound above are there for whatever the start creates. The
        // overrides below already apply in this constructor's body, and `_configs`, though
        // declared at the end, was made before the body began.
        Start(nullptr);
    }
    // Tears down here, while `_configs` and this class's overrides still exist; in the base's
    // destructor both would be gone.
    ~DocumentContext() override { TearDown(); }

protected:
    // Nothing is raised at the start: the benchmark sends the signals it needs itself.
    void RaiseStartSignal() override {}
    void RegisterMappings() override {
        RegisterModelsMapping<ModelsMapping>();
        RegisterModelsMapping<Models>();
        RegisterServicesMapping<Services>();
        RegisterCommandsMapping<LevelCommandsMapping>();
        RegisterCommandsMapping<Rows>();
        RegisterCommandsMapping<PupUpsCommandsMapping>();
    }

private:
    std::shared_ptr<Configs> _configs = std::make_shared<Configs>();
};

/// Saving an open campaign level: every component writes into a fresh document, which is stored and written as the
/// level's working copy.
void EditorSaveLevel(benchmark::State& state) {
    Runtime run;
    const ScratchFolder folder;
    // Declared after the runtime and the folder, so it is destroyed before them and is torn down
    // while both are still there.
    DocumentContext context(folder.Path());
    const std::optional<std::string> text = Resources::Read(ResourceKind::Level, "Json/level_1500");
    if (!text) return Fail(state, "level 1500 is missing");
    // Loaded once, before the clock is read, so the time covers saves alone.
    context.Signals().Get<LoadLevelComponentsSignal>().Dispatch(
        std::make_shared<LevelConfigDTO>(LevelConfigDTO::FromJson(*text)));
    ILevelsRepository& repository = context.InjectionBinder().Require<ILevelsRepository>();
    // One id for all iterations, so that they save one level again and again rather than a new one
    // each time.
    const Guid guid = "0e000000-0000-0000-0000-00000000000e";
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        auto document = std::make_shared<LevelConfigDTO>(LevelConfigFactory::CreateDefaultConfig());
        // The components must have written into the document before `SaveLevel` is given it on the
        // next line.
        context.Signals().Get<SaveLevelComponentsSignal>().Dispatch(document);
        repository.SaveLevel(guid, *document, [](bool, const std::string&) {});
    }
    ReportCount(state, "save_ms", MillisecondsEach(state, start), 5);
}
BENCHMARK(EditorSaveLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hv::bench
