/*
 * Tells a fact of a map info point in chunks, typed out by a per-frame tick, with a mascot beside
 * the text. ShowStart splits the fact into a queue and starts the first chunk; Next takes the
 * following one, and the last chunk appears whole and swaps Next for Close. The Skip event has its
 * handler exchanged along the way: it completes a chunk, then moves on, then closes. Next and the
 * background are connected only after a short settling delay that begins in ShowEnd, and UnMediate
 * removes whatever handlers are left.
 */
#include "rewards/infopoint/InfoPointWindow.hpp"

#include <algorithm>

#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"

namespace hv::rewards {

HV_COMPONENT(InfoPointWindowLeftSideView);
HV_COMPONENT(InfoPointWindowRightSideView);
HV_WINDOW(InfoPointWindowLeftSideMediator);
HV_WINDOW(InfoPointWindowRightSideMediator);

using game::LocalesCategory;
using map::MapInfoPointStates;

namespace {

/// Backdrop, back key and buttons wait this long after the window has shown.
constexpr float SettleDelay = 0.4f;

/// The first info point of the map, open, for the test tools.
std::shared_ptr<InfoPointWindowData> SampleInfoPoint(IInjector& injector) {
    // Starts as an empty record, so the sample can still be built without a map manager or when no
    // episode has an info point.
    auto meta = std::make_shared<map::MapInfoPointMeta>();
    if (auto* maps = injector.Get<map::IMapMetaManager>()) {
        for (const map::MapEpisodeMeta& episode : maps->EpisodesMeta()) {
            // Episodes without info points are passed over, since front() on an empty list is
            // undefined.
            if (episode.InfoPoints.empty()) continue;
            *meta = episode.InfoPoints.front();
            break;
        }
    }
    auto progress = std::make_shared<map::MapInfoPointProgress>();
    // The progress record takes the id of the metadata, so that both halves of the sample describe
    // the same point.
    progress->Id = meta->Id;
    progress->State = MapInfoPointStates::Opened;
    return std::make_shared<InfoPointWindowData>(std::make_shared<map::MapInfoPoint>(meta, progress));
}

}  // namespace

void InfoPointWindowView::Describe(Fields<InfoPointWindowView>& f) {
    f.Base<GameWindowView>();
    f("characterNameText", &InfoPointWindowView::_characterNameText);
    f("messageText", &InfoPointWindowView::_messageText);
    f("characterContainer", &InfoPointWindowView::_characterContainer);
    f("nextButton", &InfoPointWindowView::_nextButton);
    f("skipButton", &InfoPointWindowView::_skipButton);
}

void InfoPointWindowView::SetNextButtonAvailable(bool isAvailable) {
    if (_nextButton) _nextButton->Object().SetActive(isAvailable);
    // A layout without a Next button keeps its Close button at all times; otherwise there would be
    // no button to leave by.
    if (CloseButton()) CloseButton()->Object().SetActive(!isAvailable || !_nextButton);
}

void InfoPointWindowView::SetNextButtonText(std::string text) { SetButtonLabel(_nextButton, std::move(text)); }

void InfoPointWindowView::SetCloseButtonText(std::string text) {
    if (CloseButton()) SetButtonLabel(CloseButton(), std::move(text));
}

void InfoPointWindowView::SetCharacterNameText(std::string text) { SetText(_characterNameText, std::move(text)); }
void InfoPointWindowView::SetMessageText(std::string text) { SetText(_messageText, std::move(text)); }

void InfoPointWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    // Next and Skip are both optional in a layout, so each is tested here and again in OnDisable,
    // which undoes the additions.
    if (_nextButton) _nextButton->onClick.Add(this, &InfoPointWindowView::OnNext);
    if (_skipButton) _skipButton->onClick.Add(this, &InfoPointWindowView::OnSkip);
}

void InfoPointWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_nextButton) _nextButton->onClick.Remove(this, &InfoPointWindowView::OnNext);
    if (_skipButton) _skipButton->onClick.Remove(this, &InfoPointWindowView::OnSkip);
}

std::shared_ptr<InfoPointWindowData> InfoPointWindowLeftSideMediator::SampleData(IInjector& injector) {
    return SampleInfoPoint(injector);
}

std::shared_ptr<InfoPointWindowData> InfoPointWindowRightSideMediator::SampleData(IInjector& injector) {
    return SampleInfoPoint(injector);
}

void InfoPointWindowMediatorBase::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // Ticks start with the opening, so typing can already run while the window appears. HideEnd
    // ends them.
    _timer->TICK.Add(this, &InfoPointWindowMediatorBase::OnTick);
    UpdateView();
    SendWindowOpenAnalytics();
}

