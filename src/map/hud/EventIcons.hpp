#pragma once

#include <string>
#include <vector>

#include "contracts/rewards/ICrossPromoManager.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/scene/Template.hpp"
#include "ui/hud/CountdownHudMediator.hpp"
#include "ui/hud/IconViews.hpp"

namespace hv::economy {
class IAdsManager;
class IAdsOfferCommonRouter;
class IKestruneMultiOfferManager;
enum class AdsPlacementId;
}  // namespace hv::economy
namespace hv::events {
class IDailyTaskManager;
class IRoyalRushManager;
class ITopTeamManager;
}  // namespace hv::events
namespace hv {
class IManageableTaskScheduler;
}
namespace hv::game {
class IHVLocalizationManager;
class IIconService;
class IPopUpSequences;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::rewards {
class ICrossPromoManager;
struct CrossPromoData;
}  // namespace hv::rewards
namespace hv::services {
class IAnalyticManager;
}
namespace hv::shell {
class ISpriteManager;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::ui {
class IWindowsManager;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::map {

/// Daily-task fills this small stay visible as a sliver, on tasks longer than this.
struct DailyTaskFill {
    static constexpr float MinProgressView = 0.14f;
    static constexpr int MinTotalToUpdate = 15;

    static float Of(int progress, int total);
};

/// A video of the map screen for a reward shown on the icon.
class AdsPanelMediator : public ui::HudMediator<ui::AdsIconInnerView> {
public:
    void Mediate() override;
    void UnMediate() override;

protected:
    virtual economy::AdsPlacementId Placement() const;
    virtual void UpdateView();
    void OnClickReact();

    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<economy::IAdsOfferCommonRouter> _adsOfferRouter{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<economy::IAdsManager> _adsManager{this};
};

/// A video of the map screen for a booster.
class AdsBoostersPanelMediator final : public AdsPanelMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;

private:
    economy::AdsPlacementId Placement() const override;
    void UpdateView() override;
    void UpdateButtonText();

    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
};

/// The daily task: its picture, how far it has come, and its time left.
class DailyTaskPanelMediator final : public ui::CountdownHudMediator<ui::DailyTaskIconInnerView> {
public:
    void Show() override;
    void Hide() override;

private:
    int64_t TimeLeft() const override;
    void UpdateView();
    void UpdateProgress();
    void OnIconChange();
    void OnClick();
    void AnimateReward();

    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<game::IIconService> _iconService{this};
};

/// The multi-offer: free, or its best discount, until it runs out.
class MultiOfferPanelMediator final : public ui::BaseIconPanelMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;

private:
    std::string ResourceId() const override { return "ICONINNER - MULTIOFFER"; }
    void OnClickReact() override;
    void OnTimerDoneCallback() override;
    int64_t TimeLeft() const override;
    void UpdateView();

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<economy::IKestruneMultiOfferManager> _multiOfferManager{this};
};

/// The royal rush: its reward count, the player's place, and its time left or its results.
class RoyalRushPanelMediator final : public ui::CountdownHudMediator<ui::RoyalRushIconInnerView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

private:
    int64_t TimeLeft() const override;
    void UpdateView();
    void UpdateTimer() override;
    /// The results are due.
    void OnTimerDoneCallback() override { UpdateView(); }
    void ShowResults();
    void OnClickReact();

    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<game::IPopUpSequences> _popUpSequences{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
};

/// The team tournament, until it ends; then its results.
class TopTeamPanelMediator final : public ui::BaseIconPanelMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;

private:
    std::string ResourceId() const override { return "ICONINNER - TOURNAMENT"; }
    void OnClickReact() override;
    void UpdateTimer() override;
    void OnTimerDoneCallback() override { UpdateTimer(); }
    int64_t TimeLeft() const override;

    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<events::ITopTeamManager> _topTeamManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<game::IPopUpSequences> _popUpSequences{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
};

/// A strip of the maker's other games, each shown within its own dates.
class CrossPromoIconView final : public Component {
public:
    /// One more icon, after the others; `data.name` is what `RemoveIcon` finds it by.
    void CreateIcon(const rewards::CrossPromoData& data, const shell::AsyncSpritePtr& sprite);
    /// The first icon of that name, if there is one.
    void RemoveIcon(const std::string& projectName);
    /// Every icon goes, and so does every handler of `OnIconClicked`.
    void Dispose();
    size_t IconCount() const { return _icons.size(); }

    /// With the link of the tapped game.
    OneListener<const std::string&> OnIconClicked;

    static void Describe(Fields<CrossPromoIconView>& f);

private:
    void DestroyIcon(ui::CrossPromoIconInnerView& icon);

    Handle<SceneObject> _container;
    Template _iconTemplate;
    /// In the order in which they were made.
    std::vector<Handle<ui::CrossPromoIconInnerView>> _icons;
};

class CrossPromoPanelMediator final : public ui::HudMediator<CrossPromoIconView> {
public:
    void Show() override;
    void Hide() override;

    /// The game's name within a link of the maker's, or empty.
    static std::string ProjectName(const std::string& link);

private:
    void UpdateView();
    void PlayGame(const std::string& link);

    Inject<rewards::ICrossPromoManager> _crossPromoManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<ITimer> _timer{this};

    /// Keyed by link, in the list's order; whether its icon shows.
    OrderedMap<std::string, std::pair<int64_t, int64_t>> _dates;
    OrderedMap<std::string, bool> _icons;
};

}  // namespace hv::map
