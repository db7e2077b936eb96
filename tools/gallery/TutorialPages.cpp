#include "tools/gallery/TutorialPages.hpp"

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tutorials/map/MapTutorialManager.hpp"

namespace hv::gallery {
namespace {

void ShowFirstLesson(drive::Driver& driver, const std::string&) {
    const drive::DrivenGame game(driver);
    EnterTheFirstLevel(driver);
    driver.Do("wait 1");
}

/// The lesson of the boosters over the start window of the first level that lets the player take them along.
void ShowBoosterLesson(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled, .reach = 6});
    // Reaching the level counts the lessons before it as taken, this one too.
    auto& lessons = dynamic_cast<tutorials::MapTutorialManager&>(game.Require<tutorials::IMapTutorialManager>());
    lessons.CompletedTutorials = {tutorials::TutorialIDS::StarChest};
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
}

Page HintPage(std::string name, tutorials::HintType type, tutorials::PopupPosition position) {
    return {std::move(name), [type, position](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                tutorials::HintData hint;
                hint.type = type;
                hint.messageKey = "TXT_CHARGE_COMPASS";
                hint.position = position;
                hint.showTime = 0;
                game.Require<tutorials::IHintManager>().Notify(std::move(hint));
                driver.Do("wait 0.6");
            }};
}

/// The warning before a level is given up with the day's task at stake: its picture, the count that would be lost and
/// the message beside them.
void ShowPreLoseWarning(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver);
    tutorials::HintData hint;
    hint.type = tutorials::HintType::DailyTaskPreLose;
    hint.messageKey = "TXT_DAILY_TASK_FAIL";
    hint.showTime = 0;
    hint.AsyncSprites = {
        game.Require<game::IIconService>().GetDailyTaskMainIcon(events::DailyTaskCondition::CreateRocketPU)};
    hint.additionalText = "x3";
    game.Require<tutorials::IHintManager>().Notify(std::move(hint));
    driver.Do("wait 0.6");
}

}  // namespace

std::vector<Page> TutorialPages() {
    using enum tutorials::HintType;
    using enum tutorials::PopupPosition;
    return {
        {"lesson-first-level", ShowFirstLesson},
        {"lesson-boosters", ShowBoosterLesson},
        HintPage("hint-message", Message, Center),
        HintPage("hint-bubble", Bubble, Top),
        HintPage("hint-floating", FloatingMessage, Center),
        HintPage("hint-processing", ProcessingSpinner, Bottom),
        HintPage("hint-pre-level", PreLevel, Top),
        {"hint-pre-lose", ShowPreLoseWarning},
    };
}

}  // namespace hv::gallery
