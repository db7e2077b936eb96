/*
 * Declares the window of other games and the items in its list, each as a view with its own
 * mediator. ExternalGameData comes from the configuration and is copied into a MoreGamesItemData,
 * which the item's mediator works from. The window's mediator owns the item mediators and calls
 * their Mediate and UnMediate itself, so an item lives no longer than the window's mediation.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class HttpCall;
class Image;
class Text;
struct HttpResponse;
}  // namespace hv
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class PrefabResult;
}  // namespace hv::shell

namespace hv::rewards {

struct ExternalGameData {
    std::string spriteName;
    std::string googlePlayLink;
    std::string gameCenterLink;
};
HV_RECORD(ExternalGameData, (), (spriteName, googlePlayLink, gameCenterLink))

/// The configuration "ExternalGamesConfig".
struct ExternalGamesDataConfig {
    std::vector<ExternalGameData> gamesData;
};
HV_RECORD(ExternalGamesDataConfig, (), (gamesData))

struct MoreGamesItemData : ui::BaseDataVO {
    // Copies the strings, so an item does not depend on the configuration, which is read inside
    // OnItemLoaded and not kept.
    explicit MoreGamesItemData(const ExternalGameData& game)
        : googlePlayLink(game.googlePlayLink), gameCenterLink(game.gameCenterLink), spriteName(game.spriteName) {}

    std::string googlePlayLink;
    std::string gameCenterLink;
    std::string spriteName;
};

class MoreGamesItemView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Returned by reference so that the mediator can add its listener and later remove it on the
    // same signal.
    OneListener<>& Play() { return _signalPlay; }
    void SetPlayButtonText(const std::string& text);
    void SetBackground(const Sprite& sprite);

    static void Describe(Fields<MoreGamesItemView>& f);

private:
    void OnPlay() { _signalPlay.Invoke(); }

    Handle<Button> _playButton;
    Handle<Text> _playLabel;
    Handle<Image> _background;
    OneListener<> _signalPlay;
};

class MoreGamesWindowView final : public ui::GameWindowView {
public:
    void AddToContainer(SceneObject& item);

    static void Describe(Fields<MoreGamesWindowView>& f);

private:
    Handle<SceneObject> _scrollContainer;
};

/// One of the maker's other games: its picture from the game server, quick and small first, then in full.
class MoreGamesItemMediator final : public ui::BaseMediatorWithData<MoreGamesItemView, MoreGamesItemData> {
public:
    void Mediate() override;
    void UnMediate() override;

    /// The address of a picture; the name stays one part of the path, whatever it holds.
    static std::string PictureUri(const std::string& name);

private:
    void UpdateLocales();
    // Requests one picture; thenFull tells OnLoaded to go on to the full one, whether or not this
    // one succeeded.
    void Load(const std::string& name, bool thenFull);
    void OnLoaded(const HttpResponse& response, const std::string& uri, bool thenFull);
    void PlayGame();

    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    // The latest picture request, kept so that UnMediate can abort it; null before the first load
    // and after UnMediate.
    std::shared_ptr<HttpCall> _request;
    // True between Mediate and UnMediate; picture answers outside that span are ignored.
    bool _isMediated = false;
};

class MoreGamesWindowMediator final : public ui::GameWindowMediator<MoreGamesWindowView> {
public:
    // The prefab to load for the items; each copy made from it must carry a MoreGamesItemView,
    // which OnItemLoaded requires.
    static constexpr char ItemPrefab[] = "MOREGAMES_ITEM";

    static ui::WindowDataPtr SampleData(IInjector&) { return nullptr; }

    void Mediate() override;
    void UnMediate() override;

    // Empty until the prefab has loaded, and again after UnMediate.
    const std::vector<std::shared_ptr<MoreGamesItemMediator>>& Items() const { return _scrollItems; }

private:
    void UpdateLocales() override;
    void OnItemLoaded(shell::PrefabResult& result);

    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    std::vector<std::shared_ptr<MoreGamesItemMediator>> _scrollItems;
    // The prefab load under way; OnItemLoaded drops it once it ends, and UnMediate if the window
    // closes first.
    std::shared_ptr<shell::PrefabResult> _itemLoad;
};

}  // namespace hv::rewards
