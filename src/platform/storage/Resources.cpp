/*
 * Looks up resources by kind and name in layers: single files that were put, then mounted bundles
 * from the latest to the earliest, then the built-in files on the disk. The layers share one key,
 * the lower-case path with its extension, so lookups ignore ASCII case. ResourceStore holds the
 * added layers and the parsed documents that ReadJson keeps; whatever changes a layer must drop
 * the affected documents and raise the version. AssetBundle::Mount indexes a pack by views into
 * its own bytes before handing it to the store.
 */
#include "platform/storage/Resources.hpp"

#include <algorithm>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv {
namespace {

// Indexed by the value of ResourceKind, so the order here must follow the enumerators. They are
// lower-case because List compares them with keys.
constexpr std::string_view Extensions[] = {".template", ".clip", ".config", ".level", ".text",
                                           ".episode",  ".wav",  ".sprite", ".png"};
constexpr std::string_view PackSignature = "HVB1";

std::string_view ExtensionOf(ResourceKind kind) { return Extensions[static_cast<size_t>(kind)]; }
std::string PathOf(ResourceKind kind, std::string_view name) { return std::string(name).append(ExtensionOf(kind)); }
std::string KeyOf(ResourceKind kind, std::string_view name) { return ToLowerAscii(PathOf(kind, name)); }
// Cuts at the last dot: "ui/logo.png" gives "ui/logo".
std::string NameOf(const std::string& path) { return path.substr(0, path.rfind('.')); }

std::filesystem::path BuiltInFolder() { return Folders::Data() / "resources"; }

/// The paths of the built-in files by their lower-case form. They cannot change while the program runs.
const StringMap<std::string>& BuiltIn() {
    static const StringMap<std::string> index = [] {
        StringMap<std::string> paths;
        // The extra one is the separator: for "/d/resources" 13 characters go, and
        // "/d/resources/ui/A.png" leaves "ui/A.png".
        const size_t folderLength = BuiltInFolder().native().size() + 1;
        for (const auto& file : files::List(BuiltInFolder(), "*", files::Depth::AllFolders)) {
            const std::string path = file.native().substr(folderLength);
            // When two paths differ only in case, emplace keeps the first in sorted order.
            paths.emplace(ToLowerAscii(path), path);
        }
        return paths;
    }();
    return index;
}

/// A pack is its signature, a count, and that many pairs of path and content, each behind its length.
class PackReader {
public:
    // Copies nothing: the views it gives out point into these bytes, which must outlive them.
    explicit PackReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Take(size_t count) {
        if (count > _rest.size()) throw DataError("the bundle is cut short");
        // The exchange stores the remainder and returns the old view, whose front is the result:
        // from "abcdef", Take(2) returns "ab" and leaves "cdef".
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    // The lowest byte comes first: 05 01 00 00 is 5 + 256 = 261. The cast to unsigned char keeps
    // bytes from 0x80 up from being sign-extended into the higher bits.
    uint32_t TakeNumber() {
        uint32_t number = 0;
        for (int shift = 0; const char byte : Take(sizeof number)) {
            number |= uint32_t{static_cast<unsigned char>(byte)} << shift;
            shift += 8;
        }
        return number;
    }

    std::string_view TakeBlock() { return Take(TakeNumber()); }

private:
    std::string_view _rest;
};

}  // namespace

/// What this run has laid over the built-in files: single resources first, then bundles, the latest on top.
class ResourceStore {
public:
    // The view points into the store's or a bundle's memory, so it must be used or copied before a
    // Put or Unmount can release that memory.
    std::optional<std::string_view> FindAdded(const std::string& key) const {
        if (const auto found = _single.find(key); found != _single.end()) return found->second.content;
        for (auto bundle = _bundles.rbegin(); bundle != _bundles.rend(); ++bundle) {
            const auto& files = (*bundle)->_files;
            if (const auto found = files.find(key); found != files.end()) return found->second.content;
        }
        return std::nullopt;
    }

    /// Every path, by key.
    std::map<std::string, std::string> Paths() const {
        // For a key found in several layers, emplace keeps the spelling inserted first, so the
        // built-in path wins here although its content is covered.
        std::map<std::string, std::string> paths(BuiltIn().begin(), BuiltIn().end());
        for (const auto& [key, file] : _single) paths.emplace(key, file.path);
        for (const auto& bundle : _bundles) {
            for (const auto& [key, file] : bundle->_files) paths.emplace(key, file.path);
        }
        return paths;
    }

    void Put(const std::string& path, std::string content) {
        ++version;
        // Otherwise ReadJson would go on returning the document parsed from the covered content.
        // Holders of the old document keep it through their own pointer.
        parsed.erase(ToLowerAscii(path));
        _single[ToLowerAscii(path)] = {path, std::move(content)};
    }

    void Mount(std::shared_ptr<AssetBundle> bundle) {
        ++version;
        // Documents under the bundle's keys may have been parsed from a lower layer that it now
        // covers.
        ForgetParsed(*bundle);
        _bundles.push_back(std::move(bundle));
    }

    void Unmount(const AssetBundle& bundle) {
        ++version;
        // Done before the erasure, which may drop the last reference to the bundle and destroy it.
        ForgetParsed(bundle);
        std::erase_if(_bundles, [&](const auto& mounted) { return mounted.get() == &bundle; });
    }

    // The count of bundles, then their bytes; whole packs are counted, with signature, paths and
    // lengths.
    std::pair<size_t, size_t> MountedSize() const {
        size_t bytes = 0;
        for (const auto& bundle : _bundles) bytes += bundle->_pack.size();
        return {_bundles.size(), bytes};
    }

