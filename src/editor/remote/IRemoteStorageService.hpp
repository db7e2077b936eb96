#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/base/FolderManifest.hpp"
#include "editor/remote/BinaryRecord.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/storage/Guid.hpp"

namespace hv {
class Texture;
}

namespace hv::editor {

/// The file store that the editor's users share. Paths are relative to the store's root folder. Every callback is
/// called once, on the main thread, with a success flag and an error text (empty on success) first.
class IRemoteStorageService : public virtual Injectable {
public:
    using Done = std::function<void(bool success, const std::string& error)>;
    using TextLoaded = std::function<void(bool success, const std::string& error, const std::string& text)>;
    /// The copy that an upload kept beside a missing file and that was read in its place: its name (empty when the
    /// file itself was read), and whether it is the one that the manifest's entry describes rather than the newest.
    struct KeptCopy {
        std::string name;
        bool isTheEntry = false;
    };
    using EntryLoaded =
        std::function<void(bool success, const std::string& error, const std::string& text, const KeptCopy& kept)>;
    template <class T>
    using RecordLoaded = StorageRecord<T>;
    using TextureLoaded = std::function<void(bool success, const std::string& error, std::shared_ptr<Texture> texture)>;

    /// The error text of an operation whose file, or a folder of its path, is not on the store begins with this;
    /// every other failure is a fault of the store or of the way to it.
    static constexpr std::string_view NotFoundError = "Not found";
    static bool IsNotFound(std::string_view error) { return error.starts_with(NotFoundError); }
    /// The error text of a create or a rename onto a name that a file already has begins with this.
    static constexpr std::string_view ExistsError = "Exists";
    static bool IsExisting(std::string_view error) { return error.starts_with(ExistsError); }
    /// The error text of a read of a file larger than the caller allows begins with this: the file was refused by its
    /// size, and not read.
    static constexpr std::string_view TooLargeError = "Too large";
    static bool IsTooLarge(std::string_view error) { return error.starts_with(TooLargeError); }
    /// The error text of an operation that the store stopped answering in the middle of begins with this.
    static constexpr std::string_view UnansweredError = "No answer";
    static bool IsUnanswered(std::string_view error) { return error.starts_with(UnansweredError); }
    /// The most that a read takes unless it is given less.
    static constexpr size_t LargestFile = 256 << 20;

    ~IRemoteStorageService() override = default;

    /// Reads the whole file as text.
    void Load(const std::string& remotePath, TextLoaded callback) {
        LoadAtMost(remotePath, LargestFile, std::move(callback));
    }
    /// Reads the whole file as text if it has no more than `largest` bytes; a larger one fails with `TooLargeError`.
    virtual void LoadAtMost(const std::string& remotePath, size_t largest, TextLoaded callback) = 0;
    /// Reads a file that a manifest lists, at most the entry's size. Where the file is missing and an upload cut off
    /// on the way left copies of it beside it, the store takes the one that the entry describes (its size, and its
    /// checksum where the entry has one), else the newest, and says which.
    virtual void LoadEntry(const std::string& remotePath, const FileDTO& entry, EntryLoaded callback) {
        LoadAtMost(remotePath, static_cast<size_t>(std::max<int64_t>(entry.Size, 0)),
                   [callback = std::move(callback)](bool success, const std::string& error, const std::string& text) {
                       callback(success, error, text, {});
                   });
    }
    /// Replaces the file with the text.
    virtual void Upload(const std::string& remotePath, const std::string& data, Done callback) = 0;
    virtual void LoadTexture(const std::string& remotePath, TextureLoaded callback) = 0;
    virtual void Delete(const std::string& remotePath, Done callback) = 0;
    /// Writes a new file, and only if no file has its name: of several callers racing for one name exactly one
    /// succeeds, and the others fail with `ExistsError`, leaving the store as it was.
    virtual void Create(const std::string& remotePath, const std::string& data, Done callback) = 0;
    /// Gives a file another name: fails with `NotFoundError` without the file and with `ExistsError` when the new
    /// name is taken.
    virtual void Rename(const std::string& remotePath, const std::string& newPath, Done callback) = 0;
    /// Disconnects, if connected.
    virtual void Dispose() = 0;
    /// A new name beside the file to move it to for a moment. A store that sweeps what its runs left names it after
    /// this editor and its run, so that a file left there by a run cut off is taken away with its other leftovers.
    virtual std::string AsideName(const std::string& remotePath) { return remotePath + ".aside-" + NewGuid(); }

    /// Reads one record in the editor's binary form.
    template <class T>
    void Load(const std::string& remotePath, RecordLoaded<T> callback) {
        Load(remotePath,
             [callback = std::move(callback)](bool success, const std::string& error, const std::string& bytes) {
                 if (!success) return callback(false, error, nullptr);
                 std::shared_ptr<T> record;
                 try {
                     record = std::make_shared<T>(BinaryRecord<T>::Read(bytes));
                 } catch (const std::exception& failure) {
                     return callback(false, failure.what(), nullptr);
                 }
                 callback(true, {}, record);
             });
    }
    /// Replaces the file with the record in the editor's binary form.
    template <class T>
    void Upload(const std::string& remotePath, const T& data, Done callback) {
        Upload(remotePath, BinaryRecord<T>::Write(data), std::move(callback));
    }
};

}  // namespace hv::editor
