/*
 * Reads and writes the game's data files, where a copy in the data folder takes precedence over
 * the one built into the game. ReadFile and ReadDownloadedOrBuiltIn fetch the content; ReadJson
 * and ReadBinary turn it into values and report a DataError as a plain failure. Writes and
 * deletions by DeleteFile are queued, so DeleteAllFilesLoadedFromCDN and RenameProgress wait for
 * the queue before they look at the disk.
 */
#include "persistence/localdata/LocalDataManager.hpp"

#include <algorithm>
#include <ostream>
#include "contracts/persistence/ICryptoManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/log/DebugLogger.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::persistence {

namespace fs = std::filesystem;
namespace {

constexpr std::string_view Json = LocalPathConstants::ModelsJsonFormat;
constexpr std::string_view Binary = LocalPathConstants::ModelsBinaryFormat;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// A name that holds the extension anywhere gets no second one.
std::string WithExtension(const std::string& name, std::string_view extension) {
    return Contains(name, extension) ? name : std::string(name).append(extension);
}

// Turns an exception into a console line and false. What the work assigned before it threw stays
// assigned.
template <class Work>
bool LogFailure(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return false;
    }
}

// Throws for a name that would climb out of the folder. Each caller here runs inside LogFailure,
// so the name ends up as a file that was not found.
fs::path Inside(const std::string& folder, const std::string& name) {
    if (const auto path = files::JoinInside(folder, name)) return *path;
    throw files::FileError("The name '" + name + "' leaves the data folder");
}

