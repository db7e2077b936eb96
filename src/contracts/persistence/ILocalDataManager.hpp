#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/persistence/save/SaveRecord.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

struct AppData;
struct ConfigJson;

/// The door to the game's data files. A downloaded copy of a file overrides the built-in one. Names have no
/// extension. Nothing here throws: a failure is logged and gives nothing.
class ILocalDataManager : public virtual Injectable {
public:
    /// Throws DataError to refuse the text.
    using TextReader = std::function<void(std::string_view)>;

    /// Both hold their defaults until the early initialisation.
    virtual const ConfigJson& Config() const = 0;
    virtual const persistence::AppData& AppData() const = 0;
    /// The loaded configuration, for the one caller that changes it until it is read again: the level editor.
    virtual ConfigJson& EditableConfig() = 0;

    /// The downloaded copy, or the built-in one when that is absent or broken.
    template <class T>
    std::optional<T> GetConfigOverridenByCDN(const std::string& path) {
        std::optional<T> record;
        ReadConfig(path, ReaderInto(record));
        return record;
    }
    /// The downloaded copy of a data file (name without extension, below the folders) when it decodes as a T, else the
    /// built-in one. A downloaded copy that is empty or does not decode is set aside: removed, and named in the log, so
    /// that the next content download fetches it again. Nothing when no copy decodes.
    template <class T>
    std::optional<T> GetDataOverridenByCDN(const std::string& nameFile) {
        return GetDataOverridenByCDN<T>(nameFile, [](const T&) {});
    }
    /// As above, where a copy that decodes counts only once `check`, which throws DataError to refuse it, lets it pass.
    template <class T, class Check>
    std::optional<T> GetDataOverridenByCDN(const std::string& nameFile, Check check) {
        std::optional<T> record;
        ReadData(nameFile, [&](const Value& value) {
            T decoded = FromValue<T>(value);
            check(std::as_const(decoded));
            record = std::move(decoded);
        });
        return record;
    }
    /// The copy of a data file that the game carries, when it decodes as a T and `check` lets it pass; the downloaded
    /// copy is not looked at. For a check that compares a download with what it replaces.
    template <class T, class Check>
    std::optional<T> GetBuiltInData(const std::string& nameFile, Check check) {
        std::optional<T> record;
        ReadBuiltInData(nameFile, [&](const Value& value) {
            T decoded = FromValue<T>(value);
            check(std::as_const(decoded));
            record = std::move(decoded);
        });
        return record;
    }
    /// The text of a data file as `read` takes it: the downloaded copy, else the built-in one. `read` throws DataError
    /// to refuse a copy and says why itself; a downloaded copy that is empty or refused is set aside as above. Returns
    /// whether a copy was taken.
    virtual bool ReadTextOverridenByCDN(const std::string& nameFile, const TextReader& read) = 0;
    template <class T>
    std::optional<T> Deserialize(std::string_view json) {
        std::optional<T> record;
        ReadJson(json, ReaderInto(record));
        return record;
    }
    /// From one record in the format of the save file.
    template <class T>
    std::optional<T> DeserializeBinary(std::string bytes) {
        return ReadBinary(std::move(bytes), [](const SaveRecord& record) { return record.As<T>() != nullptr; })
            .template Get<T>();
    }
    template <class T>
    std::string Serialize(const T& jsonObject) {
        return ToJson(jsonObject);
    }

    /// Without `fullpath`, the name lies below the downloaded or the built-in folder and may not leave it.
    virtual std::string LoadData(const std::string& nameFile, bool fullpath = false, bool useEncryption = false) = 0;
    virtual std::optional<std::string> LoadBinaryData(const std::string& nameFile, bool fullpath = false) = 0;

    // These take full paths.
    /// Does nothing for empty text. Returns whether the data was handed over to be written; reads see it at once, and
    /// the disk has it by the next frame or so. Only data handed over is told to `onDone`, once it is on the disk or
    /// has failed to reach it.
    virtual bool SaveData(const std::string& path, std::string_view data, bool useEncryption = false,
                          SaveDone onDone = {}) = 0;
    /// The folder must exist.
    virtual bool SaveBinaryData(const std::string& path, std::string_view data) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual void AddText(std::ostream& stream, std::string_view value) = 0;

    virtual void DeleteAllFilesLoadedFromCDN() = 0;
    /// These two concern the progress file of an earlier version of the game.
    virtual void DeleteProgress() = 0;
    virtual void RenameProgress() = 0;

    /// Raised with "Disk full", in a later frame, when a file could not be written; the old one is then still there.
    OneListener<const std::string&> OnFileSaveErrorSignal;

protected:
    /// Throws DataError.
    using Reader = std::function<void(const Value&)>;

    virtual void ReadConfig(const std::string& path, const Reader& read) = 0;
    /// Returns whether a copy was read.
    virtual bool ReadData(const std::string& nameFile, const Reader& read) = 0;
    /// Returns whether the built-in copy was read.
    virtual bool ReadBuiltInData(const std::string& nameFile, const Reader& read) = 0;
    /// Returns whether there was a record.
    virtual bool ReadJson(std::string_view json, const Reader& read) = 0;
    virtual SaveRecord ReadBinary(std::string bytes, bool (*isWanted)(const SaveRecord&)) = 0;

private:
    template <class T>
    static Reader ReaderInto(std::optional<T>& record) {
        return [&record](const Value& value) { record = FromValue<T>(value); };
    }
};

}  // namespace hv::persistence
