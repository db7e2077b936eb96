/*
 * Keeps the remote configuration and the A/B assignment: loads them from an encrypted cache,
 * refreshes them from the server and writes every change back. RemoteConfigs is the static front
 * and owns one RemoteConfigsService, which works on a RuntimeConfig in memory and saves it through
 * ConfigsLocalStorage. Init must come before fetching, applying or resetting, because it sets the
 * address and opens the cache. A fetched A/B assignment is held as pending until ApplyAb puts it
 * into effect. Changes of the active assignment are saved first and then reported to BackOffice.
 */
#include "backoffice/remoteconfig/RemoteConfigs.hpp"

#include <fmt/format.h>
#include <array>

#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/CorvellaSettings.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::backoffice {
namespace {

struct Holder {
    std::optional<RemoteConfigsService> service;
    std::shared_ptr<ILogger> logger;
};
PerRun<Holder> holder;

void LogDebug(const std::string& line) {
    if (ILogger* logger = RemoteConfigs::CurrentLogger()) logger->LogDebug(line);
}
void LogError(const std::string& line) {
    if (ILogger* logger = RemoteConfigs::CurrentLogger()) logger->LogError(line);
}

const std::string& UserAgent() {
    // Formatted once on the first call; the returned reference stays valid because the string is
    // static.
    static const std::string agent =
        fmt::format("BackOfficeSDK/{} Vantor/{}", BackOffice::SDKVersion, AppInfo::EngineVersion);
    return agent;
}

std::string BaseUrl(bool isProduction) {
    // Test and production have separate addresses, as they have separate cache files. The address
    // is posted to as it stands, so it needs no closing slash.
    return SdkServiceAddress(isProduction ? "server.configs.prod" : "server.configs.test", "corvella/configs");
}

constexpr std::array<const char*, 3> OldConfigKeys = {"remote_configs_ab", "remote_configs_sync", "remote_configs"};

}  // namespace

// These short names are used in the server's reply, in the cache file and in exported strings
// alike. Renaming one makes existing caches and exports unreadable for that field.
void AbData::Describe(Fields<AbData>& f) {
    f("id", &AbData::id);
    f("key", &AbData::key);
    f("gid", &AbData::groupId);
    f("g", &AbData::characterGroupId);
    f("u", &AbData::endUnixTime);
    f("v", &AbData::values);
}

// Absent optionals and zero sync numbers are left out of the text. "$" is the A/B sync number and
// "c" that of the configurations, the same names as in the request and the reply.
void ConfigsLocalData::Describe(Fields<ConfigsLocalData>& f) {
    f("av", &ConfigsLocalData::appVersion).OmitIfNull();
    f("ab", &ConfigsLocalData::ab).OmitIfNull();
    f("$", &ConfigsLocalData::abSync).OmitIfDefault();
    f("configs", &ConfigsLocalData::configs).OmitIfNull();
    f("c", &ConfigsLocalData::configsSync).OmitIfDefault();
}

void AbExportData::Describe(Fields<AbExportData>& f) {
    f("ab", &AbExportData::ab).OmitIfNull();
    f("$", &AbExportData::abSync).OmitIfDefault();
}

void FetchConfigsResponseData::Describe(Fields<FetchConfigsResponseData>& f) {
    f("$", &FetchConfigsResponseData::abSync);
    f("f", &FetchConfigsResponseData::flags);
    f("ab", &FetchConfigsResponseData::ab);
    f("c", &FetchConfigsResponseData::configsSync);
    f("configs", &FetchConfigsResponseData::newConfigs);
}

std::optional<DateTime> AbConfig::GetEndTime() const {
    // 0 and negative values mean no end, while 86400 gives 2 January 1970, 00:00 UTC.
    if (_data.endUnixTime < 1) return std::nullopt;
    return DateTime::FromUnixSeconds(_data.endUnixTime);
}

