#pragma once

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "map/hud/ResourcePanels.hpp"

namespace hv {
class Template;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class PrefabResult;
}  // namespace hv::shell
namespace hv::events {
class IHillClimbLivesManager;
class IHillClimbSkinManager;
}  // namespace hv::events

namespace hv::map {

/// The lives of the Hill Climb, in that event's own HUD: an icon of the event's theme with their number, red when none
/// is left, and the time to the next one or "Full".
class HillClimbLivesPanelView final : public HudButtonPanelView {
public:
    /// Puts a new icon under the icon's place, in place of any earlier one; its count is the first text inside it.
    void SetLivesIcon(const Template& icon);
    /// Null keeps the icon's own picture.
    void SetLivesIcon(shell::AsyncSpritePtr sprite);
    /// Without an icon, nothing is shown.
    void SetLivesCountText(int count);
    void SetTimerText(const std::string& text) { _timerText->SetText(text); }

    const Handle<SceneObject>& LivesIconObject() const { return _livesIconGO; }
    const Handle<Text>& LivesCountText() const { return _livesCountText; }
    const std::string& TimerText() const { return _timerText->GetText(); }

    static void Describe(Fields<HillClimbLivesPanelView>& f);

private:
    Handle<SceneObject> _livesIconRoot;
    Handle<Text> _timerText;
    Handle<SceneObject> _livesIconGO;
    Handle<Text> _livesCountText;
    Handle<shell::ImageOverride> _livesIconImage;
};

class HillClimbLivesPanelMediator final : public ui::HudMediator<HillClimbLivesPanelView> {
public:
    /// The template of the icon in the event's default theme.
    static constexpr char LivesIconPrefab[] = "IMAGE - HILLCLIMBLIVES";

    void Mediate() override;
    void UnMediate() override;

private:
    void OnIconLoaded(shell::PrefabResult& result);
    void UpdateView();
    void OnClick();

    Inject<events::IHillClimbLivesManager> _livesManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<events::IHillClimbSkinManager> _skinManager{this};
};

}  // namespace hv::map
