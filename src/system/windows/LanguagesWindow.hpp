#pragma once

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ComponentPoolFactory;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace hv
namespace hv::game {
class IIconService;
class ISettings;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::shell {
class ImageOverride;
}

namespace hv::game {
class IFontManager;
}

namespace hv::system {

class IConfirmationWindowService;

struct LanguageEntity {
    SystemLanguage Language{};
    std::string Name;
    bool IsOn = false;
    shell::AsyncSpritePtr SpriteActive;
    shell::AsyncSpritePtr SpriteUnactive;
    bool IsSpriteActive = false;
};

/// One row: a toggle of the window's group, with the language's name as text or pictures.
class LanguagesWindowItemView final : public Component {
public:
    void SetData(const LanguageEntity& data);
    /// The language's name, as text or pictures, leaving the tick as it is.
    void SetName(const LanguageEntity& data);
    void SetIsOn(bool isOn);
    void SetToggleGroup(ToggleGroup& group);
    void ConfigurateSpriteViews(const LanguageEntity& data);
    void SwitchSpriteView(bool isActive);
    SystemLanguage Language() const { return _language; }

    OneListener<SystemLanguage> OnSelect;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LanguagesWindowItemView>& f);

private:
    void OnToggle(bool isOn);

    Handle<Toggle> _toggle;
    Handle<Text> _text;
    Handle<Text> _unactiveText;
    Handle<shell::ImageOverride> _activeSprite;
    Handle<shell::ImageOverride> _unactiveSprite;
    SystemLanguage _language{};
};

class LanguagesWindowView final : public ui::GameWindowView {
public:
    void SetData(const std::vector<LanguageEntity>& data);
    void Clear();
    /// Redraws the title a second later, once the new fonts are in.
    void ForceUpdateTitle();
    const std::vector<Handle<LanguagesWindowItemView>>& Rows() const { return _list; }

    OneListener<SystemLanguage> OnSelect;

    void Update() override;
    static void Describe(Fields<LanguagesWindowView>& f);

private:
    void Select(SystemLanguage language) { OnSelect.Invoke(language); }

    Handle<ComponentPoolFactory> _poolFactory;
    Handle<ToggleGroup> _group;
    std::vector<Handle<LanguagesWindowItemView>> _list;
    /// Seconds until the hidden title shows again; below zero while none is hidden.
    float _delay = -1;
};

class LanguagesWindowMediator final : public ui::GameWindowMediator<LanguagesWindowView> {
public:
    void ShowStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

private:
    void TargetOnOnSelect(SystemLanguage language);
    void OnComplete(bool result);
    /// The title, and each row's name as the current language's texts and fonts have it.
    void UpdateLocales() override;
    std::vector<LanguageEntity> Entities() const;
    /// Ticks the current language's row again, raising nothing.
    void ShowCurrent();

    Inject<IConfirmationWindowService> _confirmationWindowService{this};
    Inject<game::IFontManager> _fontManager{this};
    Inject<game::ISettings> _settings{this};
    Inject<game::IIconService> _iconService{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    SystemLanguage _selectedLanguage{};
};

/// The download of a language's fonts, which the player cannot close.
class DownloadWindowView final : public ui::GameWindowView {
public:
    void SetProgress(float value);
    void SetProgressText(std::string text);
    static void Describe(Fields<DownloadWindowView>& f);

private:
    Handle<Text> _progressText;
    Handle<Slider> _progressBar;
};

struct DownloadData;

class DownloadWindowMediator final : public ui::GameWindowMediator<DownloadWindowView, DownloadData> {
public:
    static std::shared_ptr<DownloadData> SampleData(IInjector&);

protected:
    void OnMediate() override;
    void UpdateLocales() override;

private:
    void OnUpdate(float value);
    void OnComplete(bool result);

    Inject<game::IFontManager> _fontManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
};

}  // namespace hv::system
