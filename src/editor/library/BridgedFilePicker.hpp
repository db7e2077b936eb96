#pragma once

#include "contracts/devtools/IFilePicker.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"

namespace hv::editor {

/// The editor's way to the developer tools' picker, which the game hands over while the editor is open. Without it
/// every pick fails at once.
class BridgedFilePicker final : public devtools::IFilePicker {
public:
    void GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                  const std::string& extension) override {
        if (devtools::IFilePicker* picker = LevelEditorBridge::Instance().FilePicker)
            return picker->GetFiles(startingDirectory, std::move(callback), extension);
        callback(devtools::FilePickerStatus::Failed, {});
    }
    void GetFolder(const std::string& startingDirectory, SelectFolderFunction callback) override {
        if (devtools::IFilePicker* picker = LevelEditorBridge::Instance().FilePicker)
            return picker->GetFolder(startingDirectory, std::move(callback));
        callback(devtools::FilePickerStatus::Failed, "");
    }
};

}  // namespace hv::editor
