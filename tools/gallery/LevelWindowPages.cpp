#include "tools/gallery/LevelWindowPages.hpp"

#include <fmt/format.h>

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "platform/core/PerRun.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::gallery {
namespace {

using level::ProgressEventType;

/// The level that the level windows' sample data shows.
constexpr int SampleLevel = 12;

/// An event that the player would lose something of by giving the level up, as the windows that let a level be given
/// up list it.
class EventAtStake final : public level::ILoseWarningManager {
public:
    EventAtStake(level::ProgressEventType type, shell::AsyncSpritePtr icon, int progress)
        : _type(type), _icon(std::move(icon)), _progress(progress) {}

    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::Message; }
    std::optional<level::WarningData> LoseWarningData() override { return std::nullopt; }
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 0; }
    bool IsProgressEventAvailable() const override { return true; }
    level::ProgressEventType ProgressEventType() const override { return _type; }
    shell::AsyncSpritePtr Icon() override { return _icon; }
    int EventProgress() const override { return _progress; }

private:
    level::ProgressEventType _type;
    shell::AsyncSpritePtr _icon;
    int _progress;
};

/// The events of this run's page; they outlive its game, which lists them until it ends.
PerRun<std::vector<std::unique_ptr<EventAtStake>>> atStake;

struct Stakes {
    const char* name;
    std::vector<ProgressEventType> events;
};

/// Everything that a level can have at stake at once besides the life: the windows' fullest list.
const std::vector<ProgressEventType> EveryEvent{ProgressEventType::CrownRush, ProgressEventType::FirstAttempt,
                                                ProgressEventType::TopScores, ProgressEventType::DailyTask};

const Stakes AllStakes[] = {
    {"crown", {ProgressEventType::FirstAttempt}},
    {"ticket", {ProgressEventType::TopScores}},
    {"crown-ticket", {ProgressEventType::FirstAttempt, ProgressEventType::TopScores}},
    {"streak", {ProgressEventType::CrownRush}},
    {"every-event", EveryEvent},
};

/// The event's own icon, as its manager gives it, and the count beside it.
std::unique_ptr<EventAtStake> MakeEvent(const drive::DrivenGame& game, ProgressEventType type) {
    auto& skins = game.Require<game::ISkinManager>();
    switch (type) {
        case ProgressEventType::FirstAttempt:
            return std::make_unique<EventAtStake>(type, skins.GetSpriteSkin("CROWN_EVENT_ICON"), 0);
        case ProgressEventType::CrownRush:
            return std::make_unique<EventAtStake>(type, skins.GetSpriteSkin("ICON_JOURNEY_RUSH"), 0);
        case ProgressEventType::TopScores:
            return std::make_unique<EventAtStake>(type, skins.GetSpriteSkin("ICON_GOLDEN_TICKET"), 0);
        default:
            return std::make_unique<EventAtStake>(
                type,
                game.Require<game::IIconService>().GetDailyTaskMainIcon(events::DailyTaskCondition::CreateRocketPU), 3);
    }
}

/// A window from which the level can be given up, with those events at stake.
Page AtStakePage(const char* window, const Stakes& stakes) {
    return {fmt::format("window-{}-{}", window, stakes.name),
            [window, &stakes](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver, {.reach = SampleLevel});
                auto& listed = game.Require<game::LoseWarningManagersProcessor>().Managers;
                for (const ProgressEventType type : stakes.events) {
                    atStake->push_back(MakeEvent(game, type));
                    listed.push_back(atStake->back().get());
                }
                driver.Do(fmt::format("open {}", window));
            }};
}

/// The quit window as the window's close box opens it during a level, with everything at stake: it says in words what
/// a second close costs, a line for each, in a window of that size.
Page CloseDuringALevelPage(const char* name, std::optional<Vec2i> size) {
    Page page{name, [](drive::Driver& driver, const std::string&) {
                  const drive::StartedGame game(driver, {.reach = SampleLevel});
                  auto& listed = game.Require<game::LoseWarningManagersProcessor>().Managers;
                  // Beside what the sample level has at stake of its own once it is played: the life and the first
                  // try's crown.
                  for (const ProgressEventType type : EveryEvent) {
                      if (type == ProgressEventType::FirstAttempt) continue;
                      atStake->push_back(MakeEvent(game, type));
                      listed.push_back(atStake->back().get());
                  }
                  driver.Do("tap Play/Button - Play/Button");
                  driver.Do("until window LEVEL_START");
                  driver.Do("tap LevelStartWindow/Frame/Content/Play");
                  driver.Do("until state Game");
                  driver.Do("until idle");
                  driver.Do("close");
                  driver.Do("until window LEVEL_QUIT");
              }};
    page.size = size;
    return page;
}

/// The map at its end, with the royal rush running and the weekly events beside it.
void ReachTheRoyalRush(const drive::DrivenGame& game, drive::Driver& driver) {
    constexpr int LastLevel = 2620;
    driver.Do(fmt::format("reach {}", LastLevel));
    std::optional<map::MapPointProgress> last = game.Require<map::IMapProgressManager>().GetPoint(LastLevel - 1);
    if (!last) throw std::runtime_error("the map has no last level");
    last->State = map::MapPointStates::Passed;
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    game.Require<events::IRoyalRushManager>().RequestActivity();
    driver.Do("wait 2");
    drive::SettleOnTheMap(driver);
}

/// The start of the rush's first step, as the map's play button opens it; the other level windows as the rush's
/// levels show them, with the icons of the events that run beside it.
Page RoyalRushPage(const char* window) {
    return {fmt::format("window-{}-royal-rush", window), [window](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                ReachTheRoyalRush(game, driver);
                if (std::string_view(window) == "LEVEL_START") {
                    driver.Do("tap Play/Button - Play/Button");
                    driver.Do("until window LEVEL_START");
                } else {
                    driver.Do(fmt::format("open {}", window));
                }
            }};
}

}  // namespace

std::vector<Page> LevelWindowPages() {
    std::vector<Page> pages;
    for (const char* window : {"NO_MORE_MOVES", "LEVEL_QUIT"}) {
        for (const Stakes& stakes : AllStakes) pages.push_back(AtStakePage(window, stakes));
    }
    for (const char* window : {"LEVEL_START", "LEVEL_RETRY", "LEVEL_COMPLETE"}) pages.push_back(RoyalRushPage(window));
    pages.push_back(CloseDuringALevelPage("window-LEVEL_QUIT-close-every-event", std::nullopt));
    pages.push_back(CloseDuringALevelPage("window-LEVEL_QUIT-close-every-event-wide", Vec2i(1280, 720)));
    return pages;
}

}  // namespace hv::gallery
