/*
 * Turns calls of static methods into HTTP requests against a file store with Google Drive paths,
 * and hands each result to a callback. A public request method wraps its work in an action for
 * `DelayedCall`; `CheckQueue` takes actions out in order and `ExecuteDelayed` runs each after a
 * pause. An action first goes through the token check, then builds its request with `Authorized`
 * and passes it to `Send`. Configuration, token, queue and open calls share one `state`. The queue
 * spaces the starts of actions only: it does not wait for an answer before starting the next one.
 */
#include "devtools/filestorage/DriveManager.hpp"

#include <filesystem>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/TokenRefresh.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::Tessaly {
namespace {

/// Runs the queue's waits, on an object of its own.
class DriveQueueRunner final : public Component {
public:
    static void Describe(Fields<DriveQueueRunner>&) {}
};
HV_COMPONENT(DriveQueueRunner);

// Shared by all the functions below and guarded by no lock, so it relies on being used from the
// main thread, where the answers arrive too.
struct State {
    // Empty until `Config` first succeeds. After that it is also the live store of the access
    // token and its next refresh time, which exist only in memory here.
    std::optional<TessalyConfig> config;
    // True from the moment `CheckQueue` takes an action out until that action has returned, the
    // pause before it included. It says nothing about requests still awaiting an answer.
    bool isQueueProcessing = false;
    // Actions still waiting, oldest first. The one being delayed or run has already been taken
    // out, so `QueuedActions` does not count it.
    std::deque<std::function<void()>> requestsQueue;
    // Created by `CheckQueue` on first need, and again if the handle has become empty.
    Handle<DriveQueueRunner> runner;
    /// Requests in flight, each until its answer; Http calls back only while its owner lives.
    std::vector<std::shared_ptr<HttpCall>> calls;
};

PerRun<State> state;

/// A host setting: with no scheme, https.
std::string Host(std::string_view key, std::string_view fallback) {
    std::string host = Settings::Get(key, fallback);
    if (host.find("://") == std::string::npos) host = "https://" + host;
    while (host.ends_with('/')) host.pop_back();
    return host;
}
// The default is the general `server` setting, so one host can serve everything.
std::string ApiHost() { return Host("server.files", Settings::Get("server")); }
// Falls back in two steps: first to `server.files`, then to `server`.
std::string AuthHost() { return Host("server.files.auth", Settings::Get("server.files", Settings::Get("server"))); }

using Answer = std::function<void(const HttpResponse&)>;

// Sends at once, past the queue. Callers that must keep the spacing have to be inside a
// `DelayedCall` action already; the token refresh uses it directly.
void Send(HttpRequest request, Answer answer) {
    // Every completion runs on the main thread; the call is let go once it has answered.
    auto shared = std::make_shared<Answer>(std::move(answer));
    // The handler is tied to no object's lifetime, because the callers are static functions.
    // Keeping the call in `state->calls` is what holds on to it until the answer.
    state->calls.push_back(Http::Send(
        std::move(request), Http::Handler(Liveness::Forever(), [shared](const HttpResponse& response) {
            std::erase_if(state->calls, [](const std::shared_ptr<HttpCall>& call) { return !call || call->IsDone(); });
            (*shared)(response);
        })));
}

// Reads the token at the moment of the call, so it belongs inside the callback of
// `CheckTokenRefresh`: a request built earlier would carry the token from before the refresh.
// Without a configuration the header is sent with an empty token.
HttpRequest Authorized(HttpMethod method, std::string url) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    const TessalyConfig* config = DriveManager::Config();
    request.headers["Authorization"] = "Bearer " + (config ? config->gdr.access_token : std::string());
    return request;
}

bool Failed(const HttpResponse& response) { return response.IsNetworkError() || response.IsHttpError(); }

// Joins the reason and the body, since the body often explains a refusal. Status 404 with an empty
// `error` and the body `gone` gives `HTTP 404 | gone`.
std::string ErrorOf(const HttpResponse& response) {
    const std::string error = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
    return error + " | " + response.body;
}

