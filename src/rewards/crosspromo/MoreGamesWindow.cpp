/*
 * Fills a window with a list of other games, each with a picture from the server and a button that
 * launches it. The window's mediator loads the item prefab, then reads the configuration and
 * builds one view and one mediator for each game in it. Each item mediator loads its own pictures,
 * follows language changes and answers its play button. Prefab and pictures arrive later through
 * callbacks, so the window or an item may be gone by then; UnMediate cuts these callbacks off, and
 * the handlers check again.
 */
#include "rewards/crosspromo/MoreGamesWindow.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/net/Http.hpp"
#include "platform/render/Texture.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/hud/GameLauncher.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::rewards {

HV_COMPONENT(MoreGamesItemView);
HV_COMPONENT(MoreGamesWindowView);

namespace {

/// Percent-encodes all but the unreserved characters, so that a name cannot reach another path or a query.
std::string PathSegment(const std::string& name) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned char because a negative char is not valid for isalnum and would give a
    // wrong index into Hex. A space (0x20) becomes "%20" and a slash (0x2F) "%2F", while a letter
    // beyond ASCII is encoded byte by byte.
    for (const unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    // "." and ".." are path steps, not names.
    if (out == "." || out == "..") out = out == "." ? "%2E" : "%2E%2E";
    return out;
}

}  // namespace

void MoreGamesItemView::OnEnable() {
    if (_playButton) _playButton->onClick.Add(this, &MoreGamesItemView::OnPlay);
}

void MoreGamesItemView::OnDisable() {
    if (_playButton) _playButton->onClick.Remove(this, &MoreGamesItemView::OnPlay);
}

void MoreGamesItemView::SetPlayButtonText(const std::string& text) {
    if (_playLabel) _playLabel->SetText(text);
}

void MoreGamesItemView::SetBackground(const Sprite& sprite) {
    if (_background) _background->SetSprite(sprite);
}

void MoreGamesItemView::Describe(Fields<MoreGamesItemView>& f) {
    f("playButton", &MoreGamesItemView::_playButton).Required();
    f("playLabel", &MoreGamesItemView::_playLabel);
    f("background", &MoreGamesItemView::_background);
}

void MoreGamesWindowView::AddToContainer(SceneObject& item) {
    // Without a container the item goes directly under the window's own object.
    item.SetParent(_scrollContainer ? &*_scrollContainer : &Object(), Keep::Local);
}

void MoreGamesWindowView::Describe(Fields<MoreGamesWindowView>& f) {
    f.Base<GameWindowView>();
    f("scrollContainer", &MoreGamesWindowView::_scrollContainer).Required();
}

// An item.

std::string MoreGamesItemMediator::PictureUri(const std::string& name) {
    return persistence::ServerConstants::EXTERNAL_GAMES_IMAGES_PATH.Url() + PathSegment(name) + ".png";
}

void MoreGamesItemMediator::Mediate() {
    // Set before the first load, since OnLoaded drops an answer that finds it false.
    _isMediated = true;
    const Handle<MoreGamesItemView> view = Target();
    if (!view || !Data()) return;
    // For a spriteName of "farm" this loads "farm_low" with thenFull set; OnLoaded then loads
    // "farm" with it cleared, which ends the chain.
    Load(Data()->spriteName + "_low", true);
    _hvLocalizationManager->OnChange.Add(this, &MoreGamesItemMediator::UpdateLocales);
    UpdateLocales();
    view->Play().Add(this, &MoreGamesItemMediator::PlayGame);
}

void MoreGamesItemMediator::UpdateLocales() {
    if (const Handle<MoreGamesItemView> view = Target())
        view->SetPlayButtonText(_hvLocalizationManager->Localize("BTN_PLAY", game::LocalesCategory::UI));
}

void MoreGamesItemMediator::Load(const std::string& name, bool thenFull) {
    const std::string uri = PictureUri(name);
    // One handle is enough, because the full picture is not requested until the small one has
    // ended.
    _request = Http::Send(
        {uri}, {this, [this, uri, thenFull](const HttpResponse& response) { OnLoaded(response, uri, thenFull); }});
}

