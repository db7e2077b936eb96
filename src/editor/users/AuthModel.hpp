#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/common/Guid.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Fields.hpp"

namespace hv::editor {

/// The rights of an editor user, as flags of a mask. `None` is 2; `All` counts only as the exact mask.
enum class AuthPermissions : int32_t {
    None = 2,
    CreateLevelBlocks = 4,
    SortLevelBlocks = 8,
    VCS = 16,
    Publish = 32,
    PushLevelProgressionMapping = 64,
    CreateUser = 128,
    SetUserPermissions = 256,
    All = 512,
    DeleteLevels = 1024,
    ImportLevels = 2048,
    ExportLevels = 4096,
    ReplaceLevels = 8192,
    ManageCDN = 16384,
};

/// Of one flag.
std::string NameOf(AuthPermissions permission);

struct AuthUserSnapshotDTO {
    std::string GUID;
    std::string Name;
    static void Describe(Fields<AuthUserSnapshotDTO>& f);
};

/// The users, their rights and password hashes: "Credentials.dat", here and in the shared store.
struct AuthSnapshotDTO {
    static constexpr char DefaultName[] = "Credentials.dat";
    /// Its file on the device is readable by its owner alone.
    static constexpr bool Secret = true;

    std::string ActiveUserGUID{EmptyGuid};
    std::vector<AuthUserSnapshotDTO> Users;
    OrderedMap<std::string, int32_t> UsersPermissions;
    OrderedMap<std::string, std::string> UsersAuthHashes;
    static void Describe(Fields<AuthSnapshotDTO>& f);
};

struct User {
    User() = default;
    User(std::string guid, std::string name) : GUID(std::move(guid)), Name(std::move(name)) {}
    /// With a fresh GUID.
    explicit User(std::string name);
    explicit User(const AuthUserSnapshotDTO& snapshot) : GUID(snapshot.GUID), Name(snapshot.Name) {}

    AuthUserSnapshotDTO GenerateSnapshotDTO() const { return {GUID, Name}; }
    void ApplySnapshotDTO(const AuthUserSnapshotDTO& snapshot) {
        GUID = snapshot.GUID;
        Name = snapshot.Name;
    }

    bool operator==(const User&) const = default;

    std::string GUID;
    std::string Name;
};

/// The editor's users and who of them is signed in on this device.
class AuthModel final : public virtual Injectable {
public:
    /// What the rights window offers: every flag but `None` and `All`.
    static const std::vector<AuthPermissions>& AvailablePermissions();
    /// The mask of every grantable flag.
    static int32_t GrantableMask();

    std::vector<User> AvailableUsers() const { return _users; }
    std::optional<User> ActiveUser() const { return FindUserByGuid(_activeUserGUID); }
    bool IsLoggedIn() const { return ActiveUser().has_value(); }
    const std::string& ActiveUserGUID() const { return _activeUserGUID; }

    void AddUser(const User& user) { _users.push_back(user); }
    void SetActiveUser(const std::string& guid) { _activeUserGUID = guid; }
    void SetUserPermissions(const std::string& guid, int32_t mask) { _usersPermissions[guid] = mask; }
    /// 0 for a user without a mask.
    int32_t GetUserPermissions(const std::string& guid) const;
    bool IsUserHasPermission(const std::string& guid, AuthPermissions permission) const;
    static bool IsPermissionInMask(int32_t mask, AuthPermissions permission);

    /// What a user signs in with is the hash the credentials window makes of the typed password (SHA-1, upper-case
    /// hex). It is kept only as a salted, slow derivation of it: "PBKDF2-SHA256$iterations$salt$key", salt and key in
    /// Base64. Each call draws a fresh salt.
    void SetUserAuthHash(const std::string& guid, const std::string& hash);
    /// Whether the hash signs the user in: against the derivation, or against an entry still in the old form (the
    /// hash itself, unsalted), which `IsUserAuthHashOutdated` then tells.
    bool IsUserAuthHashEqual(const std::string& guid, const std::string& hash) const;
    bool IsUserAuthHashOutdated(const std::string& guid) const;
    /// The rounds of each new derivation.
    static constexpr int AuthHashIterations = 600000;
    /// The rounds that a stored derivation may ask for: each sign-in pays them, so a file that asks for more would
    /// freeze the editor, and one that asks for fewer protects nothing.
    static constexpr int FewestAuthHashIterations = 10'000;
    static constexpr int MostAuthHashIterations = 2'000'000;
    /// Why the editor refuses the snapshot's users, in words; nothing when it takes them.
    static std::optional<std::string> RefusalOf(const AuthSnapshotDTO& snapshot);

    /// The first of that name, letter case counting.
    std::optional<User> FindUser(const std::string& name) const;
    std::optional<User> FindUserByGuid(const std::string& guid) const;

    AuthSnapshotDTO GenerateSnapshotDTO() const;
    /// Replaces everything with the snapshot's users, rights and hashes, and its signed-in user.
    void ApplySnapshotDTO(const AuthSnapshotDTO& snapshot);

private:
    std::vector<User> _users;
    OrderedMap<std::string, int32_t> _usersPermissions;
    OrderedMap<std::string, std::string> _usersAuthHashes;
    std::string _activeUserGUID{EmptyGuid};
};

}  // namespace hv::editor