/// An answer that is not of the expected shape ends the operation as a failure.
template <class Record>
std::optional<Record> Parse(const std::string& body) {
    try {
        return FromJson<Record>(body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The pause comes before the action, so even the first action in an idle queue waits 0.1 s. The
// action is taken by value because the routine outlives the call that started it.
Routine ExecuteDelayed(std::function<void()> action) {
    co_await WaitSeconds(DriveManager::RequestsQuotaDelay);
    // A failing action must not leave the queue stopped for good.
    try {
        action();
    } catch (const std::exception& error) {
        Console::Error("A file-store request failed: {}", error.what());
    }
    // The flag has to fall before `CheckQueue`, which would otherwise return at once and leave the
    // remaining actions waiting. Actions queued while this one ran were only appended, and are
    // picked up here.
    state->isQueueProcessing = false;
    DriveManager::CheckQueue();
}

}  // namespace

// Loads on the first successful call and returns the same object afterwards, so writes through the
// pointer, such as a new token, are seen by later callers. A failed load is not remembered: the
// next call tries again. The settings are read only while loading, so a later change to them has
// no effect on a loaded configuration.
TessalyConfig* DriveManager::Config() {
    std::optional<TessalyConfig>& loaded = state->config;
    if (!loaded) {
        const std::optional<std::string> text = Resources::Read(ResourceKind::Config, "TSLY_Config");
        if (!text) return nullptr;
        std::optional<TessalyConfig> config = Parse<TessalyConfig>(*text);
        if (!config) return nullptr;
        // The secrets are settings, never part of the build.
        config->CLIENT_ID = Settings::Get("files.client-id", config->CLIENT_ID);
        config->CLIENT_SECRET = Settings::Get("files.client-secret", config->CLIENT_SECRET);
        config->gdr.refresh_token = Settings::Get("files.refresh-token", config->gdr.refresh_token);
        loaded = std::move(*config);
    }
    return &*loaded;
}

bool DriveManager::IsQueueProcessing() { return state->isQueueProcessing; }

std::size_t DriveManager::QueuedActions() { return state->requestsQueue.size(); }

std::string DriveManager::Escape(std::string_view text) { return EscapeUrl(text); }

// The backslashes go in first so that they are percent-encoded with the rest. For example, `a'b`
// becomes `a\'b` and is then encoded, which keeps the quote from ending the quoted value in the
// query.
std::string DriveManager::EscapeQuoted(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return Escape(quoted);
}

// Appends and then tries to start the queue. If an action is already pending, the new one simply
// waits its turn.
void DriveManager::DelayedCall(std::function<void()> action) {
    state->requestsQueue.push_back(std::move(action));
    CheckQueue();
}

// Starts at most one action, and does nothing when one is pending or none is queued, so it may be
// called at any time. With three actions queued, the first call takes one and leaves two;
// `ExecuteDelayed` calls back here for each of the others.
void DriveManager::CheckQueue() {
    State& s = *state;
    if (s.isQueueProcessing || s.requestsQueue.empty()) return;
    if (!s.runner) s.runner = SceneObject::Create("DriveManager").AddComponent<DriveQueueRunner>();
    // Set before the routine starts, so that nothing reached from there can start a second one.
    s.isQueueProcessing = true;
    std::function<void()> action = std::move(s.requestsQueue.front());
    s.requestsQueue.pop_front();
    s.runner->StartRoutine(ExecuteDelayed(std::move(action)));
}

// Answers the callback exactly where the outcome is known: immediately if there is no
// configuration or the token is not yet due, otherwise when the token request is answered. Callers
// must therefore cope with being called back before this returns.
void GoogleAuthHelper::CheckForRefreshOfTokenAsync(Completion callback) {
    TessalyConfig* config = DriveManager::Config();
    if (!config) return callback(false, "There is no configuration of the file store");
    if (!TokenRefresh::IsDue(config->gdr.nextRefreshTime)) return callback(true, "");
    HttpRequest request = TokenRefresh::Request(AuthHost() + "/oauth2/v4/token",
                                                {config->CLIENT_ID, config->CLIENT_SECRET, config->gdr.refresh_token});
    Send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
        // A transport error is passed on alone; an HTTP error has an empty `error` and is reported
        // with status and body.
        if (Failed(response)) return callback(false, response.error.empty() ? ErrorOf(response) : response.error);
        const std::optional<FreshToken> token = TokenRefresh::ReadAnswer(response.body);
        if (!token) return callback(false, "The token answer holds no access_token");
        // Looked up again rather than captured, because the answer arrives after this method has
        // returned.
        TessalyConfig* config = DriveManager::Config();
        if (!config) return callback(false, "There is no configuration of the file store");
        config->gdr.access_token = token->accessToken;
        config->gdr.nextRefreshTime = token->nextRefreshTime;
        callback(true, "");
    });
}

