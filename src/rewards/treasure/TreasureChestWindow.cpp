/*
 * Drives a window that pages through three treasure chests and shows the prizes, the state and the
 * time left for the chosen one. The mediator turns arrow taps from the view into a page index and
 * a scroll direction, and lays out both the prize rows and the chest models from that pair. A
 * chest prefab may finish loading later, so its placement then continues in a callback. Mediate
 * has to run before ShowStart, which uses the configurators created there. HideEnd removes the
 * listeners that ShowStart added and gives the chests and prizes back.
 */
#include "rewards/treasure/TreasureChestWindow.hpp"

#include <algorithm>

#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "rewards/views/ChestViews.hpp"
#include "rewards/views/Configurators.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::rewards {

HV_COMPONENT(TreasureChestPrizeView);
HV_COMPONENT(TreasureChestWindowView);
HV_WINDOW(TreasureChestWindowMediator);

using events::ITreasureChestManager;
using game::LocalesCategory;

namespace {

// Tint of an arrow that cannot be used; a usable one is drawn white.
constexpr Color Grey{0.55f, 0.55f, 0.55f, 1};

/// Pages wrap round: below the wood chest lies the gold one, above the gold one the wood one.
ChestType ChestTypeOfIndex(int index) {
    // When the window opens on page 3, UpdateChests asks for index 4, which is above LastChestId,
    // and so gets the wood chest for the second container.
    if (index < TreasureChestWindowMediator::FirstChestId) return ChestType::TreasureGold;
    if (index > TreasureChestWindowMediator::LastChestId) return ChestType::TreasureWood;
    return ITreasureChestManager::ConvertChestIdToChestType(index);
}

}  // namespace

void TreasureChestPrizeView::Describe(Fields<TreasureChestPrizeView>& f) {
    f("icon", &TreasureChestPrizeView::_icon);
    f("count", &TreasureChestPrizeView::_count);
}

void TreasureChestPrizeView::SetData(const PrizeEntity& entity) {
    if (_icon) _icon->SetAsyncSprite(entity.Icon);
    SetText(_count, entity.Text);
}

std::string TreasureChestPrizeView::Text() const { return _count ? _count->GetText() : std::string(); }

// The buttons and the prize factories are Required, as the methods below use them without a null
// check. The arrow images and the chest animator may be missing and are tested before use.
void TreasureChestWindowView::Describe(Fields<TreasureChestWindowView>& f) {
    f.Base<GameWindowView>();
    f("subTitle", &TreasureChestWindowView::_subTitle);
    f("description", &TreasureChestWindowView::_description);
    f("timerText", &TreasureChestWindowView::_timerText);
    f("chestContainer", &TreasureChestWindowView::_chestContainer).Required();
    f("nextChestContainer", &TreasureChestWindowView::_nextChestContainer).Required();
    f("checkmark", &TreasureChestWindowView::_checkmark);
    f("timerContainer", &TreasureChestWindowView::_timerContainer);
    f("nextButton", &TreasureChestWindowView::_nextButton).Required();
    f("previousButton", &TreasureChestWindowView::_previousButton).Required();
    f("continueButton", &TreasureChestWindowView::_continueButton).Required();
    f("nextButtonImage", &TreasureChestWindowView::_nextButtonImage);
    f("previousButtonImage", &TreasureChestWindowView::_previousButtonImage);
    f("prizesFactory", &TreasureChestWindowView::_prizesFactory).Required();
    f("nextPrizesFactory", &TreasureChestWindowView::_nextPrizesFactory).Required();
    f("chestImageAnimator", &TreasureChestWindowView::_chestImageAnimator);
}

void TreasureChestWindowView::SetTimerEnabled(bool isEnabled) { rewards::SetActive(_timerContainer, isEnabled); }
void TreasureChestWindowView::SetCheckmarkEnabled(bool isEnabled) { rewards::SetActive(_checkmark, isEnabled); }
void TreasureChestWindowView::SetSubTitleText(std::string text) { SetText(_subTitle, std::move(text)); }
void TreasureChestWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void TreasureChestWindowView::SetTimerText(std::string text) { SetText(_timerText, std::move(text)); }
void TreasureChestWindowView::SetContinueButtonText(std::string text) {
    SetButtonLabel(_continueButton, std::move(text));
}

