/*
 * Implements an immediate-mode picker that walks folders and hands the chosen files or folder to a
 * callback. The static `GetFiles` and `GetFolder` overloads that take a callback add a picker to
 * one shared host object; `Start` then connects it to a GUI that calls `OnGui` for each pass.
 * Clicks on files change the selection at once, but clicks on folders are stored and carried out
 * after the pass, because they rebuild the lists being drawn. Cancel, Confirm, `Close` and
 * destruction all report through `Finish`. The styles are shared by the pickers of a run.
 */
#include "devtools/filepicker/FileSelector.hpp"

#include <filesystem>
#include <optional>

#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/immediate/ImmediateGui.hpp"

namespace hv::devtools {

HV_COMPONENT(FileSelector);
HV_COMPONENT(FS_Cleanup);

namespace {

namespace fs = std::filesystem;

/// A style that the picker keeps: the one set, or else the skin's, kept from its first use on.
const GuiStyle& Kept(std::optional<GuiStyle>& style, const GuiStyle& skins) {
    if (!style) style = skins;
    return *style;
}

// The one host object that the pickers share, created by `Host` when this handle is empty.
PerRun<Handle<SceneObject>> updater;
/// The pickers' styles, as set or first read in this run.
struct Styles {
    std::optional<GuiStyle> _buttonStyle;
    std::optional<GuiStyle> _labelStyle;
    std::optional<GuiStyle> _titleStyle;
};
PerRun<Styles> styles;

/// The folder to list for a path: itself, or the folder around a file or a missing folder.
std::optional<fs::path> ListedFolder(const std::string& directoryPath) {
    std::error_code error;
    fs::path path(directoryPath);
    if (fs::is_directory(path, error)) return path;
    // Goes up one level only: a missing "/data/maps/a.txt" lists "/data/maps" if that exists, but
    // gives nothing if "maps" is missing too. A bare "a.txt" has an empty parent and gives nothing
    // either.
    fs::path parent = path.parent_path();
    if (parent.empty() || !fs::is_directory(parent, error)) return std::nullopt;
    return parent;
}

/// Every failure gives an empty list.
template <class Keep>
std::vector<std::string> List(const std::string& directoryPath, bool includePaths, Keep keep) {
    std::vector<std::string> names;
    const std::optional<fs::path> folder = ListedFolder(directoryPath);
    if (!folder) return names;
    std::error_code error;
    for (fs::directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!keep(*entry)) continue;
        names.push_back(includePaths ? entry->path().string() : entry->path().filename().string());
    }
    // Drops the names gathered before a failure partway through, so a caller gets the whole folder
    // or nothing.
    if (error) names.clear();
    return names;
}

bool MatchesExtension(const fs::path& file, const std::string& extension) {
    // "*" and ".*" take every file; otherwise the name ends in the extension.
    if (extension.empty() || extension == "*" || extension == ".*") return true;
    const std::string name = file.filename().string();
    // A plain, case-sensitive match on the end of the name: ".png" takes "a.png" but not "a.PNG",
    // and "png" without the dot also takes "mypng".
    return name.size() >= extension.size() && name.ends_with(extension);
}

FileSelector::Entries Pair(const std::vector<std::string>& names, const std::vector<std::string>& paths) {
    FileSelector::Entries entries;
    // Pairs by position, so both lists must come from the same folder with the same filter.
    // Stopping at the shorter one keeps the index in range if their lengths differ.
    for (std::size_t i = 0; i < names.size() && i < paths.size(); ++i) entries.emplace_back(names[i], paths[i]);
    return entries;
}

}  // namespace

SceneObject& FileSelector::Host(const char* name) {
    // `name` counts only when the host is created; a later picker joins the existing object
    // whatever name it passes.
    if (!*updater) {
        SceneObject& host = SceneObject::Create(name);
        host.AddComponent<FS_Cleanup>();
        *updater = host;
    }
    return **updater;
}

FileSelector& FileSelector::GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                                     const std::string& extension) {
    // Each call adds a new picker and leaves earlier ones on the host alone. The path and
    // extension have to be set before `ReloadFiles`, which reads both.
    FileSelector& picker = Host("Select File").AddComponent<FileSelector>();
    picker.Mode = SelectMode::Files;
    picker.selectedFiles.clear();
    picker.selectedFolder.clear();
    picker.extension = extension;
    picker.SelectFilesCallback = std::move(callback);
    picker.SelectFolderCallback = nullptr;
    picker.path = startingDirectory;
    picker.destroyOnClose = true;
    picker._open = true;
    // The starting folder shows its files at once, not only after the first navigation.
    picker.ReloadFiles();
    return picker;
}

