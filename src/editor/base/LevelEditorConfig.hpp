#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/wiring/Command.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Fields.hpp"

namespace hv::editor {

struct SheetConfigDTO {
    std::string SheetId;
    std::string WorksheetName;
    OrderedMap<std::string, bool> Properties;
    static void Describe(Fields<SheetConfigDTO>& f);
};

/// How the editor reaches the shared remote file store.
struct SMTPConfigDTO {
    std::string PrivateKey;
    std::string UserName;
    std::string HostName;
    std::string ServerRoot;
    int32_t Port = 22;
    /// The known-hosts file, among the built-in files like the key, that holds the store's host key.
    std::string KnownHosts;
    static void Describe(Fields<SMTPConfigDTO>& f);
};

struct GameModeDTO {
    std::string NarrativeName;
    std::string LinearProgressName;
    static void Describe(Fields<GameModeDTO>& f);
};

struct LevelBlocksConfigDTO {
    int32_t LevelsInRegularBlock = 0;
    std::vector<GameModeDTO> GameModes;
    static void Describe(Fields<LevelBlocksConfigDTO>& f);
};

/// The editor's settings, "LevelEditorConfig.json". Every reader gets a copy of its own. What the file leaves out
/// is empty or 0.
struct LevelEditorConfigDTO {
    static const LevelEditorConfigDTO Null;
    static constexpr char DefaultName[] = "LevelEditorConfig.json";

    LevelBlocksConfigDTO LevelBlocks;
    int32_t FieldWidth = 0;
    int32_t FieldHeight = 0;
    int32_t GoalsMaxCount = 0;
    SheetConfigDTO EditorMechanicsSheet;
    SheetConfigDTO DescriptionMechanicsSheet;
    SheetConfigDTO ProgressionFlowSheet;
    SMTPConfigDTO SMTP;
    std::string WorkingCopyLevelsPath;
    std::string PublishedLevelsPath;
    std::string PublishedLinearLevelsPath;
    std::string OldLevelFileNameFormat;
    std::string NewLevelFileNameFormat;
    std::string LevelBlocksConfigPath;
    std::string ElementMetaPath;
    std::string ElementMetaPathFormat;
    std::string ElementTextureIdFormat;
    std::string ElementTexturesPathFormat;
    std::string ElementVariantTextureIdFormat;
    std::vector<int32_t> LayersToDisable;
    std::vector<std::string> SpecifyTargetColor;
    int64_t SortingLockTimeout = 0;

    static void Describe(Fields<LevelEditorConfigDTO>& f);
};

class ILevelEditorConfigsService : public virtual Injectable {
public:
    ~ILevelEditorConfigsService() override = default;

    /// Reads the settings file, then calls back whatever the outcome.
    virtual void Load(const std::function<void()>& done) = 0;
    /// A copy; the empty record until `Load` has completed.
    virtual LevelEditorConfigDTO GetLevelEditorConfig() const = 0;
};

class ILocalStorageService;

/// Reads the profile's copy of the settings when there is one, else the shipped one.
class LevelEditorConfigsService final : public ILevelEditorConfigsService {
public:
    void Load(const std::function<void()>& done) override;
    LevelEditorConfigDTO GetLevelEditorConfig() const override { return _config; }
    void Dispose() { _config = LevelEditorConfigDTO::Null; }

private:
    Inject<ILocalStorageService> _storage{this};
    LevelEditorConfigDTO _config;
};

/// A step of the start chain: holds it until the settings are read. It never fails.
class LoadEditorConfigCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILevelEditorConfigsService> _configs{this};
};

}  // namespace hv::editor