// The button must exist, while the image is optional: without it the arrow still changes its
// interactable state.
void TreasureChestWindowView::SetArrow(const Handle<Button>& button, const Handle<Image>& image, bool isEnabled) {
    button->SetInteractable(isEnabled);
    if (image) image->color = isEnabled ? Color(1, 1, 1, 1) : Grey;
}

void TreasureChestWindowView::SetNextArrowEnabled(bool isEnabled) {
    SetArrow(_nextButton, _nextButtonImage, isEnabled);
}
void TreasureChestWindowView::SetPreviousArrowEnabled(bool isEnabled) {
    SetArrow(_previousButton, _previousButtonImage, isEnabled);
}
// The button itself holds the state, so there is no separate flag to keep in step with it.
bool TreasureChestWindowView::IsNextArrowEnabled() const { return _nextButton->Interactable(); }
bool TreasureChestWindowView::IsPreviousArrowEnabled() const { return _previousButton->Interactable(); }

// Returns at once when nothing has been handed out since the last call, so SetPrizes and HideEnd
// can both call it without tracking each other.
void TreasureChestWindowView::Clear() {
    if (_isCleared) return;
    _prizesFactory->ReleaseAllInstances();
    _nextPrizesFactory->ReleaseAllInstances();
    _isCleared = true;
}

// The old rows go back to the factories before new ones are requested; otherwise the prizes of the
// previous page would stay beside the new ones.
void TreasureChestWindowView::SetPrizes(const std::vector<PrizeEntity>& current, const std::vector<PrizeEntity>& next) {
    Clear();
    // A chest without prizes shows no empty shelf.
    _prizesFactory->Object().SetActive(!current.empty());
    _nextPrizesFactory->Object().SetActive(!next.empty());
    for (const PrizeEntity& prize : current) {
        // If the factory yields no view, that prize is left out and the loop goes on with the
        // next.
        if (auto* view = _prizesFactory->Get<TreasureChestPrizeView>()) view->SetData(prize);
    }
    for (const PrizeEntity& prize : next) {
        if (auto* view = _nextPrizesFactory->Get<TreasureChestPrizeView>()) view->SetData(prize);
    }
    // Marks the rows as handed out. Without this the next Clear would return early and leave them
    // in place.
    _isCleared = false;
}

// The click listeners follow the enabled state of the view. A listener added here needs its
// matching Remove in OnDisable.
void TreasureChestWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    _nextButton->onClick.Add(this, &TreasureChestWindowView::OnNext);
    _previousButton->onClick.Add(this, &TreasureChestWindowView::OnPrevious);
    _continueButton->onClick.Add(this, &TreasureChestWindowView::OnContinue);
}

void TreasureChestWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    _nextButton->onClick.Remove(this, &TreasureChestWindowView::OnNext);
    _previousButton->onClick.Remove(this, &TreasureChestWindowView::OnPrevious);
    _continueButton->onClick.Remove(this, &TreasureChestWindowView::OnContinue);
}

// The mediator.

TreasureChestWindowMediator::TreasureChestWindowMediator() = default;
// Defined here and not in the header, which only forward-declares the two configurators:
// unique_ptr needs their complete types to delete them.
TreasureChestWindowMediator::~TreasureChestWindowMediator() = default;

std::shared_ptr<TreasureChestWindowData> TreasureChestWindowMediator::SampleData(IInjector&) {
    return std::make_shared<TreasureChestWindowData>(FirstChestId);
}

void TreasureChestWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TREASURE_CHEST);
    TreasureChestWindowView& view = *Target();
    view.CONTINUE.Add(this, &TreasureChestWindowMediator::OnContinueClick);
    view.PREVIOUS.Add(this, &TreasureChestWindowMediator::OnPreviousClick);
    view.NEXT.Add(this, &TreasureChestWindowMediator::OnNextClick);
    // ShowStart preloads chests and GetPrizes looks up sprites through these two, so they are
    // created and injected before the window is shown.
    _chestsConfigurator = std::make_unique<ChestsConfigurator>();
    _rewardsConfigurator = std::make_unique<RewardsConfigurator>();
    _injector->Inject(*_chestsConfigurator);
    _injector->Inject(*_rewardsConfigurator);
}

void TreasureChestWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    // Without a view there is nothing left to unsubscribe from.
    if (!Target()) return;
    TreasureChestWindowView& view = *Target();
    view.CONTINUE.Remove(this, &TreasureChestWindowMediator::OnContinueClick);
    view.PREVIOUS.Remove(this, &TreasureChestWindowMediator::OnPreviousClick);
    view.NEXT.Remove(this, &TreasureChestWindowMediator::OnNextClick);
}

// The placeholder {0} takes the page and {1} the last page, so page 2 fills in 2 and 3.
std::string TreasureChestWindowMediator::SubTitle() const {
    std::string text = Localize("TITLE_CHEST_INDEX", LocalesCategory::GameEvents);
    text = ReplaceAll(text, "{0}", std::to_string(_pageIndex));
    return ReplaceAll(text, "{1}", std::to_string(LastChestId));
}

// The subtitle and the description depend on the page as well as the language, so UpdatePageData
// sets these two again on a page change.
void TreasureChestWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_TREASURE_CHEST"));
    Target()->SetSubTitleText(SubTitle());
    Target()->SetContinueButtonText(Localize("BTN_CONTINUE"));
    UpdateDescription();
}

void TreasureChestWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // Guarded so that an event already presented is not reported again.
    if (!_treasureChestManager->IsPresented()) _treasureChestManager->ReportIntroduce();
    _chestsConfigurator->PreloadChests();
    // A direction left from earlier paging would put the page's chest in the wrong container and
    // play a swap animation on opening.
    _direction = ScrollDirection::None;
    const auto data = Data();
    // A page outside the three chests shows the nearest one.
    _pageIndex = std::clamp(data ? data->LevelToShow : FirstChestId, FirstChestId, LastChestId);
    // UpdateWindowData reads the page and the direction, so both are settled before it is
    // subscribed.
    _treasureChestManager->OnChange.Add(this, &TreasureChestWindowMediator::UpdateWindowData);
    _timer->ONE_SECOND_TICK.Add(this, &TreasureChestWindowMediator::UpdateTimerText);
    UpdatePageData();
    UpdateChests();
}

// Rebuilds the current page after a change in the manager. The direction is kept, so after a move
// to the right the page's chest goes back into the second container.
void TreasureChestWindowMediator::UpdateWindowData() {
    UpdatePageData();
    UpdateChests();
}

bool TreasureChestWindowMediator::IsChestOpen(int chestId) const { return _treasureChestManager->IsChestOpen(chestId); }

void TreasureChestWindowMediator::UpdatePageData() {
    TreasureChestWindowView& view = *Target();
    UpdateTimerText();
    const bool isOpen = IsChestOpen(_pageIndex);
    // An open chest needs no countdown, and neither does an event with 0 seconds or less left.
    view.SetTimerEnabled(!isOpen && TimeHelper::ExpireTimeInSeconds(_treasureChestManager->EventExpireTS()) > 0);
    view.SetSubTitleText(SubTitle());
    view.SetCheckmarkEnabled(isOpen);
    // The arrows stop at the ends although ChestTypeOfIndex wraps round: page 1 has no previous
    // page and page 3 no next one.
    view.SetNextArrowEnabled(_pageIndex != LastChestId);
    view.SetPreviousArrowEnabled(_pageIndex != FirstChestId);
    UpdatePrizesInfo();
    UpdateDescription();
}

// Changes the text alone, once a second and on each page update. Whether the timer is visible is
// decided in UpdatePageData.
void TreasureChestWindowMediator::UpdateTimerText() {
    const int left = TimeHelper::ExpireTimeInSeconds(_treasureChestManager->EventExpireTS());
    Target()->SetTimerText(FormatCountdown(left));
}

