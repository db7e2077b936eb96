#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hv::standins {

/// How long a sign-in code opens the account from when it was mailed; the limits of the codes count within it too.
inline constexpr int64_t CodeLifetime = int64_t{15} * 60;

/// One e-mail of the account server, which is never sent: it lies in the outbox folder of the server's data.
struct AccountMail {
    std::string to;
    int code = 0;
    int64_t sent = 0;
    /// Who asked for it (`MailAsker`), so that a device shows only the mails that its profile asked for; empty in a
    /// mail of an older server.
    std::string asker;
};

/// The name of the profile that asks for a mail, from the caller's key of the servers (`PlayerSecrets::CallerKey`):
/// the outbox holds neither the secret nor the hash that the servers keep of it.
std::string MailAsker(const std::string& callerKey);
/// The same for a profile's own secret, as the device knows it; empty without one.
std::string MailAskerOfSecret(const std::string& secret);

void WriteMail(const std::filesystem::path& outbox, const AccountMail& mail);
/// The mails whose files are not in `seen`, oldest first; their files are added to it.
std::vector<AccountMail> TakeNewMail(const std::filesystem::path& outbox, std::vector<std::string>& seen);

}  // namespace hv::standins
