/*
 * Opens the map's info points as levels are passed, and carries a tap on one through camera
 * flight, window and progress. A tap stores the node, flies the camera there and opens a window;
 * its opening marks an opened point as passed, and its closing moves on to the next fact. The
 * window handlers are attached anew at each tap and take themselves off when they have done their
 * work. Changes go to the progress manager by ReportInfoPoint and are then announced by
 * RaiseOnChanged.
 */
#include "map/flow/InfoPointsManager.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/InfoPointWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/animations/MapAnimationTasks.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv::map {
namespace {

constexpr float CameraMoveSeconds = 1;
/// The camera stands at the info point's height already.
constexpr float InstantCameraMoveSeconds = 0.001f;

bool IsInfoPointWindow(ui::WindowId id) {
    return id == ui::WindowId::INFO_POINT_LEFT || id == ui::WindowId::INFO_POINT_RIGHT;
}

}  // namespace

void InfoPointsManager::Initialize() {
    Manager::Initialize();
    _mapManager->OnInfoPointClickedEvent.Add(this, &InfoPointsManager::OnInfoPointClicked);
}

void InfoPointsManager::Dispose() {
    Manager::Dispose();
    // The map manager may be absent by now, as may the windows manager in Detach, so each is
    // tested before its events are touched.
    if (_mapManager) _mapManager->OnInfoPointClickedEvent.Remove(this, &InfoPointsManager::OnInfoPointClicked);
    Detach();
}

void InfoPointsManager::Detach() {
    if (!_windowsManager) return;
    _windowsManager->OPEN.Remove(this, &InfoPointsManager::OnWindowOpened);
    _windowsManager->CLOSE.Remove(this, &InfoPointsManager::OnWindowClosed);
}

void InfoPointsManager::UpdateInfoPointsAvailability() {
    // Before the first level is passed no sight is open.
    const std::optional<MapPointProgress> passed = _mapProgressManager->MaxPassedPoint();
    if (!passed) return;
    bool opened = false;
    for (const MapEpisodeProgress& episode : _mapProgressManager->Episodes()) {
        // Taken by value: the episodes are only read here, and a change counts once
        // ReportInfoPoint gets the copy.
        for (MapInfoPointProgress progress : episode.InfoPoints) {
            // With level 12 passed, a closed point for level 10 opens and one for 13 waits. Points
            // already opened or passed are skipped, so they are not announced a second time.
            if (progress.State != MapInfoPointStates::Closed || progress.OpenLevelIndex > passed->LevelIndex) continue;
            progress.State = MapInfoPointStates::Opened;
            _mapProgressManager->ReportInfoPoint(progress);
            opened = true;
            std::optional<MapInfoPointMeta> meta = _mapMetaManager->GetInfoPoint(progress.Id);
            // Listeners get a model with its own copy of the progress, and a null meta where none
            // is found for the id.
            const MapInfoPoint infoPoint(meta ? std::make_shared<MapInfoPointMeta>(std::move(*meta)) : nullptr,
                                         std::make_shared<MapInfoPointProgress>(progress));
            OnInfoPointOpenedEvent.Invoke(infoPoint);
        }
    }
    // What opened is saved even when the game ends before anything else changes.
    if (opened) _mapProgressManager->RaiseOnChanged();
}

