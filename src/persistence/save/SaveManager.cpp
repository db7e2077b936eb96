/*
 * Gathers a record from each savable manager into one file and hands the records back at start-up.
 * Save collects and encodes before it returns, then leaves the writing to the file writer, whose
 * result comes through a callback. EarlyInit loads the file and applies each manager's record. The
 * base class holds this flow, and the two subclasses supply the path, the encoding and the wording
 * of load errors. When an unreadable file could not be copied aside, _mustKeepFile makes the next
 * Save copy it before writing.
 */
#include "persistence/save/SaveManager.hpp"

#include <fmt/core.h>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"

namespace hv::persistence {

namespace {

// For a reference, typeid gives the object's own class and not ISavableManager. Save and EarlyInit
// thus agree on the key, and two objects of one class would share it.
std::string NameOf(const ISavableManager& manager) { return TypeName(typeid(manager)); }

}  // namespace

// True means that the write is queued, and onDone tells later whether it succeeded. On false
// nothing was queued and onDone is not called.
bool SaveManagerBase::Save(const std::vector<ISavableManager*>& models, SaveDone onDone) {
    // The write may end after this object is gone; the failure is then still logged, but the event
    // is not raised.
    const auto logFailure = [this, life = Life()](const std::string& why) {
        DebugLogger::Log(fmt::format("Save progress : {}", why), LogTags::Save, LogColor::Black);
        if (life.IsAlive()) OnSaveFailed.Invoke(why);
    };
    try {
        Records records;
        for (ISavableManager* manager : models) {
            const std::string name = NameOf(*manager);
            if (records.contains(name)) throw std::invalid_argument("Two managers are called " + name);
            records[name] = manager->GetSaveDTO();
        }
        // The copy that failed at load is tried again. If it fails once more, the exception ends
        // this save and the old file stays as it was.
        if (_mustKeepFile && files::Exists(FilePath()) && !files::KeepAside(FilePath())) {
            throw files::FileError("The unreadable save cannot be copied aside");
        }
        _mustKeepFile = false;
        files::WriteLater(FilePath(), Encode(std::move(records)),
                          [logFailure, onDone = std::move(onDone)](const files::Written& result) {
                              if (!result.IsWritten()) logFailure(result.error);
                              onDone(result.IsWritten());
                          });
        return true;
    } catch (const std::exception& error) {
        logFailure(error.what());
        return false;
    }
}

ManagerSavesDTO SaveManagerBase::Load(const std::string& overridePath) {
    try {
        // A missing file is no error: it gives an empty save without a report.
        if (auto content = files::ReadIfExists(overridePath)) return Decode(std::move(*content));
    } catch (const std::exception& error) {
        ReportUnreadable(overridePath, error);
    }
    return {};
}

void SaveManagerBase::EarlyInit() {
    const ManagerSavesDTO save = Load();
    for (ISavableManager* manager : _processor->SerializableManagers) {
        try {
            manager->ApplySaveDTO(save.Find(NameOf(*manager)));
        } catch (DataError& error) {  // One damaged record costs only its own manager's state.
            error.AddSource(NameOf(*manager));
            // A later save replaces the damaged record, so the file is copied aside while it still
            // holds it.
            ReportUnreadable(FilePath(), error);
            // Resets what the failed call may have applied in part.
            manager->ApplySaveDTO({});
        }
    }
    OnEarlyInitEvent.Invoke(*this);
}

void SaveManagerBase::ReportUnreadable(const std::string& path, const std::exception& error) {
    LogLoadError(error.what());
    // Save writes to FilePath() alone, so a file loaded from another path needs no copy.
    if (path == FilePath()) _mustKeepFile = !files::KeepAside(path);
}

std::string SaveManager::FilePath() const { return LocalPathConstants::ModelsStorePath(); }

std::string SaveManager::Encode(Records records) const { return SaveFormat::Write({.SavesDict = std::move(records)}); }

ManagerSavesDTO SaveManager::Decode(std::string content) const { return SaveFormat::Read(std::move(content)); }

void SaveManager::LogLoadError(const std::string& message) const {
    DebugLogger::LogError("Load progress error : " + message, LogTags::Save, LogColor::Crimson);
}

std::string JsonSaveManager::FilePath() const {
    return LocalPathConstants::ModelsStoreFolder() + LocalPathConstants::OldModelsStoreName;
}

// The records go under Saves here, where SaveManager puts them under SavesDict.
std::string JsonSaveManager::Encode(Records records) const {
    return CryptoHelper::Encrypt(ToJson(ManagerSavesDTO{.Saves = std::move(records)}),
                                 ProjectSettingsConstants::SAVE_CRYPT_KEYWORD());
}

ManagerSavesDTO JsonSaveManager::Decode(std::string content) const {
    // An empty file counts as no save, whereas text that cannot be decrypted throws, and Load
    // reports it and returns an empty save.
    if (content.empty()) return {};
    const std::optional<std::string> json =
        CryptoHelper::Decrypt(content, ProjectSettingsConstants::SAVE_CRYPT_KEYWORD());
    if (!json) throw DataError("it cannot be decrypted");
    return FromJson<ManagerSavesDTO>(*json);
}

void JsonSaveManager::LogLoadError(const std::string& message) const {
    DebugLogger::LogError("Cannot deserialize local progress, resetting... + " + message, LogTags::Default,
                          LogColor::Crimson);
}

}  // namespace hv::persistence