void DriveManager::CheckTokenRefresh(Completion callback) {
    GoogleAuthHelper::CheckForRefreshOfTokenAsync(std::move(callback));
}

// Fetches one page per queued action and calls itself for the next, passing the same `files`
// along. A non-null list from the caller is appended to, not cleared. The callback comes once,
// after the last page or at the first failure; on failure it gets null, though a list supplied by
// the caller keeps the pages already added.
void DriveManager::GetFiles(const std::string& driveId, const std::string& folderId,
                            std::shared_ptr<std::vector<DriveFileDTO>> files, const std::string& pageToken,
                            int filesCount, const FilesCompletion& callback) {
    if (!files) files = std::make_shared<std::vector<DriveFileDTO>>();
    // Everything is captured by copy, since the reference parameters may be gone by the time the
    // action runs.
    DelayedCall([=] {
        CheckTokenRefresh([=](bool ok, const std::string&) {
            if (!ok) return callback(false, "Cannot get auth token", nullptr);
            std::string url = ApiHost() + "/drive/v3/files?driveId=" + Escape(driveId) +
                              "&corpora=drive&includeTeamDriveItems=True&supportsAllDrives=True";
            if (!pageToken.empty()) url += "&pageToken=" + Escape(pageToken);
            // For the folder `abc` the query reads `'abc' in parents and trashed = false`. The
            // enclosing quotes are encoded apart from the id, because `EscapeQuoted` would put
            // backslashes before them.
            url += "&pageSize=" + std::to_string(filesCount) + "&q=" + Escape("'") + EscapeQuoted(folderId) +
                   Escape("' in parents and trashed = false");
            HttpRequest request = Authorized(HttpMethod::GET, std::move(url));
            request.headers["charset"] = "utf-8";
            Send(std::move(request), [=](const HttpResponse& response) {
                if (Failed(response)) return callback(false, ErrorOf(response), nullptr);
                const std::optional<DriveFilesListRepsonseDTO> page = Parse<DriveFilesListRepsonseDTO>(response.body);
                if (!page) return callback(false, "The listing is not of the expected shape", nullptr);
                files->insert(files->end(), page->files.begin(), page->files.end());
                // An empty token marks the last page. Pages of 100, 100 and 30 files take three
                // passes through the queue and end in one callback with 230 entries.
                if (!page->nextPageToken.empty()) {
                    return GetFiles(driveId, folderId, files, page->nextPageToken, filesCount, callback);
                }
                callback(true, "", files);
            });
        });
    });
}

// `alt=media` asks for the content of the file instead of its metadata; the body is handed over as
// it came, without parsing.
void DriveManager::PullTextFile(const std::string& fileId, const TextCompletion& callback) {
    DelayedCall([=] {
        CheckTokenRefresh([=](bool ok, const std::string&) {
            if (!ok) return callback(false, "Cannot get auth token", "");
            Send(Authorized(HttpMethod::GET,
                            ApiHost() + "/drive/v3/files/" + Escape(fileId) + "?supportsTeamDrives=True&alt=media"),
                 [=](const HttpResponse& response) {
                     if (Failed(response)) return callback(false, ErrorOf(response), "");
                     callback(true, "", response.body);
                 });
        });
    });
}

