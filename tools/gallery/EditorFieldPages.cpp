/*
 * Builds the level editor's field as gallery pages and looks up single element pictures in the
 * editor's catalogue. Both go through a FieldContext, which binds the editor's services, models,
 * views and commands over a scratch folder. The pages start a context on a sheet, load its
 * services, and then edit the field by dispatching signals. The lookup starts a context without a
 * sheet and asks its services directly. Two per-run holders keep these contexts apart: one is
 * replaced at every showing, the other is filled at the first lookup and reused.
 */
#include "tools/gallery/EditorFieldPages.hpp"

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/composition/ActiveToolCommandsMapping.hpp"
#include "editor/composition/FieldCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/ActiveToolCommands.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/remote/AbsentRemoteStorage.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "tools/drive/Stage.hpp"

namespace hv::gallery {
namespace {

using namespace editor;

struct FieldServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    // Covers only element metadata and sprites; the storage and config services come from
    // FieldContext's constructor.
    void Map() override {
        injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();
        injectionBinder.Map<ISpriteService>().ToSingleton<SpriteService>();
    }
};

/// The field's part of the editor over the shipped catalogue and a scratch profile.
class FieldContext final : public BaseVeliskContext {
public:
    // These bindings exist as soon as the context does, so they are in place before a caller can
    // reach Start or require a service.
    FieldContext() {
        // The profile path can be read here because members are constructed before the
        // constructor's body runs.
        InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(
            std::make_shared<LocalStorageService>(_profile.Path(), Folders::Data() / "editor")));
        InjectionBinder().Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
        // A gallery page shares no store: every picture comes from the editor's own or shipped files, or the game's.
        InjectionBinder().Map<IRemoteStorageService>().ToSingleton<AbsentRemoteStorage>();
    }
    // Tearing down here, not in the base destructor, means this class's overrides still apply and
    // the scratch folder still exists.
    ~FieldContext() override { TearDown(); }

protected:
    // Left empty because the callers load the services and dispatch the opening signals
    // themselves.
    void RaiseStartSignal() override {}
    void RegisterMappings() override {
        RegisterModelsMapping<ModelsMapping>();
        RegisterServicesMapping<FieldServices>();
        RegisterViewsMapping<ViewsMapping>();
        RegisterCommandsMapping<ActiveToolCommandsMapping>();
        RegisterCommandsMapping<FieldCommandsMapping>();
        RegisterCommandsMapping<PupUpsCommandsMapping>();
    }

private:
    ScratchFolder _profile;
};

/// Hands the views that wake under the sheet to the context.
class SheetRoot final : public Component, public IMediationHost {
public:
    void ViewAwake(EditorView& view) override { context->ViewAwake(view); }
    void ViewDestroyed(EditorView& view) override { context->ViewDestroyed(view); }
    // Not owned. It must be set before a view under the sheet reports waking or being destroyed,
    // since both forwards dereference it.
    FieldContext* context = nullptr;
};

// Holds the context beyond the end of ShowField, because the sheet's SheetRoot keeps only a plain
// pointer to it.
PerRun<std::unique_ptr<FieldContext>> shown;

// Selects the element and colour first, then taps each cell between switching the edit state on
// and off. With an empty cell list only the selection changes.
void Paint(FieldContext& context, const std::string& id, ElementColor color, const std::vector<FieldPoint>& cells) {
    SignalHub& signals = context.Signals();
    signals.Get<ChangeActiveElementSignal>().Dispatch(id);
    signals.Get<ChangeActiveElementColorSignal>().Dispatch(color);
    signals.Get<ChangeFieldEditStateSignal>().Dispatch(true);
    for (const FieldPoint& cell : cells) signals.Get<CellTapSignal>().Dispatch(cell);
    signals.Get<ChangeFieldEditStateSignal>().Dispatch(false);
}

