#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/backoffice/Account.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::backoffice {

/// A stored setting of an older SDK as a record. What cannot be read gives nothing. The key stays until a cache that
/// took it over is on the disk (WriteCache).
std::optional<Value> ReadStoredSetting(const char* key);
void StoredSettingUnreadable();

template <class T>
std::optional<T> ReadStored(const char* key) {
    const std::optional<Value> value = ReadStoredSetting(key);
    if (!value) return std::nullopt;
    try {
        return FromValue<T>(*value);
    } catch (const std::exception&) {
        StoredSettingUnreadable();
        return std::nullopt;
    }
}

/// AES-256-CBC of a text with a key derived from a password and a fixed vector; both are settings.
class Encryptor {
public:
    static constexpr int KEY_SIZE = 256;

    explicit Encryptor(std::string_view password);
    std::string Encrypt(std::string_view plainText) const;
    /// Nothing for a wrong key, a cut file or bad padding.
    std::optional<std::string> Decrypt(std::string_view encryptedBytes) const;

private:
    std::string _keyBytes;
    std::string _initVectorBytes;
};

/// The remote configuration's cache encrypts alike, with a password of its own.
using AesEncryptor = Encryptor;

/// Hands the encrypted text of an SDK's cache to the writer. Once the file is on the disk it holds what the older SDK
/// kept in the stored settings, and those keys are deleted; a write that fails keeps them, so that the next start
/// takes them over again, and is logged as "<name> cannot be written". The memory copy holds the change either way.
void WriteCache(const Encryptor& encryptor, const std::filesystem::path& file, const std::function<std::string()>& text,
                std::string_view name, std::span<const char* const> takenOverKeys);

struct SavedEmail {
    std::string email;
    std::optional<std::string> token;
    static void Describe(Fields<SavedEmail>& f);
};

/// An e-mail sign-in that waits for its code.
struct SavedCodeRequest {
    std::string requestId;
    std::string email;
    std::optional<std::string> linkType;
    std::optional<std::string> linkToken;
    uint32_t resendTime = 0;
    static void Describe(Fields<SavedCodeRequest>& f);
};

struct CorvellaIdLocalData {
    std::shared_ptr<InternalAccount> account;
    std::optional<std::vector<SavedEmail>> savedEmails;
    std::optional<SavedCodeRequest> codeRequest;
    static void Describe(Fields<CorvellaIdLocalData>& f);
};

/// The account service's memory between runs: the installed account, the addresses signed in with, and a pending
/// code request, in one encrypted file that is rewritten after every change.
class CorvellaIdLocalStorage {
public:
    static constexpr const char* PROD_FILE_NAME = "corvella/corvellaid.data";
    static constexpr const char* TEST_FILE_NAME = "corvella/corvellaid-test.data";

    explicit CorvellaIdLocalStorage(bool isProduction);

    void SaveAccount(const Account& account);
    void RemoveAccount();
    /// A new Account over the stored record, marked as cached.
    std::shared_ptr<Account> GetAccount() const;

    int GetSavedEmailsCount() const;
    std::string GetSavedEmail(int index) const;
    /// Addresses compare exactly, case included.
    std::optional<std::string> GetSavedEmailToken(const std::string& email) const;
    void AddSavedEmail(const std::string& email, const std::optional<std::string>& token);
    void RemoveSavedEmail(const std::string& email);

    const std::optional<SavedCodeRequest>& GetCodeRequest() const { return _localData.codeRequest; }
    void SaveCodeRequest(SavedCodeRequest codeRequest);
    void RemoveCodeRequest();

    const std::filesystem::path& FilePath() const { return _filePath; }

private:
    void ReadLocalData();
    void TakeOverStoredSettings();
    void WriteLocalData();

    Encryptor _encryptor;
    std::filesystem::path _filePath;
    CorvellaIdLocalData _localData;
};

}  // namespace hv::backoffice
