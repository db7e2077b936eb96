/*
 * Keeps the editor's users, their rights and their password hashes in memory, and turns them into
 * a snapshot and back. Users sit in a list, while rights and hashes sit in maps keyed by the
 * user's GUID, so a new user needs an entry in all three. Sign-in goes from FindUser by name to
 * IsUserAuthHashEqual by GUID. ApplySnapshotDTO takes a snapshot as it comes, so callers run
 * RefusalOf on it first.
 */
#include "editor/users/AuthModel.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {

std::string NameOf(AuthPermissions permission) {
    switch (permission) {
        case AuthPermissions::None: return "None";
        case AuthPermissions::CreateLevelBlocks: return "CreateLevelBlocks";
        case AuthPermissions::SortLevelBlocks: return "SortLevelBlocks";
        case AuthPermissions::VCS: return "VCS";
        case AuthPermissions::Publish: return "Publish";
        case AuthPermissions::PushLevelProgressionMapping: return "PushLevelProgressionMapping";
        case AuthPermissions::CreateUser: return "CreateUser";
        case AuthPermissions::SetUserPermissions: return "SetUserPermissions";
        case AuthPermissions::All: return "All";
        case AuthPermissions::DeleteLevels: return "DeleteLevels";
        case AuthPermissions::ImportLevels: return "ImportLevels";
        case AuthPermissions::ExportLevels: return "ExportLevels";
        case AuthPermissions::ReplaceLevels: return "ReplaceLevels";
        case AuthPermissions::ManageCDN: return "ManageCDN";
    }
    // Reached by a value that is not one named flag, such as a combined mask: 4 | 8 gives "12".
    return std::to_string(static_cast<int32_t>(permission));
}

void AuthUserSnapshotDTO::Describe(Fields<AuthUserSnapshotDTO>& f) {
    f("GUID", &AuthUserSnapshotDTO::GUID);
    f("Name", &AuthUserSnapshotDTO::Name);
}

// These four fields carry the model's whole state. A field added to AuthModel needs a line here,
// in GenerateSnapshotDTO and in ApplySnapshotDTO to outlast a restart.
void AuthSnapshotDTO::Describe(Fields<AuthSnapshotDTO>& f) {
    f("ActiveUserGUID", &AuthSnapshotDTO::ActiveUserGUID);
    f("Users", &AuthSnapshotDTO::Users);
    f("UsersPermissions", &AuthSnapshotDTO::UsersPermissions);
    f("UsersAuthHashes", &AuthSnapshotDTO::UsersAuthHashes);
}

User::User(std::string name) : GUID(NewGuid()), Name(std::move(name)) {}

const std::vector<AuthPermissions>& AuthModel::AvailablePermissions() {
    using enum AuthPermissions;
    // A new flag must be added here by hand, or GrantableMask misses it.
    static const std::vector<AuthPermissions> permissions = {
        CreateLevelBlocks, SortLevelBlocks,    VCS,          Publish,      PushLevelProgressionMapping,
        CreateUser,        SetUserPermissions, DeleteLevels, ImportLevels, ExportLevels,
        ReplaceLevels,     ManageCDN};
    return permissions;
}

int32_t AuthModel::GrantableMask() {
    int32_t mask = 0;
    // Adds up to 32252: 508 for the flags 4 to 256 and 31744 for 1024 to 16384. `All` (512) stays
    // out.
    for (const AuthPermissions permission : AvailablePermissions()) mask |= static_cast<int32_t>(permission);
    return mask;
}

int32_t AuthModel::GetUserPermissions(const std::string& guid) const {
    const int32_t* mask = _usersPermissions.Find(guid);
    return mask ? *mask : 0;
}

bool AuthModel::IsPermissionInMask(int32_t mask, AuthPermissions permission) {
    const auto bits = static_cast<int32_t>(permission);
    // Asks for every bit of `permission`, not just one: mask 12 holds 8 (12 & 8 = 8), but not 24
    // (12 & 24 = 8).
    return (mask & bits) == bits;
}

bool AuthModel::IsUserHasPermission(const std::string& guid, AuthPermissions permission) const {
    const int32_t mask = GetUserPermissions(guid);
    // `All` is compared whole: 512 grants everything, while 516 (512 + 4) grants CreateLevelBlocks
    // but not Publish.
    return mask == static_cast<int32_t>(AuthPermissions::All) || IsPermissionInMask(mask, permission);
}

