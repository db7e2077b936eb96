#pragma once

#include <optional>

#include "framework/events/OneListener.hpp"
#include "level/windows/BoosterItem.hpp"
#include "level/windows/LevelTargets.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::events {
class IHillClimbSkinManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
}

namespace hv::level {

class TargetElementMediator;
class TargetElementView;

/// The Hill Climb head of the level windows: "Level N", one item for each goal, the event's lives in the theme's icon
/// and a close button.
class HillClimbLevelTargetsView final : public Component {
public:
    void SetTitle(const std::string& text);
    /// Red at 0. A text that comes before the lives icon is kept and shown once it is there.
    void SetLivesText(std::string text);
    /// The icon goes last into the lives' place; its first text shows the count.
    void AddLivesIcon(SceneObject& icon);
    /// A goal's item goes last among the goals. When the goals grow wider than the row's room, the row shrinks to fit.
    void AddToPanel(SceneObject& item);
    const Handle<Button>& CloseButton() const { return _closeButton; }

    static void Describe(Fields<HillClimbLevelTargetsView>& f);

private:
    void ShowLivesText();

    Handle<Text> _title;
    Handle<Text> _livesText;
    Handle<Button> _closeButton;
    Handle<SceneObject> _livesContainer;
    Handle<SceneObject> _targetsContainer;
    /// What shrinks to `_fitWidth` when the goals make it wider; the goals themselves without it.
    Handle<SceneObject> _fitObject;
    float _fitWidth = 0;
    std::string _heldLivesText;
    bool _hasLivesText = false;
    /// The label's own colour, taken when it first shows a count.
    std::optional<Color> _livesColor;
};

/// Fills the Hill Climb head: its title follows the language, its goals come from the record, and the lives icon of
/// the theme loads into it.
class HillClimbLevelTargetsMediator final : public ui::BaseMediatorWithData<HillClimbLevelTargetsView, LevelTargetsVO> {
public:
    static constexpr char LivesIconPrefab[] = "IMAGE - HILLCLIMBLIVES";
    static constexpr char TargetPrefab[] = "ITEM - TARGET";

    void Mediate() override;
    void UnMediate() override;
    void UpdateLocales();

private:
    void OnLivesIcon(shell::PrefabResult& result);
    void OnTargetItem(shell::PrefabResult& result);

    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<events::IHillClimbSkinManager> _skinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    std::shared_ptr<shell::PrefabResult> _livesIconLoad;
    std::shared_ptr<shell::PrefabResult> _targetLoad;
    std::vector<std::shared_ptr<TargetElementMediator>> _goalsMediators;
};

/// The view of the Hill Climb level-start window; its mediator belongs to the event.
class HillClimbLevelStartWindowView final : public ui::BaseLevelWindowView {
public:
    OneListener<> ClickedSignal;
    OneListener<> CloseClickedSignal;

    const std::vector<Handle<BoosterItemView>>& BoosterItemViews() const { return _boosterItemViews; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<SceneObject>& TopContainer() const { return _topContainer; }
    /// The head's close button then raises `CloseClickedSignal`.
    void SetHead(HillClimbLevelTargetsView& head);
    /// Nothing happens before a head is set.
    void SetLivesText(std::string text);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HillClimbLevelStartWindowView>& f);

private:
    void OnPlay() { ClickedSignal.Invoke(); }
    void OnClose() { CloseClickedSignal.Invoke(); }

    Handle<Button> _playButton;
    Handle<SceneObject> _characterContainer;
    Handle<SceneObject> _topContainer;
    std::vector<Handle<BoosterItemView>> _boosterItemViews;
    Handle<HillClimbLevelTargetsView> _head;
};

}  // namespace hv::level
