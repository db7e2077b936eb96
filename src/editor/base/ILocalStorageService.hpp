#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/injection/Inject.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Codecs.hpp"

namespace hv {
class Texture;
}

namespace hv::editor {

using StorageDone = std::function<void(bool success, const std::string& error)>;
using StorageText = std::function<void(bool success, const std::string& error, const std::string& text)>;
using StorageFiles = std::function<void(bool success, const std::string& error, const std::vector<std::string>& files)>;
using StorageImage = std::function<void(bool success, const std::string& error, const std::shared_ptr<Texture>& image)>;
template <class T>
using StorageRecord = std::function<void(bool success, const std::string& error, const std::shared_ptr<T>& record)>;

/// Binary records are tagged with their type, so that a file that holds a record of another type is refused.
namespace binary_records {
std::string Encode(const std::string& type, const Value& record);
/// Throws DataError for bytes that are no record, or hold a record of another type.
Value Decode(const std::string& type, std::string_view bytes);

template <class T>
std::string TypeOf() {
    return TypeName(typeid(T));
}
}  // namespace binary_records

/// The editor's files on the device. "Persistent" paths lie below the profile's writable folder, "embedded" ones
/// below the read-only folder of files shipped with the game; an absolute path is taken as it stands. Failures come
/// back through the callback, never as exceptions; a file-system call back comes before the call returns.
class ILocalStorageService : public virtual Injectable {
public:
    ~ILocalStorageService() override = default;

    /// Every file under the folder, subfolders too, whose name matches the pattern ("*" for any run); full paths.
    virtual void GetFiles(const std::string& path, const std::string& searchPattern, const StorageFiles& done) = 0;
    /// The paths of the embedded "Manifest.json" that begin and end as the pattern does and hold the path.
    virtual void GetEmbeddedFiles(const std::string& path, const std::string& searchPattern,
                                  const StorageFiles& done) = 0;
    virtual void Load(const std::string& file, const StorageText& done) = 0;
    virtual void LoadTexture(const std::string& file, const StorageImage& done) = 0;
    virtual void LoadEmbedded(const std::string& file, const StorageText& done) = 0;
    virtual void LoadEmbeddedTexture(const std::string& file, const StorageImage& done) = 0;
    /// Makes the folder when missing and replaces the file with the text.
    virtual void Save(const std::string& file, const std::string& text, const StorageDone& done) = 0;
    virtual void SaveBackground(const std::string& file, const std::string& text, const StorageDone& done) = 0;
    /// Encodes the image as PNG.
    virtual void SaveTexture(const std::string& file, const Texture& image, const StorageDone& done) = 0;
    virtual bool IsLocalFileExists(const std::string& path) = 0;
    /// Deletes the file when it is there; nothing otherwise.
    virtual void RemoveFile(const std::string& path) = 0;

    /// The full path of a persistent path.
    virtual std::string PersistentPath(const std::string& path) const = 0;
    /// The full path of an embedded path.
    virtual std::string EmbeddedPath(const std::string& path) const = 0;

    /// One record of type T, binary.
    template <class T>
    void Load(const std::string& file, const StorageRecord<T>& done) {
        LoadBinary(file, false, binary_records::TypeOf<T>(), Decoding<T>(done));
    }
    template <class T>
    void LoadEmbedded(const std::string& file, const StorageRecord<T>& done) {
        LoadBinary(file, true, binary_records::TypeOf<T>(), Decoding<T>(done));
    }
    template <class T>
        requires(!std::convertible_to<const T&, std::string>)
    void Save(const std::string& file, const T& data, const StorageDone& done) {
        // A record that holds secrets says so (`static constexpr bool Secret = true;`): its file is its owner's
        // alone.
        constexpr bool secret = requires { requires T::Secret; };
        SaveBinary(file, binary_records::TypeOf<T>(), [&data] { return ToValue(data); }, done, secret);
    }
    template <class T>
        requires(!std::convertible_to<const T&, std::string>)
    void SaveBackground(const std::string& file, const T& data, const StorageDone& done) {
        Save(file, data, done);
    }

protected:
    using StorageValue = std::function<void(bool success, const std::string& error, const Value* record)>;

    virtual void LoadBinary(const std::string& file, bool embedded, const std::string& type,
                            const StorageValue& done) = 0;
    /// With `secret`, as `FileSystemUtils::WriteSecretText` writes.
    virtual void SaveBinary(const std::string& file, const std::string& type, const std::function<Value()>& record,
                            const StorageDone& done, bool secret) = 0;

private:
    template <class T>
    static StorageValue Decoding(const StorageRecord<T>& done) {
        return [done](bool success, const std::string& error, const Value* record) {
            if (!success || !record) return done(false, error, nullptr);
            auto result = std::make_shared<T>();
            try {
                ReadInto(*record, *result);
            } catch (const std::exception& failure) {
                return done(false, failure.what(), nullptr);
            }
            done(true, "", result);
        };
    }
};

}  // namespace hv::editor
