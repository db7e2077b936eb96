/*
 * Keeps results as files named by their key, where a file's write time tells when it was last
 * used: Get renews it and Prune goes by it.
 */
#include "tools/assets/Cache.hpp"
#include "tools/assets/Bytes.hpp"

namespace hv::pipeline {
namespace {

constexpr std::string_view EntryExtension = ".cached";
constexpr std::chrono::days EntryLifetime{30};

}  // namespace

Cache::Cache(fs::path folder, std::string toolVersion)
    : _folder(std::move(folder)), _toolVersion(std::move(toolVersion)) {}

// The inner hash has a fixed length, so version and inputs cannot run into each other.
std::string Cache::KeyOf(std::string_view inputs) const { return Hash(_toolVersion + Hash(inputs)); }

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const {
    const fs::path entry = (_folder / key).concat(EntryExtension);
    std::error_code missing;
    // Setting the time also tests for the entry; an empty one counts as missing.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
    if (!missing && !fs::is_empty(entry)) {
        return ReadFile(entry);
    }
    std::string bytes = make();
    if (!fs::exists(entry) || fs::is_empty(entry)) {  // Another build may have been faster.
        WriteFile(entry, bytes);
    }
    return bytes;
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - EntryLifetime;
    for (const auto& entry : ListFiles(_folder, EntryExtension)) {
        // Another build may remove the entry first; the error code keeps that from throwing.
        std::error_code gone;
        if (fs::last_write_time(entry, gone) < oldest) {
            fs::remove(entry, gone);
        }
    }
}

}  // namespace hv::pipeline
