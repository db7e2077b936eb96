/*
 * Registers the editor's state holders with the injection binder, which then supplies them to
 * classes that declare an `Inject` member of the same type. Each row binds a concrete class to
 * itself, with no interface between, and ends in `AsSingleton`, so users of one model meet in one
 * object. That sharing lets a command change a model and a mediator read the change without either
 * knowing the other. `Map` only makes the bindings; it reads nothing from the models.
 */
#include "editor/composition/ModelsMapping.hpp"

#include "editor/base/OperationReport.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "editor/library/LibraryFiles.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "editor/publishing/PublishingModel.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/vcs/VCSModel.hpp"

namespace hv::editor {

// One row a model, in this order: AuthModel, LevelsModel, CreateBlockModel, ImportLevelsModel, ExportLevelsModel,
// ActiveLevelModel, OperationReportsModel, PublishingModel, FieldModel, FieldLayersModel, DynamicModel,
// DynamicSettingsModel, PowerUpSettingsModel, GoalsModel, GroupsModel, DetonatorWallsModel, BillboardsModel,
// TeleportModel, SpaceRocketsModel, LogsModel, OptionsModel, GeneratorsModel, LevelAbilityModel,
// AlternativeConfigurationsModel, ActiveToolModel, HandledCoordsModel, LevelProgressionMappingModel, VCSModel,
// CDNModel.
void ModelsMapping::Map() {
    // The rows pass nothing to one another. A new model needs a row of its own here, and users
    // name the class itself in `Inject`, as there is no base type to ask for.
    injectionBinder.Map<AuthModel>().AsSingleton();
    // `HUDLevelMetaMediator` injects this model together with `ActiveLevelModel`, so both rows are
    // needed for the panel of level values.
    injectionBinder.Map<LevelsModel>().AsSingleton();
    injectionBinder.Map<CreateBlockModel>().AsSingleton();
    injectionBinder.Map<ImportLevelsModel>().AsSingleton();
    injectionBinder.Map<ExportLevelsModel>().AsSingleton();
    injectionBinder.Map<ActiveLevelModel>().AsSingleton();
    // `OperationReportsMediator` replays the reports of this model when it registers. With an
    // instance for each user instead of a shared one, it would read a list that nobody else had
    // filled.
    injectionBinder.Map<OperationReportsModel>().AsSingleton();
    injectionBinder.Map<PublishingModel>().AsSingleton();
    injectionBinder.Map<FieldModel>().AsSingleton();
    injectionBinder.Map<FieldLayersModel>().AsSingleton();
    injectionBinder.Map<DynamicModel>().AsSingleton();
    injectionBinder.Map<DynamicSettingsModel>().AsSingleton();
    injectionBinder.Map<PowerUpSettingsModel>().AsSingleton();
    injectionBinder.Map<GoalsModel>().AsSingleton();
    injectionBinder.Map<GroupsModel>().AsSingleton();
    injectionBinder.Map<DetonatorWallsModel>().AsSingleton();
    injectionBinder.Map<BillboardsModel>().AsSingleton();
    injectionBinder.Map<TeleportModel>().AsSingleton();
    injectionBinder.Map<SpaceRocketsModel>().AsSingleton();
    injectionBinder.Map<LogsModel>().AsSingleton();
    injectionBinder.Map<OptionsModel>().AsSingleton();
    injectionBinder.Map<GeneratorsModel>().AsSingleton();
    injectionBinder.Map<LevelAbilityModel>().AsSingleton();
    injectionBinder.Map<AlternativeConfigurationsModel>().AsSingleton();
    injectionBinder.Map<ActiveToolModel>().AsSingleton();
    injectionBinder.Map<HandledCoordsModel>().AsSingleton();
    injectionBinder.Map<LevelProgressionMappingModel>().AsSingleton();
    injectionBinder.Map<VCSModel>().AsSingleton();
    injectionBinder.Map<CDNModel>().AsSingleton();
}

}  // namespace hv::editor