ConfigsLocalStorage::ConfigsLocalStorage(bool isProduction)
    : _filePath(Folders::Persistent() / (isProduction ? "corvella/config.data" : "corvella/config-test.data")),
      _encryptor(Settings::Get("remote-configs.cache-password", "Rk5gV4wiJs5AnD8v")) {
    std::optional<std::string> bytes;
    try {
        // A file that exists but cannot be read leaves the data empty and returns without writing,
        // so the file on disk stays as it is until the next Save.
        bytes = files::ReadIfExists(_filePath);
    } catch (const files::FileError& error) {
        LogError(fmt::format("Cann't parse RemoteConfigs locald data. {}", error.what()));
        return;
    }
    if (!bytes) {
        // With no cache file yet, the values kept under the separate older keys are taken over and
        // written to the file at once. The version and the configuration sync number have no older
        // key, so the next fetch sends 0 for "c" and the VersionUpdated flag.
        _localData.ab = ReadStored<AbData>("remote_configs_ab");
        _localData.abSync = ReadStored<uint64_t>("remote_configs_sync").value_or(0);
        _localData.configs = ReadStored<JsonMap>("remote_configs");
        Write();
        return;
    }
    try {
        const std::optional<std::string> text = _encryptor.Decrypt(*bytes);
        // Thrown to reach the handler below, so that a failed decryption and malformed JSON end
        // the same way: logged, with an empty configuration to start from.
        if (!text) throw DataError("The file cannot be decrypted");
        LogDebug("Read Local Data: " + *text);
        _localData = FromJson<ConfigsLocalData>(*text);
    } catch (const std::exception& error) {
        LogError(fmt::format("Cann't parse RemoteConfigs locald data. {}", error.what()));
        _localData = {};
    }
}

RuntimeConfig ConfigsLocalStorage::GetRuntimeConfig() const {
    RuntimeConfig config{.appVersion = _localData.appVersion,
                         .abSync = _localData.abSync,
                         .configs = _localData.configs,
                         .configsSync = _localData.configsSync};
    // Makes a new AbConfig from a copy, so callers that keep the pointer are not affected when
    // _localData is replaced by a later Save.
    if (_localData.ab) config.ab = std::make_shared<AbConfig>(*_localData.ab);
    return config;
}

void ConfigsLocalStorage::Save(const RuntimeConfig& config) {
    // Filled by position, so the order here must follow the fields of ConfigsLocalData.
    _localData = {config.appVersion, config.ab ? std::optional(config.ab->Data()) : std::nullopt, config.abSync,
                  config.configs, config.configsSync};
    Write();
}

void ConfigsLocalStorage::Write() {
    // Both Save and the takeover from the older keys write through here, and each write passes
    // those keys along.
    WriteCache(_encryptor, _filePath, [this] { return ToJson(_localData); }, "The configuration cache", OldConfigKeys);
}

void RemoteConfigsService::Init(int16_t applicationId, bool isProduction, std::string applicationVersion) {
    // A second Init changes nothing, not even the version or the environment.
    if (_isInitialized) return LogError("Remote Configs has been already initialized");
    _applicationVersion = std::move(applicationVersion);
    _applicationId = applicationId;
    _baseUrl = BaseUrl(isProduction);
    _localStorage = std::make_unique<ConfigsLocalStorage>(isProduction);
    _runtimeConfig = _localStorage->GetRuntimeConfig();
    // Reports the cached assignment right away. If BackOffice is not initialized yet, the handler
    // below reports again once that has finished, whatever its outcome.
    Report();
    _isInitialized = true;
    if (!BackOffice::IsInitialized()) {
        BackOffice::Initialize().Add([alive = std::weak_ptr<bool>(_alive), this](bool) {
            if (alive.lock()) Report();
        });
    }
}

