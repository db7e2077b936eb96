#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/devtools/IResetProgressCheats.hpp"

namespace hv::persistence {
class ISaveManager;
}

namespace hv::game {

class EditorWebRequest;

/// The testers' resets of progress. Their requests go straight to the game server, past the network manager's
/// queue; an answer that the server refuses counts as a failure.
class ResetProgressCheats final : public devtools::IResetProgressCheats, public Tracked {
public:
    enum class ClientReset { Cleared, AlreadyCleared, Failed };

    ~ResetProgressCheats() override;

    /// Deletes the save file and clears the stored settings, with the reset's log lines. A missing save folder
    /// leaves the settings alone. Waits for pending writes first, which could otherwise bring the save back.
    static ClientReset ClearClientProgress();

    void ResetProgressClient() override;
    void ResetProgressServer(Completion onDone = {}, std::string id = {}) override;
    void ResetProgressAll() override;

    /// Whether the local save file exists.
    static bool IsSaveExists();
    /// The device id kept in the save, or -1.
    int64_t GetDidFromSave();

private:
    struct Countdown;

    void ServerReset(Completion onDone, Completion onNoDeviceId, std::string id);
    void GetDidFromServerRequest(std::function<void(int64_t)> onDid, Completion onFailure, const std::string& id);
    void ResetServerProgressRequest(const std::string& id, int64_t did, Completion onDone);
    void ResetCrownRushProgress(const std::string& id, int64_t did, Completion callback);
    void ResetTreasureChestProgress(const std::string& id, int64_t did, Completion callback);
    void ResetTutorialsProgress(const std::string& id, int64_t did, Completion callback);
    void ResetSubProgress(std::string url, std::string body, std::string success, std::string failure, bool withError,
                          Completion onDone);
    void Post(std::string url, std::string body, std::function<void(bool ok, const std::string& text)> onAnswer);

    Inject<persistence::ISaveManager> _saveManager{this};
    /// Requests in flight; finished ones go at the next post, never inside their own answer.
    std::vector<std::shared_ptr<EditorWebRequest>> _requests;
    int _answering = 0;
};

}  // namespace hv::game
