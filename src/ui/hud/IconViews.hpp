#pragma once

#include <cstdint>
#include <string>

#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/hud/CountdownHudMediator.hpp"

namespace hv::game {
class IGameManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::shell {
class IPrefabManager;
class ImageOverride;
}  // namespace hv::shell

namespace hv::ui {

class UIPoolComponent;

/// The frame of an event or offer icon on a HUD: one button, a countdown, and the icon's own content inside.
class BaseUIIconView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Puts the content into the frame, at the frame's origin and scale, and switches it on.
    void SetContent(SceneObject& content, Component* contentView);
    /// Switches the content off and takes it out of the frame; null when there was none.
    SceneObject* RemoveContent();
    /// Forgets every click handler.
    void Clear() { _signalOnClick.RemoveAll(); }

    OneListener<>& OnClick() { return _signalOnClick; }
    void SetTimerPanelEnabled(bool on);
    bool TimerPanelEnabled() const { return _timerPanel && _timerPanel->ActiveSelf(); }
    /// Written only while the countdown shows.
    void SetTimerText(const std::string& text);
    const std::string& TimerText() const;
    void SetIconEnabled(bool on);

    SceneObject* Content() const { return _content ? &*_content : nullptr; }
    Component* ContentView() const { return _contentView ? &*_contentView : nullptr; }
    /// Null without content; content of another class is a fault of the template.
    template <class T>
    T* GetContentView() const {
        if (!_contentView) return nullptr;
        T* view = dynamic_cast<T*>(&*_contentView);
        if (!view) throw std::logic_error("The icon's content has a view of another class");
        return view;
    }

    static void Describe(Fields<BaseUIIconView>& f);

private:
    void OnButtonClick() { _signalOnClick.Invoke(); }

    Handle<SceneObject> _innerContainer;
    Handle<SceneObject> _timerPanel;
    Handle<Text> _timer;
    Handle<Button> _iconButton;
    OneListener<> _signalOnClick;
    Handle<SceneObject> _content;
    Handle<Component> _contentView;
};

/// The daily task's icon: its picture, a fill that grows with the task, and the steps still to fly onto it.
class DailyTaskIconInnerView final : public BaseUIIconView {
public:
    void SetSpriteIcon(const shell::AsyncSpritePtr& sprite);
    void SetSpriteAnimationIcon(const shell::AsyncSpritePtr& sprite);
    void SetProgressIconText(const std::string& text);
    float Progress() const { return _progressImage ? _progressImage->fillAmount : 0; }
    void SetProgress(float value);
    void SetAnimation(const std::string& state);
    float AnimationLength() const { return _animator ? _animator->CurrentStateLength() : 0; }

    static void Describe(Fields<DailyTaskIconInnerView>& f);

private:
    Handle<shell::ImageOverride> _image;
    Handle<Image> _progressImage;
    Handle<Animator> _animator;
    Handle<shell::ImageOverride> _progressIconImage;
    Handle<Text> _progressCount;
};

/// The royal rush's icon: its reward count and the player's place.
class RoyalRushIconInnerView final : public BaseUIIconView {
public:
    void SetAnimation(const std::string& state);
    void SetRewardCountText(const std::string& text);
    float AnimationLength() const { return _animator ? _animator->CurrentStateLength() : 0; }
    void SetRatingContainerActive(bool on);
    bool RatingContainerActive() const { return _ratingContainer && _ratingContainer->ActiveSelf(); }
    void SetRatingText(const std::string& text);

    static void Describe(Fields<RoyalRushIconInnerView>& f);

private:
    Handle<Text> _rewardCount;
    Handle<Animator> _animator;
    Handle<SceneObject> _ratingContainer;
    Handle<Text> _ratingText;
};

/// One of the maker's other games in the map's strip: its picture, and a tap that gives the game's link.
class CrossPromoIconInnerView final : public BaseUIIconView {
public:
    /// From then on a tap on the icon raises `OnIconClick` with the link.
    void Initialize(std::string projectName, std::string link);
    /// Forgets every handler of the icon and of its taps.
    void Dispose();
    void SetSpriteIcon(const shell::AsyncSpritePtr& sprite);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    OneListener<const std::string&> OnIconClick;

    static void Describe(Fields<CrossPromoIconInnerView>& f);

private:
    void IconClicked() { OnIconClick.Invoke(_link); }

    Handle<shell::ImageOverride> _image;
    std::string _link;
    std::string _name;
};

/// A video offer on the map: what it grants, how many, and the button that asks for it.
class AdsIconInnerView final : public BaseUIIconView {
public:
    void SetIcon(const shell::AsyncSpritePtr& sprite);
    void SetText(const std::string& text);
    const std::string& Text() const;
    void SetButtonText(const std::string& text);

    static void Describe(Fields<AdsIconInnerView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<hv::Text> _text;
    Handle<hv::Text> _buttonText;
};

/// The golden ticket's content: the player's place in the league.
class TopScoresIconInnerView final : public Component {
public:
    void Awake() override;
    /// A place below 1 is none yet, and its badge hides.
    void SetPosition(int position);

    static void Describe(Fields<TopScoresIconInnerView>& f);

private:
    Handle<Text> _positionText;
    Handle<SceneObject> _positionBadge;
};

/// The treasure chest's content: the picture of the chest to win next.
class TreasureChestIconInnerView final : public Component {
public:
    void Awake() override;
    /// Written only when it differs from the image's.
    void SetSprite(const Sprite& sprite);
    /// The wooden, silver and gold chests have pictures; other kinds leave the image as it is.
    void SetChestType(rewards::ChestType type);
    rewards::ChestType ChestType() const { return _activeChestType; }

    static void Describe(Fields<TreasureChestIconInnerView>& f);

private:
    Handle<Image> _image;
    Sprite _wooden;
    Sprite _silver;
    Sprite _gold;
    rewards::ChestType _activeChestType = rewards::ChestType::Unknown;
};

/// The base of an icon whose content comes from a template of its own, with a countdown kept once a second.
class BaseIconPanelMediator : public CountdownHudMediator<BaseUIIconView, BasePanelData> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

protected:
    /// The template of the content.
    virtual std::string ResourceId() const = 0;
    /// Finds the content's view on its object; the icon frame unless the content has its own.
    virtual Component* InnerViewType(SceneObject& content) const;
    virtual void OnClick();
    virtual void OnClickReact() {}
    int64_t TimeLeft() const override { return 0; }

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<UIPoolComponent> _uiPool{this};
};

}  // namespace hv::ui
