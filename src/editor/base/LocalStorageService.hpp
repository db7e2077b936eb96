/*
 * Serves text, images and typed records from two root folders, the profile's and the shipped one.
 * Loads, saves and listings take a `done` callback and return nothing, while the existence check
 * and the path queries answer through their return value. Both roots are held as strings. The
 * private loaders are static, so they know only the root that is passed to them.
 */
#pragma once

#include <filesystem>

#include "editor/base/ILocalStorageService.hpp"

namespace hv::editor {

/// The editor's files in the profile's persistent folder and in its read-only folder of shipped files.
class LocalStorageService final : public ILocalStorageService {
public:
    /// The game's folders: the profile's persistent one, and the shipped files of the editor beside the program.
    LocalStorageService();
    // Takes both roots from the caller, so the service can be run on other folders than the game's
    // own.
    LocalStorageService(const std::filesystem::path& persistentDataPath,
                        const std::filesystem::path& streamingAssetsPath);

    /// Where the editor's shipped files lie in a build.
    static std::filesystem::path ShippedFolder();

    void GetFiles(const std::string& path, const std::string& searchPattern, const StorageFiles& done) override;
    void GetEmbeddedFiles(const std::string& path, const std::string& searchPattern, const StorageFiles& done) override;
    // Declaring this overload hides the base's other `Load` overloads from callers that hold this
    // class; the using-declarations below bring them back. The same goes for `LoadEmbedded`,
    // `Save` and `SaveBackground`.
    void Load(const std::string& file, const StorageText& done) override;
    void LoadTexture(const std::string& file, const StorageImage& done) override;
    void LoadEmbedded(const std::string& file, const StorageText& done) override;
    void LoadEmbeddedTexture(const std::string& file, const StorageImage& done) override;
    void Save(const std::string& file, const std::string& text, const StorageDone& done) override;
    void SaveBackground(const std::string& file, const std::string& text, const StorageDone& done) override;
    void SaveTexture(const std::string& file, const Texture& image, const StorageDone& done) override;
    bool IsLocalFileExists(const std::string& path) override;
    void RemoveFile(const std::string& path) override;
    std::string PersistentPath(const std::string& path) const override;
    std::string EmbeddedPath(const std::string& path) const override;

    using ILocalStorageService::Load;
    using ILocalStorageService::LoadEmbedded;
    using ILocalStorageService::Save;
    using ILocalStorageService::SaveBackground;

protected:
    // One method covers both roots, told apart by `embedded`, where text and images have a method
    // for each.
    void LoadBinary(const std::string& file, bool embedded, const std::string& type, const StorageValue& done) override;
    // Takes a function that makes the record, not the record itself. Whatever that function
    // captures has to stay valid until it has been called.
    void SaveBinary(const std::string& file, const std::string& type, const std::function<Value()>& record,
                    const StorageDone& done, bool secret) override;

private:
    static bool IsFileInArchive(const std::string& root, const std::string& file);
    // The three file system loaders and the three archive loaders below match in their parameters,
    // so a caller can switch between the sets without changing what it passes.
    static void LoadTextFromFileSystem(const std::string& root, const std::string& file, const StorageText& done);
    static void LoadTextureFromFileSystem(const std::string& root, const std::string& file, const StorageImage& done);
    static void LoadBinaryFromFileSystem(const std::string& root, const std::string& file, const std::string& type,
                                         const StorageValue& done);
    static void LoadTextFromArchive(const std::string& root, const std::string& file, const StorageText& done);
    static void LoadTextureFromArchive(const std::string& root, const std::string& file, const StorageImage& done);
    static void LoadBinaryFromArchive(const std::string& root, const std::string& file, const std::string& type,
                                      const StorageValue& done);

    std::string _persistentDataPath;
    std::string _streamingAssetsPath;
};

}  // namespace hv::editor
