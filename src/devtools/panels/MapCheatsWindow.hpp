/*
 * Declares a cheat window for the map: a view with three lists (episodes to add, opened episodes,
 * levels) and a mediator that has the map managers injected. Each row class has an event carrying
 * its own record, and its list has an event of the same record type, so a click can travel from
 * row to list to window unchanged. The window's events in turn match the mediator's handlers
 * OpenEpisode, ChangePoint and LevelToOpenClickedCallback. SetModel is the way in for the data,
 * and the picked episode is kept in the view, not in the mediator.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "devtools/panels/ListViews.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
// Names are enough here and below, since these types appear only as arguments of Handle and
// Inject; code that calls into them has to include their own headers.
class Button;
class IManageableTaskScheduler;
class InputField;
class Text;
}  // namespace hv
namespace hv::game {
class IGameStateManager;
}
namespace hv::map {
class IMapCheatsManager;
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map

namespace hv::devtools {

class MapCheatsAvailableEpisodeItemView final : public BaseView<map::MapEpisodeMeta> {
public:
    // Carries the whole record, so a listener needs no lookup by id.
    OneListener<map::MapEpisodeMeta> OnOpenClickedEvent;
    void UpdateView() override;
    static void Describe(Fields<MapCheatsAvailableEpisodeItemView>& f);

private:
    Handle<Text> _episodeIdText;
    Handle<Text> _episodeAssetName;
    Handle<Button> _addButton;
};

// The row class and the record type go together: the row is itself a BaseView of the same
// MapEpisodeMeta. Changing one means changing the other.
class MapCheatsAvailableEpisodesListView final
    : public ListBasedView<MapCheatsAvailableEpisodeItemView, map::MapEpisodeMeta> {
public:
    OneListener<map::MapEpisodeMeta> OnOpenEpisodeClickedEvent;
    void UpdateView() override;
    // Only the fields of the list base are bound; a Handle added to this class would need its own
    // entry here.
    static void Describe(Fields<MapCheatsAvailableEpisodesListView>& f) { DescribeList(f); }
};

/// A tap anywhere on the row picks its episode.
class MapCheatsOpenedEpisodeItemView final : public BaseView<map::MapEpisodeProgress>, public IClickHandler {
public:
    OneListener<map::MapEpisodeProgress> OnSelectedEvent;
    void UpdateView() override;
    void OnPointerClick(const PointerEvent& event) override;
    static void Describe(Fields<MapCheatsOpenedEpisodeItemView>& f);

private:
    Handle<Text> _episodeIdText;
    Handle<Text> _episodeIndex;
};

class MapCheatsOpenedEpisodesListView final
    : public ListBasedView<MapCheatsOpenedEpisodeItemView, map::MapEpisodeProgress> {
public:
    OneListener<map::MapEpisodeProgress> OnEpisodeSelectedEvent;
    void UpdateView() override;
    static void Describe(Fields<MapCheatsOpenedEpisodesListView>& f) { DescribeList(f); }
};

class MapCheatsLevelItemView final : public BaseView<map::MapPointProgress> {
public:
    // Hands over a complete MapPointProgress, not just the state or the stars that were clicked.
    OneListener<map::MapPointProgress> OnChangedEvent;
    void UpdateView() override;
    static void Describe(Fields<MapCheatsLevelItemView>& f);

private:
    // Either argument may be nullopt on its own, so one call can carry a state, a star count or
    // both.
    void Change(std::optional<map::MapPointStates> state, std::optional<int> stars);

    Handle<Text> _levelNumberText;
    Handle<Text> _levelIndexText;
    Handle<Text> _attemptsText;
    Handle<Text> _fAttemptsText;
    Handle<Button> _closedButton;
    Handle<Button> _openedButton;
    Handle<Button> _passedButton;
    std::vector<Handle<Button>> _starButtons;
};

class MapCheatsLevelsListView final : public ListBasedView<MapCheatsLevelItemView, map::MapPointProgress> {
public:
    OneListener<map::MapPointProgress> OnLevelChangedEvent;
    void UpdateView() override;
    static void Describe(Fields<MapCheatsLevelsListView>& f) { DescribeList(f); }
};

/// The testers' window that moves the map's progress by hand: opened episodes, their levels, the episodes that can
/// come next, and a level to jump to.
class MapCheatsView final : public ui::GameWindowView {
public:
    OneListener<map::MapEpisodeMeta> OnAddAvailableEpisodeClickedEvent;
    OneListener<map::MapPointProgress> OnLevelChangedEvent;
    OneListener<> LevelToOpenClickedEvent;

    // The next episodes come as bare ids while the rows of the available list need MapEpisodeMeta,
    // so episodesMeta has to hold their records.
    void SetModel(const std::vector<map::MapEpisodeMeta>& episodesMeta,
                  const std::vector<map::MapEpisodeProgress>& episodesProgress,
                  const std::vector<std::string>& nextEpisodesIds);
    void UpdateView();
    /// The typed level index; 0 when it is no number.
    int LevelIndexToOpen() const;
    // Empty while no city is picked. The reference points into the view and shows later selections
    // too, so copy the value if it must outlast one.
    const std::optional<map::MapEpisodeProgress>& SelectedEpisode() const { return _selectedEpisode; }
    /// Shows the levels of the opened city that holds this level, with the level's row in view: what a jump did.
    void ShowLevel(int levelIndex);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<MapCheatsView>& f);

private:
    // Takes its own copy, so the episode stays valid even if the list that reported it is refilled
    // meanwhile.
    void SelectEpisode(map::MapEpisodeProgress episode);

    Handle<MapCheatsAvailableEpisodesListView> _availableEpisodesListView;
    Handle<MapCheatsOpenedEpisodesListView> _openedEpisodesListView;
    Handle<MapCheatsLevelsListView> _levelsListView;
    Handle<InputField> _openFixedLevelInputField;
    Handle<Button> _openFixedLevelButton;
    /// Stands in the empty level list until a city is picked.
    Handle<Text> _levelsHint;
    // A copy of the progress record, not a link to it: progress changed elsewhere doesn't show
    // here until the field is set again.
    std::optional<map::MapEpisodeProgress> _selectedEpisode;
};

class MapCheatsMediator final : public ui::GameWindowMediator<MapCheatsView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideStart() override;

private:
    void UpdateView();
    void OpenEpisode(const map::MapEpisodeMeta& episode);
    void ChangePoint(const map::MapPointProgress& point);
    // The event brings no level, so the number has to come from the view's LevelIndexToOpen, where
    // 0 can mean unreadable text as well as a typed 0.
    void LevelToOpenClickedCallback();

    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<map::IMapCheatsManager> _mapCheatsManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
};

}  // namespace hv::devtools
