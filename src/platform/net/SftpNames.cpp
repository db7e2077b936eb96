/*
 * Makes the names that uploads put beside a file, reads them back, and picks from a folder's
 * listing the ones to remove. TemporaryName, AsideName and KeptName join a path, a mark, an owner,
 * a run and a chance; LeftoverOf takes such a name apart from its end, so the makers and the
 * reader have to change together. SweepOf sends each listed name through LeftoverOf and StateOf
 * and sorts what may go into ended and unsure. No state is kept between calls.
 */
#include "platform/net/SftpNames.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

bool IsNameChar(const char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsOwnerName(std::string_view owner) { return !owner.empty() && std::ranges::all_of(owner, IsNameChar); }

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](const char c) { return c >= '0' && c <= '9'; });
}

/// A GUID as the editor writes it: 8-4-4-4-12 hexadecimal digits.
bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool isHyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (isHyphen ? c != '-' : !isHex) return false;
    }
    return true;
}

bool IsChance(std::string_view text) {
    return text.size() == SftpNames::ChanceDigits &&
           std::ranges::all_of(text, [](const char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

// Dots become hyphens because RunMark joins its three parts with dots and StateOf splits on them:
// "host.lan" gives "host-lan". At most 63 characters are kept, and an empty name still gives a
// usable part.
std::string SftpNames::MachineMark(std::string_view hostName) {
    std::string mark;
    for (const char c : hostName) mark += IsNameChar(c) ? c : '-';
    return mark.empty() ? std::string("machine") : mark.substr(0, 63);
}

std::string SftpNames::RunMark(std::string_view machine, long pid, std::string_view start) {
    return fmt::format("{}.{}.{}", machine, pid, start);
}

std::string SftpNames::TemporaryName(const std::string& path, const std::string& owner, const std::string& run,
                                     uint64_t chance) {
    // LeftoverOf finds nothing for an owner that IsOwnerName refuses, so a sweep for that owner
    // leaves these names alone.
    if (!IsOwnerName(owner)) return fmt::format("{}{}{}-{:016x}", path, TemporaryMark, run, chance);
    return fmt::format("{}{}{}-{}-{:016x}", path, TemporaryMark, owner, run, chance);
}

std::string SftpNames::AsideName(const std::string& path, const std::string& owner, const std::string& run,
                                 uint64_t chance) {
    if (!IsOwnerName(owner)) return fmt::format("{}{}{}-{:016x}", path, AsideMark, run, chance);
    return fmt::format("{}{}{}-{}-{:016x}", path, AsideMark, owner, run, chance);
}

std::string SftpNames::KeptName(const std::string& path, const std::string& temporary) {
    // `temporary` has to be TemporaryName's result for the same `path`, because its head is cut
    // off by length alone. With path "a.txt", "a.txt.incoming-bob-pc.7.99-CHANCE" gives
    // "a.txt.previous-bob-pc.7.99-CHANCE", so both names carry the same run and chance.
    return path + std::string(KeptMark) + temporary.substr(path.size() + TemporaryMark.size());
}

std::optional<SftpNames::Leftover> SftpNames::LeftoverOf(std::string_view name, const std::string& owner) {
    if (!IsOwnerName(owner)) return std::nullopt;
    // The last mark in the name counts, so a base that holds a mark itself stays whole. A mark at
    // position 0 would leave no base and is passed over.
    if (const size_t at = name.rfind(AsideMark);
        at != std::string_view::npos && at > 0 && IsGuid(name.substr(at + AsideMark.size()))) {
        return Leftover{Leftover::Role::Aside, std::string(name.substr(0, at)), {}};
    }
    for (const auto& [mark, role] :
         {std::pair{TemporaryMark, Leftover::Role::Incoming}, std::pair{KeptMark, Leftover::Role::Kept},
          std::pair{AsideMark, Leftover::Role::Aside}}) {
        const std::string key = fmt::format("{}{}-", mark, owner);
        const size_t at = name.rfind(key);
        if (at == std::string_view::npos || at == 0) continue;
        const std::string_view rest = name.substr(at + key.size());
        // At least 18 characters have to follow the owner: one of the run, the hyphen and 16
        // digits. Testing the length first also keeps the index from wrapping below zero. The cut
        // is made from the end because a machine's name may hold hyphens.
        if (rest.size() < ChanceDigits + 2 || rest[rest.size() - ChanceDigits - 1] != '-') continue;
        if (!IsChance(rest.substr(rest.size() - ChanceDigits))) continue;
        const std::string_view run = rest.substr(0, rest.size() - ChanceDigits - 1);
        if (Split(std::string(run), '.').size() != 3) continue;
        return Leftover{role, std::string(name.substr(0, at)), std::string(run)};
    }
    // The earlier form holds no run, so the chance has to follow the owner directly.
    const std::string key = fmt::format("{}{}-", EarlierMark, owner);
    const size_t at = name.rfind(key);
    if (at == std::string_view::npos || at == 0 || !IsChance(name.substr(at + key.size()))) return std::nullopt;
    return Leftover{Leftover::Role::Earlier, std::string(name.substr(0, at)), {}};
}

bool SftpNames::IsKeptCopyOf(std::string_view name, std::string_view base) {
    const std::string prefix = fmt::format("{}{}", base, KeptMark);
    // The length test asks for at least one character between the mark and the hyphen before the
    // chance.
    return name.starts_with(prefix) && name.size() > prefix.size() + ChanceDigits + 1 &&
           name[name.size() - ChanceDigits - 1] == '-' && IsChance(name.substr(name.size() - ChanceDigits));
}

SftpNames::RunState SftpNames::StateOf(std::string_view run, std::string_view machine, const ProcessStart& startOf) {
    const std::vector<std::string> parts = Split(std::string(run), '.');
    // The digits are checked before std::stol, which throws on text that is no number.
    if (parts.size() != 3 || !IsDigits(parts[1]) || !IsDigits(parts[2])) return RunState::Unknown;
    if (parts[0] != machine) return RunState::Unknown;
    const std::optional<std::string> start = startOf(std::stol(parts[1]));
    // A process number can be given out again, so the start has to match too: for "pc.7.99", a
    // process 7 that began at "120" means that the run has ended, as does no process 7 at all.
    return start && *start == parts[2] ? RunState::Running : RunState::Ended;
}

SftpNames::Sweep SftpNames::SweepOf(const std::vector<std::string>& names, const std::string& owner,
                                    std::string_view machine, const ProcessStart& startOf) {
    const auto has = [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); };
    Sweep sweep;
    for (const std::string& name : names) {
        const std::optional<Leftover> leftover = LeftoverOf(name, owner);
        if (!leftover) continue;
        const bool hasFile = has(leftover->base);
        const bool hasKept =
            std::ranges::any_of(names, [&](const std::string& other) { return IsKeptCopyOf(other, leftover->base); });
        // With the new bytes and a kept copy but no file, the kept copy stays and the new bytes
        // may go. With the new bytes alone, they stay, even when their run has ended.
        const bool isOneCopy = leftover->role == Leftover::Role::Kept    ? !hasFile
                               : leftover->role == Leftover::Role::Aside ? false
                                                                         : !hasFile && !hasKept;
        if (isOneCopy) continue;
        // A leftover without a run goes to the unsure ones. One whose run still goes on lands in
        // neither list.
        const RunState state = leftover->run.empty() ? RunState::Unknown : StateOf(leftover->run, machine, startOf);
        if (state == RunState::Ended) sweep.ended.push_back(name);
        if (state == RunState::Unknown) sweep.unsure.push_back(name);
    }
    return sweep;
}

bool SftpNames::IsOld(int64_t changed, std::chrono::system_clock::time_point now) {
    // An unknown time, -1, never counts as old; an age of exactly 24 hours does.
    return changed >= 0 &&
           now - std::chrono::system_clock::time_point(std::chrono::seconds(changed)) >= OtherMachineLeftoverAge;
}

std::vector<std::string> SftpNames::TidyAfter(const std::vector<std::string>& names, const std::string& path,
                                              const std::string& temporary, const std::string& kept) {
    // The listing holds bare names while the arguments are paths, so the folder is cut off before
    // comparing.
    const auto has = [&](const std::string& file) { return std::ranges::find(names, NameOf(file)) != names.end(); };
    std::vector<std::string> removed;
    // If only the new bytes are listed, nothing is removed. If the kept copy is there without the
    // file, the new bytes go and the kept copy stays.
    if (has(temporary) && (has(path) || has(kept))) removed.push_back(temporary);
    if (has(kept) && has(path)) removed.push_back(kept);
    return removed;
}

}  // namespace hv
