#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// The names that uploads to the file store write and keep beside a file, and what a sweep of a folder takes of
/// them. Nothing here asks the store or the system: what they tell comes in as arguments.
class SftpNames {
public:
    /// When a process of this machine began (`Processes::StartOf`); none when no process of that number runs.
    using ProcessStart = std::function<std::optional<std::string>(long pid)>;

    /// The new bytes of an upload, before they take the file's place.
    static constexpr std::string_view TemporaryMark = ".incoming-";
    /// The file that an upload replaces, kept beside it until the new one stands in its place.
    static constexpr std::string_view KeptMark = ".previous-";
    /// A file moved aside for a moment, as a lock record is when it is released or found run out.
    static constexpr std::string_view AsideMark = ".aside-";
    /// The temporary name of an upload of an earlier build, which wrote over the file after removing it.
    static constexpr std::string_view EarlierMark = ".upload-";
    static constexpr size_t ChanceDigits = 16;
    /// A leftover of a run on another machine, which cannot be asked whether it still runs, is taken at this age.
    static constexpr std::chrono::hours OtherMachineLeftoverAge{24};

    /// A machine's name as a run's mark holds it: letters, digits and hyphens.
    static std::string MachineMark(std::string_view hostName);
    /// "MACHINE.PID.START": the mark of a run, which its uploads' names carry, so that a later run tells whether the
    /// one that left a file still runs.
    static std::string RunMark(std::string_view machine, long pid, std::string_view start);

    /// "PATH.incoming-OWNER-RUN-CHANCE", CHANCE as 16 hexadecimal digits; without an owner, or with one that is not
    /// letters, digits and hyphens, "PATH.incoming-RUN-CHANCE".
    static std::string TemporaryName(const std::string& path, const std::string& owner, const std::string& run,
                                     uint64_t chance);
    /// "PATH.aside-OWNER-RUN-CHANCE": a name beside the file to move it to for a moment, as a temporary name is made.
    static std::string AsideName(const std::string& path, const std::string& owner, const std::string& run,
                                 uint64_t chance);
    /// The name under which an upload whose new bytes go to `temporary` keeps the file at `path` it replaces.
    static std::string KeptName(const std::string& path, const std::string& temporary);

    /// A file that an upload writes or keeps beside the one it replaces, as its name tells.
    struct Leftover {
        /// `Aside` without a run is an earlier build's, "PATH.aside-GUID", which names no owner either.
        enum class Role { Incoming, Kept, Aside, Earlier };
        Role role = Role::Incoming;
        /// The name of the file it belongs to.
        std::string base;
        /// The mark of the run that wrote it; none for an earlier build's.
        std::string run;
    };
    /// The leftover that `name` is, when it is one of `owner`'s; an earlier build's aside file is everyone's.
    static std::optional<Leftover> LeftoverOf(std::string_view name, const std::string& owner);
    /// Whether a file name is one that uploads of `owner` write or keep, of this build or an earlier one.
    static bool IsTemporaryOf(std::string_view name, const std::string& owner) {
        return LeftoverOf(name, owner).has_value();
    }
    /// Whether `name` is a kept copy of the file `base`, of any writer.
    static bool IsKeptCopyOf(std::string_view name, std::string_view base);

    enum class RunState { Running, Ended, Unknown };
    /// Whether the run of a mark is still going: known for a run on this machine alone, whose mark is `machine`.
    static RunState StateOf(std::string_view run, std::string_view machine, const ProcessStart& startOf);

    /// What a sweep of a folder whose listing is `names` does with the leftovers of `owner`: those of ended runs
    /// go, and those whose run cannot be known go once they are old (`IsOld`). The one whole copy of a file is
    /// never taken: a kept old file while the file is not there, the new bytes while there is neither. A file moved
    /// aside is no copy of its file: it goes with its run.
    struct Sweep {
        std::vector<std::string> ended;
        std::vector<std::string> unsure;
    };
    static Sweep SweepOf(const std::vector<std::string>& names, const std::string& owner, std::string_view machine,
                         const ProcessStart& startOf);
    /// Whether a leftover whose run cannot be known, last changed at `changed` (Unix seconds by the store's clock,
    /// -1 when not known), is old enough to be taken.
    static bool IsOld(int64_t changed, std::chrono::system_clock::time_point now);

    /// What a failed upload of `path` takes away of what it wrote (`temporary`) and kept (`kept`), by the folder's
    /// listing `names`: the new bytes once the file or the kept copy stands, the kept copy once the file stands.
    static std::vector<std::string> TidyAfter(const std::vector<std::string>& names, const std::string& path,
                                              const std::string& temporary, const std::string& kept);

    /// The last part of a path.
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
};

}  // namespace hv
