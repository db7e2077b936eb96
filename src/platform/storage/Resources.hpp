#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

class Value;

/// Each kind has its own file extension, among the built-in resources and in a bundle.
enum class ResourceKind { Template, Clip, Config, Level, Text, Episode, Sound, Sprite, Texture };

/// The game's read-only content: what is built in, and what mounted bundles add. A name is a path without its
/// extension, in any letter case.
class Resources {
public:
    static bool Exists(ResourceKind kind, std::string_view name);
    static std::optional<std::string> Read(ResourceKind kind, std::string_view name);
    /// The built-in file that `Read` would read now, which stays as long as the program runs; nothing when there is
    /// none or when this run has laid another over it.
    static std::optional<std::filesystem::path> BuiltInFile(ResourceKind kind, std::string_view name);
    /// Parsed once and shared. Null when there is none; a DataError that names it when it is malformed.
    static std::shared_ptr<const Value> ReadJson(ResourceKind kind, std::string_view name);
    /// How many documents `ReadJson` keeps parsed.
    static size_t KeptDocuments();
    /// Forgets the parsed documents that nobody else holds; a later `ReadJson` parses them again.
    static void ReleaseUnusedDocuments();
    /// The bundles mounted, and the bytes of their packs.
    static std::pair<size_t, size_t> MountedBundles();
    /// Sorted.
    static std::vector<std::string> List(ResourceKind kind, std::string_view prefix = {});

    /// Adds or replaces one for the rest of this run.
    static void Put(ResourceKind kind, std::string_view name, std::string bytes);
    /// Grows with every change of what this run has laid over the built-in files, so that whoever keeps what it
    /// read can tell when to read it again.
    static uint64_t Version();

    /// Mounts every bundle that the build made, for tools and tests that download nothing.
    static void MountAllBundles();
};

/// A pack of resources that is delivered apart from the game.
class AssetBundle {
public:
    /// Makes the pack's resources loadable through Resources until Unload. Throws DataError for a malformed pack.
    static std::shared_ptr<AssetBundle> Mount(std::string pack);

    /// Takes the resources away again. What was made from them stays.
    void Unload();

    /// The full name of a resource of this bundle, given that name or only its last part.
    std::optional<std::string> Find(ResourceKind kind, std::string_view name) const;

private:
    friend class ResourceStore;

    struct File {
        std::string path;
        std::string_view content;
    };

    std::string _pack;
    /// By lower-case path.
    std::map<std::string, File> _files;
};

}  // namespace hv
