#pragma once

#include <memory>

#include "contracts/backoffice/CorvellaId.hpp"

namespace hv::backoffice {

/// How a game uses the account SDK: start the back office, then the service, then show the overlay. The game has
/// its own manager for this and does not use the sample.
class CorvellaIdUsageExample final : public ICorvellaIdInitializationListener,
                                     public ICorvellaIdOverlayListener,
                                     public ILogger,
                                     public std::enable_shared_from_this<CorvellaIdUsageExample> {
public:
    void Init();
    bool IsInitialized() const { return CorvellaId::IsInitialized(); }
    std::shared_ptr<Account> GetAccount() const { return CorvellaId::CurrentAccount(); }
    void ShowOverlay();
    static void UpdateOverlayLanguage(const std::string& languageCode) { CorvellaId::SetLanguage(languageCode); }

    void OnInitialized(std::shared_ptr<Account>) override {}
    void OnInitializationFailed(std::shared_ptr<Account>, const std::string&) override {}
    void OnOverlayClosed(std::shared_ptr<Account>) override {}
    void OnOverlayError(const std::string&) override {}
    /// Signs in to the social network afresh and hands its token over.
    void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> facebookTokenCallback) override;
    void OnFacebookUnlinked() override {}
    void OnGooglePlayGamesUnlinked() override {}

    void LogDebug(const std::string& message) override;
    void LogError(const std::string& message) override;
};

}  // namespace hv::backoffice
