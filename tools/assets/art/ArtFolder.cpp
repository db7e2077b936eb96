/*
 * Loads one art folder and turns it into pictures. The constructor reads the theme, the libraries
 * from the art root down to the folder and then the folder's own files, and gathers the text that
 * can affect the result in one string. Expansion works on the parsed trees alone and gives every
 * file an expander of its own.
 */
#include "tools/assets/art/ArtFolder.hpp"

#include "tools/assets/art/Expander.hpp"

#include <set>

namespace hv::pipeline {
namespace {

bool IsLibrary(const fs::path& file) { return file.filename().string().starts_with('_'); }

std::set<fs::path> SvgFilesIn(const fs::path& folder) {
    // The set puts the paths in order, as the directory gives them in none that can be relied on.
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") {
            files.insert(entry.path());
        }
    }
    return files;
}

/// Each colour and each palette under its own name. A palette also knows that name.
Scope ThemeScope(const Json& theme) {
    Scope scope;
    const Json colors = theme.value("colors", Json::object());
    for (const auto& [name, color] : colors.items()) {
        scope.Set(name, color);
    }
    Json palettes = theme.value("palette", Json::object());
    for (auto& [name, palette] : palettes.items()) {
        palette["name"] = name;
        scope.Set(name, palette);
    }
    scope.Set("palettes", palettes);
    return scope;
}

}  // namespace

std::vector<std::string> ArtFolder::Find(const fs::path& assets) {
    std::set<std::string> folders;
    for (const auto& file : ListFiles(assets / "art", ".svg")) {
        if (!IsLibrary(file)) {
            folders.insert(file.lexically_relative(assets / "art").parent_path());
        }
    }
    return {folders.begin(), folders.end()};
}

ArtFolder::ArtFolder(const fs::path& assets, std::string folder)
    : _assets(assets), _folder(std::move(folder)), _theme(ReadJson(assets / "theme.json")) {
    // Only the parts of the theme that `ThemeScope` reads count as input, so edits elsewhere in
    // theme.json leave it unchanged.
    _inputs = _folder + _theme.value("colors", Json()).dump() + _theme.value("palette", Json()).dump();
    fs::path level = assets;
    for (const auto& step : "art" / fs::path(_folder)) {
        // For art directly under `art` the folder is empty, and the joined path ends in an empty
        // step.
        if (step.empty()) {
            continue;
        }
        level /= step;
        for (const auto& file : SvgFilesIn(level)) {
            if (IsLibrary(file)) {
                // Outer libraries come first, so a macro in a deeper folder replaces one of the
                // same name from above.
                _libraries.push_back(Read(file));
            }
        }
    }
    for (const auto& file : SvgFilesIn(level)) {
        if (!IsLibrary(file)) {
            _files.emplace_back(file.filename(), Read(file));
        }
    }
}

XmlNode ArtFolder::Read(const fs::path& file) {
    const std::string text = ReadFile(file);
    _inputs += text;
    XmlNode root = ParseXml(text, file.lexically_relative(_assets.parent_path()));
    for (XmlNode& node : root.Children) {
        if (const auto* source = node.Find("src"); source && node.Name == "data") {
            // The file's text becomes a child of the node, which is where `Expander::Declare`
            // looks for data.
            node.Children.emplace_back().Text = At(node.Place, [&] { return ReadFile(_assets / *source); });
            _inputs += node.Children.back().Text;
        }
    }
    return root;
}

std::vector<Picture> ArtFolder::Expand(const NotoSet& noto, std::string_view onlyFile) const {
    const Scope theme = ThemeScope(_theme);
    std::vector<Picture> pictures;
    for (const auto& [name, root] : _files) {
        if (onlyFile.empty() || onlyFile == name) {
            // A fresh expander keeps one file's macros and variables out of the next. Libraries
            // are declared first so that the file can replace their macros.
            Expander expander(theme, noto, _folder);
            for (const XmlNode& library : _libraries) {
                expander.Declare(library);
            }
            std::ranges::move(expander.Expand(root), std::back_inserter(pictures));
        }
    }
    return pictures;
}

}  // namespace hv::pipeline