void DriveManager::PullTexture(const std::string& fileId, const TextureCompletion& callback) {
    DelayedCall([=] {
        CheckTokenRefresh([=](bool ok, const std::string&) {
            if (!ok) return callback(false, "Cannot get auth token", nullptr);
            Send(Authorized(HttpMethod::GET,
                            ApiHost() + "/drive/v3/files/" + Escape(fileId) + "?supportsTeamDrives=True&alt=media"),
                 [=](const HttpResponse& response) {
                     if (Failed(response)) return callback(false, ErrorOf(response), nullptr);
                     try {
                         const Bitmap texture = Bitmap::Decode(response.body, fileId);
                         // The picture is a local, so the pointer is valid only during the
                         // callback. A receiver that wants to keep the picture has to copy it.
                         callback(true, "", &texture);
                     } catch (const std::exception& error) {
                         callback(false, error.what(), nullptr);
                     }
                 });
        });
    });
}

// Works in two requests: the upload sends only the content and yields an id, then
// `UpdateFileMetadata` gives that id its name and folder. The callback waits for the second one,
// so a failure can be reported after the content has been uploaded.
void DriveManager::PushTextFile(const std::string& file, const std::string& text, const std::string& folderId,
                                const Completion& callback) {
    DelayedCall([=] {
        CheckTokenRefresh([=](bool ok, const std::string&) {
            if (!ok) return callback(false, "Cannot get auth token");
            HttpRequest request = Authorized(HttpMethod::POST, ApiHost() + "/upload/drive/v3/files?uploadType=media");
            request.headers["Content-Type"] = "application/json";
            request.headers["charset"] = "utf-8";
            request.body = text;
            Send(std::move(request), [=](const HttpResponse& response) {
                if (Failed(response)) return callback(false, ErrorOf(response));
                const std::optional<DriveUploadFileResponseDTO> uploaded =
                    Parse<DriveUploadFileResponseDTO>(response.body);
                // The second request is addressed by this id, so an answer without one ends the
                // operation here.
                if (!uploaded || uploaded->id.empty()) return callback(false, "The upload's answer holds no id");
                UpdateFileMetadata(file, uploaded->id, folderId, callback);
            });
        });
    });
}

// Queued as an action of its own, behind whatever was added in the meantime.
void DriveManager::UpdateFileMetadata(const std::string& file, const std::string& fileId, const std::string& folderId,
                                      const Completion& callback) {
    DelayedCall([=] {
        // The token's outcome is not looked at: a rejected token comes back as a failed request.
        CheckTokenRefresh([=](bool, const std::string&) {
            HttpRequest request =
                Authorized(HttpMethod::PATCH, ApiHost() + "/drive/v3/files/" + Escape(fileId) +
                                                  "?addParents=" + Escape(folderId) + "&supportsAllDrives=True");
            request.headers["Content-Type"] = "application/json";
            request.headers["charset"] = "utf-8";
            // Only the last part of the path becomes the name: `logs/a.json` is stored as
            // `a.json`.
            request.body = ToJson(PushFileMetaDataDTO{std::filesystem::path(file).filename().string()});
            Send(std::move(request), [=](const HttpResponse& response) {
                if (Failed(response)) return callback(false, ErrorOf(response));
                callback(true, "");
            });
        });
    });
}

// Replaces the content under an existing id; name and folder are not sent, so no metadata step
// follows.
void DriveManager::UpdateTextFile(const std::string& fileId, const std::string& text, const Completion& callback) {
    DelayedCall([=] {
        // The request goes out even after a failed check, so the caller receives the request's own
        // error instead of "Cannot get auth token".
        CheckTokenRefresh([=](bool, const std::string&) {
            HttpRequest request = Authorized(HttpMethod::PATCH, ApiHost() + "/upload/drive/v3/files/" + Escape(fileId) +
                                                                    "?uploadType=media&supportsAllDrives=True");
            request.headers["Content-Type"] = "application/json";
            request.headers["charset"] = "utf-8";
            request.body = text;
            Send(std::move(request), [=](const HttpResponse& response) {
                if (Failed(response)) return callback(false, ErrorOf(response));
                callback(true, "");
            });
        });
    });
}

}  // namespace hv::Tessaly
