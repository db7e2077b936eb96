/*
 * Drives a window that opens map episodes and levels and edits a level's state and stars. A click
 * in a row rises through its list to the window's view and on to the mediator, which calls the
 * cheats manager and then reloads all three lists from the map services. Choosing an opened
 * episode is the exception: the view handles it alone and keeps the choice across reloads. When
 * the window starts to hide, the mediator forces an update and schedules a sequence that sends the
 * progress behind a loading screen and sets the main game state.
 */
#include "devtools/panels/MapCheatsWindow.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "devtools/panels/Numbers.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::devtools {

HV_COMPONENT(MapCheatsAvailableEpisodeItemView);
HV_COMPONENT(MapCheatsAvailableEpisodesListView);
HV_COMPONENT(MapCheatsOpenedEpisodeItemView);
HV_COMPONENT(MapCheatsOpenedEpisodesListView);
HV_COMPONENT(MapCheatsLevelItemView);
HV_COMPONENT(MapCheatsLevelsListView);
HV_COMPONENT(MapCheatsView);
HV_WINDOW(MapCheatsMediator);

namespace {

// The rows' labels are not marked as required in their `Describe`, so a template may leave some
// out.
void Write(const Handle<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Shows the state through opacity alone: full when on, half when off. A dimmed button stays
// clickable, and one without an `Image` is left as it is.
void Tint(const Handle<Button>& button, bool isOn) {
    if (!button) return;
    if (auto* image = button->Object().GetComponent<Image>()) image->color = Color{1, 1, 1, isOn ? 1.0F : 0.5F};
}

/// Binds a button once: whatever it held from the row's last showing goes first.
template <class F>
void Bind(const Handle<Button>& button, Tracked* owner, F action) {
    if (!button) return;
    button->onClick.RemoveAll(owner);
    button->onClick.Add(owner, std::move(action));
}

/// Each refresh forwards every row exactly once.
template <class Rows, class Event, class Handler>
void Forward(const Rows& rows, Event event, Tracked* owner, Handler forward) {
    // `event` is a pointer to the row's event member, which lets one helper serve all three lists.
    // The handler is copied into each row, so it must not be moved inside the loop.
    for (const auto& row : rows) {
        if (!row) continue;
        ((*row).*event).RemoveAll(owner);
        ((*row).*event).Add(owner, forward);
    }
}

}  // namespace

void MapCheatsAvailableEpisodeItemView::UpdateView() {
    // Without a model the row keeps the texts and bindings it had.
    if (!Model) return;
    Write(_episodeIdText, Model->Id);
    Write(_episodeAssetName, Model->AssetName);
    // The row may go with the list that the click rebuilds, so the episode goes by value.
    Bind(_addButton, this, [this] {
        // The model is read at the click and not when the button is bound, so the episode sent is
        // the one the row holds then.
        if (Model) OnOpenClickedEvent.Invoke(map::MapEpisodeMeta(*Model));
    });
}

void MapCheatsAvailableEpisodeItemView::Describe(Fields<MapCheatsAvailableEpisodeItemView>& f) {
    f("episodeIdText", &MapCheatsAvailableEpisodeItemView::_episodeIdText);
    f("episodeAssetName", &MapCheatsAvailableEpisodeItemView::_episodeAssetName);
    f("addButton", &MapCheatsAvailableEpisodeItemView::_addButton);
}

void MapCheatsAvailableEpisodesListView::UpdateView() {
    // The base update goes first, so the rows it leaves in `Items()` are the ones wired below. A
    // row that appears later stays silent until the next update.
    ListBasedView::UpdateView();
    Forward(Items(), &MapCheatsAvailableEpisodeItemView::OnOpenClickedEvent, this,
            [this](map::MapEpisodeMeta episode) { OnOpenEpisodeClickedEvent.Invoke(std::move(episode)); });
}

void MapCheatsOpenedEpisodeItemView::UpdateView() {
    if (!Model) return;
    Write(_episodeIdText, Model->Id);
    Write(_episodeIndex, std::to_string(Model->OpenIndex));
}

void MapCheatsOpenedEpisodeItemView::OnPointerClick(const PointerEvent&) {
    // The whole row is the click target, so `UpdateView` binds no button for it. The event gets a
    // copy, which stays valid whatever happens to the row's model.
    if (Model) OnSelectedEvent.Invoke(map::MapEpisodeProgress(*Model));
}

void MapCheatsOpenedEpisodeItemView::Describe(Fields<MapCheatsOpenedEpisodeItemView>& f) {
    f("episodeIdText", &MapCheatsOpenedEpisodeItemView::_episodeIdText);
    f("episodeIndex", &MapCheatsOpenedEpisodeItemView::_episodeIndex);
}

void MapCheatsOpenedEpisodesListView::UpdateView() {
    ListBasedView::UpdateView();
    Forward(Items(), &MapCheatsOpenedEpisodeItemView::OnSelectedEvent, this,
            [this](map::MapEpisodeProgress episode) { OnEpisodeSelectedEvent.Invoke(std::move(episode)); });
}

void MapCheatsLevelItemView::UpdateView() {
    if (!Model) return;
    // This reference serves only the lines of this call. The lambdas below do not capture it,
    // since `Change` replaces the model.
    const map::MapPointProgress& point = *Model;
    Write(_levelNumberText, fmt::format("Number {}", point.LevelNumber));
    Write(_levelIndexText, fmt::format("Index {}", point.LevelIndex));
    Write(_attemptsText, fmt::format("Attempts {}", point.Attempts));
    Write(_fAttemptsText, fmt::format("FAttempts {}", point.FirstCompletionAttempts));
    // Each state button is compared with the point's state, so at most one of the three is at full
    // opacity.
    Tint(_closedButton, point.State == map::MapPointStates::Closed);
    Tint(_openedButton, point.State == map::MapPointStates::Opened);
    Tint(_passedButton, point.State == map::MapPointStates::Passed);
    // Lights as many buttons as there are stars: with 2 stars, buttons 0 and 1 are full and button
    // 2 is dimmed.
    for (std::size_t i = 0; i < _starButtons.size(); ++i) Tint(_starButtons[i], static_cast<int>(i) < point.StarsCount);
    Bind(_closedButton, this, [this] { Change(map::MapPointStates::Closed, std::nullopt); });
    Bind(_openedButton, this, [this] { Change(map::MapPointStates::Opened, std::nullopt); });
    Bind(_passedButton, this, [this] { Change(map::MapPointStates::Passed, std::nullopt); });
    // Only the first three buttons are bound, so a click can set 1 to 3 stars; the third has index
    // 2 and sends 3. The number is captured by value because `i` changes with the loop.
    for (std::size_t i = 0; i < _starButtons.size() && i < 3; ++i) {
        Bind(_starButtons[i], this, [this, stars = static_cast<int>(i) + 1] { Change(std::nullopt, stars); });
    }
}

// Changes one property of the point and leaves the one passed as `nullopt` alone. A passed level
// with 2 stars that is set to closed therefore still carries its 2 stars.
void MapCheatsLevelItemView::Change(std::optional<map::MapPointStates> state, std::optional<int> stars) {
    if (!Model) return;
    map::MapPointProgress point = *Model;
    if (state) point.State = *state;
    if (stars) point.StarsCount = *stars;
    // The row takes the new point before anyone is told, so a further click starts from this
    // change and not from the older values.
    Model = point;
    // Comes last because the mediator answers by reloading the lists, which can replace this row's
    // model. From here on only the local copy is used.
    OnChangedEvent.Invoke(std::move(point));
}

void MapCheatsLevelItemView::Describe(Fields<MapCheatsLevelItemView>& f) {
    f("levelNumberText", &MapCheatsLevelItemView::_levelNumberText);
    f("levelIndexText", &MapCheatsLevelItemView::_levelIndexText);
    f("attemptsText", &MapCheatsLevelItemView::_attemptsText);
    f("fAttemptsText", &MapCheatsLevelItemView::_fAttemptsText);
    f("closedButton", &MapCheatsLevelItemView::_closedButton);
    f("openedButton", &MapCheatsLevelItemView::_openedButton);
    f("passedButton", &MapCheatsLevelItemView::_passedButton);
    f("starButtons", &MapCheatsLevelItemView::_starButtons);
}

void MapCheatsLevelsListView::UpdateView() {
    ListBasedView::UpdateView();
    Forward(Items(), &MapCheatsLevelItemView::OnChangedEvent, this,
            [this](map::MapPointProgress point) { OnLevelChangedEvent.Invoke(std::move(point)); });
}

void MapCheatsView::Awake() {
    GameWindowView::Awake();
    if (_availableEpisodesListView) _availableEpisodesListView->Init();
    if (_openedEpisodesListView) _openedEpisodesListView->Init();
    if (_levelsListView) _levelsListView->Init();
}

void MapCheatsView::OnEnable() {
    GameWindowView::OnEnable();
    // The lists and the button are marked as required in `Describe` and are used without a check
    // from here on. The input field and the hint are optional and are checked wherever they are
    // used.
    _availableEpisodesListView->OnOpenEpisodeClickedEvent.Add(
        this, [this](map::MapEpisodeMeta episode) { OnAddAvailableEpisodeClickedEvent.Invoke(std::move(episode)); });
    // Handled in the view itself: the episode's progress already contains its points, so no
    // service is needed. The other three events are passed on to the mediator.
    _openedEpisodesListView->OnEpisodeSelectedEvent.Add(this, &MapCheatsView::SelectEpisode);
    _levelsListView->OnLevelChangedEvent.Add(
        this, [this](map::MapPointProgress point) { OnLevelChangedEvent.Invoke(std::move(point)); });
    _openFixedLevelButton->onClick.Add(this, [this] { LevelToOpenClickedEvent.Invoke(); });
}

void MapCheatsView::OnDisable() {
    // Detaches in this method what `OnEnable` attached, before the base class runs its own part.
    _availableEpisodesListView->OnOpenEpisodeClickedEvent.RemoveAll(this);
    _openedEpisodesListView->OnEpisodeSelectedEvent.RemoveAll(this);
    _levelsListView->OnLevelChangedEvent.RemoveAll(this);
    _openFixedLevelButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void MapCheatsView::SetModel(const std::vector<map::MapEpisodeMeta>& episodesMeta,
                             const std::vector<map::MapEpisodeProgress>& episodesProgress,
                             const std::vector<std::string>& nextEpisodesIds) {
    std::vector<map::MapEpisodeMeta> available;
    // Keeps only the episodes whose ids may come next, in the order of `episodesMeta`: from A, B
    // and C with the next ids C and A, the list shows A and then C.
    for (const map::MapEpisodeMeta& meta : episodesMeta) {
        if (std::ranges::find(nextEpisodesIds, meta.Id) != nextEpisodesIds.end()) available.push_back(meta);
    }
    _availableEpisodesListView->SetModel(std::move(available));
    _openedEpisodesListView->SetModel(episodesProgress);
    std::vector<map::MapPointProgress> points;
    // The stored selection is a copy from an earlier load, so it is looked up again by id to pick
    // up changed points. If its episode is no longer among the opened ones, the selection is
    // cleared and the level list becomes empty.
    if (_selectedEpisode) {
        const auto found = std::ranges::find(episodesProgress, _selectedEpisode->Id, &map::MapEpisodeProgress::Id);
        _selectedEpisode = found != episodesProgress.end() ? std::optional(*found) : std::nullopt;
        if (_selectedEpisode) points = _selectedEpisode->Points;
    }
    _levelsListView->SetModel(std::move(points));
    // The hint stands in for the levels, so it is active only while no episode is selected.
    if (_levelsHint) _levelsHint->Object().SetActive(!_selectedEpisode);
    UpdateView();
}

// Takes the episode by value and keeps it, so the selection does not depend on the list that it
// came from.
void MapCheatsView::SelectEpisode(map::MapEpisodeProgress episode) {
    _selectedEpisode = std::move(episode);
    _levelsListView->SetModel(_selectedEpisode->Points);
    if (_levelsHint) _levelsHint->Object().SetActive(false);
}

void MapCheatsView::ShowLevel(int levelIndex) {
    // Points at the list's own model to spare a copy of all episodes; the pointer is null until a
    // model has been set.
    const std::vector<map::MapEpisodeProgress>* opened =
        _openedEpisodesListView->Model ? &*_openedEpisodesListView->Model : nullptr;
    if (!opened) return;
    for (const map::MapEpisodeProgress& episode : *opened) {
        // The index is searched in the opened episodes only. If none contains it, the selection
        // and the scroll position stay as they were.
        const auto point = std::ranges::find(episode.Points, levelIndex, &map::MapPointProgress::LevelIndex);
        if (point == episode.Points.end()) continue;
        // Must come before the rows are read, since it fills the level list with this episode's
        // points.
        SelectEpisode(episode);
        // A row has the same place as its point: if the points have the indices 20, 21 and 22,
        // level 22 is row 2.
        const std::size_t row = static_cast<std::size_t>(point - episode.Points.begin());
        const auto& rows = _levelsListView->Items();
        // With fewer rows than points there is nothing to scroll to, but the episode stays
        // selected.
        if (row >= rows.size()) return;
        if (ScrollView* scroll = _levelsListView->Object().GetComponentInChildren<ScrollView>())
            scroll->ScrollToCenter(rows[row]->Object().RequireComponent<RectTransform>());
        // The first episode that contains the level decides; later ones are not looked at.
        return;
    }
}

void MapCheatsView::UpdateView() {
    _availableEpisodesListView->UpdateView();
    _openedEpisodesListView->UpdateView();
    _levelsListView->UpdateView();
}

int MapCheatsView::LevelIndexToOpen() const {
    // A missing field and a text that does not parse both give 0, which the mediator takes as
    // nothing to open.
    return _openFixedLevelInputField ? ParseInt(_openFixedLevelInputField->GetText()).value_or(0) : 0;
}

void MapCheatsView::Describe(Fields<MapCheatsView>& f) {
    f.Base<GameWindowView>();
    f("availableEpisodesListView", &MapCheatsView::_availableEpisodesListView).Required();
    f("openedEpisodesListView", &MapCheatsView::_openedEpisodesListView).Required();
    f("levelsListView", &MapCheatsView::_levelsListView).Required();
    f("openFixedLevelInputField", &MapCheatsView::_openFixedLevelInputField);
    f("openFixedLevelButton", &MapCheatsView::_openFixedLevelButton).Required();
    f("levelsHint", &MapCheatsView::_levelsHint);
}

void MapCheatsMediator::Mediate() {
    GameWindowMediatorBase::Mediate();
    Target()->OnAddAvailableEpisodeClickedEvent.Add(this, &MapCheatsMediator::OpenEpisode);
    Target()->OnLevelChangedEvent.Add(this, &MapCheatsMediator::ChangePoint);
    Target()->LevelToOpenClickedEvent.Add(this, &MapCheatsMediator::LevelToOpenClickedCallback);
}

void MapCheatsMediator::UnMediate() {
    // The view may be gone already, and its events with it; the base class is still told in either
    // case.
    if (const Handle<MapCheatsView> view = Target()) {
        view->OnAddAvailableEpisodeClickedEvent.RemoveAll(this);
        view->OnLevelChangedEvent.RemoveAll(this);
        view->LevelToOpenClickedEvent.RemoveAll(this);
    }
    GameWindowMediatorBase::UnMediate();
}

void MapCheatsMediator::ShowStart() {
    GameWindowMediatorBase::ShowStart();
    // Loads the lists at the start of each showing, so changes made while the window was closed
    // are included.
    UpdateView();
}

void MapCheatsMediator::UpdateView() {
    std::vector<map::MapEpisodeProgress> opened = _mapProgressManager->Episodes();
    std::vector<std::string> next = _mapProgressManager->NextEpisodesIds();
    std::vector<map::MapEpisodeMeta> unopened;
    // Entries are moved out of what `EpisodesMeta` returns, so it has to be a list that the caller
    // may empty.
    for (map::MapEpisodeMeta& meta : _mapMetaManager->EpisodesMeta()) {
        if (std::ranges::find(opened, meta.Id, &map::MapEpisodeProgress::Id) == opened.end())
            unopened.push_back(std::move(meta));
    }
    // The unopened episodes are passed on whole, and the view narrows them to the next ids.
    Target()->SetModel(unopened, opened, next);
}

void MapCheatsMediator::OpenEpisode(const map::MapEpisodeMeta& episode) {
    _mapCheatsManager->OpenEpisode(episode);
    // An opened episode leaves one list and joins another, so everything is read again from the
    // services and not patched in the view.
    UpdateView();
}

void MapCheatsMediator::ChangePoint(const map::MapPointProgress& point) {
    _mapCheatsManager->ChangeLevel(point);
    // Replaces the row's own assumption with the point that the service now reports. The selected
    // episode survives the reload, so its levels stay in view.
    UpdateView();
}

void MapCheatsMediator::LevelToOpenClickedCallback() {
    const int index = Target()->LevelIndexToOpen();
    // Covers the 0 that stands for unusable input as well as negative numbers, so index 0 cannot
    // be opened from this field.
    if (index <= 0) return;
    _mapCheatsManager->OpenLevel(index);
    // The reload has to precede `ShowLevel`, which searches the view's opened episodes and would
    // miss one that was opened just now. If the highest index is 120, a typed 500 leads to the row
    // of level 120.
    UpdateView();
    // The index is clamped to the map as the service clamps it; the row that changed shows it was done.
    Target()->ShowLevel(std::clamp(index, 0, std::max(0, _mapMetaManager->MaxLevelIndexInGame())));
}

void MapCheatsMediator::HideStart() {
    GameWindowMediatorBase::HideStart();
    // Called before the sequence is built, so the requests that send the progress come after the
    // forced update.
    _mapCheatsManager->ForceUpdate();
    // The sequence outlives the window: it holds the services, not the mediator.
    IInjector& injector = *_injector;
    // A plain pointer for the lambda below, which would otherwise have to capture the mediator to
    // reach the manager. The manager has to live until the sequence has ended.
    game::IGameStateManager* states = &*_gameStateManager;
    // The order matters: the loading screen comes first and goes last, so it covers everything
    // between. The progress is sent and the report made before the state changes to `Main`.
    const TaskPtr sequence = TaskSequenceBuilder()
                                 .Add(std::make_shared<shell::ShowLoadingAsyncTask>(injector))
                                 .Add(std::make_shared<TimerAsyncTaskBase>(0.0F, 0.5F))
                                 .Add(injector.Require<game::ILoadingTasks>().CheckBundles())
                                 .Add(std::make_shared<persistence::ProgressSendAllRequestTask>(injector))
                                 .Add(std::make_shared<persistence::ReportServerDictionaryRequestTask>(injector))
                                 .Add([states] { states->SetCurrent(game::GameState::Main); })
                                 .Add(std::make_shared<TimerAsyncTaskBase>(0.0F, 0.5F))
                                 .Add(std::make_shared<shell::HideLoadingAsyncTask>(injector))
                                 .Build();
    _manageableTaskScheduler->ExecuteImmediately(sequence);
}

}  // namespace hv::devtools