void InfoPointWindowMediatorBase::UpdateView() {
    InfoPointWindowView& view = InfoView();
    UpdateTexts();
    // Views are pooled: the last fact may have left Next hidden, and while a chunk is typed it goes on at any moment.
    view.SetNextButtonAvailable(true);
    _messageQueue = ui::DiscreteText::MessageSplit(GetFactText(), -1);
    // Kept beside the queue because the queue shrinks as chunks are told; UpdateLocales needs both
    // to find its place.
    _chunkCount = _messageQueue.size();
    SpawnMascot(_characterManager, view.CharacterContainer(), {17, -378, 0}, 0.8f, level::CharacterAnimationType::Idle);
    // Runs after the mascot has been spawned, since it plays an animation on it. Being virtual, it
    // lets a derived window choose another pose.
    DefineCharacterPose();
    // Comes last, because a fact of one chunk ends in FinishTextShowing at once, which hides the
    // Next button enabled above.
    UpdateDiscreteText();
}

void InfoPointWindowMediatorBase::UpdateTexts() {
    InfoPointWindowView& view = InfoView();
    view.SetCharacterNameText(Localize("TXT_CHARACTER_NAME"));
    view.SetNextButtonText(Localize("BTN_NEXT"));
    view.SetCloseButtonText(Localize("BTN_CLOSE"));
}

void InfoPointWindowMediatorBase::UpdateLocales() {
    UpdateTexts();
    if (!_discreteText) return;  // Nothing told yet.
    std::deque<std::string> chunks = ui::DiscreteText::MessageSplit(GetFactText(), -1);
    // With no chunks, size() - 1 below would wrap around and the index would be out of range.
    if (chunks.empty()) return;
    // Chunks taken from the queue so far, including the one on screen. The min keeps the unsigned
    // subtraction from wrapping.
    const std::size_t told = _chunkCount - std::min(_messageQueue.size(), _chunkCount);
    // Of 3 chunks with 1 still queued, 2 are told and the current index is 1. If the new language
    // gives only 1 chunk, the index is held at 0, the last one there is.
    const std::size_t current = std::min(told == 0 ? 0 : told - 1, chunks.size() - 1);
    const bool finished = _discreteText->IsFinished();
    _discreteText.emplace(chunks[current]);
    // A chunk that was fully shown stays fully shown; one still being typed starts again from its
    // beginning.
    if (finished) _discreteText->Finish();
    _chunkCount = chunks.size();
    // Queues only what follows the current chunk, so Next goes on from there.
    _messageQueue.assign(chunks.begin() + static_cast<std::ptrdiff_t>(current) + 1, chunks.end());
    InfoView().SetMessageText(_discreteText->Text());
}

void InfoPointWindowMediatorBase::DefineCharacterPose() {
    if (_characterManager) _characterManager->PlayAnimation(level::CharacterAnimationType::Idle);
}

std::string InfoPointWindowMediatorBase::GetFactText() {
    const auto data = InfoData();
    if (!data || !data->InfoPoint || !data->InfoPoint->Progress) return {};
    const map::MapInfoPoint& point = *data->InfoPoint;
    // A closed point has no fact to tell yet. The text names the level that opens it: with 25 as
    // VisibleOpenLevelNumber, "{levelNumber}" becomes "25".
    if (point.Progress->State == MapInfoPointStates::Closed) {
        return ReplaceAll(Localize("TXT_INFO_POINT_LOCKED"), "{levelNumber}",
                          std::to_string(point.Progress->VisibleOpenLevelNumber));
    }
    // A fact that the metadata lacks reads as nothing.
    const std::vector<std::string>& facts = point.Meta ? point.Meta->Facts : std::vector<std::string>();
    const int index = point.Progress->NextFactIndex;
    // The negative case is tested first, because the cast to size_t below would turn it into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(facts.size())) return {};
    return Localize(facts[static_cast<size_t>(index)], LocalesCategory::InfoPoints);
}

void InfoPointWindowMediatorBase::SendWindowOpenAnalytics() {
    const auto data = InfoData();
    if (!data || !data->InfoPoint || !data->InfoPoint->Progress) return;
    const map::MapInfoPointProgress& progress = *data->InfoPoint->Progress;
    // Looking at a point that is still locked is not reported as an opening.
    if (progress.State == MapInfoPointStates::Closed) return;
    _analyticManager->InformationPointOpen(progress.Id, _mapMetaManager->GetEpisodeIdByInfoPointId(progress.Id));
}

void InfoPointWindowMediatorBase::UpdateDiscreteText() {
    if (!_messageQueue.empty()) {
        _discreteText.emplace(_messageQueue.front());
        _messageQueue.pop_front();
        // More chunks follow, so this one is left to OnTick, which types it out.
        if (!_messageQueue.empty()) return;
    }
    // The last chunk is shown whole at once.
    FinishTextShowing();
}

