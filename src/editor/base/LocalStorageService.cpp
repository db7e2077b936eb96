/*
 * Carries out the storage calls with plain blocking file access. A path is first put below the
 * persistent or the shipped root, then the file is read or written inside a try block, and the
 * outcome goes to the callback as a flag and an error text. The callbacks run outside those try
 * blocks, so an exception from a callback is not taken for a file failure and does not cause a
 * second call. Binary records pass through a tagging step that ties the bytes to their type.
 */
#include "editor/base/LocalStorageService.hpp"

#include <filesystem>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "platform/core/Console.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::editor {

namespace fs = std::filesystem;
using FileSystemUtils::CombinePath;

namespace binary_records {

// Wraps the record in a CBOR object with the type's name beside it. Decode compares that name
// letter for letter, so a type whose name changes no longer reads its older files.
std::string Encode(const std::string& type, const Value& record) {
    return Value::Of({{"Type", type}, {"Data", record}}).ToCbor();
}

Value Decode(const std::string& type, std::string_view bytes) {
    const Value tagged = Value::ParseCbor(bytes);
    // Find is tried on an object only; other well-formed CBOR, such as a bare number, ends in the
    // same "no record" error as an object without a text under "Type".
    const Value* found = tagged.IsObject() ? tagged.Find("Type") : nullptr;
    if (!found || !found->IsString()) throw DataError("the file holds no record");
    if (found->AsString() != type)
        throw DataError("the file holds a record of type " + found->AsString() + ", not " + type);
    const Value* data = tagged.Find("Data");
    // A matching type without "Data" is accepted and gives an empty value, which is left to the
    // record's reader to judge.
    return data ? *data : Value();
}

}  // namespace binary_records

