#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.hpp"
#include "platform/records/Fields.hpp"

namespace hv {
class Bitmap;
}

namespace hv::Tessaly {

struct GoogleDataResponse {
    std::string access_token;
    std::string refresh_token;
    std::string token_type;
    int expires_in = 0;
    DateTime nextRefreshTime;
};
HV_RECORD(GoogleDataResponse, (), (access_token, refresh_token, token_type, expires_in, nextRefreshTime))

/// The file store's credentials. The build's "TSLY_Config" keeps them empty; the client id, client secret and
/// refresh token come from the settings `files.client-id`, `files.client-secret` and `files.refresh-token`.
struct TessalyConfig {
    std::string CLIENT_ID;
    std::string CLIENT_SECRET;
    std::string ACCESS_TOKEN;
    std::string REFRESH_TOKEN;
    std::string API_Key;
    int PORT = 0;
    GoogleDataResponse gdr;
};
HV_RECORD(TessalyConfig, (), (CLIENT_ID, CLIENT_SECRET, ACCESS_TOKEN, REFRESH_TOKEN, API_Key, PORT, gdr))

struct DriveFileDTO {
    std::string id;
    std::string name;
    std::string mimeType;
    std::string description;
    int64_t version = 0;
    std::string webContentLink;
    std::string fileExtension;
    int64_t size = 0;
    bool trashed = false;
};
HV_RECORD(DriveFileDTO, (), (id, name, mimeType, description, version, webContentLink, fileExtension, size, trashed))

struct DriveFilesListRepsonseDTO {
    std::string nextPageToken;
    std::vector<DriveFileDTO> files;
};
HV_RECORD(DriveFilesListRepsonseDTO, (), (nextPageToken, files))

struct DriveUploadFileResponseDTO {
    std::string id;
    std::string name;
};
HV_RECORD(DriveUploadFileResponseDTO, (), (id, name))

struct PushFileMetaDataDTO {
    std::string name;
};
HV_RECORD(PushFileMetaDataDTO, (), (name))

using Completion = std::function<void(bool success, const std::string& error)>;
using FilesCompletion =
    std::function<void(bool success, const std::string& error, std::shared_ptr<std::vector<DriveFileDTO>> files)>;
using TextCompletion = std::function<void(bool success, const std::string& error, const std::string& text)>;
using TextureCompletion = std::function<void(bool success, const std::string& error, const Bitmap* texture)>;

/// Keeps the access token of the file store valid.
class GoogleAuthHelper {
public:
    static void CheckForRefreshOfTokenAsync(Completion callback);
};

/// A client of the file store: lists a folder of a shared drive page by page, downloads a file as text or as a
/// picture, uploads a text file and replaces one. Its requests leave one at a time from one queue, at least 0.1 s
/// apart, each after a check of the token. The hosts are the settings `server.files` and `server.files.auth`.
class DriveManager {
public:
    static constexpr float RequestsQuotaDelay = 0.1F;

    static void GetFiles(const std::string& driveId, const std::string& folderId,
                         std::shared_ptr<std::vector<DriveFileDTO>> files, const std::string& pageToken, int filesCount,
                         const FilesCompletion& callback);
    static void PullTextFile(const std::string& fileId, const TextCompletion& callback);
    static void PullTexture(const std::string& fileId, const TextureCompletion& callback);
    static void PushTextFile(const std::string& file, const std::string& text, const std::string& folderId,
                             const Completion& callback);
    static void UpdateTextFile(const std::string& fileId, const std::string& text, const Completion& callback);

    /// Null when "TSLY_Config" is missing or malformed.
    static TessalyConfig* Config();
    static bool IsQueueProcessing();
    static std::size_t QueuedActions();

    /// Starts the oldest queued action unless one is about to run.
    static void CheckQueue();
    /// Percent-encodes a value for a path or a query.
    static std::string Escape(std::string_view text);
    /// A value inside the quotes of a `q` text: backslash before ' and \, then percent-encoded.
    static std::string EscapeQuoted(std::string_view text);

private:
    static void CheckTokenRefresh(Completion callback);
    static void UpdateFileMetadata(const std::string& file, const std::string& fileId, const std::string& folderId,
                                   const Completion& callback);
    static void DelayedCall(std::function<void()> action);
};

}  // namespace hv::Tessaly