namespace {

constexpr std::string_view DerivedForm = "PBKDF2-SHA256";
constexpr size_t SaltBytes = 16;
constexpr size_t KeyBytes = 32;

struct DerivedHash {
    int iterations = 0;
    std::string salt;
    std::string key;
};

/// Nothing for an entry of the old form, or one that is not whole.
std::optional<DerivedHash> ParseDerived(std::string_view stored) {
    // An entry such as PBKDF2-SHA256$600000$salt$key splits into four parts; the Base64 alphabet
    // has no `$`, so salt and key cannot add more.
    const std::vector<std::string> parts = Split(stored, '$');
    if (parts.size() != 4 || parts[0] != DerivedForm) return std::nullopt;
    DerivedHash derived;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), derived.iterations);
    // The end check refuses trailing text: "600000x" parses as 600000 but stops before the x. Both
    // limits are themselves allowed.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() ||
        derived.iterations < AuthModel::FewestAuthHashIterations ||
        derived.iterations > AuthModel::MostAuthHashIterations)
        return std::nullopt;
    const std::optional<std::string> salt = crypto::FromBase64(parts[2]);
    const std::optional<std::string> key = crypto::FromBase64(parts[3]);
    // An empty key would ask for a derivation of zero bytes, which any password would match.
    if (!salt || !key || key->empty()) return std::nullopt;
    derived.salt = *salt;
    derived.key = *key;
    return derived;
}

bool IsDerivedForm(std::string_view stored) { return stored.starts_with(std::string(DerivedForm) + "$"); }

}  // namespace

std::optional<std::string> AuthModel::RefusalOf(const AuthSnapshotDTO& snapshot) {
    // One bad entry refuses the whole snapshot: 5000 rounds would, as that lies under 10000.
    // Old-form entries pass, because IsUserAuthHashEqual still reads them.
    for (const auto& [guid, stored] : snapshot.UsersAuthHashes) {
        if (IsDerivedForm(stored) && !ParseDerived(stored))
            return fmt::format(
                "the password of user {} is kept in a form that the editor does not take (its rounds must "
                "lie between {} and {})",
                guid, FewestAuthHashIterations, MostAuthHashIterations);
    }
    return std::nullopt;
}

void AuthModel::SetUserAuthHash(const std::string& guid, const std::string& hash) {
    const std::string salt = crypto::SecureRandomBytes(SaltBytes);
    const std::string key = crypto::DeriveKeyPbkdf2Sha256(hash, salt, AuthHashIterations, KeyBytes);
    // Rounds and salt are stored with the key, so entries made under another AuthHashIterations
    // can still be checked.
    _usersAuthHashes[guid] = std::string(DerivedForm) + "$" + std::to_string(AuthHashIterations) + "$" +
                             crypto::ToBase64(salt) + "$" + crypto::ToBase64(key);
}

bool AuthModel::IsUserAuthHashEqual(const std::string& guid, const std::string& hash) const {
    const std::string* stored = _usersAuthHashes.Find(guid);
    if (!stored) return false;
    // An old entry is compared with the hash directly. An empty one matches nothing, not even an
    // empty hash.
    if (!IsDerivedForm(*stored)) return !stored->empty() && crypto::SecretsEqual(*stored, hash);
    const std::optional<DerivedHash> derived = ParseDerived(*stored);
    if (!derived) return false;
    // Derives again with the entry's own salt, rounds and key length; another salt or round count
    // would give another key for the same password.
    return crypto::SecretsEqual(
        crypto::DeriveKeyPbkdf2Sha256(hash, derived->salt, derived->iterations, derived->key.size()), derived->key);
}

bool AuthModel::IsUserAuthHashOutdated(const std::string& guid) const {
    const std::string* stored = _usersAuthHashes.Find(guid);
    // Looks at the form alone: a derived entry counts as current whatever its rounds.
    return stored && !IsDerivedForm(*stored);
}

std::optional<User> AuthModel::FindUser(const std::string& name) const {
    const auto found = std::ranges::find(_users, name, &User::Name);
    return found == _users.end() ? std::nullopt : std::optional(*found);
}

std::optional<User> AuthModel::FindUserByGuid(const std::string& guid) const {
    const auto found = std::ranges::find(_users, guid, &User::GUID);
    return found == _users.end() ? std::nullopt : std::optional(*found);
}

AuthSnapshotDTO AuthModel::GenerateSnapshotDTO() const {
    AuthSnapshotDTO snapshot;
    snapshot.ActiveUserGUID = _activeUserGUID;
    for (const User& user : _users) snapshot.Users.push_back(user.GenerateSnapshotDTO());
    snapshot.UsersPermissions = _usersPermissions;
    snapshot.UsersAuthHashes = _usersAuthHashes;
    return snapshot;
}

void AuthModel::ApplySnapshotDTO(const AuthSnapshotDTO& snapshot) {
    _users.clear();
    for (const AuthUserSnapshotDTO& user : snapshot.Users) _users.emplace_back(user);
    // Not checked against the users just loaded; if none has this GUID, IsLoggedIn gives false.
    _activeUserGUID = snapshot.ActiveUserGUID;
    _usersPermissions = snapshot.UsersPermissions;
    _usersAuthHashes = snapshot.UsersAuthHashes;
}

}  // namespace hv::editor