FileSelector& FileSelector::GetFolder(const std::string& startingDirectory, SelectFolderFunction callback) {
    FileSelector& picker = Host("Select Folder").AddComponent<FileSelector>();
    picker.Mode = SelectMode::Folder;
    picker.selectedFiles.clear();
    picker.selectedFolder.clear();
    picker.path = startingDirectory;
    // Folder mode neither loads nor draws files. `directories` stays empty here and is filled by
    // the first drawing pass.
    picker.extension = "*";
    picker.SelectFilesCallback = nullptr;
    picker.SelectFolderCallback = std::move(callback);
    picker.path = startingDirectory;
    picker.destroyOnClose = true;
    picker._open = true;
    return picker;
}

void FileSelector::Open(const std::string& startingDirectory) {
    _open = true;
    path = startingDirectory;
}

void FileSelector::Start() {
    ImmediateGui& gui = ImmediateGui::Create("FileSelector", &Object());
    // The GUI is a separate object that may still call back after this component has gone; the
    // `life` token turns such a call into a no-op instead of a use of a dangling `this`.
    gui.onGui = [this, life = Life()](ImmediateGui& drawn) {
        if (life.IsAlive()) OnGui(drawn);
    };
    _gui = gui;
}

void FileSelector::Close() {
    // Closing from code counts as `Failed`, unlike the user's Cancel button, which reports
    // `Cancelled`. A picker that is already closed reports nothing.
    if (_open) Finish(Status::Failed);
    _open = false;
}

void FileSelector::Finish(Status status) {
    if (!_open) return;
    const bool success = status == Status::Successful;
    if (SelectFilesCallback) {
        // The paths come out of a `std::set`, so the callback gets them sorted and without
        // duplicates, not in the order of clicking. Any status but `Successful` passes an empty
        // list, even if files were chosen.
        SelectFilesCallback(
            status, success ? std::vector(selectedFiles.begin(), selectedFiles.end()) : std::vector<std::string>());
    }
    // The file callback may have closed the picker.
    if (_open && SelectFolderCallback) SelectFolderCallback(status, success ? selectedFolder : std::string());
    // Has to be cleared before the destruction below: `OnDestroy` reports `Destroyed` for a picker
    // that is still open, which would be a second outcome.
    _open = false;
    if (destroyOnClose) {
        if (_gui) _gui->Object().Destroy();
        Destroy();
    }
}

void FileSelector::OnDestroy() {
    // Raised by the scene, whose objects go at the end of the frame, so the callback never runs inside a destructor.
    if (_open) {
        // The component is already being destroyed, so `Finish` must only report here and not ask
        // for destruction again; the GUI object is removed below.
        destroyOnClose = false;
        Finish(Status::Destroyed);
    }
    if (_gui) _gui->Object().Destroy();
}

void FS_Cleanup::OnApplicationQuit() { Object().Destroy(); }

// Lists the ancestors from the root down, without the path itself. "/data/maps/x.txt" gives "/",
// "data", "maps", or with `includePaths` "/", "/data", "/data/maps".
std::vector<std::string> FileSelector::GetParentDirectories(const std::string& filePath, bool includePaths) {
    std::vector<std::string> parents;
    fs::path current(filePath);
    // The root is its own parent, so the second test ends the loop there; a relative path ends it
    // when no parent is left.
    while (current.has_parent_path() && current.parent_path() != current) {
        current = current.parent_path();
        const std::string name = current.filename().string();
        // The root has no file name, so its full path stands in and its button does not end up
        // blank.
        parents.push_back(includePaths || name.empty() ? current.string() : name);
    }
    return {parents.rbegin(), parents.rend()};
}

std::vector<std::string> FileSelector::GetChildDirectories(const std::string& directoryPath, bool includePaths) {
    return List(directoryPath, includePaths, [](const fs::directory_entry& entry) {
        // With an error code, an entry that cannot be examined counts as no folder and is skipped
        // instead of throwing.
        std::error_code error;
        return entry.is_directory(error);
    });
}

std::vector<std::string> FileSelector::GetFiles(const std::string& directoryPath, bool includePaths,
                                                const std::string& extension) {
    return List(directoryPath, includePaths, [&](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_regular_file(error) && MatchesExtension(entry.path(), extension);
    });
}

