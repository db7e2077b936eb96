#pragma once

#include "contracts/rewards/ChangeEpisodeData.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
class Text;
}  // namespace hv
namespace hv::map {
class IMapMetaManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::shell {
class IPrefabManager;
}
namespace hv::ui {
class ButtonLabel;
}

namespace hv::rewards {

enum class EpisodesCounts { NoEpisodes, OneEpisode, TwoEpisodes };

class ChangeEpisodeWindowView final : public ui::GameWindowView {
public:
    OneListener<> ButtonOne;
    OneListener<> ButtonTwo;

    void SetTitle(std::string text);
    void SetMessage(std::string text);
    void SetButtonOne(bool shown, std::string text = {});
    void SetButtonTwo(bool shown, std::string text = {});
    SceneObject* GlobeRoot() const { return _globeRoot.Get(); }
    Handle<SceneObject> Globe;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ChangeEpisodeWindowView>& f);

private:
    void OnOne() { ButtonOne.Invoke(); }
    void OnTwo() { ButtonTwo.Invoke(); }

    Handle<Text> _title;
    Handle<Text> _message;
    Handle<ui::ButtonLabel> _buttonOne;
    Handle<ui::ButtonLabel> _buttonTwo;
    Handle<SceneObject> _globeRoot;
};

/// The last level of a city is won: the player picks the next city, of the one or two that the map offers.
class ChangeEpisodeWindowMediator final : public ui::GameWindowMediator<ChangeEpisodeWindowView, ChangeEpisodeData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    /// Only a city, or going back, closes it.
    void CloseByIconClick() override {}
    void Choose(int index);

private:
    void UpdateLocales() override;
    void OnGlobeLoaded(shell::PrefabResult& result);
    /// Gives back the globe's template, and the use kept of it.
    void LetGoOfGlobe();
    void ChooseFirst() { Choose(0); }
    void ChooseSecond() { Choose(1); }

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    shell::PrefabResultPtr _globe;
    /// A use of `_globe`'s template is kept from its load until the window lets go of it.
    bool _keepsGlobe = false;
    Lifeline _globeDelay;
};

}  // namespace hv::rewards
