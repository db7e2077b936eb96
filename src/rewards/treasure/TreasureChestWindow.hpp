/*
 * Declares a window that shows one treasure chest per page and lets the player move between pages.
 * The view reports button clicks through CONTINUE, NEXT and PREVIOUS; the mediator reacts by
 * changing its page and writes the result back through the view's setters. Chest models and prizes
 * both have a current and a next place, so that two neighbouring pages can be filled at once for
 * the swap animation.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Animator;
class Button;
class ComponentPoolFactory;
class ITimer;
class Image;
class Text;
}  // namespace hv
namespace hv::events {
class ITreasureChestManager;
}
namespace hv::shell {
class ImageOverride;
}

namespace hv::rewards {

class ChestsConfigurator;
class RewardsConfigurator;

/// One prize line of a chest's page.
struct PrizeEntity {
    // Ready for display: GetPrizes has already formatted the quantity.
    std::string Text;
    shell::AsyncSpritePtr Icon;
};

class TreasureChestPrizeView final : public Component {
public:
    void SetData(const PrizeEntity& entity);
    // The text on the label, or an empty string when the view has no label.
    std::string Text() const;
    static void Describe(Fields<TreasureChestPrizeView>& f);

private:
    Handle<shell::ImageOverride> _icon;
    Handle<hv::Text> _count;
};

class TreasureChestWindowView final : public ui::GameWindowView {
public:
    void SetTimerEnabled(bool isEnabled);
    void SetCheckmarkEnabled(bool isEnabled);
    void SetSubTitleText(std::string text);
    void SetDescriptionText(std::string text);
    void SetTimerText(std::string text);
    void SetContinueButtonText(std::string text);
    /// Interactable and white, or not and grey.
    void SetNextArrowEnabled(bool isEnabled);
    void SetPreviousArrowEnabled(bool isEnabled);
    // Parent of the chest with container number 0; NextChestContainer is the one for number 1.
    SceneObject* ChestContainer() const { return _chestContainer.Get(); }
    SceneObject* NextChestContainer() const { return _nextChestContainer.Get(); }
    Animator* ChestImageAnimator() const { return _chestImageAnimator.Get(); }
    bool IsNextArrowEnabled() const;
    bool IsPreviousArrowEnabled() const;

    // After a move to the right, next holds the page's own prizes and current those of the page
    // before. Otherwise current holds the page's own.
    void SetPrizes(const std::vector<PrizeEntity>& current, const std::vector<PrizeEntity>& next);
    void Clear();

    OneListener<> CONTINUE;
    OneListener<> NEXT;
    OneListener<> PREVIOUS;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TreasureChestWindowView>& f);

private:
    void OnContinue() { CONTINUE.Invoke(); }
    void OnNext() { NEXT.Invoke(); }
    void OnPrevious() { PREVIOUS.Invoke(); }
    static void SetArrow(const Handle<Button>& button, const Handle<Image>& image, bool isEnabled);

    Handle<hv::Text> _subTitle;
    Handle<hv::Text> _description;
    Handle<hv::Text> _timerText;
    Handle<SceneObject> _chestContainer;
    Handle<SceneObject> _nextChestContainer;
    Handle<SceneObject> _checkmark;
    Handle<SceneObject> _timerContainer;
    Handle<Button> _nextButton;
    Handle<Button> _previousButton;
    Handle<Button> _continueButton;
    Handle<Image> _nextButtonImage;
    Handle<Image> _previousButtonImage;
    Handle<ComponentPoolFactory> _prizesFactory;
    Handle<ComponentPoolFactory> _nextPrizesFactory;
    Handle<Animator> _chestImageAnimator;
    // True while no prize rows are handed out, which lets Clear return at once.
    bool _isCleared = true;
};

/// The three chests of the treasure-chest event, a page each: its prizes, the level that wins it, the time left.
class TreasureChestWindowMediator final
    : public ui::GameWindowMediator<TreasureChestWindowView, TreasureChestWindowData> {
public:
    // None lasts from opening until the first page change. After that the value tells which
    // container holds the page's chest: the second after Right, the first after Left.
    enum class ScrollDirection { None, Left, Right };
    // Chest ids double as page numbers and run from 1 to 3 without gaps, so paging adds or
    // subtracts 1.
    static constexpr int FirstChestId = 1;
    static constexpr int LastChestId = 3;

    static std::shared_ptr<TreasureChestWindowData> SampleData(IInjector&);

    TreasureChestWindowMediator();
    ~TreasureChestWindowMediator() override;

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;

    int PageIndex() const { return _pageIndex; }

protected:
    void UpdateLocales() override;

private:
    void OnContinueClick();
    void OnPreviousClick() { Move(ScrollDirection::Left); }
    void OnNextClick() { Move(ScrollDirection::Right); }
    void Move(ScrollDirection direction);
    void UpdateWindowData();
    void UpdatePageData();
    void UpdateChests();
    void UpdateTimerText();
    void UpdatePrizesInfo();
    void UpdateDescription();
    std::vector<PrizeEntity> GetPrizes(int chestId) const;
    bool IsChestOpen(int chestId) const;
    void SetChest(ChestType type, int container);
    void SetTarget(shell::PrefabResult& result);
    void ClearChests();
    std::string SubTitle() const;

    Inject<ITimer> _timer{this};
    Inject<events::ITreasureChestManager> _treasureChestManager{this};

    // The COMPLETE callback receives the result alone, so this map and the next keep the type and
    // container that SetChest chose for it.
    std::map<const shell::PrefabResult*, ChestType> _types;
    std::map<const shell::PrefabResult*, int> _containers;
    // Chests now placed in the view, which ClearChests has to give back to the configurator.
    std::vector<Handle<SceneObject>> _chests;
    // Null until Mediate creates it, as is the rewards configurator.
    std::unique_ptr<ChestsConfigurator> _chestsConfigurator;
    std::unique_ptr<RewardsConfigurator> _rewardsConfigurator;
    ScrollDirection _direction = ScrollDirection::None;
    // Stays between FirstChestId and LastChestId, since ShowStart and Move both clamp it.
    int _pageIndex = FirstChestId;
};

}  // namespace hv::rewards
