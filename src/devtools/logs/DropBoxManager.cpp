/*
 * Writes the full log to a new local file and uploads that file's content in a single POST
 * request, started from a developer console action or by a direct call. `SendLogsToServer` checks
 * the preconditions, names and writes the file, and `UploadFile` sends it. `_canSend` allows one
 * upload at a time: it falls when the request is sent and rises again in `OnUploadDataCompleted`.
 */
#include "devtools/logs/DropBoxManager.hpp"

#include <fmt/format.h>

#include "contracts/game/IGameManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/DevConsole.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::devtools {

DropBoxManager::DropBoxManager() {
    // The console may outlive the manager: the action looks whether it still lives.
    DevConsole::Register(ConsoleAction, [this, life = Life()] {
        if (life.IsAlive()) SendLogsToServer();
    });
}

// Stops an upload that is still under way, since its completion handler belongs to this object.
DropBoxManager::~DropBoxManager() {
    if (_upload && !_upload->IsDone()) _upload->Abort();
}

// Each time part is padded to two digits and the year cut to its last two. Version 42 on day 5,
// month 3, year 2031 at 9:07:03 gives `HV_42_05-03-31_09-07-03.txt`.
std::string DropBoxManager::FileName(const std::string& bundleVersion, const DateTime& localTime) {
    const DateTime::Parts t = localTime.Split();
    return fmt::format("HV_{}_{:02}-{:02}-{:02}_{:02}-{:02}-{:02}.txt", bundleVersion, t.day, t.month, t.year % 100,
                       t.hour, t.minute, t.second);
}

// The name is placed in the JSON text without escaping, so it must hold no quotes or backslashes;
// a name made from a numeric version meets this.
std::string DropBoxManager::UploadArgument(const std::string& fileName) {
    return R"({"path": "/)" + fileName + R"(","mode": "add","autorename": true,"mute": false})";
}

void DropBoxManager::SendLogsToServer() {
    if (!_canSend) return;
    if (Settings::Get("logs.token").empty()) {
        Console::Error("The logs cannot be sent: the setting logs.token is not set");
        return;
    }
    // Before the game's early start the version is not known, and the name leaves it empty.
    const persistence::AppDataDTO* appData = _gameManager ? _gameManager->AppData() : nullptr;
    const std::string bundleVersion = appData ? std::to_string(appData->BundleVersion) : "";
    _fileName = FileName(bundleVersion, Clock::LocalNow());
    _filePath = (Folders::Persistent() / _fileName).string();
    // Failures to write or read the file, and the missing host reported by `UploadFile`, all end
    // as a console message.
    try {
        files::Write(_filePath, DebugLogger::GetFullLogs());
        UploadFile(files::Read(_filePath));
    } catch (const std::exception& error) {
        Console::Error("The logs cannot be sent: {}", error.what());
    }
}

void DropBoxManager::UploadFile(const std::string& content) {
    HttpRequest request;
    std::string host = Settings::Get("server.logs", Settings::Get("server"));
    // Thrown before `_canSend` is lowered, so the tester can try again once the setting exists.
    if (host.empty()) throw std::runtime_error("the setting server.logs is not set");
    if (host.find("://") == std::string::npos) host = "https://" + host;
    while (host.ends_with('/')) host.pop_back();
    request.url = host + UploadPath;
    request.method = HttpMethod::POST;
    request.headers["Authorization"] = "Bearer " + Settings::Get("logs.token");
    request.headers["Dropbox-API-Arg"] = UploadArgument(_fileName);
    request.headers["Content-Type"] = "application/octet-stream";
    request.body = content;
    _canSend = false;
    _upload = Http::Send(std::move(request), {this, &DropBoxManager::OnUploadDataCompleted});
}

void DropBoxManager::OnUploadDataCompleted(const HttpResponse&) {
    // Whatever the outcome: the tester sends again, and the file stays in the persistent folder.
    _upload.reset();
    _canSend = true;
}

}  // namespace hv::devtools
