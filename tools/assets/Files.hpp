#pragma once

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hv::pipeline {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// File contents by relative path.
using FileSet = std::map<std::string, std::string>;

/// A fault in the sources. The message says where it is.
class SourceError : public std::runtime_error {
public:
    template <typename... Args>
    explicit SourceError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `action`, and puts `place` in front of whatever it throws.
template <typename Action>
auto At(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        throw SourceError("{}: {}", place, error.what());
    }
}

std::string ReadFile(const fs::path& path);
Json ReadJson(const fs::path& path);

/// Makes the folders on the way. No reader ever sees half a file, so builds can share a cache.
void WriteFile(const fs::path& path, std::string_view bytes);

/// Every file under `folder` with this extension (any, if empty), sorted. A missing folder is empty.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

}  // namespace hv::pipeline
