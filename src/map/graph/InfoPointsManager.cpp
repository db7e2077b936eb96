/*
 * Opens the info points that the player's progress has reached, and takes a tapped one through its
 * window. A tap remembers the node, listens for windows opening and closing, sends the camera to
 * the point and then opens the window. The opening turns an opened point into a passed one, and
 * the closing moves a passed point on to its next fact. Changed records go back through
 * ReportInfoPoint, and RaiseOnChanged follows once they are all reported.
 */
#include "map/graph/InfoPointsManager.hpp"

#include <cmath>
#include <vector>

#include "contracts/game/IGameManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapNodeRenderManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/InfoPointWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/animations/MapAnimationTasks.hpp"

namespace hv::map {
namespace {

/// The glide to an info point that already stands at the camera's height.
constexpr float InstantCameraMove = 0.001f;
constexpr float CameraMove = 1;

bool IsInfoPointWindow(ui::WindowId id) {
    return id == ui::WindowId::INFO_POINT_LEFT || id == ui::WindowId::INFO_POINT_RIGHT;
}

}  // namespace

InfoPointsManager::InfoPointsManager() {
    // Each event holds a handler from the start, so that raising one never finds it empty.
    OnInfoPointOpenedEvent.Add(this, [](const MapInfoPoint&) {});
    OnInfoPointPassedEvent.Add(this, [](const MapInfoPoint&) {});
}

void InfoPointsManager::Initialize() {
    Manager::Initialize();
    _mapManager->OnInfoPointClickedEvent.Add(this, &InfoPointsManager::OnInfoPointClicked);
}

// OPEN and CLOSE are taken off here as well, since a tap adds them and they remove themselves only
// when a window opens or closes. Without this a tap cut short would leave handlers on a manager
// that is gone.
void InfoPointsManager::Dispose() {
    Manager::Dispose();
    if (_mapManager) _mapManager->OnInfoPointClickedEvent.Remove(this, &InfoPointsManager::OnInfoPointClicked);
    if (_windowsManager) {
        _windowsManager->OPEN.Remove(this, &InfoPointsManager::OnWindowOpened);
        _windowsManager->CLOSE.Remove(this, &InfoPointsManager::OnWindowClosed);
    }
}

// Works on copies of the records, gathered before the first one changes. Reporting a record or
// raising the event may therefore alter the stored progress without disturbing the loop.
void InfoPointsManager::UpdateInfoPointsAvailability() {
    // Before the first passed level nothing has been reached.
    const std::optional<MapPointProgress> maxPassed = _mapProgressManager->MaxPassedPoint();
    if (!maxPassed) return;
    std::vector<MapInfoPointProgress> records;
    for (const MapEpisodeProgress& episode : _mapProgressManager->Episodes())
        records.insert(records.end(), episode.InfoPoints.begin(), episode.InfoPoints.end());
    bool isChanged = false;
    for (MapInfoPointProgress& record : records) {
        // A point with OpenLevelIndex 12 stays closed while the highest passed level is 11 and
        // opens at 12. Records already opened or passed are skipped, so running this again raises
        // no second event for them.
        if (record.State != MapInfoPointStates::Closed || record.OpenLevelIndex > maxPassed->LevelIndex) continue;
        record.State = MapInfoPointStates::Opened;
        _mapProgressManager->ReportInfoPoint(record);
        isChanged = true;
        std::optional<MapInfoPointMeta> meta = _mapMetaManager->GetInfoPoint(record.Id);
        // A point without meta is still announced, with a null Meta, so handlers have to test it.
        // The progress is a fresh copy too: a handler that changes it does not change the stored
        // record.
        const MapInfoPoint infoPoint(meta ? std::make_shared<MapInfoPointMeta>(std::move(*meta)) : nullptr,
                                     std::make_shared<MapInfoPointProgress>(record));
        OnInfoPointOpenedEvent.Invoke(infoPoint);
    }
    // An opened point is saved at once: opened a second time, it would hand out its postcard again.
    if (isChanged) _mapProgressManager->RaiseOnChanged();
}

// Does nothing while the game is busy or when the node carries no info point. Otherwise it works
// in two parts: what must be ready before the window appears is done at once, and the glide and
// the window are queued in a sequence.
void InfoPointsManager::OnInfoPointClicked(const std::shared_ptr<MapNode>& node) {
    if (_gameManager->StateIsBusy()) return;
    const auto infoPoint = node ? std::dynamic_pointer_cast<MapInfoPoint>(node->Model) : nullptr;
    if (!infoPoint) return;
    const float pointHeight = node->Bounds.Center.y;
    const float cameraHeight = _mapNodeRenderManager->CameraBounds().Center.y;
    // OnWindowClosed gets no more than a window id, so this is how it finds the point whose window
    // was shown.
    _selectedInfoPointNode = node;

    // The view is mediated once with None and once with Idle, so it goes through a change of state
    // even if the point was Idle already. A passed point is left as it is.
    if (!infoPoint->Progress || infoPoint->Progress->State != MapInfoPointStates::Passed) {
        infoPoint->State = MapInfoPoint::States::None;
        _mapNodeRenderManager->UpdateNode(node);
        infoPoint->State = MapInfoPoint::States::Idle;
        _mapNodeRenderManager->UpdateNode(node);
    }
    // The mascot stands on the side of the screen away from the point.
    const ui::WindowId window = node->Bounds.Center.x > _mapNodeManager->EpisodesTrunk().x
                                    ? ui::WindowId::INFO_POINT_LEFT
                                    : ui::WindowId::INFO_POINT_RIGHT;
    // Both handlers go on before the sequence is run, because its last step opens the window and
    // OnWindowOpened has to hear of it.
    _windowsManager->CLOSE.Add(this, &InfoPointsManager::OnWindowClosed);
    _windowsManager->OPEN.Add(this, &InfoPointsManager::OnWindowOpened);

    const std::string id = infoPoint->Meta ? infoPoint->Meta->Id : infoPoint->Progress ? infoPoint->Progress->Id : "";
    _analyticManager->InformationPointTap(id, _mapMetaManager->GetEpisodeIdByInfoPointId(id));

    // The map camera takes this flag as its lock, so a finger cannot pull the map away during the
    // glide. The second step of the sequence clears it, before the window opens.
    _mapAnimationManager->IsAnimating = true;
    // Heights are compared by whole units: 12.2 and 12.9 both give 12 and get the instant move,
    // while 12.9 and 13.1 give 12 and 13 and get the full duration.
    const float duration = std::trunc(pointHeight) == std::trunc(cameraHeight) ? InstantCameraMove : CameraMove;
    TaskSequenceBuilder sequence;
    sequence.Add(std::make_shared<MapAnimateCameraMoveToInfoPointTask>(*_injector, id, duration, 0.0f));
    sequence.Add(TaskAction{this, [this](Task&) { _mapAnimationManager->IsAnimating = false; }});
    sequence.Add(TaskAction{this, [this, window, infoPoint](Task&) {
                                _windowsManager->Open(window,
                                                      std::make_shared<rewards::InfoPointWindowData>(infoPoint));
                            }});
    _taskScheduler->ExecuteImmediately(sequence.Build());
}

// Another window leaves the handler in place to wait for the info point's own. The id is tested
// first, since the data is cast to the class that belongs to these windows.
void InfoPointsManager::OnWindowOpened(ui::WindowId id, const ui::WindowDataPtr& data) {
    if (!IsInfoPointWindow(id)) return;
    _windowsManager->OPEN.Remove(this, &InfoPointsManager::OnWindowOpened);
    const auto shown = std::dynamic_pointer_cast<rewards::InfoPointWindowData>(data);
    if (!shown || !shown->InfoPoint || !shown->InfoPoint->Progress) return;
    MapInfoPoint& infoPoint = *shown->InfoPoint;
    // Only the step from Opened to Passed is saved and announced, so looking at a passed point
    // again raises no second event.
    if (infoPoint.Progress->State != MapInfoPointStates::Opened) return;
    infoPoint.Progress->State = MapInfoPointStates::Passed;
    _mapProgressManager->ReportInfoPoint(*infoPoint.Progress);
    _mapProgressManager->RaiseOnChanged();
    OnInfoPointPassedEvent.Invoke(infoPoint);
}

void InfoPointsManager::OnWindowClosed(ui::WindowId) {
    _windowsManager->CLOSE.Remove(this, &InfoPointsManager::OnWindowClosed);
    const auto infoPoint =
        _selectedInfoPointNode ? std::dynamic_pointer_cast<MapInfoPoint>(_selectedInfoPointNode->Model) : nullptr;
    if (!infoPoint || !infoPoint->Progress) return;
    MapInfoPointProgress& progress = *infoPoint->Progress;
    if (progress.State == MapInfoPointStates::Passed) {
        const int facts = infoPoint->Meta ? static_cast<int>(infoPoint->Meta->Facts.size()) : 0;
        // With 3 facts the index runs 0, 1, 2 and back to 0. Without meta or facts the count is 0
        // and the index returns to 0 each time.
        ++progress.NextFactIndex;
        if (progress.NextFactIndex >= facts) progress.NextFactIndex = 0;
    }
    _mapProgressManager->ReportInfoPoint(progress);
    _mapProgressManager->RaiseOnChanged();
}

}  // namespace hv::map