namespace {

// Compares from the front and tries every length for a "*". For "level_12.json" against
// "level_*.json" the star first takes nothing, then "1", then "12", after which ".json" fits. The
// whole name must be used up, so "level_*" fits it too but "level_" does not.
bool Matches(std::string_view name, std::string_view pattern) {
    // "*" for any run of characters.
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The bound includes the full length, so that a star can also take the whole rest, or
        // nothing at the end of a name.
        for (size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    return !name.empty() && name.front() == pattern.front() && Matches(name.substr(1), pattern.substr(1));
}

constexpr const char* NotInPackages = "Files inside a package are not read on this platform";

// Joins the parts with line breaks between them. Empty parts at the front leave no blank line,
// since a break is added only once there is text.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

LocalStorageService::LocalStorageService() : LocalStorageService(Folders::Persistent(), ShippedFolder()) {}

// Takes both roots from the caller, so the service can work on folders other than the platform's
// own.
LocalStorageService::LocalStorageService(const fs::path& persistentDataPath, const fs::path& streamingAssetsPath)
    : _persistentDataPath(persistentDataPath.string()), _streamingAssetsPath(streamingAssetsPath.string()) {}

fs::path LocalStorageService::ShippedFolder() { return Folders::Data() / "editor"; }

std::string LocalStorageService::PersistentPath(const std::string& path) const {
    return CombinePath(_persistentDataPath, path);
}

std::string LocalStorageService::EmbeddedPath(const std::string& path) const {
    return CombinePath(_streamingAssetsPath, path);
}

// Tests the combined path rather than the root, because an absolute file name replaces the root. A
// "://" anywhere in the result marks it as a package address instead of a file-system path.
bool LocalStorageService::IsFileInArchive(const std::string& root, const std::string& file) {
    return CombinePath(root, file).find("://") != std::string::npos;
}

void LocalStorageService::GetFiles(const std::string& path, const std::string& searchPattern,
                                   const StorageFiles& done) {
    const std::string folder = PersistentPath(path);
    std::vector<std::string> files;
    std::string error;
    try {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // The pattern is held against the file name alone, not against the folders above it.
            if (entry.is_regular_file() && Matches(entry.path().filename().string(), searchPattern))
                found.push_back(entry.path());
        }
        // The iterator promises no order, so the paths are sorted to give the same list each time.
        std::ranges::sort(found);
        for (const fs::path& file : found) files.push_back(file.string());
        // Finding no match counts as a failure, so a caller that gets success has at least one
        // file. A missing folder fails too, through the exception below.
        if (files.empty()) error = Lines({"Directory is empty!", folder});
    } catch (const std::exception& failure) {
        files.clear();
        error = Lines({failure.what(), folder});
    }
    done(error.empty(), error, files);
}

// Searches the shipped manifest instead of the disk, so a shipped file that the manifest does not
// list is not found. The results are the manifest's own relative paths, which LoadEmbedded accepts
// as they are. The lambda holds copies of the arguments, so it does not depend on the caller's
// strings.
void LocalStorageService::GetEmbeddedFiles(const std::string& path, const std::string& searchPattern,
                                           const StorageFiles& done) {
    LoadEmbedded(FileSystemUtils::DefaultManifestName,
                 [path, searchPattern, done](bool success, const std::string& loadError, const std::string& text) {
                     std::vector<std::string> kept;
                     std::string error;
                     try {
                         // Thrown inside the try so that a failed load, unreadable JSON and an
                         // empty result all leave through the one catch.
                         if (!success) throw std::runtime_error("Cannot load embedded manifest! " + text + loadError);
                         const auto manifest = FromJson<ManifestDTO>(text);
                         const size_t star = searchPattern.find('*');
                         const std::string first = searchPattern.substr(0, star);
                         const std::string last = star == std::string::npos
                                                      ? searchPattern
                                                      : searchPattern.substr(searchPattern.rfind('*') + 1);
                         // A manifest without a file list is treated as an empty one and ends in
                         // the "Directory is empty!" error.
                         for (const FileDTO& file : manifest.Files.value_or(std::vector<FileDTO>{})) {
                             if (file.Path.starts_with(first) && file.Path.ends_with(last) &&
                                 file.Path.find(path) != std::string::npos)
                                 kept.push_back(file.Path);
                         }
                         if (kept.empty()) throw std::runtime_error("Directory is empty!");
                     } catch (const std::exception& failure) {
                         kept.clear();
                         error = Lines({failure.what(), path});
                     }
                     done(error.empty(), error, kept);
                 });
}

void LocalStorageService::Load(const std::string& file, const StorageText& done) {
    const std::string path = PersistentPath(file);
    std::string text;
    try {
        text = FileSystemUtils::ReadText(path);
    } catch (const std::exception& failure) {
        return done(false, Lines({failure.what(), path}), "");
    }
    done(true, "", text);
}

void LocalStorageService::LoadTexture(const std::string& file, const StorageImage& done) {
    LoadTextureFromFileSystem(_persistentDataPath, file, done);
}

void LocalStorageService::LoadEmbedded(const std::string& file, const StorageText& done) {
    // The archive test comes first, since a package address cannot be opened as a file.
    if (IsFileInArchive(_streamingAssetsPath, file)) return LoadTextFromArchive(_streamingAssetsPath, file, done);
    LoadTextFromFileSystem(_streamingAssetsPath, file, done);
}

void LocalStorageService::LoadEmbeddedTexture(const std::string& file, const StorageImage& done) {
    if (IsFileInArchive(_streamingAssetsPath, file)) return LoadTextureFromArchive(_streamingAssetsPath, file, done);
    LoadTextureFromFileSystem(_streamingAssetsPath, file, done);
}

// The embedded flag picks the root, and only shipped paths are tested for a package. A record of
// another type fails like an unreadable file, because Decode throws inside the try.
void LocalStorageService::LoadBinary(const std::string& file, bool embedded, const std::string& type,
                                     const StorageValue& done) {
    if (embedded) {
        if (IsFileInArchive(_streamingAssetsPath, file))
            return LoadBinaryFromArchive(_streamingAssetsPath, file, type, done);
        return LoadBinaryFromFileSystem(_streamingAssetsPath, file, type, done);
    }
    const std::string path = PersistentPath(file);
    Value record;
    try {
        record = binary_records::Decode(type, FileSystemUtils::ReadText(path));
    } catch (const std::exception& failure) {
        return done(false, Lines({failure.what(), path}), nullptr);
    }
    // The record lives in this function, so the pointer holds only during the call; a callback
    // that needs the data later must copy it. The typed Load does so by reading it into a new
    // object.
    done(true, "", &record);
}

void LocalStorageService::LoadTextFromFileSystem(const std::string& root, const std::string& file,
                                                 const StorageText& done) {
    const std::string path = CombinePath(root, file);
    std::string text;
    try {
        text = FileSystemUtils::ReadText(path);
    } catch (const std::exception& failure) {
        return done(false, Lines({"Report", path, failure.what()}), "");
    }
    done(true, "", text);
}

void LocalStorageService::LoadTextureFromFileSystem(const std::string& root, const std::string& file,
                                                    const StorageImage& done) {
    const std::string path = CombinePath(root, file);
    std::shared_ptr<Texture> image;
    try {
        // Reading and decoding share one try, so a missing file and bytes that are no image reach
        // the caller in the same form.
        image = Texture::Decode(FileSystemUtils::ReadText(path), path);
    } catch (const std::exception& failure) {
        return done(false, Lines({"Report", path, failure.what()}), nullptr);
    }
    done(true, "", image);
}

void LocalStorageService::LoadBinaryFromFileSystem(const std::string& root, const std::string& file,
                                                   const std::string& type, const StorageValue& done) {
    const std::string path = CombinePath(root, file);
    Value record;
    try {
        record = binary_records::Decode(type, FileSystemUtils::ReadText(path));
    } catch (const std::exception& failure) {
        return done(false, Lines({"Report", path, failure.what()}), nullptr);
    }
    done(true, "", &record);
}

// The game ships its files unpacked on every platform it runs on, so no shipped file lies inside a package.
void LocalStorageService::LoadTextFromArchive(const std::string& root, const std::string& file,
                                              const StorageText& done) {
    // Answers at once with a failure, so that a caller waiting for the callback is not left
    // hanging.
    done(false, CombinePath(root, file) + NotInPackages, "");
}

void LocalStorageService::LoadTextureFromArchive(const std::string& root, const std::string& file,
                                                 const StorageImage& done) {
    done(false, CombinePath(root, file) + NotInPackages, nullptr);
}

void LocalStorageService::LoadBinaryFromArchive(const std::string& root, const std::string& file,
                                                const std::string& /*type*/, const StorageValue& done) {
    done(false, CombinePath(root, file) + NotInPackages, nullptr);
}

void LocalStorageService::Save(const std::string& file, const std::string& text, const StorageDone& done) {
    const std::string path = PersistentPath(file);
    try {
        FileSystemUtils::WriteText(path, text);
    } catch (const std::exception& failure) {
        return done(false, Lines({failure.what(), path, text}));
    }
    done(true, "");
}

// The write happens on the calling thread and is over when this returns, just as with Save.
void LocalStorageService::SaveBackground(const std::string& file, const std::string& text, const StorageDone& done) {
    Save(file, text, done);
}

// The record comes as a function so that an exception while building it is caught here and
// reported through the callback. The typed Save hands over a lambda that refers to the caller's
// data, so it must be run before this returns and not kept.
void LocalStorageService::SaveBinary(const std::string& file, const std::string& type,
                                     const std::function<Value()>& record, const StorageDone& done, bool secret) {
    const std::string path = PersistentPath(file);
    std::string bytes;
    try {
        // All bytes are made before the file is touched, so a record that cannot be encoded leaves
        // the old file as it was.
        bytes = binary_records::Encode(type, record());
    } catch (const std::exception& failure) {
        const std::string error = std::string(failure.what()) + ", file : " + path;
        Console::Error("{}", error);
        return done(false, error);
    }
    try {
        // Both ways write the same bytes; the secret one also limits who can read the file and
        // replaces it whole or not at all.
        if (secret)
            FileSystemUtils::WriteSecretText(path, bytes);
        else
            FileSystemUtils::WriteText(path, bytes);
    } catch (const std::exception& failure) {
        return done(false, Lines({failure.what(), path}));
    }
    done(true, "");
}

void LocalStorageService::SaveTexture(const std::string& file, const Texture& image, const StorageDone& done) {
    try {
        // The pixels are read back from the texture and packed as PNG in memory before the write
        // begins. The error below names the path as the caller gave it, not the full one.
        FileSystemUtils::WriteText(PersistentPath(file), image.ReadPixels().EncodePng());
    } catch (const std::exception& failure) {
        return done(false, Lines({failure.what(), file}));
    }
    done(true, "");
}

bool LocalStorageService::IsLocalFileExists(const std::string& path) {
    std::error_code error;
    // The error_code form gives false instead of throwing when the path cannot be examined. A
    // folder of that name gives false as well.
    return fs::is_regular_file(PersistentPath(path), error);
}

void LocalStorageService::RemoveFile(const std::string& path) {
    const fs::path file(PersistentPath(path));
    std::error_code error;
    // The parent folder is checked first, so a path below a missing folder is passed over quietly,
    // like a missing file.
    if (fs::is_directory(file.parent_path(), error) && fs::exists(file, error)) fs::remove(file);
}

}  // namespace hv::editor
