#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hv::standins {

/// One e-mail of the account server, which is never sent: it lies in the outbox folder of the server's data.
struct AccountMail {
    std::string to;
    int code = 0;
    int64_t sent = 0;
};

void WriteMail(const std::filesystem::path& outbox, const AccountMail& mail);
/// The mails whose files are not in `seen`, oldest first; their files are added to it.
std::vector<AccountMail> TakeNewMail(const std::filesystem::path& outbox, std::vector<std::string>& seen);

}  // namespace hv::standins
