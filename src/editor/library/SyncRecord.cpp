/*
 * Keeps this device's record of its last sync as one JSON file and answers questions about single
 * levels from it. Load and Save fill locals from the storage service's callback, so both rely on
 * being called back before the service returns.
 */
#include "editor/library/SyncRecord.hpp"

#include <algorithm>

#include "editor/base/ILocalStorageService.hpp"
#include "platform/core/Console.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {

void RefusedLevelDTO::Describe(Fields<RefusedLevelDTO>& f) {
    f("GUID", &RefusedLevelDTO::GUID);
    f("Reason", &RefusedLevelDTO::Reason);
}

void LevelSyncRecordDTO::Describe(Fields<LevelSyncRecordDTO>& f) {
    f("Levels", &LevelSyncRecordDTO::Levels);
    f("Refused", &LevelSyncRecordDTO::Refused);
}

LevelSyncRecordDTO LevelSyncRecordDTO::Load(ILocalStorageService& storage) {
    LevelSyncRecordDTO record;
    if (!storage.IsLocalFileExists(File)) return record;
    storage.Load(File, [&record](bool read, const std::string& error, const std::string& text) {
        if (!read) return Console::Warning("The record of the last sync cannot be read: {}", error);
        try {
            // Assigned only after a full parse, so a broken file leaves the record empty rather
            // than half filled.
            record = FromJson<LevelSyncRecordDTO>(text);
        } catch (const std::exception& failure) {
            Console::Warning("The record of the last sync cannot be read: {}", failure.what());
        }
    });
    return record;
}

bool LevelSyncRecordDTO::Save(ILocalStorageService& storage, const LevelSyncRecordDTO& record) {
    bool isSaved = false;
    storage.Save(File, ToJson(record), [&isSaved](bool saved, const std::string& error) {
        isSaved = saved;
        if (!saved) Console::Warning("The record of the last sync cannot be written: {}", error);
    });
    return isSaved;
}

bool LevelSyncRecordDTO::WasSynced(const Guid& level) const {
    return Levels && std::ranges::find(*Levels, level) != Levels->end();
}

// The pointer leads into Refused and holds only until that vector changes or the record goes away;
// null means the level is not listed there.
const RefusedLevelDTO* LevelSyncRecordDTO::FindRefused(const Guid& level) const {
    const auto found = std::ranges::find(Refused, level, &RefusedLevelDTO::GUID);
    return found == Refused.end() ? nullptr : &*found;
}

}  // namespace hv::editor
