/*
 * Keeps settings in one map, filled from settings.json when the store is made and afterwards read
 * and changed in memory. The functions at the end pass each call to a per-run store. A change only
 * marks the map, and a flush hands all of it to the file writer as JSON. A change of pause or
 * focus flushes too and waits for the writes, while the store's end flushes without waiting here.
 */
#include "platform/storage/StoredSettings.hpp"

#include <map>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Fields.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv {
namespace {

class Store : public Tracked {
public:
    Store() {
        Load();
        Application::PauseChanged().Add(this, &Store::FlushToDisk);
        Application::FocusChanged().Add(this, &Store::FlushToDisk);
    }
    ~Store() { Flush(); }

    const Value& Get(std::string_view key) const {
        static const Value absent;
        const auto found = _values.find(key);
        return found == _values.end() ? absent : found->second;
    }

    /// A null value deletes the key.
    void Set(std::string_view key, Value value) {
        // Get gives null for an absent key, so deleting one ends here and the erase below has an
        // entry to find. Setting 5 over 5 causes no write either.
        if (Get(key) == value) return;
        _isChanged = true;
        if (value.IsNull()) {
            _values.erase(_values.find(key));
        } else {
            _values[std::string(key)] = std::move(value);
        }
    }

    void Clear() {
        _isChanged = true;
        _values.clear();
    }

    /// Hands the values to the writer; a write that fails leaves them changed, for the next flush.
    void Flush() {
        if (!_isChanged) return;
        // Cleared before the hand-over, so that a change made while the write is under way marks
        // the values again.
        _isChanged = false;
        files::WriteLater(_file, ToJson(_values, {.indent = 2}) + "\n", {this, [this](const files::Written& result) {
                                                                             if (result.IsWritten()) return;
                                                                             _isChanged = true;
                                                                             Console::Error("{}", result.error);
                                                                         }});
    }

    /// Before the application goes to the background, where it may be ended without a word.
    void FlushToDisk() {
        Flush();
        files::WaitForWrites();
    }

private:
    // A failure is logged and the run goes on with what the map holds by then. The mark stays
    // unset, so nothing is written until a setting changes.
    void Load() {
        try {
            if (const auto text = files::ReadIfExists(_file)) ReadInto(Value::ParseJson(*text), _values);
        } catch (const std::exception& error) {
            Console::Error("Cannot read the stored settings in '{}': {}", _file.string(), error.what());
            files::KeepAside(_file);
        }
    }

    const std::filesystem::path _file = Folders::Configuration() / "settings.json";
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};

PerRun<Store> store;

}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return !store->Get(key).IsNull(); }

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Value& value = store->Get(key);
    // Checked as a double, which holds both 32-bit bounds exactly, before AsInt is asked: a stored
    // 3000000000 gives the fallback.
    const bool fits = value.IsInteger() && value.AsDouble() >= INT32_MIN && value.AsDouble() <= INT32_MAX;
    return fits ? value.AsInt() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const Value& value = store->Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { store->Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { store->Set(key, value); }
void StoredSettings::DeleteKey(std::string_view key) { store->Set(key, nullptr); }
void StoredSettings::DeleteAll() { store->Clear(); }
void StoredSettings::Flush() { store->Flush(); }

}  // namespace hv
