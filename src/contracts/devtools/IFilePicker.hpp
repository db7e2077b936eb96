#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/injection/Inject.hpp"
#include "platform/records/Enum.hpp"

namespace hv::devtools {

/// How a file or folder picker ended.
enum class FilePickerStatus { Successful = 0, Cancelled = 1, Failed = 2, Destroyed = 3 };
HV_ENUM(FilePickerStatus, Successful, Cancelled, Failed, Destroyed)

/// A picker of files and folders on the device, for the developer tools. Each call opens a picker of its own, whose
/// callback runs exactly once: with Successful and the chosen paths, or with another status and nothing.
class IFilePicker : public virtual Injectable {
public:
    using SelectFilesFunction = std::function<void(FilePickerStatus status, const std::vector<std::string>& paths)>;
    using SelectFolderFunction = std::function<void(FilePickerStatus status, const std::string& path)>;

    /// Any number of files whose names end in `extension`, such as ".json", from any folders.
    virtual void GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                          const std::string& extension) = 0;
    /// One folder.
    virtual void GetFolder(const std::string& startingDirectory, SelectFolderFunction callback) = 0;
};

}  // namespace hv::devtools