void InfoPointsManager::OnInfoPointClicked(const std::shared_ptr<MapNode>& node) {
    if (_gameManager->StateIsBusy()) return;
    auto infoPoint = node ? std::dynamic_pointer_cast<MapInfoPoint>(node->Model) : nullptr;
    // One that the progress lacks is drawn closed and takes no tap.
    if (!infoPoint || !infoPoint->Progress) return;
    const float pointHeight = node->Bounds.Center.y;
    const float cameraHeight = _mapNodeRenderManager->CameraBounds().Center.y;
    _selectedInfoPointNode = node;
    _shownInfoPoint = infoPoint;

    if (infoPoint->Progress->State != MapInfoPointStates::Passed) {
        // Going through None gives the renderer a change of state to draw even when the point was
        // Idle already.
        infoPoint->State = MapInfoPoint::States::None;
        _mapNodeRenderManager->UpdateNode(node);
        infoPoint->State = MapInfoPoint::States::Idle;
        _mapNodeRenderManager->UpdateNode(node);
    }
    // The window stands on the side away from the point.
    const ui::WindowId window = node->Bounds.Center.x > _mapNodeManager->EpisodesTrunk().x
                                    ? ui::WindowId::INFO_POINT_LEFT
                                    : ui::WindowId::INFO_POINT_RIGHT;
    // A second tap may come while the first one's handlers are still attached. Removing them first
    // leaves one of each, so that one closing does not advance the facts twice.
    Detach();
    _windowsManager->CLOSE.Add(this, &InfoPointsManager::OnWindowClosed);
    _windowsManager->OPEN.Add(this, &InfoPointsManager::OnWindowOpened);

    const std::string id = infoPoint->Meta ? infoPoint->Meta->Id : infoPoint->Progress->Id;
    _analyticManager->InformationPointTap(id, _mapMetaManager->GetEpisodeIdByInfoPointId(id));

    // Set before the flight starts and cleared by its second step, so the map is no longer
    // animating when the window opens.
    _mapAnimationManager->IsAnimating = true;
    // Heights are compared as whole numbers: 12.2 and 12.9 both give 12 and count as the same,
    // while 12.9 and 13.1 take the full second.
    const float duration =
        static_cast<int>(pointHeight) == static_cast<int>(cameraHeight) ? InstantCameraMoveSeconds : CameraMoveSeconds;
    TaskSequenceBuilder sequence;
    sequence.Add(
        std::make_shared<MapAnimateCameraMoveToInfoPointTask>(*_injector, infoPoint->Progress->Id, duration, 0));
    sequence.Add({this, [this](Task&) { _mapAnimationManager->IsAnimating = false; }});
    sequence.Add({this, [this, window, infoPoint](Task&) {
                      _windowsManager->Open(window, std::make_shared<rewards::InfoPointWindowData>(infoPoint));
                  }});
    const TaskPtr flight = sequence.Build();
    // A move cut short leaves the map free all the same.
    flight->Aborted.Add(this, [this] { _mapAnimationManager->IsAnimating = false; });
    _taskScheduler->ExecuteImmediately(flight);
}

void InfoPointsManager::OnWindowOpened(ui::WindowId id, const ui::WindowDataPtr& data) {
    // Other windows may open first; the handler stays attached until an info point window comes.
    if (!IsInfoPointWindow(id)) return;
    _windowsManager->OPEN.Remove(this, &InfoPointsManager::OnWindowOpened);
    const auto* shown = dynamic_cast<const rewards::InfoPointWindowData*>(data.get());
    const std::shared_ptr<MapInfoPoint> infoPoint = shown ? shown->InfoPoint : nullptr;
    // Only a point in state Opened goes on, so a later visit to a passed one does not raise
    // OnInfoPointPassedEvent again.
    if (!infoPoint || !infoPoint->Progress || infoPoint->Progress->State != MapInfoPointStates::Opened) return;
    infoPoint->Progress->State = MapInfoPointStates::Passed;
    _mapProgressManager->ReportInfoPoint(*infoPoint->Progress);
    _mapProgressManager->RaiseOnChanged();
    OnInfoPointPassedEvent.Invoke(*infoPoint);
}

void InfoPointsManager::OnWindowClosed(ui::WindowId) {
    _windowsManager->CLOSE.Remove(this, &InfoPointsManager::OnWindowClosed);
    const auto* infoPoint =
        _selectedInfoPointNode ? dynamic_cast<MapInfoPoint*>(_selectedInfoPointNode->Model.get()) : nullptr;
    if (!infoPoint || !infoPoint->Progress) return;
    MapInfoPointProgress& progress = *infoPoint->Progress;
    // Each visit after the first tells the next fact, and the facts go round.
    if (progress.State == MapInfoPointStates::Passed) {
        const int facts = infoPoint->Meta ? static_cast<int>(infoPoint->Meta->Facts.size()) : 0;
        // With 3 facts the index runs 0, 1, 2 and back to 0; without facts it is 0, which also
        // avoids a modulo by zero. The first visit moves it too, since OnWindowOpened has set
        // Passed by then.
        progress.NextFactIndex = facts > 0 ? (progress.NextFactIndex + 1) % facts : 0;
    }
    _mapProgressManager->ReportInfoPoint(progress);
    _mapProgressManager->RaiseOnChanged();
}

}  // namespace hv::map
