/*
 * Declares the settings and the record they are saved in. The getters read that record directly,
 * the setters change it, and GetSaveDTO and ApplySaveDTO carry it to and from a save.
 */
#pragma once

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/game/ISoundManager.hpp"

namespace hv::system {

// HV_ENUM below repeats the values, so a new one has to be added to both lists.
enum class GameLanguage { EN_US, RU, FR, DE, IT, ES };
HV_ENUM(GameLanguage, EN_US, RU, FR, DE, IT, ES)

struct SettingsSaveDTO {
    bool Music = true;
    bool Sound = true;
    bool Notifications = true;
    /// Of older saves; never written.
    GameLanguage Language = GameLanguage::EN_US;
    // The type is qualified because the field has the same name and hides it inside the struct.
    hv::SystemLanguage SystemLanguage = hv::SystemLanguage::English;
};
// A new field must be listed here as well as in the struct.
HV_RECORD(SettingsSaveDTO, (), (Music, Sound, Notifications, Language, SystemLanguage))

class SettingsManager final : public game::ISettings {
public:
    bool Music() const override { return _settings.Music; }
    bool Sound() const override { return _settings.Sound; }
    bool Notifications() const override { return _settings.Notifications; }
    SystemLanguage Language() const override { return _settings.SystemLanguage; }

    void SetMusic(bool isOn) override;
    void SetSound(bool isOn) override;
    void SetNotifications(bool isOn) override;
    void SetLanguage(SystemLanguage language) override;
    void UpdateZirur2Sound() override;

    void Init() override;
    // The three switches return to true, while the language follows the one the texts use now, not
    // the record's English default.
    void Reset() override { _settings = {.SystemLanguage = _localizationManager->Language()}; }
    /// The older language field is no longer written.
    persistence::SaveRecord GetSaveDTO() override {
        // Works on a copy, so saving leaves the settings in use untouched.
        SettingsSaveDTO record = _settings;
        record.Language = GameLanguage::EN_US;
        return record;
    }
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    SettingsSaveDTO _settings;
};

}  // namespace hv::system
