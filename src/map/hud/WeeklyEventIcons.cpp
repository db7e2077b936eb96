#include "map/hud/WeeklyEventIcons.hpp"

#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/HudData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "map/hud/EventIconClicks.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::map {
namespace {

/// A lesson that runs, or the chosen level's lesson that is still to come, keeps the window that it points into: an
/// event's icon does not take that window away. A level without a lesson of its own has none to come.
bool IsLessonRunning(const Inject<tutorials::IMapTutorialManager>& lessons,
                     const Inject<tutorials::IGameTutorialManager>& levelLessons) {
    if (lessons && lessons->GetCurrentTutorial() != tutorials::TutorialIDS::None) return true;
    if (!levelLessons) return false;
    // The frontier level counts as untold until it is played, whether or not it has a lesson.
    const int level = levelLessons->CurrentTutorialID();
    return level >= 0 && levelLessons->HasTutorial(level) && !levelLessons->IsTutorialComplete(level);
}

/// The tap that a lesson keeps from an event's window says so, rather than doing nothing: above the title of a level's
/// window that shows the icon, where the message covers nothing of it.
void SayTheLessonComesFirst(const Inject<tutorials::IHintManager>& hints) {
    if (hints) {
        hints->Notify(
            {.type = tutorials::HintType::FloatingMessage, .messageKey = "TXT_EVENT_AFTER_LESSON", .height = 760.f});
    }
}

}  // namespace

HV_MEDIATOR(CrownRushPanelMediator);
HV_MEDIATOR(TreasureChestPanelMediator);

void CrownRushPanelMediator::Show() {
    IsTimerAvailable = false;
    BaseIconPanelMediator::Show();
}

int64_t CrownRushPanelMediator::TimeLeft() const { return events::ManagerHelper::ExpireTime(*_crownRushManager); }

void CrownRushPanelMediator::OnClickReact() {
    if (IsLessonRunning(_lessons, _levelLessons)) return SayTheLessonComesFirst(_hints);
    const std::shared_ptr<ui::BasePanelData> data = Data();
    if (data && data->IsClickFromWindow) {
        _actionManager->AddAction(std::make_shared<CrownRushIconClickHierarchy>(data->Source, data->SourceData));
        return;
    }
    auto window = std::make_shared<events::CrownRushWindowData>();
    window->IsNeedToOpenLevelStart = false;
    _windowsManager->Open(ui::WindowId::CROWN_RUSH, window);
}

Component* TreasureChestPanelMediator::InnerViewType(SceneObject& content) const {
    return content.GetComponentInChildren<ui::TreasureChestIconInnerView>(Inactive::Include);
}

void TreasureChestPanelMediator::Show() {
    IsTimerAvailable = true;
    if (const Handle<ui::BaseUIIconView> view = Target()) {
        if (auto* inner = dynamic_cast<ui::TreasureChestIconInnerView*>(view->ContentView())) {
            inner->SetChestType(
                events::ITreasureChestManager::ConvertChestIdToChestType(_treasureChestManager->ActiveChestId()));
        }
    }
    BaseIconPanelMediator::Show();
}

int64_t TreasureChestPanelMediator::TimeLeft() const {
    return events::ManagerHelper::ExpireTime(*_treasureChestManager);
}

void TreasureChestPanelMediator::OnClickReact() {
    if (IsLessonRunning(_lessons, _levelLessons)) return SayTheLessonComesFirst(_hints);
    const std::shared_ptr<ui::BasePanelData> data = Data();
    if (data && data->IsClickFromWindow) {
        _actionManager->AddAction(std::make_shared<TreasureChestIconClickHierarchy>(data->Source, data->SourceData));
        return;
    }
    _windowsManager->Open(ui::WindowId::TREASURE_CHEST,
                          std::make_shared<rewards::TreasureChestWindowData>(_treasureChestManager->ActiveChestId()));
}

}  // namespace hv::map
