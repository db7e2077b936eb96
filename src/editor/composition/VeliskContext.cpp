/*
 * Assembles the editor from its mapping tables and drives its life cycle through signals.
 * RegisterMappings lists the tables, RaiseStartSignal announces the start, Update repeats a signal
 * while the context runs, and Dispose announces the end and takes the bindings down. The _disposed
 * flag is what separates the running state from the ended one, and it is never reset, so a
 * disposed context stays silent.
 */
#include "editor/composition/VeliskContext.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/ActiveToolCommandsMapping.hpp"
#include "editor/composition/FieldCommandsMapping.hpp"
#include "editor/composition/LevelBlocksCommandsMapping.hpp"
#include "editor/composition/LevelCommandsMapping.hpp"
#include "editor/composition/LifeCycleCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ServicesMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/configurations/ConfigurationsCommandsMappings.hpp"
#include "editor/goals/GoalsCommandsMapping.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/linked/LinkedCommandsMappings.hpp"
#include "editor/sheets/SheetsCommandsMapping.hpp"
#include "editor/tuning/OptionsCommandsMapping.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "editor/vcs/VCSCommandsMapping.hpp"

namespace hv::editor {

// Covers a context destroyed without Dispose: the bindings end, but no DisposeSignal is raised.
// After a Dispose this is the second TearDown, so TearDown has to accept being called twice.
VeliskContext::~VeliskContext() { TearDown(); }

void VeliskContext::RaiseStartSignal() { Signals().Get<StartSignal>().Dispatch(); }

void VeliskContext::Update() {
    // Frames that arrive before the start or after Dispose raise nothing, so update handlers can
    // count on a started context.
    if (IsStarted() && !_disposed) Signals().Get<UpdateSignal>().Dispatch();
}

void VeliskContext::Dispose() {
    // The flag is set before the signal goes out, so a handler that calls Dispose again returns
    // here, and an Update during the disposal raises nothing.
    if (std::exchange(_disposed, true)) return;
    // Handlers run while the bindings still exist, hence the signal comes before TearDown. A
    // context that never started skips the signal and is only torn down.
    if (IsStarted()) Signals().Get<DisposeSignal>().Dispatch();
    TearDown();
}

void VeliskContext::RegisterMappings() {
    // Models, services and views are registered ahead of the command tables.
    RegisterModelsMapping<ModelsMapping>();
    RegisterServicesMapping<ServicesMapping>();
    RegisterViewsMapping<ViewsMapping>();

    // The twenty command tables, in this order; each folder adds its own in its place:
    //  1 LifeCycle, 2 LevelBlocks, 3 Level, 4 ActiveTool, 5 Options, 6 Field, 7 Goals, 8 Groups,
    //  9 DetonatorWall, 10 SpaceRocket, 11 Billboard, 12 PupUps, 13 AlternativeConfigurations, 14 Configurations,
    // 15 Conditions, 16 Sheets, 17 VCS, 18 Auth, 19 SettingsSync, 20 CDN.
    RegisterCommandsMapping<LifeCycleCommandsMapping>();
    RegisterCommandsMapping<LevelBlocksCommandsMapping>();
    RegisterCommandsMapping<LevelCommandsMapping>();
    RegisterCommandsMapping<ActiveToolCommandsMapping>();
    RegisterCommandsMapping<OptionsCommandsMapping>();
    RegisterCommandsMapping<FieldCommandsMapping>();
    RegisterCommandsMapping<GoalsCommandsMapping>();
    RegisterCommandsMapping<GroupsCommandsMapping>();
    RegisterCommandsMapping<DetonatorWallCommandsMapping>();
    RegisterCommandsMapping<SpaceRocketCommandsMapping>();
    RegisterCommandsMapping<BillboardCommandsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<AlternativeConfigurationsCommandsMapping>();
    RegisterCommandsMapping<ConfigurationsCommandsMapping>();
    RegisterCommandsMapping<ConditionsCommandsMapping>();
    RegisterCommandsMapping<SheetsCommandsMapping>();
    RegisterCommandsMapping<VCSCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
    RegisterCommandsMapping<SettingsSyncCommandsMapping>();
    RegisterCommandsMapping<CDNCommandsMapping>();
}

}  // namespace hv::editor
