/*
 * Ties each service interface to the class that implements it, in one pass over the injection
 * binder. Code that asks for the interface gets the bound class, so replacing an implementation
 * means changing its row and its include here. The context registers this table after the models
 * and before the views and commands. Every row uses ToSingleton, so users of one interface share
 * one instance and whatever state it keeps.
 */
#include "editor/composition/ServicesMapping.hpp"

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/composition/NetworkService.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/library/BridgedFilePicker.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"

namespace hv::editor {

// One row a service, in this order: ILocalStorageService, IRemoteStorageService, IRemoteLocksService,
// ILevelBlocksService, IStorageSyncService, ILevelEditorConfigsService, IRuntimeSheetsService, ILevelsRepository,
// ISpriteService, INetworkService, IElementsMetaService.
void ServicesMapping::Map() {
    injectionBinder.Map<ILocalStorageService>().ToSingleton<LocalStorageService>();
    // The one row that names SFTP: another kind of remote storage takes over by implementing
    // IRemoteStorageService and replacing the class here.
    injectionBinder.Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
    injectionBinder.Map<IRemoteLocksService>().ToSingleton<RemoteLocksService>();
    injectionBinder.Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    injectionBinder.Map<IStorageSyncService>().ToSingleton<StorageSyncService>();
    // The interface has a plural name and its header a singular one: both types of this row come
    // with LevelEditorConfig.hpp.
    injectionBinder.Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
    injectionBinder.Map<IRuntimeSheetsService>().ToSingleton<RuntimeSheetsService>();
    injectionBinder.Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    injectionBinder.Map<ISpriteService>().ToSingleton<SpriteService>();
    injectionBinder.Map<INetworkService>().ToSingleton<NetworkService>();
    injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();
    // The developer tools' picker of files and folders, for import and export.
    injectionBinder.Map<devtools::IFilePicker>().ToSingleton<BridgedFilePicker>();
}

}  // namespace hv::editor
