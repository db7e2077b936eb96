/*
 * Reads, writes, lists and restricts files through POSIX calls and std::filesystem. Exists and the
 * readers ask PendingContent first and turn to the disk only when nothing waits for that file.
 * Write waits for the queued writes of its file, then WriteNow fills a temporary file beside the
 * target and renames it over. List and KeepPrivate look at the disk alone, so content that is
 * still queued is not seen by them.
 */
#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "platform/storage/FileWriter.hpp"

namespace hv::files {
namespace fs = std::filesystem;
namespace {

constexpr mode_t OwnerReadWrite = 0600;

// The default argument is evaluated at the call, so it picks up errno of the call that just
// failed. A caller that does other work in between has to save errno and pass it.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int error = errno) {
    throw FileError(fmt::format("Cannot {} '{}': {}", action, file.string(), std::generic_category().message(error)));
}

// Owns one file descriptor. Closing it also gives up a flock taken through it, so the object's
// scope is the lock's scope.
class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : _number(::open(file.c_str(), flags | O_CLOEXEC, OwnerReadWrite)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

bool WriteAndFlush(const Descriptor& target, std::string_view content) {
    // A write may take only part: of 10 bytes with 4 taken, the next round offers 6. After EINTR
    // the count is -1, which max turns into 0, so the same bytes are offered again.
    while (!content.empty()) {
        const ssize_t written = ::write(target.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return ::fsync(target.Number()) == 0;
}

bool HaveSameContent(const fs::path& a, const fs::path& b) {
    try {
        std::error_code ignored;
        // Two names of one file, such as the hard link that KeepAside makes, are equal without
        // being read, even when reading is not permitted.
        return fs::equivalent(a, b, ignored) || Read(a) == Read(b);
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    if (const auto pending = PendingContent(file)) return pending->has_value();
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string Read(const fs::path& file) {
    if (auto pending = PendingContent(file)) {
        // A set outer value with an empty inner one is a waiting removal, which fails just as a
        // missing file on the disk would.
        if (!*pending) Fail("read", file, ENOENT);
        return std::move(**pending);
    }
    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) {
        Fail("read", file);
    }
    // Reserved whole, so that a file that is kept (a sound, an atlas's page) takes its own size and not the next
    // power of two that growing by chunks would leave.
    std::string content;
    if (struct stat status{}; ::fstat(source.Number(), &status) == 0 && status.st_size > 0) {
        content.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::array<char, 65536> buffer;
    while (const ssize_t count = ::read(source.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return content;
}

std::optional<std::string> ReadIfExists(const fs::path& file) {
    if (auto pending = PendingContent(file)) return std::move(*pending);
    std::error_code ignored;
    // Only a missing file yields nothing. Other failures to examine it go on to Read, which throws
    // with the reason.
    if (fs::status(file, ignored).type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    return Read(file);
}

void MakeFolders(const fs::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || fs::is_directory(folder, error)) return;
    // Parents are made first. The recursion ends at an existing folder, at a name without a
    // parent, or at the root, which is its own parent.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        MakeFolders(folder.parent_path(), error);
        if (error) return;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) error = std::error_code(errno, std::generic_category());
}

void KeepPrivate(const fs::path& folder) {
    constexpr fs::perms Shared = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    // Clears only the group and other bits, so 0644 becomes 0600 and 0755 becomes 0700. Links are
    // skipped because their targets may lie outside the folder.
    const auto tighten = [&](const fs::path& path) {
        const fs::file_status status = fs::symlink_status(path, error);
        if (error || fs::is_symlink(status) || (status.permissions() & Shared) == fs::perms::none) return;
        fs::permissions(path, Shared, fs::perm_options::remove | fs::perm_options::nofollow, error);
    };
    if (!fs::is_directory(fs::symlink_status(folder, error))) return;
    tighten(folder);
    // A failure to tighten one entry does not end the walk, since increment sets the error anew
    // before the loop tests it.
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        tighten(entry->path());
}

void Write(const fs::path& file, std::string_view content) {
    // Without this wait an older queued write could land after this one and bring back its
    // content.
    WaitForWritesOf(file);
    WriteNow(file, content);
}

void WriteNow(const fs::path& file, std::string_view content) {
    const fs::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // Opening the folder reports what went wrong.
    MakeFolders(folderPath, ignored);

    // The temporary name is fixed so that killed writers leave one stray file at most. The lock on the folder keeps
    // two processes from sharing it.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) {
        Fail("write", file);
    }
    ::flock(folder.Number(), LOCK_EX);

    // Lying in the target's folder keeps the temporary file on the same file system, which rename
    // needs.
    const fs::path temporary = file.string() + ".partial";
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The content is flushed before the rename, so the final name never refers to data that is
    // still unflushed. The chain stops at the first failure, leaving that call's errno.
    if (!target.IsOpen() || !WriteAndFlush(target, content) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first because unlink may change errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", file, error);
    }
    ::fsync(folder.Number());
}

bool KeepAside(const fs::path& file) {
    // The copy below works on the disk, so queued content has to arrive there first.
    WaitForWrites();
    // Tries 1, 2 and so on until a name is free or holds the same content. With A kept as 1, a
    // different B becomes 2, and A coming again stops at 1.
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.unreadable-{}", file.string(), number);
        std::error_code error;
        if (!fs::exists(aside, error)) {
            if (!fs::copy_file(file, aside, error)) {  // A link needs neither space nor the right to read.
                // A copy that broke off would occupy the name and make the link fail.
                fs::remove(aside, error);
                fs::create_hard_link(file, aside, error);
            }
            return !error;
        }
        if (HaveSameContent(file, aside)) return true;
    }
}

std::optional<fs::path> JoinInside(const fs::path& folder, std::string_view name) {
    // Resolved by text alone: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is
    // refused, and "a/.." becomes "." and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    const bool staysInside =
        !relative.empty() && relative.is_relative() && *relative.begin() != ".." && relative != ".";
    // System calls end a path at the first NUL, so a name containing one would open a different
    // file.
    if (!staysInside || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / relative;
}

std::vector<fs::path> List(const fs::path& folder, const std::string& pattern, Depth depth) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (depth == Depth::TopFolder) {
            // Applies to the current entry only, so it is repeated for each one.
            entry.disable_recursion_pending();
        }
        std::error_code ignored;
        // The pattern is matched against the last path component, not the folders above it.
        if (entry->is_regular_file(ignored) && ::fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0) {
            found.push_back(entry->path());
        }
    }
    // Directory order is unspecified; sorting gives callers the same order on every machine.
    std::ranges::sort(found);
    return found;
}

}  // namespace hv::files
