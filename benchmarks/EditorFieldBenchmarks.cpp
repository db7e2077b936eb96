/*
 * Times a paint stroke over the level editor's field by sending the signals that the editor's
 * commands listen to. FieldOnly composes models, commands and the element catalogue, and loads its
 * data once the context has started. EditorPaintStroke then chooses an element and a colour, and
 * on each pass resizes the field off the clock and taps every cell. The figure is the thread's
 * processor time divided by the cells tapped.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/composition/ActiveToolCommandsMapping.hpp"
#include "editor/composition/FieldCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/field/ActiveToolCommands.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::bench {
namespace {

using namespace editor;

struct CatalogueServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override { injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>(); }
};

/// The field's tables over the shipped catalogue, as the editor has them while a level is open.
class FieldOnly final : public BaseVeliskContext {
public:
    explicit FieldOnly(const std::filesystem::path& persistent) {
        InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(
            std::make_shared<LocalStorageService>(persistent, Folders::Data() / "editor")));
        InjectionBinder().Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
        // The class is final and its bases are already built, so a virtual call made from here
        // reaches the overrides below. The storage is bound first because it needs the
        // constructor's path.
        Start(nullptr);
        InjectionBinder().Require<ILevelEditorConfigsService>().Load({});
        // CatalogueServices binds this service, so it can be asked for only after the mappings are
        // registered.
        InjectionBinder().Require<IElementsMetaService>().LoadAll({}, {});
    }
    // Teardown runs here, while the object is still a FieldOnly; from a base destructor its
    // overrides would no longer be reached.
    ~FieldOnly() override { TearDown(); }

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override {
        RegisterModelsMapping<ModelsMapping>();
        RegisterServicesMapping<CatalogueServices>();
        RegisterCommandsMapping<ActiveToolCommandsMapping>();
        RegisterCommandsMapping<FieldCommandsMapping>();
        RegisterCommandsMapping<PupUpsCommandsMapping>();
    }
};

/// One stroke of red cubes over every cell of an empty 9 by 9 field: a search, a placement and its report a cell.
void EditorPaintStroke(benchmark::State& state) {
    Runtime run;
    const ScratchFolder persistent;
    FieldOnly context(persistent.Path());
    SignalHub& signals = context.Signals();
    FieldModel& field = context.InjectionBinder().Require<FieldModel>();
    signals.Get<ChangeActiveElementSignal>().Dispatch("Cell");
    signals.Get<ChangeActiveElementColorSignal>().Dispatch(ElementColor::Red);
    int cells = 0;
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The resize stays off both clocks: the library's timer is paused, and the thread's time
        // is read afterwards.
        field.SetSize(9, 9);
        state.ResumeTiming();
        const double start = RealClock::ThreadSeconds();
        signals.Get<ChangeFieldEditStateSignal>().Dispatch(true);
        for (int x = 0; x < field.SizeX; ++x) {
            for (int y = 0; y < field.SizeY; ++y) signals.Get<CellTapSignal>().Dispatch(FieldPoint{x, y});
        }
        signals.Get<ChangeFieldEditStateSignal>().Dispatch(false);
        spent += RealClock::ThreadSeconds() - start;
        // Each pass adds 81 cells. If one pass took 0.0405 s, cell_ms would be 0.0405 / 81 * 1000
        // = 0.5, with the opening and closing of the edit state shared among the cells.
        cells += field.SizeX * field.SizeY;
    }
    ReportCount(state, "cell_ms", cells > 0 ? spent / cells * 1000 : 0, 1);
}
BENCHMARK(EditorPaintStroke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hv::bench