void MoreGamesItemMediator::OnLoaded(const HttpResponse& response, const std::string& uri, bool thenFull) {
    // A load that ends after the item has gone starts nothing and writes nowhere.
    if (!_isMediated) return;
    // Neither a broken connection nor an error status ends the method: both are logged, and the
    // full picture is still tried.
    if (response.state != HttpState::Finished) {
        DebugLogger::Log("Cannot load external game background from server: " + response.error, LogTags::Default);
    } else if (!response.IsSuccess()) {
        DebugLogger::LogError("Texture loading by path " + uri + " is failed!", LogTags::Default);
    } else {
        // Decoding can throw on a body that is not a usable picture. It is caught here so that the
        // background keeps what it had and the next load still starts.
        try {
            const Handle<MoreGamesItemView> view = Target();
            if (view) view->SetBackground(Sprite::FromTexture(Texture::Decode(response.body, uri)));
        } catch (const std::exception&) {
            DebugLogger::LogError("Texture loading by path " + uri + " is failed!", LogTags::Default);
        }
    }
    if (thenFull && Data()) Load(Data()->spriteName, false);
}

void MoreGamesItemMediator::PlayGame() {
    if (!Data()) return;
    // The package id is taken from the store link once and serves both the analytics name and the
    // launch.
    const std::string packageId = ui::GameLauncher::PackageId(Data()->googlePlayLink);
    if (_analyticManager) _analyticManager->PlayExternalGameClicked(ui::GameLauncher::GameName(packageId));
    ui::GameLauncher::LaunchGame(packageId, Data()->googlePlayLink);
}

void MoreGamesItemMediator::UnMediate() {
    // Cleared before the abort below, so that a callback the abort may set off returns at once in
    // OnLoaded instead of starting the full load.
    _isMediated = false;
    _hvLocalizationManager->OnChange.Remove(this, &MoreGamesItemMediator::UpdateLocales);
    // The member is emptied before Abort runs, so code called from within it finds no request to
    // abort again.
    if (_request) std::exchange(_request, nullptr)->Abort();
    if (const Handle<MoreGamesItemView> view = Target()) view->Play().RemoveAll(this);
}

// The window.

void MoreGamesWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    // The items wait for this load; until it ends the window is open with an empty list.
    _itemLoad = _loadPrefabHelpManager->LoadPrefab(ItemPrefab, {this, &MoreGamesWindowMediator::OnItemLoaded},
                                                   shell::PrefabPriority::Normal);
}

void MoreGamesWindowMediator::OnItemLoaded(shell::PrefabResult& result) {
    _itemLoad.reset();
    const Handle<MoreGamesWindowView> view = Target();
    // A closed window, a failed load or an asset that is not a template leaves the list empty, as
    // does a missing configuration below.
    if (!view || result.IsError() || !result.Asset<Template>()) return;
    const auto config = _localDataManager->GetConfigOverridenByCDN<ExternalGamesDataConfig>(
        persistence::LocalPathConstants::EXTERNAL_GAMES);
    if (!config) return;
    for (const ExternalGameData& game : config->gamesData) {
        SceneObject& item = result.Instantiate();
        view->AddToContainer(item);
        auto mediator = std::make_shared<MoreGamesItemMediator>();
        // Injection, data and target must all be in place before Mediate, which uses the
        // localization manager and returns early without a view or data.
        _injector->Inject(*mediator);
        mediator->SetData(std::make_shared<MoreGamesItemData>(game));
        mediator->SetTarget(Handle<Component>(item.RequireComponent<MoreGamesItemView>()));
        mediator->Mediate();
        // The list keeps the mediator alive past this loop and lets UnMediate reach it later.
        _scrollItems.push_back(mediator);
    }
}

void MoreGamesWindowMediator::UpdateLocales() {
    // The title uses the same text key as a button would; the items update their own labels
    // through their own listeners.
    if (const Handle<MoreGamesWindowView> view = Target()) view->SetTitleLabel(Localize("BTN_MORE_GAMES"));
}

void MoreGamesWindowMediator::UnMediate() {
    // Unbound first, so a prefab that arrives after the window has closed builds no items.
    if (_itemLoad) _itemLoad->COMPLETE.RemoveAll(this);
    _itemLoad.reset();
    // Each item must be released before the list lets go of it, as this is what aborts its load
    // and removes its listeners.
    for (const auto& item : _scrollItems) item->UnMediate();
    _scrollItems.clear();
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(MoreGamesWindowMediator);

}  // namespace hv::rewards