void FileSelector::ReloadDirectories() {
    // Lists the folder twice, once for the button texts and once for the full paths that a click
    // needs.
    directories = Pair(GetChildDirectories(path, false), GetChildDirectories(path, true));
}

void FileSelector::ReloadFiles() { files = Pair(GetFiles(path, false, extension), GetFiles(path, true, extension)); }

void FileSelector::Navigate(std::string to, bool choose) {
    // Copies `to` before the next line moves it away. Only entering a folder chooses it; going up
    // passes false and keeps the earlier choice. `selectedFiles` is left alone, so files can be
    // gathered from several folders.
    if (choose) selectedFolder = to;
    path = std::move(to);
    ReloadDirectories();
    if (Mode == SelectMode::Files) ReloadFiles();
}

void FileSelector::OnGui(ImmediateGui& gui) {
    if (!_open) return;
    // Recomputed on each pass, so a position set by hand lasts only with `center` off. `z` is the
    // width and `w` the height: on a reference width of 1920, a 600 wide window gets x = 960 - 300
    // = 660.
    if (center) {
        windowDimensions.x = Canvas::ReferenceSize.x / 2 - windowDimensions.z / 2;
        windowDimensions.y = Canvas::ReferenceSize.y / 2 - windowDimensions.w / 2;
    }
    gui.BeginWindow(windowDimensions, "Select a " + extension + " File");
    DrawFileSelector(gui);
    gui.EndWindow();
    // Runs after the window is finished, when no loop is walking the lists any more. The exchange
    // empties the request first, so one click navigates once.
    if (auto pending = std::exchange(_pendingNavigation, std::nullopt)) {
        Navigate(std::move(pending->first), pending->second);
    }
}

void FileSelector::DrawFileSelector(ImmediateGui& gui) {
    gui.BeginScrollView(scrollPosition);
    DrawPath(gui);
    gui.Space(1);
    // Fits four buttons to a row: a 600 wide window gives (600 - 80) / 4 = 130 each, and with the
    // gaps of 10 a row takes 560.
    const float buttonWidth = (windowDimensions.z - 80) / 4;
    DrawDirectories(gui, buttonWidth);
    gui.Space(1);
    if (Mode == SelectMode::Files) {
        DrawFiles(gui, buttonWidth);
        DrawSelectAllFiles(gui);
        DrawDeselectAllFiles(gui);
    }
    gui.Space(1);
    DrawControls(gui);
    if (!_open) return;
    if (Mode == SelectMode::Files) {
        DrawSelectedFiles(gui);
    } else {
        DrawSelectedFolder(gui);
    }
    gui.EndScrollView();
}

const GuiStyle& FileSelector::buttonStyle(const GuiSkin& skin) { return Kept(styles->_buttonStyle, skin.button); }

void FileSelector::buttonStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin) {
    // Passing no style stores the skin's style at this moment instead of clearing the entry, so a
    // later read with another skin does not change it. Without a `skin` argument, a default-built
    // skin supplies it.
    styles->_buttonStyle = style.value_or(skin.button);
}

const GuiStyle& FileSelector::labelStyle(const GuiSkin& skin) { return Kept(styles->_labelStyle, skin.label); }

void FileSelector::labelStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin) {
    styles->_labelStyle = style.value_or(skin.label);
}

// Falls back on the skin's label like `labelStyle`, but is kept on its own, so changing one leaves
// the other as it is.
const GuiStyle& FileSelector::titleStyle(const GuiSkin& skin) { return Kept(styles->_titleStyle, skin.label); }

void FileSelector::titleStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin) {
    styles->_titleStyle = style.value_or(skin.label);
}

void FileSelector::DrawPath(ImmediateGui& gui) {
    gui.Label("Path : ", 0, &titleStyle(gui.skin));
    const GuiStyle& button = buttonStyle(gui.skin);
    const GuiStyle& label = labelStyle(gui.skin);
    // Both lists come from the same walk up the path, so index i is the button's text in one and
    // its target in the other.
    const std::vector<std::string> names = GetParentDirectories(path, false);
    const std::vector<std::string> paths = GetParentDirectories(path, true);
    const float limit = windowDimensions.z - 30;
    float running = 0;
    gui.BeginHorizontal();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float width = gui.MeasureWidth(names[i], button);
        running += width + 11;
        // Wraps the path by hand. With a 600 wide window the limit is 570: at 500 used, a name of
        // width 80 makes 591, so it opens a new row and the count restarts at 80.
        if (running > limit) {
            gui.EndHorizontal();
            gui.BeginHorizontal();
            running = width;
        }
        if (gui.Button(names[i], width, &button)) {
            // Going up does not change the chosen folder.
            _pendingNavigation.emplace(paths[i], false);
            break;
        }
        const float separator = gui.MeasureWidth(" > ", label);
        gui.Label(" > ", separator, &label);
        running += separator + 11;
        // A separator that crosses the limit stays at the end of its row, and the next name starts
        // an empty one.
        if (running > limit) {
            gui.EndHorizontal();
            gui.BeginHorizontal();
            running = 0;
        }
    }
    const std::string own = std::filesystem::path(path).filename().string();
    // Drawn as a button, but it does nothing.
    gui.Label(own, gui.MeasureWidth(own, button), &button);
    gui.EndHorizontal();
}

