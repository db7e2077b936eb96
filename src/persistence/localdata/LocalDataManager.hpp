/*
 * Declares the store for the config, the app data and the game's other data files. EarlyInit fills
 * _config and _appData, which hold default values until then. The JSON and binary readers are
 * private here, so outside code reaches them through ILocalDataManager.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::persistence {

class ICryptoManager;
class IPlayerPrefsManager;

class LocalDataManager final : public ILocalDataManager, public game::IEarlyInitializeManager, public Tracked {
public:
    void EarlyInit() override;
    const ConfigJson& Config() const override { return _config; }
    // Gives the live object: a change shows at once in Config(), but this class does not write it
    // to a file, and another EarlyInit would replace it.
    ConfigJson& EditableConfig() override { return _config; }
    const persistence::AppData& AppData() const override { return _appData; }

    // A missing file gives an empty string here, while LoadBinaryData gives no value, so only the
    // latter tells a missing file from an empty one.
    std::string LoadData(const std::string& nameFile, bool fullpath = false, bool useEncryption = false) override;
    std::optional<std::string> LoadBinaryData(const std::string& nameFile, bool fullpath = false) override;
    bool ReadTextOverridenByCDN(const std::string& nameFile, const TextReader& read) override;
    // `onDone` tells whether the write succeeded; the result only tells whether it was queued.
    bool SaveData(const std::string& path, std::string_view data, bool useEncryption = false,
                  SaveDone onDone = {}) override;
    bool SaveBinaryData(const std::string& path, std::string_view data) override;
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    void AddText(std::ostream& stream, std::string_view value) override { AddBytes(stream, value); }
    void AddBytes(std::ostream& stream, std::string_view bytes);

    void DeleteAllFilesLoadedFromCDN() override;
    void DeleteProgress() override;
    void RenameProgress() override;

private:
    void ReadConfig(const std::string& path, const Reader& read) override;
    bool ReadData(const std::string& nameFile, const Reader& read) override;
    // Looks at the built-in copy alone, so a downloaded file cannot change the result.
    bool ReadBuiltInData(const std::string& nameFile, const Reader& read) override;
    /// The downloaded copy when `take` takes it, else the built-in one; a download that it refuses is set aside.
    bool ReadDownloadedOrBuiltIn(const std::string& nameFile, const std::function<bool(std::string_view)>& take);
    bool ReadJson(std::string_view json, const Reader& read) override;
    SaveRecord ReadBinary(std::string bytes, bool (*isWanted)(const SaveRecord&)) override;
    bool WriteFile(const std::string& path, std::string_view content, SaveDone onDone = {});

    Inject<ICryptoManager> _cryptoManager{this};
    Inject<IPlayerPrefsManager> _playerPrefsManager{this};
    ConfigJson _config;
    persistence::AppData _appData;
};

}  // namespace hv::persistence
