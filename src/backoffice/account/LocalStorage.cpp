#include "backoffice/account/LocalStorage.hpp"

#include <array>
#include <stdexcept>

#include "backoffice/account/ServerRequests.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::backoffice {
namespace {

std::string CachePassword() { return Settings::Get("account.cache-password", "Vn3qGw7YjKs1Hx5e"); }
std::string CacheVector() { return Settings::Get("account.cache-vector", "Tq7mWb4RxNc9Ls2K"); }

constexpr std::array<const char*, 3> OldAccountKeys = {"corvella_id_current_account", "corvella_id_saved_emails",
                                                       "corvella_id_saved_code_request"};

/// Deletes those of the keys that are there, and hands the settings to the writer when one was.
void ForgetStoredSettings(std::span<const char* const> keys) {
    bool isChanged = false;
    for (const char* key : keys) {
        if (!StoredSettings::HasKey(key)) continue;
        StoredSettings::DeleteKey(key);
        isChanged = true;
    }
    if (isChanged) StoredSettings::Flush();
}

}  // namespace

std::optional<Value> ReadStoredSetting(const char* key) {
    if (!StoredSettings::HasKey(key)) return std::nullopt;
    try {
        return Value::ParseJson(StoredSettings::GetString(key));
    } catch (const std::exception&) {
        StoredSettingUnreadable();
        return std::nullopt;
    }
}

void StoredSettingUnreadable() { Console::Error("Cann't parse value"); }

Encryptor::Encryptor(std::string_view password)
    : _keyBytes(crypto::DeriveKeyPbkdf1(password, "", 100, KEY_SIZE / 8)), _initVectorBytes(CacheVector()) {}

std::string Encryptor::Encrypt(std::string_view plainText) const {
    return crypto::AesEncrypt(plainText, _keyBytes, _initVectorBytes);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view encryptedBytes) const {
    return crypto::AesDecrypt(encryptedBytes, _keyBytes, _initVectorBytes);
}

