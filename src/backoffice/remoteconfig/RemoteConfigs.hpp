/*
 * Defines the data of the remote configuration, the typed access to it and the classes that fetch
 * and store it. The same content appears in three shapes: FetchConfigsResponseData as received,
 * ConfigsLocalData as cached and RuntimeConfig as used. Lookups go through RuntimeConfig, which
 * asks the active AbConfig first and the default configurations second. RemoteConfigsService moves
 * data between these shapes, and RemoteConfigs gives static access to it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/LocalStorage.hpp"
#include "backoffice/account/ServerRequests.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::backoffice {

using JsonMap = OrderedMap<std::string, Value>;

/// One A/B assignment.
struct AbData {
    int id = 0;
    std::string key;
    int groupId = 0;
    std::string characterGroupId;
    /// Seconds since 1970; below 1, the test has no end.
    int endUnixTime = 0;
    JsonMap values;
    static void Describe(Fields<AbData>& f);
};

class AbConfig {
public:
    // The key inside the assignment's values for a test that has one unnamed value. The "$" of the
    // cache and the requests is a sync number and has nothing to do with it.
    static constexpr const char* DEFAULT_CONFIG_KEY = "$";

    explicit AbConfig(AbData data) : _data(std::move(data)) {}
    const std::string& GetKey() const { return _data.key; }
    int GetId() const { return _data.id; }
    int GetGroupId() const { return _data.groupId; }
    // The first byte of the text, or a null character when it is empty: "B2" gives 'B'.
    char GetCharacterGroupId() const { return _data.characterGroupId.empty() ? '\0' : _data.characterGroupId[0]; }
    std::optional<DateTime> GetEndTime() const;
    const AbData& Data() const { return _data; }

    /// The value under the key, converted; false and the default for a missing key or a failed conversion.
    template <class T>
    bool TryParseData(const std::string& key, T& result) const {
        return TryConvert(_data.values.Find(key), result);
    }
    template <class T>
    bool TryParseData(T& result) const {
        return TryParseData(DEFAULT_CONFIG_KEY, result);
    }
    template <class T>
    T ParseData(T defaultValue) const {
        // A failed parse leaves a default-built T here, which is why the caller's default is
        // returned separately.
        T result{};
        return TryParseData(result) ? result : defaultValue;
    }

    template <class T>
    static bool TryConvert(const Value* value, T& result) {
        // Reset first, so the result never keeps a value from before the call, even when it
        // returns false. A null value stands for a missing key.
        result = T{};
        if (!value) return false;
        try {
            result = FromValue<T>(*value);
            return true;
        } catch (const std::exception&) {
            result = T{};
            return false;
        }
    }

private:
    AbData _data;
};

// GetRuntimeConfig fills this with designated initializers, which must follow the order of the
// fields.
struct RuntimeConfig {
    std::optional<std::string> appVersion;
    // Shared, so a caller that got it from GetAbConfig can go on using it after a reset or a new
    // assignment.
    std::shared_ptr<AbConfig> ab;
    uint64_t abSync = 0;
    std::optional<JsonMap> configs;
    uint64_t configsSync = 0;

    template <class T>
    bool TryParseDefaultConfig(const std::string& key, T& result) const {
        return AbConfig::TryConvert(configs ? configs->Find(key) : nullptr, result);
    }
    /// The A/B value wins over the default configuration.
    template <class T>
    bool TryParseConfig(const std::string& key, T& result) const {
        // An A/B value that is present but does not convert counts as missing: with "speed" as
        // unreadable text in the assignment and 5 in the defaults, an int lookup gives 5.
        return (ab && ab->TryParseData(key, result)) || TryParseDefaultConfig(key, result);
    }
    template <class T>
    T ParseConfig(const std::string& key, const T& defaultValue) const {
        T result{};
        return TryParseConfig(key, result) ? result : defaultValue;
    }
};

// The cached form of RuntimeConfig, with the assignment by value. Save fills it by position, so a
// new or moved field must be matched there.
struct ConfigsLocalData {
    std::optional<std::string> appVersion;
    std::optional<AbData> ab;
    uint64_t abSync = 0;
    std::optional<JsonMap> configs;
    uint64_t configsSync = 0;
    static void Describe(Fields<ConfigsLocalData>& f);
};

struct AbExportData {
    std::optional<AbData> ab;
    uint64_t abSync = 0;
    static void Describe(Fields<AbExportData>& f);
};

// Bits that can be combined, so 5 means Keep and Missed; test them with the helpers and not by
// equality.
enum ConfigResponseFlags : int { None = 0, Keep = 1, Filtered = 2, Missed = 4 };
inline bool IsKeep(int flags) { return (flags & Keep) != 0; }
inline bool IsFiltered(int flags) { return (flags & Filtered) != 0; }
inline bool IsMissed(int flags) { return (flags & Missed) != 0; }

// Scoped, because None is already taken in this namespace by the unscoped enum above.
enum class ConfigRequestFlags : int { None = 0, VersionUpdated = 1 };

struct FetchConfigsResponseData {
    uint64_t abSync = 0;
    int flags = 0;
    std::optional<AbData> ab;
    uint64_t configsSync = 0;
    // No value leaves the held configurations alone; a value is merged into them and does not
    // replace them.
    std::optional<JsonMap> newConfigs;
    static void Describe(Fields<FetchConfigsResponseData>& f);
};

struct ConfigResponse {
    bool success = false;
    // The assignment waiting for ApplyAb, not the active one. After a reply with Keep it can be
    // one from an earlier fetch.
    std::shared_ptr<AbConfig> newAbConfig;
    int flags = 0;
};

/// What a fetch asks the service for. Each key may be put once, and one filter set serves one fetch.
class ConfigFilters {
public:
    bool PutBool(const std::string& key, bool value) { return Put(key, value); }
    bool PutInt(const std::string& key, int value) { return Put(key, value); }
    bool PutFloat(const std::string& key, float value) { return Put(key, value); }
    bool PutString(const std::string& key, std::string value) { return Put(key, std::move(value)); }
    const JsonMap& Map() const { return _map; }

private:
    bool Put(const std::string& key, Value value) {
        // The first value for a key wins; a second Put under it returns false and changes nothing.
        if (_map.contains(key)) return false;
        _map[key] = std::move(value);
        return true;
    }
    JsonMap _map;
};

/// The encrypted cache of the configuration.
class ConfigsLocalStorage {
public:
    explicit ConfigsLocalStorage(bool isProduction);
    RuntimeConfig GetRuntimeConfig() const;
    void Save(const RuntimeConfig& config);

private:
    void Write();

    std::filesystem::path _filePath;
    AesEncryptor _encryptor;
    ConfigsLocalData _localData;
};

class RemoteConfigsService {
public:
    void Init(int16_t applicationId, bool isProduction, std::string applicationVersion);
    void Fetch(const ConfigFilters& filters);
    void ResetAll();
    void ResetAb();
    void ApplyAb();
    const RuntimeConfig& GetRuntimeConfig() const { return _runtimeConfig; }
    std::string ExportAb() const;
    bool ImportAb(const std::string& abString);
    bool IsInitialized() const { return _isInitialized; }

    // Called in the order of registration after each handled reply, successful or not.
    std::vector<std::function<void(const ConfigResponse&)>> FetchCompleted;

private:
    void Report() const;
    void Save();
    void OnFetched(const ServerResponse<FetchConfigsResponseData>& response);

    std::string _applicationVersion;
    int16_t _applicationId = 0;
    std::string _baseUrl;
    // Lives in memory alone: Save writes the active assignment and not this one.
    std::shared_ptr<AbConfig> _newAbConfig;
    RuntimeConfig _runtimeConfig;
    std::unique_ptr<ConfigsLocalStorage> _localStorage;
    bool _isInitialized = false;
    // Pending requests and the BackOffice handler hold this weakly and do nothing once the service
    // is destroyed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The door to the remote configuration; the game does not use it.
class RemoteConfigs {
public:
    static void AddFetchCompleted(std::function<void(const ConfigResponse&)> handler);
    static bool IsInitialized();
    static void SetLogger(std::shared_ptr<ILogger> logger);
    static ILogger* CurrentLogger();
    static void Init();
    static void Init(std::string applicationVersion);
    static void FetchConfigs(const ConfigFilters& filters);
    static void ResetAll();
    static void ResetAb();
    static void ApplyAb();
    static std::shared_ptr<AbConfig> GetAbConfig();
    static std::string ExportAb();
    static bool ImportAb(const std::string& abString);
    static RemoteConfigsService& Service();
};

}  // namespace hv::backoffice
