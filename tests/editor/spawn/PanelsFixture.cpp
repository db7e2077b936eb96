/*
 * Shows a spawn or configuration panel from its template with live mediators, models and commands
 * behind it, but without the whole editor. PanelsContext registers the reduced set of mappings,
 * and Show hangs the template below a host object that passes view events on to that context.
 * Commands and mediators meet in the singleton models, so a signal from a panel can change state
 * that another panel displays. The context has to be set before the views wake and must outlive
 * them, which fixes the order of steps in both Show and the destructor.
 */
#include "tests/editor/spawn/PanelsFixture.hpp"

#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/configurations/ConfigurationMediators.hpp"
#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsCommandsMappings.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/field/FieldMediators.hpp"
#include "editor/spawn/DynamicElementCommands.hpp"
#include "editor/spawn/DynamicSettingsCommands.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/spawn/SpawnCommands.hpp"
#include "editor/spawn/SpawnMediators.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "platform/scene/Template.hpp"

namespace hv::editor::test {
namespace {

// One instance of each model serves the whole context, so what a command writes is what the
// mediators and the tests read.
struct PanelsModels final : ModelsMappingBase {
    using ModelsMappingBase::ModelsMappingBase;
    void Map() override {
        injectionBinder.Map<FieldModel>().AsSingleton();
        injectionBinder.Map<DynamicModel>().AsSingleton();
        injectionBinder.Map<DynamicSettingsModel>().AsSingleton();
        injectionBinder.Map<GeneratorsModel>().AsSingleton();
        injectionBinder.Map<LevelAbilityModel>().AsSingleton();
        injectionBinder.Map<AlternativeConfigurationsModel>().AsSingleton();
        injectionBinder.Map<ActiveToolModel>().AsSingleton();
        injectionBinder.Map<HandledCoordsModel>().AsSingleton();
    }
};

struct PanelsServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override { injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>(); }
};

/// The spawn rows of the field's and the active tool's tables.
struct SpawnCommands final : CommandsMappingBase {
    using CommandsMappingBase::CommandsMappingBase;
    // Holds just the spawn signals; the configuration and condition commands come from their own
    // mapping classes, registered beside this one.
    void Map() override {
        commandBinder.Bind<DynamicCellTapSignal>().To<HandleDynamicCellTapCommand>().Pooled().InSequence();
        commandBinder.Bind<AddDynamicElementSignal>().To<AddDynamicElementCommand>().Pooled().InSequence();
        commandBinder.Bind<RemoveDynamicElementSignal>().To<RemoveDynamicElementCommand>().Pooled();
        commandBinder.Bind<ChangeDynamicEditStateSignal>().To<ChangeDynamicEditStateCommand>();
        commandBinder.Bind<AddDynamicSettingSignal>().To<AddDynamicSettingCommand>();
        commandBinder.Bind<RemoveDynamicSettingSignal>().To<RemoveDynamicSettingCommand>();
        commandBinder.Bind<ChangeDynamicSettingPropertySignal>().To<ChangeDynamicSettingPropertyCommand>().Pooled();
        commandBinder.Bind<ChangeActiveDynamicSignal>().To<ChangeActiveDynamicCommand>().Pooled();
        commandBinder.Bind<ChangeActiveConditionSignal>().To<ChangeActiveConditionCommand>().Pooled();
    }
};

struct PanelsViews final : ViewsMappingBase {
    using ViewsMappingBase::ViewsMappingBase;
    void Map() override {
        mediationBinder.Bind<HUDAvailableDynamicsView, HUDAvailableDynamicsMediator>();
        mediationBinder.Bind<HUDAvailableConfigurationsView, HUDAvailableConfigurationsMediator>();
        mediationBinder.Bind<HUDAvailableDynamicSettingsView, HUDAvailableDynamicSettingsMediator>();
        mediationBinder.Bind<HUDDynamicSettingView, HUDDynamicSettingMediator>();
        mediationBinder.Bind<UIDynamicView, UIDynamicsMediator>();
        mediationBinder.Bind<UIDynamicCellView, UIDynamicCellMediator>();
        // This helper and the next add their bindings to the same binder, so the field parts and
        // the alternative configurations pop-up need no rows here.
        BindFieldPartsWithoutMediator(mediationBinder);
        BindAlternativeConfigurationsPopUp(mediationBinder);
    }
};

/// Gives the views below it the mediators of a context, as the editor's root does.
struct PanelsHost final : Component, IMediationHost {
    // Without a context the event is dropped and the view gets no mediator from here, so the
    // pointer must be set before the views below wake.
    void ViewAwake(EditorView& view) override {
        if (context) context->ViewAwake(view);
    }
    void ViewDestroyed(EditorView& view) override {
        if (context) context->ViewDestroyed(view);
    }
    // Not owned. Show sets it from the fixture's context, which has to stay alive until the host
    // is destroyed.
    BaseVeliskContext* context = nullptr;
};

}  // namespace

// A virtual call made while this constructor runs reaches the overrides of PanelsContext, not
// those of a class derived from it, so RegisterMappings must be complete at this level.
PanelsContext::PanelsContext() { Start(nullptr); }

void PanelsContext::RegisterMappings() {
    RegisterModelsMapping<PanelsModels>();
    RegisterServicesMapping<PanelsServices>();
    RegisterViewsMapping<PanelsViews>();
    RegisterCommandsMapping<SpawnCommands>();
    RegisterCommandsMapping<AlternativeConfigurationsCommandsMapping>();
    RegisterCommandsMapping<ConfigurationsCommandsMapping>();
    RegisterCommandsMapping<ConditionsCommandsMapping>();
}

// The host goes first because its views report their destruction through the raw context pointer,
// and a context reset earlier would leave that pointer dangling. The immediate form finishes this
// before the reset. A test that never called Show has no host to destroy.
PanelsTest::~PanelsTest() {
    if (_host) _host->DestroyImmediate();
    _context.reset();
}

// Builds the panel under an inactive host and switches the host on at the end. The returned object
// lives below the host, so the reference holds until the fixture destroys the host.
SceneObject& PanelsTest::Show(const std::string& templateName) {
    _host = &SceneObject::Create("Host");
    // Keeps the views from waking during instantiation.
    _host->SetActive(false);
    _host->AddComponent<PanelsHost>().context = _context.get();
    _shown = &Template::Load(templateName).Instantiate(_host);
    // Waking starts here, with the context set and the whole template in place, so each view's
    // event can be forwarded.
    _host->SetActive(true);
    return *_shown;
}

}  // namespace hv::editor::test
