/*
 * Keeps integers under string keys and moves them in and out of two saves: the local save wraps
 * the map in a record, while the server save is the map itself.
 */
#include "events/ServerDictionaryManager.hpp"

namespace hv::events {
namespace {

struct ServerDictionarySaveDTO {
    persistence::ServerDictionary Dictionary;
};
HV_RECORD(ServerDictionarySaveDTO, (), (Dictionary))

}  // namespace

int ServerDictionaryManager::Get(const std::string& key, int defaultValue) const {
    const auto entry = _dictionary.find(key);
    return entry == _dictionary.end() ? defaultValue : entry->second;
}

void ServerDictionaryManager::Set(const std::string& key, int value) {
    _dictionary[key] = value;
    OnChange.Invoke();
}

persistence::SaveRecord ServerDictionaryManager::GetSaveDTO() { return ServerDictionarySaveDTO{_dictionary}; }

void ServerDictionaryManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // A save without this record empties the dictionary, whereas ApplyServerSaveDTO keeps the
    // current entries when the record is of another type.
    _dictionary = save.Get<ServerDictionarySaveDTO>().value_or(ServerDictionarySaveDTO()).Dictionary;
}

void ServerDictionaryManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    if (const auto* dictionary = save.As<persistence::ServerDictionary>()) _dictionary = *dictionary;
}

}  // namespace hv::events
