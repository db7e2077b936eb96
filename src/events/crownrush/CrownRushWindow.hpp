#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/events/EventWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/scene/Template.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class ITimer;
class Image;
class Slider;
class Text;
}  // namespace hv
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::game {
class IIconService;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {

class ICrownRushManager;

/// What the window writes.
struct CrownRushEntity {
    std::string TitleLabel;
    std::string DescriptionText;
    bool TimerEnabled = false;
    std::string TimerText;
    std::string ContinueButtonText;
};

/// One booster bag under the bar, which shines at its crown level, with the boosters that the crown brings.
class CrownRushBagView final : public Component {
public:
    bool ShineEnabled() const;
    void SetShineEnabled(bool isEnabled);
    /// One icon a booster, in place of those shown before.
    void SetBoosters(const std::vector<shell::AsyncSpritePtr>& icons);
    static void Describe(Fields<CrownRushBagView>& f);

private:
    Handle<Image> _icon;
    Handle<SceneObject> _shine;
    Handle<SceneObject> _boosters;
    Template _boosterTemplate;
};

/// The three-step bar of the crown levels, with a bag and a marker a step.
class CrownRushProgressView final : public Component {
public:
    static constexpr float ChangeProgressValueTime = 0.8f;
    static constexpr float SmoothAnimationStepsCount = 30;

    /// 0.14, 0.5 and 1 for crown levels 1 to 3; 0 for any other.
    static float ProgressBarValue(int level);

    int Level() const { return _level; }
    void SetLevel(int level);
    /// The bags from the first crown level up.
    const std::vector<Handle<CrownRushBagView>>& Bags() const { return _bags; }
    /// From one crown level to another in 0.8 s, then exactly there.
    void Animate(int from, int to);
    bool IsAnimating() const { return _remaining > 0; }
    float BarValue() const;
    bool IsMarkerShown(int index) const;
    bool IsBagShining(int index) const;

    void Update() override;
    void OnDisable() override;
    static void Describe(Fields<CrownRushProgressView>& f);

private:
    void Step();

    std::vector<Handle<CrownRushBagView>> _bags;
    std::vector<Handle<SceneObject>> _arrows;
    Handle<Slider> _slider;
    int _level = 0;
    int _from = 0;
    int _to = 0;
    float _remaining = 0;
    float _stepValue = 0;
    float _untilNextStep = 0;
};

class CrownRushWindowView final : public ui::GameWindowView {
public:
    void SetData(const CrownRushEntity& entity);
    void SetTimerText(std::string text);
    void SetTimerEnabled(bool isEnabled);
    void SetContinueButtonInteractable(bool isInteractable);
    int ProgressLevel() const;
    CrownRushProgressView* Progress() const { return _progress.Get(); }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    void AnimateProgress(int from, int to);

    OneListener<> CONTINUE;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<CrownRushWindowView>& f);

private:
    void OnContinue() { CONTINUE.Invoke(); }

    Handle<Text> _description;
    Handle<Text> _timerText;
    Handle<SceneObject> _timerContainer;
    Handle<Button> _continueButton;
    Handle<CrownRushProgressView> _progress;
    Handle<SceneObject> _characterContainer;
};

/// The crown rush's rules, its crown level on a bar of three bags, and its time left.
class CrownRushWindowMediator final : public ui::GameWindowMediator<CrownRushWindowView, CrownRushWindowData> {
public:
    static std::shared_ptr<CrownRushWindowData> SampleData(IInjector&);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

protected:
    void UpdateLocales() override;

private:
    void Refresh();
    /// Under each bag, the boosters that its crown level brings to the start of a level.
    void ShowBoosters();
    void OnCrownRushChange();
    void UpdateTimerText();
    void OnContinueClick();

    Inject<ICrownRushManager> _crownRushManager{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<ITimer> _timer{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<game::IIconService> _icons{this};
    /// The window's own acknowledgement of a shown change comes back as a change; it refreshes nothing.
    bool _isAcknowledging = false;
};

}  // namespace hv::events