std::vector<PrizeEntity> TreasureChestWindowMediator::GetPrizes(int chestId) const {
    std::vector<PrizeEntity> prizes;
    // Kept in a local because entry points into it and must stay valid through the loop.
    const auto rewards = _treasureChestManager->GetChestsRewards();
    const auto* entry = rewards.Find(ITreasureChestManager::ConvertChestIdToChestType(chestId));
    // A chest without an entry gives an empty list, for which SetPrizes hides the shelf.
    if (!entry) return prizes;
    for (const persistence::RewardItem& item : *entry) {
        // For infinite lives the quantity is a length of time and is formatted as one. Other items
        // show a count, so a quantity of 5 reads x5.
        const std::string text = item.Id == economy::GeneralItemId::InfinityLives
                                     ? TimeHelper::Format(item.Quantity, false, true, false, false)
                                     : "x" + std::to_string(item.Quantity);
        prizes.push_back({text, _rewardsConfigurator->GetSprite(item.Id)});
    }
    return prizes;
}

// Puts the lower page first, to match the order of the chests in UpdateChests. Moving from page 1
// to 2 gives the prizes of 1 and then 2; moving from 3 to 2 gives those of 2 and then 3.
void TreasureChestWindowMediator::UpdatePrizesInfo() {
    const bool movedRight = _direction == ScrollDirection::Right;
    const std::vector<PrizeEntity> current = GetPrizes(movedRight ? _pageIndex - 1 : _pageIndex);
    // There is no page 4 to read, so on page 3 the second shelf takes the prizes of page 3.
    const std::vector<PrizeEntity> next =
        _pageIndex < LastChestId && !movedRight ? GetPrizes(_pageIndex + 1) : GetPrizes(_pageIndex);
    Target()->SetPrizes(current, next);
}

void TreasureChestWindowMediator::UpdateDescription() {
    const auto levels = _treasureChestManager->GetChestsLevels();
    const int* level = levels.Find(ITreasureChestManager::ConvertChestIdToChestType(_pageIndex));
    // Chests count as received in page order. With one received, page 1 congratulates, since 1 < 1
    // is false, while page 2 names the level to beat.
    if (_treasureChestManager->ReceivedChests() < _pageIndex) {
        // A chest's level counts from zero, one before the number that the map shows on the point whose win grants
        // it.
        Target()->SetDescriptionText(ReplaceAll(Localize("TXT_TREASURE_CHEST_BEAT_LEVEL"), "{levelNumber}",
                                                std::to_string((level ? *level : 0) + 1)));
    } else {
        Target()->SetDescriptionText(Localize("TXT_TREASURE_CHEST_CONGRATULATION"));
    }
}

void TreasureChestWindowMediator::Move(ScrollDirection direction) {
    if (direction == ScrollDirection::None) return;
    // Played before the range check, so a move that ends on the same page still sounds.
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // A move right from page 3 gives 4, which is clamped back to 3. The method then returns with
    // the direction unchanged, and the current layout stays valid.
    const int page = std::clamp(_pageIndex + (direction == ScrollDirection::Left ? -1 : 1), FirstChestId, LastChestId);
    if (page == _pageIndex) return;
    // Both values are stored before the updates, which read them to choose the chests and prizes.
    _direction = direction;
    _pageIndex = page;
    UpdatePageData();
    UpdateChests();
}

// The page's own chest sits in container 1 after a move to the right and in container 0 otherwise.
// Moving from 1 to 2 places chests 1 and 2, and moving from 3 to 2 places chests 2 and 3.
void TreasureChestWindowMediator::UpdateChests() {
    ClearChests();
    const bool movedRight = _direction == ScrollDirection::Right;
    SetChest(ChestTypeOfIndex(movedRight ? _pageIndex - 1 : _pageIndex), 0);
    SetChest(ChestTypeOfIndex(movedRight ? _pageIndex : _pageIndex + 1), 1);
}

void TreasureChestWindowMediator::SetChest(ChestType type, int container) {
    const shell::PrefabResultPtr result = _chestsConfigurator->GetInstance(type, shell::PrefabPriority::High);
    if (!result) return;
    // Recorded before the result is handled, because SetTarget looks up the container and type by
    // the result, even when it is called directly below.
    _containers[result.get()] = container;
    _types[result.get()] = type;
    if (result->IsCompleted() || result->IsError())
        SetTarget(*result);
    else
        result->COMPLETE.Add(this, &TreasureChestWindowMediator::SetTarget);
}

