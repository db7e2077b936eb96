/*
 * Maps the settings records to their named entries and loads them at the start of the editor. The
 * service picks one source, parses its text and keeps the result as its current settings; any
 * failure leaves the empty record there instead. Completion is reported in both cases, so the
 * start command that waits for it can let its chain go on without knowing how the read ended.
 */
#include "editor/base/LevelEditorConfig.hpp"

#include "editor/base/ILocalStorageService.hpp"
#include "platform/core/Console.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {

// A record with each member at its default. It stands for "no settings", both after a failed read
// and after Dispose.
const LevelEditorConfigDTO LevelEditorConfigDTO::Null{};

void SheetConfigDTO::Describe(Fields<SheetConfigDTO>& f) {
    f("SheetId", &SheetConfigDTO::SheetId);
    f("WorksheetName", &SheetConfigDTO::WorksheetName);
    f("Properties", &SheetConfigDTO::Properties);
}

void SMTPConfigDTO::Describe(Fields<SMTPConfigDTO>& f) {
    f("PrivateKey", &SMTPConfigDTO::PrivateKey);
    f("UserName", &SMTPConfigDTO::UserName);
    f("HostName", &SMTPConfigDTO::HostName);
    f("ServerRoot", &SMTPConfigDTO::ServerRoot);
    f("Port", &SMTPConfigDTO::Port);
    f("KnownHosts", &SMTPConfigDTO::KnownHosts);
}

void GameModeDTO::Describe(Fields<GameModeDTO>& f) {
    f("NarrativeName", &GameModeDTO::NarrativeName);
    f("LinearProgressName", &GameModeDTO::LinearProgressName);
}

void LevelBlocksConfigDTO::Describe(Fields<LevelBlocksConfigDTO>& f) {
    f("LevelsInRegularBlock", &LevelBlocksConfigDTO::LevelsInRegularBlock);
    f("GameModes", &LevelBlocksConfigDTO::GameModes);
}

// The nested records are listed here under one name each; their own entries come from their own
// Describe. A member added to the struct needs a line here too, or it has no named entry.
void LevelEditorConfigDTO::Describe(Fields<LevelEditorConfigDTO>& f) {
    f("LevelBlocks", &LevelEditorConfigDTO::LevelBlocks);
    f("FieldWidth", &LevelEditorConfigDTO::FieldWidth);
    f("FieldHeight", &LevelEditorConfigDTO::FieldHeight);
    f("GoalsMaxCount", &LevelEditorConfigDTO::GoalsMaxCount);
    f("EditorMechanicsSheet", &LevelEditorConfigDTO::EditorMechanicsSheet);
    f("DescriptionMechanicsSheet", &LevelEditorConfigDTO::DescriptionMechanicsSheet);
    f("ProgressionFlowSheet", &LevelEditorConfigDTO::ProgressionFlowSheet);
    f("SMTP", &LevelEditorConfigDTO::SMTP);
    f("WorkingCopyLevelsPath", &LevelEditorConfigDTO::WorkingCopyLevelsPath);
    f("PublishedLevelsPath", &LevelEditorConfigDTO::PublishedLevelsPath);
    f("PublishedLinearLevelsPath", &LevelEditorConfigDTO::PublishedLinearLevelsPath);
    f("OldLevelFileNameFormat", &LevelEditorConfigDTO::OldLevelFileNameFormat);
    f("NewLevelFileNameFormat", &LevelEditorConfigDTO::NewLevelFileNameFormat);
    f("LevelBlocksConfigPath", &LevelEditorConfigDTO::LevelBlocksConfigPath);
    f("ElementMetaPath", &LevelEditorConfigDTO::ElementMetaPath);
    f("ElementMetaPathFormat", &LevelEditorConfigDTO::ElementMetaPathFormat);
    f("ElementTextureIdFormat", &LevelEditorConfigDTO::ElementTextureIdFormat);
    f("ElementTexturesPathFormat", &LevelEditorConfigDTO::ElementTexturesPathFormat);
    f("ElementVariantTextureIdFormat", &LevelEditorConfigDTO::ElementVariantTextureIdFormat);
    f("LayersToDisable", &LevelEditorConfigDTO::LayersToDisable);
    f("SpecifyTargetColor", &LevelEditorConfigDTO::SpecifyTargetColor);
    f("SortingLockTimeout", &LevelEditorConfigDTO::SortingLockTimeout);
}

// The source is chosen once, by whether the profile has a copy. A copy that exists but cannot be
// parsed ends in the empty record; the shipped settings are not tried after it. The callback uses
// the service itself, so the service must live until the read is done.
void LevelEditorConfigsService::Load(const std::function<void()>& done) {
    const auto read = [this, done](bool success, const std::string& error, const std::string& text) {
        std::string failure = error;
        if (success) {
            try {
                _config = FromJson<LevelEditorConfigDTO>(text);
            } catch (const std::exception& exception) {
                // Text that is no settings record counts as a failed read.
                failure = exception.what();
                // Clearing the flag sends a parse failure through the same reset and error line as
                // a failed read.
                success = false;
            }
        }
        if (!success) {
            // Without this reset, a second Load that fails would leave the settings of the first
            // in place.
            _config = LevelEditorConfigDTO::Null;
            Console::Error("Cannot load level editor config: {}", failure);
        }
        // Runs after the settings are stored or reset, so the caller can fetch them from within
        // the callback. An empty callback is allowed.
        if (done) done();
    };
    if (_storage->IsLocalFileExists(LevelEditorConfigDTO::DefaultName))
        _storage->Load(LevelEditorConfigDTO::DefaultName, StorageText(read));
    else
        _storage->LoadEmbedded(LevelEditorConfigDTO::DefaultName, StorageText(read));
}

void LoadEditorConfigCommand::Execute() {
    // The storage may call back before Load returns, so the chain must be held before the read
    // starts; otherwise Release would come ahead of its Retain.
    Retain();
    _configs->Load([this, life = Life()] {
        // The callback can outlive the command, so the command is touched only while it is still
        // alive.
        if (life.IsAlive()) Release();
    });
}

}  // namespace hv::editor