void InfoPointWindowMediatorBase::OnTick() {
    // A finished chunk needs no more updates, so the text is not set again each frame.
    if (!_discreteText || _discreteText->IsFinished()) return;
    _discreteText->Update(Time::DeltaTime());
    InfoView().SetMessageText(_discreteText->Text());
}

// Serves both as the Skip handler of a chunk in progress and as the direct end of the last chunk.
void InfoPointWindowMediatorBase::FinishTextShowing() {
    InfoPointWindowView& view = InfoView();
    if (_discreteText) {
        _discreteText->Finish();
        view.SetMessageText(_discreteText->Text());
    }
    // Removed before its successor is added, so the next press on Skip moves on or closes instead
    // of completing the same chunk again.
    view.Skip.Remove(this, &InfoPointWindowMediatorBase::FinishTextShowing);
    // The queue holds only chunks not yet started, so empty means that the one on screen is the
    // last.
    if (_messageQueue.empty()) {
        view.SetNextButtonAvailable(false);
        view.Skip.Add(this, &InfoPointWindowMediatorBase::CloseWindow);
    } else {
        view.SetNextButtonAvailable(true);
        view.Skip.Add(this, &InfoPointWindowMediatorBase::OnNextCallback);
    }
}

void InfoPointWindowMediatorBase::OnNextCallback() {
    InfoPointWindowView& view = InfoView();
    view.Skip.Remove(this, &InfoPointWindowMediatorBase::OnNextCallback);
    // Must be added before UpdateDiscreteText. On the last chunk that call removes it again and
    // puts CloseWindow in its place; in the reverse order both would remain on Skip.
    view.Skip.Add(this, &InfoPointWindowMediatorBase::FinishTextShowing);
    UpdateDiscreteText();
}

void InfoPointWindowMediatorBase::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // Reset for each showing, so that the delay applies again.
    _isSettled = false;
    // The callback is bound to _settling, which UnMediate renews, so a window taken down within
    // the delay is not subscribed afterwards.
    _manageableTaskScheduler->Execute({&_settling,
                                       [this] {
                                           _isSettled = true;
                                           SubscribeOnEvents();
                                       }},
                                      SettleDelay);
}

void InfoPointWindowMediatorBase::SubscribeOnEvents() {
    InfoPointWindowView& view = InfoView();
    // Connected only now, so a press on Next during the opening or the delay has no effect.
    view.Next.Add(this, &InfoPointWindowMediatorBase::OnNextCallback);
    // A tap on the window's own background, such as the new postcard's card, closes it as the backdrop does.
    if (!view.BACKGROUND_CLICK.Contains({this, &InfoPointWindowMediatorBase::CloseWindow}))
        view.BACKGROUND_CLICK.Add(this, &InfoPointWindowMediatorBase::CloseWindow);
    // While a chunk is still typed, Skip completes it; the handlers above have taken its place otherwise.
    if (!view.Skip.Contains({this, &InfoPointWindowMediatorBase::CloseWindow}) &&
        !view.Skip.Contains({this, &InfoPointWindowMediatorBase::OnNextCallback}))
        view.Skip.Add(this, &InfoPointWindowMediatorBase::FinishTextShowing);
}

void InfoPointWindowMediatorBase::BackgroundClick() {
    if (_isSettled) CloseWindow();
}

void InfoPointWindowMediatorBase::Back(bool byEscapeClick) {
    // An early back action is swallowed, not remembered for later.
    if (_isSettled) ui::GameWindowMediatorBase::Back(byEscapeClick);
}

void InfoPointWindowMediatorBase::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    _timer->TICK.Remove(this, &InfoPointWindowMediatorBase::OnTick);
    // Waits for the end of hiding, so the mascot stays visible while the window disappears.
    DespawnMascot(_characterManager);
}

void InfoPointWindowMediatorBase::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    // Comes before the handlers are removed, since a settle callback still waiting would add them
    // back.
    _settling.Renew();
    if (View()) {
        InfoPointWindowView& view = InfoView();
        // Any of the three may be on Skip, depending on how far the fact was told, so all are
        // removed.
        view.Skip.Remove(this, &InfoPointWindowMediatorBase::CloseWindow);
        view.Skip.Remove(this, &InfoPointWindowMediatorBase::OnNextCallback);
        view.Skip.Remove(this, &InfoPointWindowMediatorBase::FinishTextShowing);
        view.Next.Remove(this, &InfoPointWindowMediatorBase::OnNextCallback);
        view.BACKGROUND_CLICK.Remove(this, &InfoPointWindowMediatorBase::CloseWindow);
    }
}

}  // namespace hv::rewards
