#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. A std::string holds text and binary content alike. Exists and the readers see the content that
/// waits to be written (FileWriter.hpp) as if it were on the disk.
namespace hv::files {

/// The message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// True for a regular file; anything that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& file);

/// Throws FileError.
std::string Read(const std::filesystem::path& file);

/// Nothing when there is no such file; throws FileError when it is there and cannot be read.
std::optional<std::string> ReadIfExists(const std::filesystem::path& file);

/// Writes under a temporary name, flushes and renames, so that a reader or a crash sees the old content or the
/// new and nothing between. Creates missing folders. Throws FileError and then leaves the old file as it was.
/// It waits for the writes of the file asked before and then for the disk: the game's thread hands its files to
/// WriteLater.
void Write(const std::filesystem::path& file, std::string_view content);
/// The same without waiting for the writes asked before: for the writer's own thread.
void WriteNow(const std::filesystem::path& file, std::string_view content);

/// Makes the missing folders of the path, each readable by its owner alone, as every folder that the game makes.
void MakeFolders(const std::filesystem::path& folder, std::error_code& error);
/// Takes the rights of group and others from the folder and from every file and folder below it, links aside: a
/// profile or a server folder kept from before the game made its files private becomes as a new one.
void KeepPrivate(const std::filesystem::path& folder);

/// Gives a file that could not be understood a second name, "<name>.unreadable-N", so that writing a new one loses
/// nothing. The same content is kept once. Returns whether the content is safe.
bool KeepAside(const std::filesystem::path& file);

/// `folder`/`name` for a name from outside, or nothing when the name is empty, is absolute or leaves the folder.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view name);

enum class Depth { TopFolder, AllFolders };

/// The files on the disk whose name matches a pattern with `*` and `?`, sorted. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, const std::string& pattern = "*",
                                        Depth depth = Depth::TopFolder);

}  // namespace hv::files