/// A level being painted: cubes of every colour, blockers, covers and large elements, with a layer hidden.
void ShowField(drive::Driver&, const std::string&) {
    *shown = std::make_unique<FieldContext>();
    FieldContext& context = **shown;
    SceneObject& sheet = drive::ShowOnStage("tools/EditorFieldSheet");
    // The pointer is set before Start is given the sheet, so views can already be forwarded by
    // then.
    sheet.AddComponent<SheetRoot>().context = &context;
    context.Start(&sheet);
    context.InjectionBinder().Require<ILevelEditorConfigsService>().Load({});
    context.InjectionBinder().Require<IElementsMetaService>().LoadAll({}, {});
    context.InjectionBinder().Require<ISpriteService>().LoadAll({}, {});
    context.Signals().Get<UpdateFieldLayersSignal>().Dispatch();
    // The size is set before the level is announced as loaded; the coordinates below therefore run
    // from 0 to 8.
    context.InjectionBinder().Require<FieldModel>().SetSize(9, 9);
    context.Signals().Get<LevelLoadedSignal>().Dispatch(Guid());
    context.Signals().Get<LevelEditorReadySignal>().Dispatch();

    std::vector<FieldPoint> all;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) all.push_back({x, y});
    }
    // All 81 cells get a random-coloured Cell first, as the ground for everything painted later.
    Paint(context, "Cell", ElementColor::Rnd, all);
    const ElementColor colours[] = {ElementColor::Blue,   ElementColor::Green, ElementColor::Orange,
                                    ElementColor::Purple, ElementColor::Red,   ElementColor::Yellow};
    // Row y takes colours[y] in columns 6 to 8: row 0 is blue, row 5 yellow. Rows 6 to 8 keep
    // their random cells there.
    for (int y = 0; y < 6; ++y) Paint(context, "Cell", colours[y], {{6, y}, {7, y}, {8, y}});
    Paint(context, "StaticBlocker", ElementColor::None, {{0, 0}, {0, 1}, {0, 7}, {0, 8}});
    // Taps the inner two again, so (0, 1) and (0, 7) are painted twice, (0, 0) and (0, 8) once.
    Paint(context, "StaticBlocker", ElementColor::None, {{0, 1}, {0, 7}});
    Paint(context, "BigDropElement", ElementColor::None, {{2, 3}});
    Paint(context, "Cage", ElementColor::None, {{4, 0}, {4, 1}, {4, 7}, {4, 8}});
    Paint(context, "Bubble", ElementColor::None, {{5, 2}, {5, 6}});
    Paint(context, "ColoredBall", ElementColor::Red, {{2, 0}, {2, 8}});
    Paint(context, "Bomb", ElementColor::None, {{3, 1}});
    Paint(context, "LineHor", ElementColor::None, {{3, 7}});
    // No cell is tapped; this only makes the random Cell the active choice again.
    Paint(context, "Cell", ElementColor::Rnd, {});
    // Takes the Cell painted at (1, 4) away before Barrel and ColorBomb are painted there.
    context.Signals().Get<RemoveElementSignal>().Dispatch(FieldPoint{1, 4}, std::string("Cell"));
    Paint(context, "Barrel", ElementColor::None, {{1, 4}});
    Paint(context, "ColorBomb", ElementColor::None, {{1, 4}});
    // From here taps change a cell's state instead of painting, so the two corners are tapped
    // directly and not through Paint.
    context.Signals().Get<ChangeEditorBehaviourSignal>().Dispatch(EditorBehaviour::ChangeCell);
    context.Signals().Get<ChangeActiveCellStateSignal>().Dispatch(CellState::None);
    context.Signals().Get<ChangeFieldEditStateSignal>().Dispatch(true);
    for (const FieldPoint cell : {FieldPoint{8, 0}, FieldPoint{8, 8}})
        context.Signals().Get<CellTapSignal>().Dispatch(cell);
    context.Signals().Get<ChangeFieldEditStateSignal>().Dispatch(false);
    // No tap follows, so this affects only which element and colour the tools have active, not the
    // field.
    context.Signals().Get<ChangeActiveElementSignal>().Dispatch("ColoredCrate");
    context.Signals().Get<ChangeActiveElementColorSignal>().Dispatch(ElementColor::Green);
}

// Separate from the shown context, so a lookup neither needs a page nor disturbs one.
PerRun<std::unique_ptr<FieldContext>> catalogue;

}  // namespace

std::optional<Sprite> CataloguePicture(const std::string& id, ElementColor color) {
    if (!*catalogue) {
        *catalogue = std::make_unique<FieldContext>();
        FieldContext& context = **catalogue;
        // No scene root is passed, as only the services are used here.
        context.Start(nullptr);
        context.InjectionBinder().Require<ILevelEditorConfigsService>().Load({});
        context.InjectionBinder().Require<IElementsMetaService>().LoadAll({}, {});
        context.InjectionBinder().Require<ISpriteService>().LoadAll({}, {});
    }
    const ElementMetaPtr element =
        (*catalogue)->InjectionBinder().Require<IElementsMetaService>().GetElementByDeveloperId(id);
    if (!element) return std::nullopt;
    return element->GetSprite(color, -1, 0);
}

// Both sizes run the same function, and each run builds its own context and field.
std::vector<Page> EditorFieldPages() {
    return {
        {"editor-field", ShowField, Vec2i{1920, 1080}},
        {"editor-field-small", ShowField, Vec2i{1280, 720}},
    };
}

}  // namespace hv::gallery
