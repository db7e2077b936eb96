#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/document/LevelConfigDTO.hpp"
#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/wiring/Command.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;

/// Whether a manifest's path stays inside its folder: not empty, not absolute, without "\\" and without a ".."
/// segment.
bool IsSafeManifestPath(const std::string& path);

/// The file-name format of the settings with its "{0}" filled in.
std::string FormatLevelFileName(const std::string& format, const std::string& argument);

/// A stored level document; null for a file that could not be read as one.
using StoredLevel = std::shared_ptr<const LevelConfigDTO>;
using StoredLevels = OrderedMap<Guid, StoredLevel>;

/// Every level document of the library, as its working copy and as the copy last published, in memory and in the
/// profile's folders. Each keeps a copy of its own, so that a change to what a caller holds reaches no file.
class ILevelsRepository : public virtual Injectable {
public:
    using Progress = std::function<void(const std::string& status, float percent)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    ~ILevelsRepository() override = default;

    virtual StoredLevels WorkingCopyLevels() const = 0;
    /// Reloads both copies from their folders; `complete` is called once, whatever happens.
    virtual void Init(Progress progress, std::function<void()> complete) = 0;
    /// Keeps a copy of the document as the level's working copy and writes it.
    virtual void SaveLevel(const Guid& guid, const LevelConfigDTO& document, Done callback) = 0;
    /// Publishes the working copy, and writes it as the linear level of that index of the game mode.
    virtual void PublishLevel(const Guid& guid, const std::string& gameMode, int linearIndex, Done callback) = 0;
    /// Forgets the working copy and deletes its file.
    virtual void DeleteLevel(const Guid& guid) = 0;
    /// Null when the level has no working copy.
    virtual StoredLevel GetWorkingCopyLevel(const Guid& guid) const = 0;
    /// Every level whose working copy differs from its published one; a working copy that could not be read is left
    /// out.
    virtual StoredLevels GetDirtyLevels() const = 0;
    virtual bool IsLevelDirty(const Guid& guid) const = 0;
    virtual void Dispose() = 0;
};

class LevelsRepository final : public ILevelsRepository {
public:
    StoredLevels WorkingCopyLevels() const override { return _workingCopyConfigs; }
    void Init(Progress progress, std::function<void()> complete) override;
    void SaveLevel(const Guid& guid, const LevelConfigDTO& document, Done callback) override;
    void PublishLevel(const Guid& guid, const std::string& gameMode, int linearIndex, Done callback) override;
    void DeleteLevel(const Guid& guid) override;
    StoredLevel GetWorkingCopyLevel(const Guid& guid) const override;
    StoredLevels GetDirtyLevels() const override;
    bool IsLevelDirty(const Guid& guid) const override;
    void Dispose() override;

    /// The working copy's file below the profile's folder; nothing for a GUID that would name a file outside the
    /// folder of the working copies.
    static std::optional<std::string> WorkingCopyPath(const ILevelEditorConfigsService& configs, const Guid& guid);
    /// The error for such a GUID.
    static std::string OutsideError(const Guid& guid);

private:
    /// Reports failure when the folder's manifest cannot be read; a level that cannot be read is skipped.
    void LoadFolder(const std::string& folder, StoredLevels& into, const Progress& progress);
    static void Put(StoredLevels& levels, const Guid& guid, StoredLevel level);

    Inject<ILevelEditorConfigsService> _configService{this};
    Inject<ILocalStorageService> _local{this};
    StoredLevels _workingCopyConfigs;
    StoredLevels _publishedConfigs;
};

/// Loads the repository in the start chain, reporting "Load Levels".
class InitLevelsRepositoryCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILevelsRepository> _repository{this};
};

}  // namespace hv::editor
