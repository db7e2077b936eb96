#pragma once

#include <string>

#include "editor/library/LevelsModel.hpp"
#include "editor/wiring/Command.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

class ActiveLevelModel;
class ILevelEditorConfigsService;
class ILevelsRepository;
class ILocalStorageService;

/// Asks for the content-delivery set of levels to be registered.
struct RegisterCDNSignal final : Signal<> {};

/// Raises `RegisterCDNSignal` when the library's CDN block holds a level.
class CheckActiveCDNCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Which column families of the progression flow take part in a pull or push, for this run of the editor.
class LevelProgressionMappingModel final : public virtual Injectable {
public:
    const OrderedMap<std::string, bool>& Properties() const { return _properties; }
    /// Throws std::logic_error for a key that is there already.
    void AddProperty(const std::string& key, bool flag);
    void SetProperty(const std::string& key, bool flag) { _properties[key] = flag; }

private:
    OrderedMap<std::string, bool> _properties;
};

/// Fills the progression mapping from the editor settings, in the start chain.
class LoadProgressionMappingConfig final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelProgressionMappingModel> _model{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Loads the device's library. A missing file gets a generated library; a file that cannot be read is first moved
/// aside as "LevelsConfig.dat.bad" and reported.
class LoadLocalLevelBlocksCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Generate();

    Inject<LevelsModel> _model{this};
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Gives the library a lone Sandbox block.
class GenerateLevelBlocksCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _model{this};
};

/// Writes the device's "LevelsConfig.dat" and its JSON twin; a failed write is reported.
class SaveLevelBlocksCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _model{this};
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Opens a level: it becomes the active one and is loaded.
class SelectLevelCommand final : public Command<Guid> {
public:
    void Execute(Guid guid) override;

private:
    Inject<ActiveLevelModel> _active{this};
};

/// Takes a level out of the library and deletes its working copy. When it was open, no level is open afterwards.
class RemoveLevelCommand final : public Command<Guid> {
public:
    void Execute(Guid guid) override;

private:
    Inject<LevelsModel> _model{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ActiveLevelModel> _active{this};
};

/// Rewrites the manifest of the working copies' folder.
class UpdateWorkingCopyLevelsManifestsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
};

/// Rewrites the manifests of the published linear levels' folder, then of the published levels' folder.
class UpdatePublishedLevelsManifestsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
};

/// Rebuilds the manifest of a folder below the profile's persistent folder. A manifest that cannot be read counts as
/// fresh: it is logged and rebuilt.
void UpdateManifest(ILocalStorageService& local, const std::string& folder);

struct ChangeLevelProgressionMappingPropertySignal final : Signal<std::string, bool> {};
struct LevelProgressionMappingPropertyChangedSignal final : Signal<std::string, bool> {};

}  // namespace hv::editor
