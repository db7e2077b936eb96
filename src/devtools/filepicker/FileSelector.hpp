#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contracts/devtools/IFilePicker.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"
#include "platform/widgets/immediate/ImmediateGui.hpp"

namespace hv::devtools {

/// A window of the immediate GUI that walks the folders of the device and picks files of one extension, or one
/// folder. The pickers live on one hidden host object, which `FS_Cleanup` removes when the application quits.
class FileSelector final : public Component {
public:
    enum class SelectMode { Files = 0, Folder = 1 };
    using Status = FilePickerStatus;
    using SelectFilesFunction = IFilePicker::SelectFilesFunction;
    using SelectFolderFunction = IFilePicker::SelectFolderFunction;
    /// Name and full path, in the order in which the file system lists them.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    static FileSelector& GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                                  const std::string& extension);
    static FileSelector& GetFolder(const std::string& startingDirectory, SelectFolderFunction callback);

    void Open() { _open = true; }
    void Open(const std::string& startingDirectory);
    void Close();
    bool IsOpen() const { return _open; }

    static std::vector<std::string> GetParentDirectories(const std::string& filePath, bool includePaths);
    static std::vector<std::string> GetChildDirectories(const std::string& directoryPath, bool includePaths);
    static std::vector<std::string> GetFiles(const std::string& directoryPath, bool includePaths,
                                             const std::string& extension);

    std::string extension = ".*";
    SelectFilesFunction SelectFilesCallback;
    SelectFolderFunction SelectFolderCallback;
    bool center = true;
    bool destroyOnClose = false;
    Vec4 windowDimensions{0, 0, 600, 600};
    Entries directories;
    Entries files;
    std::set<std::string> selectedFiles;
    std::string selectedFolder;
    SelectMode Mode = SelectMode::Files;
    std::string path;
    Vec2 scrollPosition{0};

    /// The styles every picker draws with: the path, folder and file buttons and the current folder's name; the path's
    /// separators; the section titles. Reading one that was never set takes the skin's (button, label, label) and
    /// keeps it; setting none takes the skin's again.
    static const GuiStyle& buttonStyle(const GuiSkin& skin = {});
    static void buttonStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin = {});
    static const GuiStyle& labelStyle(const GuiSkin& skin = {});
    static void labelStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin = {});
    static const GuiStyle& titleStyle(const GuiSkin& skin = {});
    static void titleStyle(const std::optional<GuiStyle>& style, const GuiSkin& skin = {});

    /// The GUI that draws this picker.
    ImmediateGui& Gui() const { return *_gui; }
    void OnDestroy() override;
    static void Describe(Fields<FileSelector>& f) {}

private:
    static SceneObject& Host(const char* name);
    void Start() override;
    void OnGui(ImmediateGui& gui);
    void DrawFileSelector(ImmediateGui& gui);
    void DrawPath(ImmediateGui& gui);
    void DrawDirectories(ImmediateGui& gui, float buttonWidth);
    void DrawFiles(ImmediateGui& gui, float buttonWidth);
    void DrawSelectAllFiles(ImmediateGui& gui);
    void DrawDeselectAllFiles(ImmediateGui& gui);
    void DrawControls(ImmediateGui& gui);
    void DrawSelectedFiles(ImmediateGui& gui);
    void DrawSelectedFolder(ImmediateGui& gui);
    void ReloadDirectories();
    void ReloadFiles();
    void Navigate(std::string to, bool choose);
    /// Hands the outcome to the callback once, and closes.
    void Finish(Status status);

    bool _open = false;
    Handle<ImmediateGui> _gui;
    /// A navigation asked for while the lists are being drawn, done after them.
    std::optional<std::pair<std::string, bool>> _pendingNavigation;
};

/// Removes the pickers' host object when the application quits.
class FS_Cleanup final : public Component {
public:
    void OnApplicationQuit() override;
    static void Describe(Fields<FS_Cleanup>& f) {}
};

/// The level editor's way to the picker.
class FilePicker final : public IFilePicker {
public:
    void GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                  const std::string& extension) override {
        FileSelector::GetFiles(startingDirectory, std::move(callback), extension);
    }
    void GetFolder(const std::string& startingDirectory, SelectFolderFunction callback) override {
        FileSelector::GetFolder(startingDirectory, std::move(callback));
    }
};

}  // namespace hv::devtools
