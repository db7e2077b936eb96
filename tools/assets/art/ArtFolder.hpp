#pragma once

#include "tools/assets/art/Picture.hpp"
#include "tools/assets/art/Xml.hpp"

namespace hv::pipeline {

class NotoSet;

/// The art files of one folder, which share atlas pages, together with all that they draw on: the theme, the
/// `_*.svg` libraries of this folder and those above it, and the data files that any of them names.
class ArtFolder {
public:
    /// The folders under `assets`/art that hold art, relative to it.
    static std::vector<std::string> Find(const fs::path& assets);

    ArtFolder(const fs::path& assets, std::string folder);

    /// The text of every input; the pictures change only when this does.
    const std::string& Inputs() const { return _inputs; }

    /// Every sprite of the folder, or only those of the file called `onlyFile`.
    std::vector<Picture> Expand(const NotoSet& noto, std::string_view onlyFile = {}) const;

private:
    XmlNode Read(const fs::path& file);

    fs::path _assets;
    std::string _folder;
    std::string _inputs;
    Json _theme;
    std::vector<XmlNode> _libraries;
    std::vector<std::pair<std::string, XmlNode>> _files;
};

}  // namespace hv::pipeline
