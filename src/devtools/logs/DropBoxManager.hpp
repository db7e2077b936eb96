#pragma once

#include <memory>
#include <string>

#include "contracts/devtools/IDropBoxManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class HttpCall;
struct HttpResponse;
struct DateTime;
}  // namespace hv
namespace hv::game {
class IGameManager;
}

namespace hv::devtools {

/// Uploads the developer log to the testers' file store: the log goes into a new file of the persistent folder,
/// "HV_<bundle version>_dd-MM-yy_HH-mm-ss.txt" ("HV__dd-MM-yy_HH-mm-ss.txt", with the version empty, while it is not
/// known before the game's early start), and that file in one request. The store's host is the setting
/// `server.logs` and its token `logs.token`; without a token nothing is sent.
class DropBoxManager final : public IDropBoxManager, public Tracked {
public:
    static constexpr char ConsoleAction[] = "Send logs to server";
    static constexpr char UploadPath[] = "/2/files/upload";

    DropBoxManager();
    ~DropBoxManager() override;

    void SendLogsToServer() override;

    /// The name of the file for this bundle version (empty when unknown) and local time.
    static std::string FileName(const std::string& bundleVersion, const DateTime& localTime);
    /// The upload's argument, in the spacing that the store expects.
    static std::string UploadArgument(const std::string& fileName);
    bool CanSend() const { return _canSend; }
    const std::string& FilePath() const { return _filePath; }

private:
    void UploadFile(const std::string& content);
    void OnUploadDataCompleted(const HttpResponse& response);

    Inject<game::IGameManager> _gameManager{this};
    std::string _fileName;
    std::string _filePath;
    bool _canSend = true;
    std::shared_ptr<HttpCall> _upload;
};

}  // namespace hv::devtools
