#pragma once

#include "tools/assets/Files.hpp"

#include <mutex>

namespace hv::pipeline {

/// The installed Noto pictures. The file is large, so it is read only when a picture is first asked for.
class NotoSet {
public:
    /// Every picture is drawn in a square of this side.
    static constexpr double Side = 128;

    explicit NotoSet(const fs::path& nodeModules);

    /// Changes when the installed set does.
    std::string Version() const;

    /// The SVG elements of a picture.
    const std::string& Body(const std::string& name) const;

    /// The names that contain `word`, without the skin-tone variants.
    std::vector<std::string> Search(std::string_view word) const;

private:
    const std::map<std::string, std::string>& Bodies() const;

    fs::path _folder;
    mutable std::mutex _loading;
    mutable std::map<std::string, std::string> _bodies;
};

}  // namespace hv::pipeline