void FileSelector::DrawDirectories(ImmediateGui& gui, float buttonWidth) {
    gui.Label("Directories : ", 0, &titleStyle(gui.skin));
    const GuiStyle& button = buttonStyle(gui.skin);
    // Fills the list on a new picker's first pass, since neither `GetFiles` nor `GetFolder` loads
    // the folders.
    if (directories.empty()) ReloadDirectories();
    gui.BeginHorizontal();
    for (std::size_t i = 0; i < directories.size(); ++i) {
        // Entering a folder reloads the list being drawn: it is done after the pass.
        if (gui.Button(directories[i].first, buttonWidth, &button)) {
            _pendingNavigation.emplace(directories[i].second, true);
            break;
        }
        gui.Space(10);
        // Ends the row after indexes 3, 7, 11 and so on. The new row is opened at once, so the
        // `EndHorizontal` after the loop has a match even when the count is a multiple of four or
        // zero.
        if (i % 4 == 3) {
            gui.EndHorizontal();
            gui.BeginHorizontal();
        }
    }
    gui.EndHorizontal();
}

void FileSelector::DrawFiles(ImmediateGui& gui, float buttonWidth) {
    gui.Label("Files : ", 0, &titleStyle(gui.skin));
    const GuiStyle& button = buttonStyle(gui.skin);
    const Color remembered = gui.color;
    gui.BeginHorizontal();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& full = files[i].second;
        // Tints a chosen file green for this button only; the old colour is put back right after
        // it so that the tint does not spread to later widgets.
        gui.color = selectedFiles.contains(full) ? Color{0.3F, 0.9F, 0.35F, 1} : remembered;
        if (gui.Button(files[i].first, buttonWidth, &button)) {
            // A click toggles: `erase` returns 0 when the path was not chosen, and only then is it
            // inserted. The full path is the key, so files of the same name in two folders stay
            // apart.
            if (!selectedFiles.erase(full)) selectedFiles.insert(full);
        }
        gui.color = remembered;
        gui.Space(10);
        if (i % 4 == 3) {
            gui.EndHorizontal();
            gui.BeginHorizontal();
        }
    }
    gui.EndHorizontal();
}

void FileSelector::DrawSelectAllFiles(ImmediateGui& gui) {
    if (gui.Button("Select All")) {
        // Adds the listed files to the selection, so files chosen in other folders stay chosen.
        for (const auto& [name, full] : files) selectedFiles.insert(full);
    }
}

/// Also forgets the files chosen in other folders.
void FileSelector::DrawDeselectAllFiles(ImmediateGui& gui) {
    if (gui.Button("Deselect All")) selectedFiles.clear();
}

void FileSelector::DrawControls(ImmediateGui& gui) {
    gui.Label("Actions", 0, &titleStyle(gui.skin));
    gui.BeginHorizontal();
    const bool cancel = gui.Button("Cancel");
    // Confirm is drawn only once a file or folder is chosen. Both clicks are kept until the row is
    // closed, because `Finish` runs the callback and may destroy the picker.
    const bool confirm = (!selectedFiles.empty() || !selectedFolder.empty()) && gui.Button("Confirm");
    gui.EndHorizontal();
    if (cancel) {
        Finish(Status::Cancelled);
    } else if (confirm) {
        Finish(Status::Successful);
    }
}

void FileSelector::DrawSelectedFiles(ImmediateGui& gui) {
    gui.Label("Selected Files : ", 0, &titleStyle(gui.skin));
    for (const std::string& file : selectedFiles) gui.TextField(file);
}

void FileSelector::DrawSelectedFolder(ImmediateGui& gui) {
    gui.Label("Selected Folder : ", 0, &titleStyle(gui.skin));
    gui.TextField(selectedFolder);
}

}  // namespace hv::devtools
