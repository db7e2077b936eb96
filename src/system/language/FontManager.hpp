#pragma once

#include "contracts/game/IFontManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv {
class IManageableTaskScheduler;
class Task;
}  // namespace hv
namespace hv::game {
class IAssetBundleManager;
class IHVLocalizationManager;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::shell {
class IPrefabManager;
}
namespace hv::ui {
class LoadingComponent;
}

namespace hv::system {

class IConfirmationWindowService;

/// Put on each font container of the bundle "fonts": the fonts that it adds behind the game's own.
class AdditionalFonts final : public Component {
public:
    std::vector<std::string> Fonts;

    static void Describe(Fields<AdditionalFonts>& f);
};

/// Loads the font containers of the symbol languages, with progress, and falls back on English when that fails.
class FontManager final : public game::IFontManager, public Tracked {
public:
    static constexpr std::string_view BundleName = "fonts";
    /// The download's size as the question shows it, in megabytes.
    static constexpr float LanguageBundleSize = 21.7f;

    void Init() override;

    bool IsLanguageNeedUI(SystemLanguage language) const override;
    bool NeedDownloadLanguageBundle(SystemLanguage language) const override;
    void BundleLoad(Delegate<void(float)> onUpdate, Delegate<void(bool)> onComplete, bool askAboutLoading) override;

private:
    bool IsBundleCached() const;
    void StartLoading();
    void RequestContainers(bool withCallbacks);
    void OnProgress(float value);
    void OnContainerComplete(shell::PrefabResult& result);
    void RegisterFonts(shell::PrefabResult& result);
    void End(bool success);
    void OnQuestionYes();
    void OnQuestionNo() { End(false); }
    void OfferRetry(Task&);
    void Retry(Task&);

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<ui::LoadingComponent> _loadingComponent{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<game::IAssetBundleManager> _assetBundleManager{this};

    Delegate<void(float)> _onUpdate;
    Delegate<void(bool)> _onComplete;
    std::vector<std::string> _languageContainers{"ASSETBUNDLE_FONTARABIC", "ASSETBUNDLE_FONTKOREAN",
                                                 "ASSETBUNDLE_FONTCHINEESE"};
    std::vector<shell::PrefabResultPtr> _requests;
    std::vector<std::string> _fallbackFonts;
};

}  // namespace hv::system