std::optional<std::string> ReadBuiltIn(const std::string& fileName) {
    if (!fileName.ends_with(Json))
        return files::ReadIfExists(Inside(LocalPathConstants::JSON_STREAMING_ASSETS(), fileName));
    // Resources are looked up without the extension, kind by kind. A name that exists in two kinds
    // gives the Config one before the Level one, and that before the Episode one.
    const std::string name = fileName.substr(0, fileName.size() - Json.size());
    for (const ResourceKind kind : {ResourceKind::Config, ResourceKind::Level, ResourceKind::Episode}) {
        if (auto text = Resources::Read(kind, name)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& fileName, bool fullpath) {
    std::optional<std::string> content;
    LogFailure([&] {
        // A full path is taken as given and gets no built-in fallback.
        content = files::ReadIfExists(fullpath ? fs::path(fileName) : Inside(LocalPathConstants::JSON(), fileName));
        if (!content && !fullpath) content = ReadBuiltIn(fileName);
    });
    return content;
}

void LogConversionError(const DataError& error) {
    DebugLogger::LogError(error.what(), LogTags::Configs, LogColor::Crimson);
}

bool SurvivesWipe(const fs::path& file) {
    const char* const kept[] = {LocalPathConstants::PLAYER_PROGRESS, LocalPathConstants::OFFLINE,
                                LocalPathConstants::STORE_INFO};
    // Matching on a part of the name also keeps files that add a prefix or a postfix to one of
    // these names.
    return std::ranges::any_of(kept, [&](const char* name) { return Contains(file.filename().string(), name); });
}

std::string LegacyProgressPath() {
    return WithExtension(LocalPathConstants::APPLICATION() + "/" + LocalPathConstants::PLAYER_PROGRESS, Json);
}

}  // namespace

void LocalDataManager::EarlyInit() {
    // Files that are missing or unreadable leave default values. Both objects are filled before
    // the event, so its listeners can read them.
    _config = GetConfigOverridenByCDN<ConfigJson>(LocalPathConstants::CONFIG).value_or(ConfigJson());
    _appData =
        GetConfigOverridenByCDN<persistence::AppData>(LocalPathConstants::APP_DATA).value_or(persistence::AppData());
    OnEarlyInitEvent.Invoke(*this);
}

void LocalDataManager::ReadConfig(const std::string& path, const Reader& read) {
    // LoadData already falls back on the built-in copy when nothing was downloaded; the second
    // attempt below matters when a downloaded file exists but does not parse. Unlike
    // ReadDownloadedOrBuiltIn, this path leaves such a file on the disk.
    if (ReadJson(LoadData(path), read)) return;
    DebugLogger::Log("Cannot load override config for " + path + " | Missing file | using fallback instead",
                     LogTags::Configs, LogColor::Black);

    std::optional<std::string> builtIn;
    LogFailure([&] { builtIn = ReadBuiltIn(WithExtension(path, Json)); });
    if (ReadJson(builtIn.value_or(""), read)) return;
    DebugLogger::LogWarning("Cannot load embedded config for " + path + " | Missing file", LogTags::Configs,
                            LogColor::Gold);
}

bool LocalDataManager::ReadData(const std::string& nameFile, const Reader& read) {
    return ReadDownloadedOrBuiltIn(nameFile, [&](std::string_view text) { return ReadJson(text, read); });
}

bool LocalDataManager::ReadTextOverridenByCDN(const std::string& nameFile, const TextReader& read) {
    return ReadDownloadedOrBuiltIn(nameFile, [&](std::string_view text) {
        // Returning false refuses the text, which for a downloaded copy means its deletion. A
        // DataError from the reader refuses it too, while other exceptions pass through to the
        // caller.
        if (text.empty()) return false;
        try {
            read(text);
            return true;
        } catch (const DataError&) {
            return false;
        }
    });
}

bool LocalDataManager::ReadBuiltInData(const std::string& nameFile, const Reader& read) {
    std::optional<std::string> builtIn;
    LogFailure([&] { builtIn = ReadBuiltIn(WithExtension(nameFile, Json)); });
    return builtIn && ReadJson(*builtIn, read);
}

bool LocalDataManager::ReadDownloadedOrBuiltIn(const std::string& nameFile,
                                               const std::function<bool(std::string_view)>& take) {
    const std::string name = WithExtension(nameFile, Json);
    std::optional<fs::path> downloaded;
    std::optional<std::string> text;
    // If the name leaves the folder, both variables stay empty and the search goes on with the
    // built-in copy.
    LogFailure([&] {
        downloaded = Inside(LocalPathConstants::JSON(), name);
        text = files::ReadIfExists(*downloaded);
    });
    if (text) {
        // `take` can run twice, first on the download and then on the built-in copy, so a reader
        // must cope with an earlier run that stopped halfway.
        if (take(*text)) return true;
        // Left as it is, a cut-off download would hide the built-in copy at every start; without it, the content
        // download sees the file differ from its hash and fetches it again.
        Console::Warning(
            "The downloaded file \"{}\" is empty or damaged; it is set aside and the built-in copy is used",
            downloaded->string());
        DeleteFile(downloaded->string());
    }
    std::optional<std::string> builtIn;
    LogFailure([&] { builtIn = ReadBuiltIn(name); });
    return builtIn && take(*builtIn);
}

bool LocalDataManager::ReadJson(std::string_view json, const Reader& read) {
    // Empty text stands for a missing file and is not logged, whereas malformed JSON or a
    // DataError from the reader is. A JSON null counts as missing too.
    if (json.empty()) return false;
    try {
        const Value value = Value::ParseJson(json);
        if (value.IsNull()) return false;
        read(value);
        return true;
    } catch (const DataError& error) {
        LogConversionError(error);
        return false;
    }
}

SaveRecord LocalDataManager::ReadBinary(std::string bytes, bool (*isWanted)(const SaveRecord&)) {
    try {
        SaveRecord record = SaveFormat::ReadRecord(std::move(bytes));
        // This lands in the catch below, so a record of another type ends like damaged bytes:
        // logged, with an empty record returned.
        if (!isWanted(record)) throw DataError("the file holds a record of another type");
        return record;
    } catch (const DataError& error) {
        LogConversionError(error);
        return {};
    }
}

std::string LocalDataManager::LoadData(const std::string& nameFile, bool fullpath, bool useEncryption) {
    std::string text = ReadFile(WithExtension(nameFile, Json), fullpath).value_or("");
    // Text that is not Base64 makes Decrypt throw before the assignment, so it comes back as it
    // was read; Base64 that does not decrypt comes back empty.
    if (useEncryption) LogFailure([&] { text = _cryptoManager->Decrypt(text); });
    return text;
}

std::optional<std::string> LocalDataManager::LoadBinaryData(const std::string& nameFile, bool fullpath) {
    return ReadFile(WithExtension(nameFile, Binary), fullpath);
}

bool LocalDataManager::SaveData(const std::string& path, std::string_view data, bool useEncryption, SaveDone onDone) {
    // Refusing empty data keeps an existing file from being overwritten with nothing. Neither this
    // return nor the one after a failed encryption calls onDone.
    if (data.empty()) return false;
    std::string content(data);
    if (useEncryption && !LogFailure([&] { content = _cryptoManager->Encrypt(data); })) return false;
    return WriteFile(WithExtension(path, Json), content, std::move(onDone));
}

bool LocalDataManager::SaveBinaryData(const std::string& path, std::string_view data) {
    // A bare file name has an empty parent_path, which is no directory, so it is refused as well.
    // The error_code overload keeps a failed check from throwing.
    if (std::error_code ignored; !fs::is_directory(fs::path(path).parent_path(), ignored)) {
        Console::Error("Cannot write '{}': its folder does not exist", path);
        return false;
    }
    return WriteFile(WithExtension(path, Binary), data);
}

bool LocalDataManager::WriteFile(const std::string& path, std::string_view content, SaveDone onDone) {
    // The content is copied because the write can outlive the caller's view of it. The true
    // returned below means only that the write was queued; its outcome reaches onDone.
    files::WriteLater(path, std::string(content),
                      {this, [this, onDone = std::move(onDone)](const files::Written& result) {
                           if (!result.IsWritten()) {
                               Console::Error("{}", result.error);
                               // The signal carries the same text for each failed write; the
                               // actual cause goes to the console.
                               OnFileSaveErrorSignal.Invoke("Disk full");
                           }
                           onDone(result.IsWritten());
                       }});
    return true;
}

void LocalDataManager::DeleteFile(const std::string& path) {
    // A path that holds neither extension gets the JSON one, so a binary file must be named with
    // its extension.
    files::RemoveLater(Contains(path, Binary) ? path : WithExtension(path, Json), [](const files::Written& result) {
        if (!result.IsWritten()) Console::Error("{}", result.error);
    });
}

// Takes the path as it stands; unlike LoadData and DeleteFile, it adds no extension.
bool LocalDataManager::FileExists(const std::string& path) const { return files::Exists(path); }

void LocalDataManager::AddBytes(std::ostream& stream, std::string_view bytes) {
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        Console::Error("Cannot write {} bytes to a file", bytes.size());
}

void LocalDataManager::DeleteAllFilesLoadedFromCDN() {
    files::WaitForWrites();  // The list is of what is on the disk.
    std::error_code ignored;
    if (!fs::is_directory(LocalPathConstants::JSON(), ignored)) return;
    for (const std::string_view extension : {Json, Binary}) {
        for (const fs::path& file :
             files::List(LocalPathConstants::JSON(), std::string("*").append(extension), files::Depth::AllFolders)) {
            if (!SurvivesWipe(file)) fs::remove(file, ignored);
        }
    }
    // The mark is stored with the running version, so it speaks for this version only. It is not
    // reached when the data folder is absent.
    _playerPrefsManager->SetIsResetCDNData();
}

void LocalDataManager::DeleteProgress() { DeleteFile(LegacyProgressPath()); }

void LocalDataManager::RenameProgress() {
    const std::string path = LegacyProgressPath();
    const std::string renamed = path + LocalPathConstants::LEGACY_POSTFIX;
    // Without the wait, the newest progress could still be in the queue and be missing from the
    // renamed file.
    files::WaitForWrites();
    LogFailure([&] {
        // An existing renamed copy is never overwritten; the current file is then just deleted. If
        // the rename throws, the deletion is skipped and the progress stays where it was.
        if (files::Exists(path) && !files::Exists(renamed)) fs::rename(path, renamed);
        DeleteProgress();
    });
}

}  // namespace hv::persistence
