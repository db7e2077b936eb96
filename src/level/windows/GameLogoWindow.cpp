/*
 * Lets a logo window close itself at the end of its show, or sooner when the player clicks the
 * close icon. Mediate stamps the start time and, if skipping is allowed, schedules a hint;
 * SkipWindow asks for the same permission again before it acts. `_isSkipped` keeps a later hint, a
 * second skip and the automatic close from following a skip.
 */
#include "level/windows/GameLogoWindow.hpp"

#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "platform/core/Time.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::level {

void GameLogoWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _startTime = Time::Now();
    if (_playerManager->CanSkipFinalization()) {
        _manageableTaskScheduler->Execute(TaskAction(this, &GameLogoWindowMediator::ShowSkipHint), HintDelay);
    }
}

void GameLogoWindowMediator::ShowSkipHint() {
    if (_isSkipped || !_hintManager) return;
    _hintManager->Notify({.type = tutorials::HintType::FloatingMessage,
                          .messageKey = "TXT_SKIP_FINALIZATION",
                          .showTime = 0,
                          .position = tutorials::PopupPosition::Bottom});
}

void GameLogoWindowMediator::SkipWindow() {
    // With SkipDelay at 0.75, a click when 0.5 has passed since Mediate is ignored, and one at 0.8
    // goes through.
    if (_isSkipped || !_playerManager->CanSkipFinalization() || Time::Now() - _startTime < SkipDelay) return;
    _isSkipped = true;
    if (_hintManager) _hintManager->HideNotification();
    _zirur2Manager->NeedToSkip = true;
    if (_zirur2AnalyticsManager) _zirur2AnalyticsManager->Counters.IsAnimationSkipped = true;
    Close(false);
}

void GameLogoWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    if (!_isSkipped) Close(false);
}

HV_WINDOW(GameLogoWindowMediator);

}  // namespace hv::level