void WriteCache(const Encryptor& encryptor, const std::filesystem::path& file, const std::function<std::string()>& text,
                std::string_view name, std::span<const char* const> takenOverKeys) {
    const auto fail = [name = std::string(name)](const std::string& why) {
        Console::Error("{} cannot be written: {}", name, why);
    };
    try {
        files::WriteLater(
            file, encryptor.Encrypt(text()),
            [fail, keys = std::vector(takenOverKeys.begin(), takenOverKeys.end())](const files::Written& result) {
                if (!result.IsWritten()) return fail(result.error);
                ForgetStoredSettings(keys);
            });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void SavedEmail::Describe(Fields<SavedEmail>& f) {
    f("email", &SavedEmail::email);
    f("tk", &SavedEmail::token);
}

void SavedCodeRequest::Describe(Fields<SavedCodeRequest>& f) {
    f("req", &SavedCodeRequest::requestId);
    f("email", &SavedCodeRequest::email);
    f("ltype", &SavedCodeRequest::linkType).OmitIfNull();
    f("ltk", &SavedCodeRequest::linkToken).OmitIfNull();
    f("resend", &SavedCodeRequest::resendTime).OmitIfDefault();
}

void CorvellaIdLocalData::Describe(Fields<CorvellaIdLocalData>& f) {
    f("account", &CorvellaIdLocalData::account).OmitIfNull();
    f("emails", &CorvellaIdLocalData::savedEmails).OmitIfNull();
    f("cr", &CorvellaIdLocalData::codeRequest).OmitIfNull();
}

CorvellaIdLocalStorage::CorvellaIdLocalStorage(bool isProduction)
    : _encryptor(CachePassword()), _filePath(Folders::Persistent() / (isProduction ? PROD_FILE_NAME : TEST_FILE_NAME)) {
    ReadLocalData();
}

void CorvellaIdLocalStorage::ReadLocalData() {
    std::optional<std::string> bytes;
    try {
        bytes = files::ReadIfExists(_filePath);
    } catch (const files::FileError& error) {
        CorvellaIdDebug::LogError(fmt::format("Cann't parse CorvellaId locald data. {}", error.what()));
        return;
    }
    if (!bytes) {
        TakeOverStoredSettings();
        WriteLocalData();
        return;
    }
    try {
        const std::optional<std::string> text = _encryptor.Decrypt(*bytes);
        if (!text) throw DataError("The file cannot be decrypted");
        if (CorvellaIdDebug::IsEnabled()) CorvellaIdDebug::LogDebug("Read Local Data: " + MaskCredentials(*text));
        _localData = FromJson<CorvellaIdLocalData>(*text);
    } catch (const std::exception& error) {
        CorvellaIdDebug::LogError(fmt::format("Cann't parse CorvellaId locald data. {}", error.what()));
        _localData = {};
    }
}

void CorvellaIdLocalStorage::TakeOverStoredSettings() {
    if (auto account = ReadStored<InternalAccount>("corvella_id_current_account"))
        _localData.account = std::make_shared<InternalAccount>(std::move(*account));
    if (auto emails = ReadStored<std::vector<SavedEmail>>("corvella_id_saved_emails"))
        _localData.savedEmails = std::move(*emails);
    if (auto request = ReadStored<SavedCodeRequest>("corvella_id_saved_code_request"))
        _localData.codeRequest = std::move(*request);
}

void CorvellaIdLocalStorage::WriteLocalData() {
    // A failure leaves the memory copy with the change; the next change tries again.
    WriteCache(_encryptor, _filePath, [this] { return ToJson(_localData); }, "The account cache", OldAccountKeys);
}

void CorvellaIdLocalStorage::SaveAccount(const Account& account) {
    _localData.account = account.SharedRecord();
    WriteLocalData();
}

void CorvellaIdLocalStorage::RemoveAccount() {
    _localData.account.reset();
    WriteLocalData();
}

std::shared_ptr<Account> CorvellaIdLocalStorage::GetAccount() const {
    if (!_localData.account) return nullptr;
    return std::make_shared<Account>(_localData.account, true);
}

int CorvellaIdLocalStorage::GetSavedEmailsCount() const {
    return _localData.savedEmails ? static_cast<int>(_localData.savedEmails->size()) : 0;
}

std::string CorvellaIdLocalStorage::GetSavedEmail(int index) const {
    if (!_localData.savedEmails) throw std::out_of_range("No email is saved");
    return _localData.savedEmails->at(static_cast<size_t>(index)).email;
}

std::optional<std::string> CorvellaIdLocalStorage::GetSavedEmailToken(const std::string& email) const {
    if (!_localData.savedEmails) return std::nullopt;
    for (const SavedEmail& saved : *_localData.savedEmails) {
        if (saved.email == email) return saved.token;
    }
    return std::nullopt;
}

void CorvellaIdLocalStorage::AddSavedEmail(const std::string& email, const std::optional<std::string>& token) {
    auto& emails = _localData.savedEmails;
    if (!emails) emails.emplace();
    const auto found = std::ranges::find(*emails, email, &SavedEmail::email);
    if (found != emails->end()) {
        if (found->token == token) return;
        found->token = token;
    } else {
        emails->push_back({email, token});
    }
    WriteLocalData();
}

void CorvellaIdLocalStorage::RemoveSavedEmail(const std::string& email) {
    if (!_localData.savedEmails) return;
    if (std::erase_if(*_localData.savedEmails, [&](const SavedEmail& saved) { return saved.email == email; }) > 0)
        WriteLocalData();
}

void CorvellaIdLocalStorage::SaveCodeRequest(SavedCodeRequest codeRequest) {
    _localData.codeRequest = std::move(codeRequest);
    WriteLocalData();
}

void CorvellaIdLocalStorage::RemoveCodeRequest() {
    if (!_localData.codeRequest) return;
    _localData.codeRequest.reset();
    WriteLocalData();
}

}  // namespace hv::backoffice