// Must follow every change of the active assignment; ids of 0 tell BackOffice that there is none.
// A pending assignment is not reported.
void RemoteConfigsService::Report() const {
    if (_runtimeConfig.ab)
        BackOffice::SetAbInfo(_runtimeConfig.ab->GetId(), _runtimeConfig.ab->GetGroupId());
    else
        BackOffice::SetAbInfo(0, 0);
}

void RemoteConfigsService::Save() { _localStorage->Save(_runtimeConfig); }

void RemoteConfigsService::Fetch(const ConfigFilters& filters) {
    Value body = ToValue(filters.Map());
    auto& members = body.Members();
    // "ab" is reserved for the group id added below; a filter of that name would put the member
    // into the body twice.
    std::erase_if(members, [](const Member& member) { return member.name == "ab"; });
    members.push_back({"#", _applicationId});
    members.push_back({"$", _runtimeConfig.abSync});
    members.push_back({"c", _runtimeConfig.configsSync});
    members.push_back({"v", _applicationVersion});
    members.push_back({"p", BackOffice::GetPlatformId()});
    // An empty stored version is unequal to any string, so a first fetch sends 1. So does a stored
    // "1.2" under a running "1.3"; once a fetch succeeds, the versions match and 0 is sent.
    const ConfigRequestFlags flags = _runtimeConfig.appVersion == _applicationVersion
                                         ? ConfigRequestFlags::None
                                         : ConfigRequestFlags::VersionUpdated;
    members.push_back({"f", static_cast<int>(flags)});
    if (_runtimeConfig.ab) members.push_back({"ab", _runtimeConfig.ab->GetGroupId()});
    SendPost(
        _baseUrl, body.ToJson(),
        [alive = std::weak_ptr<bool>(_alive), this](const RawExchange& exchange) {
            // The reply may come after the service is gone; the expired weak pointer then drops
            // it.
            if (alive.lock()) OnFetched(ReadResponse<FetchConfigsResponseData>(exchange));
        },
        {{"User-Agent", UserAgent()}}, std::chrono::seconds(15), &RemoteConfigs::CurrentLogger);
}

void RemoteConfigsService::OnFetched(const ServerResponse<FetchConfigsResponseData>& response) {
    ConfigResponse result;
    if (!response.isError && response.data) {
        const FetchConfigsResponseData& data = *response.data;
        // Stored on success alone, so a failed fetch repeats the VersionUpdated flag next time.
        _runtimeConfig.appVersion = _applicationVersion;
        _runtimeConfig.abSync = data.abSync;
        _runtimeConfig.configsSync = data.configsSync;
        // An answer without configurations keeps those that are held.
        if (data.newConfigs) {
            if (!_runtimeConfig.configs)
                _runtimeConfig.configs = data.newConfigs;
            else
                for (const auto& [key, value] : *data.newConfigs) (*_runtimeConfig.configs)[key] = value;
        }
        // Without the Keep bit the active assignment ends here, and the one in the reply, if there
        // is one, waits for ApplyAb. With it, both the active and the pending assignment stay;
        // flags of 3 contain Keep, flags of 2 do not.
        if (!IsKeep(data.flags)) {
            _newAbConfig = data.ab ? std::make_shared<AbConfig>(*data.ab) : nullptr;
            _runtimeConfig.ab = nullptr;
        }
        Save();
        Report();
        result = {true, _newAbConfig, data.flags};
    }
    // Handlers run after a failure too, with success false and no assignment. They are called from
    // a copy, because a handler that adds another one could otherwise invalidate the loop's
    // iterators.
    const auto handlers = FetchCompleted;
    for (const auto& handler : handlers) handler(result);
}

void RemoteConfigsService::ApplyAb() {
    // The pending pointer is cleared below, so a second call without a new assignment does
    // nothing.
    if (!_newAbConfig) return;
    _runtimeConfig.ab = std::move(_newAbConfig);
    _newAbConfig = nullptr;
    Save();
    Report();
    LogDebug("Apply new A/B\nab = " + ToJson(_runtimeConfig.ab->Data()));
}