// Runs either straight from SetChest, for a result that has already finished, or later as the
// COMPLETE callback. A failed result leaves its container without a chest.
void TreasureChestWindowMediator::SetTarget(shell::PrefabResult& result) {
    result.COMPLETE.Remove(this, &TreasureChestWindowMediator::SetTarget);
    // The load may end after the window has been unmediated or its view has gone, so this is
    // checked before anything is instantiated.
    if (!IsMediated() || result.IsError() || !Target()) return;
    SceneObject& instance = result.Instantiate();
    auto* chest = instance.GetComponent<RewardsWindowChestView>();
    // An instance without the chest view is released here, since it is not added to _chests and
    // ClearChests would miss it.
    if (!chest) return _chestsConfigurator->Release(instance);
    const int container = _containers.contains(&result) ? _containers[&result] : 0;
    const ChestType type = _types.contains(&result) ? _types[&result] : ChestType::Unknown;
    chest->SetParent(container == 0 ? Target()->ChestContainer() : Target()->NextChestContainer());
    // Set after the parent, because a local position is relative to it.
    instance.SetLocalPosition(Vec3(0));
    chest->SetScale(Vec3(1));
    chest->SetActive(true);
    chest->Mode = ChestMode::Closed;
    chest->AnimateIn(true);
    // The enum value serves as a chest id here, so the values of ChestType have to match the ids 1
    // to 3.
    const int chestId = static_cast<int>(type);
    // The neighbouring chest stays closed even if it has been won; the opening animation is for
    // the chest of the current page.
    if (IsChestOpen(chestId) && chestId == _pageIndex) {
        chest->ResetTrigger();
        chest->AnimateOpen();
    }
    // The swap animation starts when the chest of the second container is in place. On first
    // opening the direction is None and nothing plays.
    if (container == 1 && _direction != ScrollDirection::None) {
        if (Animator* animator = Target()->ChestImageAnimator())
            animator->Play(_direction == ScrollDirection::Left ? "ChangeChestSpriteLeft" : "ChangeChestSpriteRight");
    }
    // Recorded so that ClearChests can release it later.
    _chests.emplace_back(instance);
}

// Instances are released first and the prefabs unloaded after them. This runs before every new
// layout and when the window has hidden.
void TreasureChestWindowMediator::ClearChests() {
    for (const Handle<SceneObject>& chest : _chests) {
        // A handle may be empty by now if its object is already gone.
        if (chest) _chestsConfigurator->Release(*chest);
    }
    _chests.clear();
    _chestsConfigurator->UnloadChests(false);
    // The keys are raw pointers to results, so entries must not outlive this layout: a later
    // result at the same address would find the wrong values.
    _types.clear();
    _containers.clear();
}

// Without window data this just closes. Otherwise the pending level start is stored before the
// window closes, and the sequence is aborted after it.
void TreasureChestWindowMediator::OnContinueClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    const auto data = Data();
    if (!data) return Close(false);
    data->SetPendingLevelStart(ui::WindowId::TREASURE_CHEST);
    // Passing false marks this as no icon click; the abort is raised separately on the next line.
    ui::GameWindowMediatorBase::Close(false);
    data->RaiseOnSequenceAborted();
}

// Closing by the icon also aborts the sequence of windows, and does so before the base class
// closes this one. Other closes leave the sequence alone.
void TreasureChestWindowMediator::Close(bool byIconClick) {
    if (const auto data = Data(); byIconClick && data) data->RaiseOnSequenceAborted();
    ui::GameWindowMediatorBase::Close(byIconClick);
}

void TreasureChestWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    _treasureChestManager->OnChange.Remove(this, &TreasureChestWindowMediator::UpdateWindowData);
    _timer->ONE_SECOND_TICK.Remove(this, &TreasureChestWindowMediator::UpdateTimerText);
    // The chests and prizes stay in place until the hide has ended, so they do not vanish while
    // the window is still closing.
    ClearChests();
    Target()->Clear();
}

}  // namespace hv::rewards
