#pragma once

#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/HudData.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "framework/injection/Injector.hpp"
#include "level/hud/LevelHud.hpp"
#include "ui/windows/BaseMediatorWithData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class ITimer;
class Image;
class Text;
}  // namespace hv
namespace hv::game {
class IHVLocalizationManager;
class IIconService;
}  // namespace hv::game
namespace hv::shell {
class ImageOverride;
class IPrefabManager;
class PrefabResult;
}  // namespace hv::shell
namespace hv::level {

using ui::BaseDataVO;

class IZirur2Bridge;

/// The head of the level windows: "Level N", the lives and up to four goals.
struct LevelTargetsVO : BaseDataVO {
    int Level = 0;
    std::vector<TargetElementDataVO> Targets;
};

/// The goal records of the chosen level, each showing `count` of it; with the icon service, drop elements show the
/// city's souvenir.
std::vector<TargetElementDataVO> MakeTargets(const IZirur2Bridge& bridge, bool withDone,
                                             int (*count)(const engine::LevelGoalInfo&),
                                             game::IIconService* icons = nullptr);
/// Puts one goal on its element.
void ShowTarget(TargetElementView& view, const TargetElementDataVO& data);

class LevelTargetsView final : public Component {
public:
    void SetTitle(std::string text);
    /// The number while lives are limited, the unlimited mark otherwise.
    void SetLivesText(std::string text, bool isUnlimitedLives);
    /// The picture under the lives' count, such as the Hill Climb's life in place of the heart; null brings back the
    /// template's own.
    void SetLivesIcon(const shell::AsyncSpritePtr& sprite);
    void SetCloseButtonActive(bool isActive);
    void PlayDecreaseLifeAnimation();
    const std::vector<Handle<TargetElementView>>& TargetElementViews() const { return _targetElementViews; }
    const Handle<Button>& CloseButton() const { return _closeButton; }

    static void Describe(Fields<LevelTargetsView>& f);

private:
    Handle<Text> _title;
    Handle<Button> _closeButton;
    Handle<Text> _livesValue;
    Handle<shell::ImageOverride> _livesIcon;
    Sprite _ownLivesIcon;
    bool _hasOwnLivesIcon = false;
    Handle<SceneObject> _unlimLivesIcon;
    Handle<Animator> _decreaseLifeAnimator;
    std::vector<Handle<TargetElementView>> _targetElementViews;
};

class LevelTargetsMediator final : public ui::BaseMediatorWithData<LevelTargetsView, LevelTargetsVO> {
public:
    void Mediate() override;
    void UnMediate() override;
    void FillTargets();
    void UpdateLocales();

private:
    Inject<game::IHVLocalizationManager> _localization{this};
};

/// Mediates a part of a window with its record, and gives it the window's managers.
template <class TMediator>
std::shared_ptr<TMediator> MediatePart(IInjector& injector, Component& view, const std::shared_ptr<BaseDataVO>& data) {
    auto mediator = std::make_shared<TMediator>();
    injector.Inject(*mediator);
    mediator->SetData(data);
    mediator->SetTarget(view);
    mediator->Mediate();
    return mediator;
}

template <class TMediator>
void UnMediatePart(std::shared_ptr<TMediator>& mediator) {
    if (!mediator) return;
    mediator->UnMediate();
    mediator->SetTarget({});
    mediator.reset();
}

class LevelGoalWindowView final : public ui::GameWindowView {
public:
    const Handle<SceneObject>& TargetsContainer() const { return _targetsContainer; }
    const Handle<Text>& GoalsText() const { return _goalsText; }

    static void Describe(Fields<LevelGoalWindowView>& f);

private:
    Handle<SceneObject> _targetsContainer;
    Handle<Text> _goalsText;
};

/// Shows the goals for a moment as a level begins: until a touch, or for 2 seconds.
class LevelGoalWindowMediator final : public ui::GameWindowMediator<LevelGoalWindowView> {
public:
    static constexpr float ShowSeconds = 2;
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;

private:
    void UpdateLocales() override;
    void OnTargetLoaded(shell::PrefabResult& prefab);
    void OnTick();

    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<ITimer> _timer{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IInjector> _injector{this};
    std::vector<Handle<SceneObject>> _goals;
    float _startTime = 0;
};

}  // namespace hv::level