void RemoteConfigsService::ResetAb() {
    _runtimeConfig.ab = nullptr;
    // With the number back at 0, the next fetch sends "$" as 0 and no "ab" member. The default
    // configurations and their own sync number stay.
    _runtimeConfig.abSync = 0;
    Save();
    Report();
    LogDebug("Reset A/B");
}

void RemoteConfigsService::ResetAll() {
    // Clears the stored version as well, so the next fetch looks like a first one: both sync
    // numbers are 0 and the flag is 1.
    _runtimeConfig = {};
    Save();
    Report();
    LogDebug("Reset All");
}

std::string RemoteConfigsService::ExportAb() const {
    return ToJson(AbExportData{_runtimeConfig.ab ? std::optional(_runtimeConfig.ab->Data()) : std::nullopt,
                               _runtimeConfig.abSync});
}

bool RemoteConfigsService::ImportAb(const std::string& abString) {
    LogDebug("Import Ab\nab= " + abString);
    try {
        // Parsed before anything is changed, so a malformed string returns false and leaves the
        // present assignment in place.
        const auto data = FromJson<AbExportData>(abString);
        _runtimeConfig.ab = data.ab ? std::make_shared<AbConfig>(*data.ab) : nullptr;
        _runtimeConfig.abSync = data.abSync;
        // Drops a pending assignment, which a later ApplyAb would otherwise put over the imported
        // one.
        _newAbConfig = nullptr;
        Save();
        Report();
        return true;
    } catch (const std::exception& error) {
        LogError(fmt::format("Import Ab\nerror = {}", error.what()));
        return false;
    }
}

RemoteConfigsService& RemoteConfigs::Service() {
    std::optional<RemoteConfigsService>& service = holder->service;
    // Built in place inside the holder; the service's callbacks capture its address, so it must
    // not be moved afterwards.
    return service ? *service : service.emplace();
}

namespace {
bool Ready() {
    if (RemoteConfigs::Service().IsInitialized()) return true;
    LogError("Remote Configs init required");
    return false;
}
}  // namespace

void RemoteConfigs::AddFetchCompleted(std::function<void(const ConfigResponse&)> handler) {
    // Needs no Init, so handlers can be registered before the first fetch.
    Service().FetchCompleted.push_back(std::move(handler));
}
bool RemoteConfigs::IsInitialized() { return Service().IsInitialized(); }
void RemoteConfigs::SetLogger(std::shared_ptr<ILogger> logger) { holder->logger = std::move(logger); }
// Asks whether the holder exists first, so that writing a log line does not create it. The pointer
// is borrowed and holds until SetLogger replaces the logger.
ILogger* RemoteConfigs::CurrentLogger() { return holder.IfCreated() ? holder->logger.get() : nullptr; }
void RemoteConfigs::Init() {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    Service().Init(settings.ApplicationId(), settings.IsProduction(), AppInfo::Version());
}
void RemoteConfigs::Init(std::string applicationVersion) {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    Service().Init(settings.ApplicationId(), settings.IsProduction(), std::move(applicationVersion));
}
void RemoteConfigs::FetchConfigs(const ConfigFilters& filters) {
    if (Ready()) Service().Fetch(filters);
}
void RemoteConfigs::ResetAll() {
    if (Ready()) Service().ResetAll();
}
void RemoteConfigs::ResetAb() {
    if (Ready()) Service().ResetAb();
}
void RemoteConfigs::ApplyAb() {
    if (Ready()) Service().ApplyAb();
}
std::shared_ptr<AbConfig> RemoteConfigs::GetAbConfig() { return Service().GetRuntimeConfig().ab; }
std::string RemoteConfigs::ExportAb() { return Service().ExportAb(); }
bool RemoteConfigs::ImportAb(const std::string& abString) { return Service().ImportAb(abString); }

}  // namespace hv::backoffice
