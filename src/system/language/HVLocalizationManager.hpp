#pragma once

#include <optional>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "framework/context/Manager.hpp"

namespace hv::system {

class HVLocalizationManager final : public Manager, public game::IHVLocalizationManager {
public:
    void Initialize() override;

    SystemLanguage Language() override;
    void SetLanguage(SystemLanguage language) override;
    std::string LanguageCode() const override;
    std::string Localize(std::string_view key, game::LocalesCategory category) const override;
    std::string LocalizeCount(std::string_view key, int64_t count, game::LocalesCategory category) const override;
    void SetDefaultLanguage() override;
    std::vector<SystemLanguage> AvailableLanguages() const override { return GameLanguages(); }
    /// The languages that the game has texts in.
    static std::vector<SystemLanguage> GameLanguages();
    /// The language of the game that the device's locale names, if it has one.
    static std::optional<SystemLanguage> DeviceLanguage();

private:
    /// Tells those below the game that follow the language: durations, and the forms of characters.
    void ApplyLanguage() const;
    void RaiseChange();

    bool _isRaising = false;
};

}  // namespace hv::system
