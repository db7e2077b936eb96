/*
 * Fetches the font containers and adds their fonts as fallbacks behind the game's own. Init does
 * so silently when the bundle is already cached; BundleLoad does so with progress, after an
 * optional question to the player. Both go through RequestContainers, and RegisterFonts takes in
 * each container that loads. A declined question or a failed container ends in End(false), which
 * sets the language to English. The two callbacks are kept as members, because answers, retries
 * and loads come back later.
 */
#include "system/language/FontManager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "contracts/game/IAssetBundleManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/storage/BundleCache.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/widgets/Sliders.hpp"

namespace hv::system {

HV_COMPONENT(AdditionalFonts);

void AdditionalFonts::Describe(Fields<AdditionalFonts>& f) { f("fonts", &AdditionalFonts::Fonts); }

namespace {

/// The languages whose script the built-in fonts lack.
constexpr SystemLanguage SymbolLanguages[] = {
    SystemLanguage::Arabic, SystemLanguage::Chinese,           SystemLanguage::Japanese,
    SystemLanguage::Korean, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional};

// Rounds to the nearest whole percent, and a half to the even neighbour in the default rounding
// mode: 0.456 gives "46%" and 0.125 gives "12%".
std::string Percent(float value) { return fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100))); }

}  // namespace

void FontManager::Init() {
    // With no cached bundle nothing is requested at the start, so a download has to come from
    // BundleLoad.
    if (IsBundleCached()) RequestContainers(false);
}

// Narrower than SymbolLanguages: Arabic and the plain Chinese value give false here, though both
// may need the bundle.
bool FontManager::IsLanguageNeedUI(SystemLanguage language) const {
    using enum SystemLanguage;
    return language == Japanese || language == Korean || language == ChineseSimplified ||
           language == ChineseTraditional;
}

// True only for a symbol language while the bundle is not cached. Without an asset bundle manager
// IsBundleCached is false, so such a language then counts as needing the download.
bool FontManager::NeedDownloadLanguageBundle(SystemLanguage language) const {
    return std::ranges::find(SymbolLanguages, language) != std::end(SymbolLanguages) && !IsBundleCached();
}

bool FontManager::IsBundleCached() const {
    if (!_assetBundleManager) return false;
    const Hash128 version = _assetBundleManager->GetBundleHash(BundleName);
    // A zero hash counts as no known version, so the cache is not asked about it.
    return !version.IsZero() && BundleCache::IsVersionCached(BundleName, version);
}

void FontManager::BundleLoad(Delegate<void(float)> onUpdate, Delegate<void(bool)> onComplete, bool askAboutLoading) {
    // Taken by value, so Retry can pass these same members in: they are copied first and then
    // moved back.
    _onUpdate = std::move(onUpdate);
    _onComplete = std::move(onComplete);
    // Without a connection the question is skipped and loading starts at once, so a failure is
    // reported through OnContainerComplete.
    if (askAboutLoading && _networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenQuestionWindowOverlay(
            {this, &FontManager::OnQuestionYes}, {this, &FontManager::OnQuestionNo}, "TXT_ADDITIONAL_RESOURCES",
            fmt::format("{}", LanguageBundleSize));
        return;
    }
    StartLoading();
}

void FontManager::OnQuestionYes() {
    // The connection may have gone while the question was open, so it is checked again before
    // loading.
    if (_networkManager->IsInternetAvailable()) {
        StartLoading();
    } else {
        _taskScheduler->Execute({this, &FontManager::OfferRetry}, TaskDelay(0.1f));
    }
}

void FontManager::OfferRetry(Task&) {
    _confirmationWindowService->OpenNoInternetConnectionWindowOverlay(
        {this, [this] { _taskScheduler->Execute({this, &FontManager::Retry}, TaskDelay(0.1f)); }});
}

// Passes false so that a player who has already agreed is not asked a second time.
void FontManager::Retry(Task&) { BundleLoad(_onUpdate, _onComplete, false); }

void FontManager::StartLoading() {
    RequestContainers(true);
    if (_loadingComponent) {
        _loadingComponent->ProgressBar().Object().SetActive(true);
        _loadingComponent->ProgressText().SetText(Percent(0));
    }
}

void FontManager::RequestContainers(bool withCallbacks) {
    for (const std::string& name : _languageContainers) {
        const shell::PrefabResultPtr request = _prefabManager->Get(name, false, shell::PrefabPriority::Normal);
        _requests.push_back(request);
        if (withCallbacks) {
            // Added before WhenDone, so that OnContainerComplete finds the handler to remove even
            // if the request should finish at once.
            request->ProgressChange.Add(this, &FontManager::OnProgress);
            request->WhenDone({this, &FontManager::OnContainerComplete});
        } else {
            request->WhenDone({this, &FontManager::RegisterFonts});
        }
    }
}

void FontManager::OnProgress(float value) {
    if (_onUpdate) _onUpdate(value);
    if (!_loadingComponent) return;
    _loadingComponent->ProgressText().SetText(Percent(value));
    _loadingComponent->ProgressBar().SetValueInstant(value);
}

void FontManager::OnContainerComplete(shell::PrefabResult& result) {
    result.ProgressChange.Remove(this, &FontManager::OnProgress);
    if (result.IsError()) {
        _localizationManager->SetLanguage(SystemLanguage::English);
    } else {
        RegisterFonts(result);
    }
    // Each container ends here, but the first to do so takes the completion callback, so the
    // others report to nobody.
    End(!result.IsError());
}

void FontManager::RegisterFonts(shell::PrefabResult& result) {
    // The silent path from Init comes straight here, so errors have to be caught here too; they
    // leave the language as it is.
    if (result.IsError() || !result.HasAsset()) return;
    SceneObject& container = result.Instantiate();
    if (const AdditionalFonts* fonts = container.GetComponent<AdditionalFonts>()) {
        for (const std::string& font : fonts->Fonts) {
            // A font can come twice, from two containers or from Init and a later BundleLoad; it
            // joins the fallbacks once.
            if (font.empty() || std::ranges::find(_fallbackFonts, font) != _fallbackFonts.end()) continue;
            // Every label's font falls back on the ones that a container brings.
            _fallbackFonts.push_back(font);
            Fonts::AddFallback(font);
        }
    }
    // The container was instantiated only to read its list of fonts, so the object is switched off
    // afterwards.
    container.SetActive(false);
}

void FontManager::End(bool success) {
    if (!success) _localizationManager->SetLanguage(SystemLanguage::English);
    // The callback is emptied out of the member before it runs, so a second End for the same load
    // calls nothing.
    if (const auto onComplete = std::exchange(_onComplete, {})) onComplete(success);
    _onUpdate = {};
    if (_loadingComponent) _loadingComponent->ProgressBar().Object().SetActive(false);
}

}  // namespace hv::system
