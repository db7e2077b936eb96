/*
 * Declares typed getters and setters over the stored settings. The class has no fields of its own,
 * so two instances would read and write the same values.
 */
#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/IPlayerPrefsManager.hpp"

namespace hv::persistence {

class PlayerPrefsManager final : public IPlayerPrefsManager {
public:
    bool IsResetCDNData() const override;
    // LocalDataManager::DeleteAllFilesLoadedFromCDN calls this last, after it has gone through the
    // downloaded files.
    void SetIsResetCDNData() override;
    bool IsNeedUpdateApp() const override;
    void SetIsNeedUpdateApp(bool value) override;
    bool IsNeedUpdateReward() const override;
    void SetIsNeedUpdateReward(bool value) override;
    std::string NewVersionApp() const override;
    void SetNewVersionApp(std::string_view value) override;
    std::string OldVersionApp() const override;
    void SetOldVersionApp(std::string_view value) override;
    int LastCDNRevision() const override;
    void SetLastCDNRevision(int value) override;
    bool StarChestAnalyticSent() const override;
    void SetStarChestAnalyticSent(bool value) override;
    bool WasQuitInGame() const;
    void SetWasQuitInGame(bool value);
    bool IsLanguageBundleLoaded() const;
    void SetIsLanguageBundleLoaded(bool value);
};

}  // namespace hv::persistence