    // Keyed like the layers. An entry is valid only while the topmost content for its key is the
    // one it was parsed from.
    StringMap<std::shared_ptr<const Value>> parsed;
    // Rises with each Put, Mount and Unmount, even if no content differs, so an unchanged number
    // means unchanged layers.
    uint64_t version = 0;

private:
    struct SingleFile {
        std::string path;
        std::string content;
    };

    void ForgetParsed(const AssetBundle& bundle) {
        for (const auto& [key, file] : bundle._files) parsed.erase(key);
    }

    StringMap<SingleFile> _single;
    std::vector<std::shared_ptr<AssetBundle>> _bundles;
};

namespace {

PerRun<ResourceStore> store;

}  // namespace

bool Resources::Exists(ResourceKind kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    return BuiltIn().contains(key) || store->FindAdded(key);
}

std::optional<std::string> Resources::Read(ResourceKind kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    if (const auto content = store->FindAdded(key)) return std::string(*content);
    const auto found = BuiltIn().find(key);
    // Opens the path in its real spelling, since the key would miss it on a case-sensitive file
    // system.
    return found == BuiltIn().end() ? std::nullopt : files::ReadIfExists(BuiltInFolder() / found->second);
}

std::optional<std::filesystem::path> Resources::BuiltInFile(ResourceKind kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    // Added content covers the built-in file, so giving its path would lead to something other
    // than what Read returns.
    if (store->FindAdded(key)) return std::nullopt;
    const auto found = BuiltIn().find(key);
    return found == BuiltIn().end() ? std::nullopt : std::optional(BuiltInFolder() / found->second);
}

std::shared_ptr<const Value> Resources::ReadJson(ResourceKind kind, std::string_view name) {
    const std::string key = KeyOf(kind, name);
    if (const auto found = store->parsed.find(key); found != store->parsed.end()) return found->second;
    const std::optional<std::string> text = Read(kind, name);
    // A missing resource is not remembered, so a later call looks again.
    if (!text) return nullptr;
    try {
        auto value = std::make_shared<const Value>(Value::ParseJson(*text));
        return store->parsed[key] = std::move(value);
    } catch (DataError& error) {
        // The exception is caught by reference and rethrown as the same object, so the caller sees
        // the added path.
        error.AddSource(PathOf(kind, name));
        throw;
    }
}

size_t Resources::KeptDocuments() { return store->parsed.size(); }

void Resources::ReleaseUnusedDocuments() {
    // A count of 1 means that only this map still holds the document. The next ReadJson of it
    // parses anew.
    std::erase_if(store->parsed, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::pair<size_t, size_t> Resources::MountedBundles() { return store->MountedSize(); }

std::vector<std::string> Resources::List(ResourceKind kind, std::string_view prefix) {
    const std::string keyPrefix = ToLowerAscii(prefix);
    std::vector<std::string> names;
    for (const auto& [key, path] : store->Paths()) {
        if (key.starts_with(keyPrefix) && key.ends_with(ExtensionOf(kind))) names.push_back(NameOf(path));
    }
    // Paths come in the order of lower-case keys, but names keep their case: "a", "B" becomes "B",
    // "a".
    std::ranges::sort(names);
    return names;
}

void Resources::Put(ResourceKind kind, std::string_view name, std::string bytes) {
    store->Put(PathOf(kind, name), std::move(bytes));
}

uint64_t Resources::Version() { return store->version; }

void Resources::MountAllBundles() {
    // List sorts, and a later mount lies on top, so of two bundles with the same key the one later
    // by name wins.
    for (const auto& file : files::List(Folders::Data() / "cdn/bundles")) {
        if (!file.has_extension()) AssetBundle::Mount(files::Read(file));
    }
}

std::shared_ptr<AssetBundle> AssetBundle::Mount(std::string pack) {
    auto bundle = std::make_shared<AssetBundle>();
    // The pack moves to its final place before it is read, because the views taken below point
    // into it.
    bundle->_pack = std::move(pack);
    PackReader reader(bundle->_pack);
    if (reader.Take(PackSignature.size()) != PackSignature) throw DataError("this is not a bundle");
    // A count larger than the content makes Take throw. Nothing has been mounted by then, so a
    // broken pack leaves the store as it was.
    for (uint32_t left = reader.TakeNumber(); left > 0; --left) {
        const std::string path(reader.TakeBlock());
        // A path that repeats within the pack, ignoring case, takes the later content.
        bundle->_files[ToLowerAscii(path)] = {path, reader.TakeBlock()};
    }
    store->Mount(bundle);
    return bundle;
}

// Only the store's reference goes; whoever still holds the bundle can go on calling Find.
void AssetBundle::Unload() { store->Unmount(*this); }

std::optional<std::string> AssetBundle::Find(ResourceKind kind, std::string_view name) const {
    const std::string key = KeyOf(kind, name);
    auto found = _files.find(key);
    if (found == _files.end()) {
        // Without an exact match, a path that ends in the name will do: "logo.png" finds
        // "assets/ui/logo.png". The slash keeps it from matching "biglogo.png". Among several
        // matches the first in the map's order is taken.
        found = std::ranges::find_if(_files,
                                     [ending = "/" + key](const auto& file) { return file.first.ends_with(ending); });
    }
    return found == _files.end() ? std::nullopt : std::optional(NameOf(found->second.path));
}

}  // namespace hv
