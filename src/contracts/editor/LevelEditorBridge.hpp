#pragma once

#include <functional>
#include <string>

#include "framework/events/OneListener.hpp"

namespace hv::devtools {
class IFilePicker;
}

namespace hv::editor {

/// The one hand-off between the game and the level editor. Its contents last across test plays.
struct LevelEditorBridge {
    static LevelEditorBridge& Instance();

    /// The editor has stored a level and wants it played.
    void RaiseOnPlay();
    /// The game gives control back to the editor.
    void RaiseOnEdit();

    int SelectedLevelIndex = 0;
    /// The attempt that the test play stands for, which chooses the level's variant.
    int Attempts = 0;
    /// The working copy of the edited level: its full path, its file name and its text.
    std::string ConfigPath;
    std::string ConfigName;
    std::string ConfigJson;
    bool IsEditorPlaying = false;
    bool IsPermanentStart = false;
    /// The developer tools' picker of files and folders, while the game's editor state is loaded.
    devtools::IFilePicker* FilePicker = nullptr;
    /// While the game's editor state is loaded: why the map's lesson of the level of that index (0 for the first)
    /// would not fit the level's text as published, or empty when it fits or the level has none. The game does not
    /// tell a lesson that does not fit.
    std::function<std::string(int levelIndex, const std::string& levelJson)> LessonMisfit;

    OneListener<> OnPlayEvent;
    OneListener<> OnEditEvent;
};

}  // namespace hv::editor
