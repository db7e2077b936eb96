/*
 * Writes each sign-in mail as a JSON file in an outbox folder and reads such files back as mails.
 * A file's name begins with the sending time, and the reader tells new files from old by name
 * alone, from a list that its caller keeps between calls.
 */
#include "standins/account/AccountMail.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "platform/records/Codecs.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"
#include "standins/server/PlayerSecrets.hpp"

namespace hv::standins {
namespace {

struct MailFile {
    std::string to;
    std::string subject;
    std::string body;
    int code = 0;
    int64_t sent = 0;
    std::string asker;
};
HV_RECORD(MailFile, (), (to, subject, body, code, sent, asker))

}  // namespace

// The prefix makes this differ from a plain hash of the key. An empty key stays empty, so that it
// does not turn into a hash that looks like some profile's name.
std::string MailAsker(const std::string& callerKey) {
    return callerKey.empty() ? std::string() : crypto::ToHex(crypto::Sha256("outbox:" + callerKey));
}

std::string MailAskerOfSecret(const std::string& secret) { return MailAsker(PlayerSecrets::KeyOf(secret)); }

void WriteMail(const std::filesystem::path& outbox, const AccountMail& mail) {
    const MailFile file{
        mail.to,
        "Your Halvane sign-in code",
        fmt::format("Enter this code in Halvane to sign in: {:06}\nIt is valid for 15 minutes.", mail.code),
        mail.code,
        mail.sent,
        mail.asker};
    // Named so that the order of the names is the order of sending.
    const std::string name = fmt::format("{:012}-{:06}.json", mail.sent, files::List(outbox, "*.json").size());
    // Sent at 1700000000 with three files already there, a mail becomes 001700000000-000003.json:
    // the count tells apart mails of the same second.
    files::Write(outbox / name, ToJson(file, {.indent = 2}));
}

std::vector<AccountMail> TakeNewMail(const std::filesystem::path& outbox, std::vector<std::string>& seen) {
    std::vector<AccountMail> mails;
    for (const std::filesystem::path& path : files::List(outbox, "*.json")) {
        const std::string name = path.filename().string();
        if (std::ranges::find(seen, name) != seen.end()) continue;
        // Entered before the read and taken out again if that throws, so a half-written file is
        // tried anew at the next call.
        seen.push_back(name);
        try {
            const auto file = FromJson<MailFile>(files::Read(path));
            mails.push_back({file.to, file.code, file.sent, file.asker});
        } catch (const std::exception&) {
            // A mail that is being written, or is no mail, is skipped.
            seen.pop_back();
        }
    }
    return mails;
}

}  // namespace hv::standins
