#include "tools/drive/DrivenGame.hpp"

#include <functional>
#include <string_view>

#include "game/composition/HalvaneStartBehaviour.hpp"
#include "game/startup/Privacy.hpp"

namespace hv::drive {

DrivenGame::DrivenGame(Driver& driver) {
    _root = game::HalvaneStartBehaviour::Launch();
    AddGameCommands(driver, *this);
    AddWindowCommands(driver, *this);
    AddBoardCommands(driver, *this);
    AddRoadCommands(driver, *this);
    AddEditorCommands(driver, *this);
}

namespace {

/// After the driver, which chooses the profile that the consent is kept in.
Driver& Consenting(Driver& driver) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    return driver;
}

void ComeToRest(Driver& driver, Opening::Rest rest) {
    if (rest == Opening::Rest::Idle) driver.Do("until idle");
    if (rest == Opening::Rest::Settled) SettleOnTheMap(driver);
}

}  // namespace

StartedGame::StartedGame(Driver& driver, const Opening& opening) : DrivenGame(Consenting(driver)) {
    driver.Do("until state " + opening.state);
    ComeToRest(driver, opening.rest);
    if (!opening.reach) return;
    driver.Do("reach " + std::to_string(*opening.reach));
    ComeToRest(driver, opening.rest);
}

IContext* DrivenGame::FindContext() const { return _root && _root->Initialized() ? _root->GetContext() : nullptr; }

bool DrivenGame::IsLaunching() const { return _root && !_root->Initialized(); }

IContext& DrivenGame::Context() const {
    if (!FindContext()) throw std::runtime_error("the game has not started yet");
    return *FindContext();
}

void EnterTheFirstLevel(Driver& driver) {
    driver.Do("until state Main");
    driver.Do("until window WELCOME_MESSAGE");
    driver.Do("wait 0.5");
    driver.Do("tap Continue");
    driver.Do("until state Game");
    driver.Do("until idle");
}

namespace {

/// Plays through the window of an event or a prize that holds the map's start up; false when none is open.
bool AnswerEventWindow(Driver& driver, const std::function<bool(std::string_view)>& shows) {
    if (shows("REWARDS")) {
        // A chest that an event paid out: the player opens it and takes what is inside.
        driver.Execute("tap Open");
        driver.Do("wait 4");
        driver.Execute("tap Claim");
        driver.Do("wait 5");
    } else if (shows("DAYLY_TASK")) {
        // The day's task: its reward when it is reached, else the player reads it and goes on.
        driver.Do("wait 2");
        driver.Execute("tap DailyTaskWindow/Frame/Content/Body/Continue");
        driver.Do("wait 3");
    } else if (shows("FIRST_ATTEMPT")) {
        // The crowns of first tries: once its chests have moved, the player goes on, or claims the city's chest.
        driver.Do("wait 3");
        driver.Execute("tap FirstAttemptEventWindow/Frame/Content/Continue");
        driver.Do("wait 2");
    } else if (shows("TREASURE_CHEST") || shows("CROWN_RUSH")) {
        // A running event introduces itself; the player reads it and goes on.
        driver.Do("wait 2");
        driver.Do("back");
    } else if (shows("TOPSCORES_")) {
        // The golden-ticket league greets a player past its level, or shows an ended event's results; their
        // back key waits for what they load.
        driver.Do("wait 1.5");
        driver.Do("back");
        driver.Do("wait 3");
    } else {
        return false;
    }
    return true;
}

}  // namespace

void SettleOnTheMap(Driver& driver) {
    for (int popUps = 0; popUps < 8; ++popUps) {
        if (driver.Execute("until idle")["ok"].AsBool()) return;
        // An advert after a won level plays over the map wherever the servers answer at all.
        if (CloseAdvert(driver)) continue;
        const std::string windows = driver.Do("state")["windows"].ToJson();
        const auto shows = [&](std::string_view id) { return windows.find(id) != std::string::npos; };
        if (shows("DAILY_BONUS_EVENT")) {
            // The day's bonus greets a returning player; its button comes alive after a few seconds.
            driver.Do("wait 5");
            driver.Do("tap Claim");
            for (int wait = 0;
                 wait < 30 && driver.Do("state")["windows"].ToJson().find("DAILY_BONUS_EVENT") != std::string::npos;
                 ++wait)
                driver.Do("wait 0.5");
            continue;
        }
        // Offers and the climb's rules close at once, before whatever lies under them.
        const bool closesAtOnce =
            shows("STARTER_PACK") || shows("PROMO_PACK") || shows("MULTI_OFFER") || shows("HILL_CLIMB_RULES");
        if (!closesAtOnce && AnswerEventWindow(driver, shows)) continue;
        if (windows == "[]") break;
        // Whatever else holds the map's start up: the player closes it as the back key would.
        driver.Do("back");
    }
    driver.Do("until idle");
}

}  // namespace hv::drive
