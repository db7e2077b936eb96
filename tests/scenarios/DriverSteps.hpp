#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Driver.hpp"
#include "ui/windows/WindowLayerController.hpp"

// Steps of the scenarios that drive the game as a player would.
namespace hv::drive {

/// A rectangle of the screen, in pixels from the top left.
struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const Box& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
};

/// The boxes of the scene's objects whose line in `tree` matches, as `name: components [x,y,w,h]`.
inline std::vector<Box> BoxesOf(const std::string& tree, const std::string& line) {
    const std::regex pattern(line + R"([^\[]*\[(-?\d+),(-?\d+),(\d+),(\d+)\])");
    std::vector<Box> boxes;
    for (auto found = std::sregex_iterator(tree.begin(), tree.end(), pattern); found != std::sregex_iterator();
         ++found) {
        const auto at = [&](int i) { return std::stof((*found)[i].str()); };
        boxes.push_back({at(1), at(2), at(1) + at(3), at(2) + at(4)});
    }
    return boxes;
}

/// Runs a line and says which failed.
inline void Step(Driver& driver, std::string_view line) {
    const Value answer = driver.Execute(line);
    const Value* ok = answer.Find("ok");
    ASSERT_TRUE(ok && ok->IsBool() && ok->AsBool()) << line << ": " << answer.ToJson();
}

/// The text of the first node whose path ends so, or nothing.
inline std::optional<std::string> TextOf(Driver& driver, std::string_view pathEnd) {
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* path = node.Find("path");
        if (!path || !path->IsString() || !path->AsString().ends_with(pathEnd)) continue;
        const Value* text = node.Find("text");
        return text && text->IsString() ? text->AsString() : std::string();
    }
    return std::nullopt;
}

/// A string member of an answer or a node, or "" when it has none.
inline std::string TextOf(const Value& node, std::string_view member = "text") {
    const Value* text = node.Find(member);
    return text && text->IsString() ? text->AsString() : "";
}

/// Where a level point's number stands on the screen, pixels from the top left; nothing while it is not there.
inline std::optional<std::string> FindPoint(Driver& driver, const std::string& number) {
    const Value answer = driver.Do("nodes");
    for (const Value& node : answer["nodes"].Items()) {
        if (TextOf(node, "path").find("MapPointView") == std::string::npos || TextOf(node) != number) continue;
        const auto& rect = node["rect"].Items();
        return std::to_string(rect[0].AsInt() + rect[2].AsInt() / 2) + " " +
               std::to_string(rect[1].AsInt() + rect[3].AsInt() / 2);
    }
    return std::nullopt;
}

/// The same for a point that must be there.
inline std::string PointOf(Driver& driver, const std::string& number) {
    if (std::optional<std::string> point = FindPoint(driver, number)) return *point;
    ADD_FAILURE() << "no point " << number << " on the screen";
    return "0 0";
}

/// The windows open now, by their ids.
inline std::vector<std::string> OpenWindows(Driver& driver) {
    const Value state = driver.Do("state");
    std::vector<std::string> windows;
    for (const Value& window : state["windows"].Items()) windows.push_back(window.AsString());
    return windows;
}

inline bool IsOpen(Driver& driver, std::string_view id) {
    const std::vector<std::string> windows = OpenWindows(driver);
    return std::ranges::find(windows, id) != windows.end();
}

/// Runs frames until the pop-up `id` is drawn whole, as a player sees it: current and faded in, while its frame may
/// still settle. False when it is not within five seconds.
inline bool UntilDrawnWhole(Driver& driver, const DrivenGame& game, ui::WindowId id) {
    const auto& windows = game.Require<ui::IWindowsManager>();
    return driver.Frames().RunUntil(
        [&] {
            const ui::BaseWindowMediator* shown = ui::CurrentWindow(windows.PopupController());
            const auto* group = shown && shown->View() ? shown->View()->Object().GetComponent<CanvasGroup>() : nullptr;
            return shown && shown->Id() == id && group && group->alpha >= 1;
        },
        5);
}

inline bool Has(Driver& driver, std::string_view pathEnd) { return TextOf(driver, pathEnd).has_value(); }

/// The button of the confirmation that shows over everything else.
inline constexpr std::string_view OverlayConfirm = "ConfirmationPopupOverlay/Frame/Content/Confirm";

/// Whether the player sees that confirmation say `text` and can take its button, by hit-testing against all that is on
/// the screen, the loading screen included.
inline testing::AssertionResult ShowsAnswerableOverlay(Driver& driver, std::string_view text) {
    const Value nodes = driver.Do("nodes");
    const auto& items = nodes["nodes"].Items();
    if (std::ranges::none_of(items, [&](const Value& node) { return TextOf(node) == text; }))
        return testing::AssertionFailure() << "no node reads \"" << text << "\"";
    if (std::ranges::none_of(items, [](const Value& node) {
            return TextOf(node, "path").ends_with(OverlayConfirm) && node["tappable"].AsBool();
        }))
        return testing::AssertionFailure() << "its button cannot be tapped";
    return testing::AssertionSuccess();
}

/// From the map into its open level, by its Play and the start window's, until the board is at rest.
inline void IntoTheLevel(Driver& driver) {
    for (const char* line : {"tap Button - Play/Button", "until window LEVEL_START", "until idle", "tap Play",
                             "until state Game", "until idle"})
        Step(driver, line);
}

/// Runs until the map's state, past the driver's limit: a start-up against a server that takes requests and never
/// answers waits out each of them.
inline void UntilTheMap(Driver& driver) {
    for (int tries = 0; tries < 3; ++tries) {
        if (driver.Execute("until state Main")["ok"].AsBool()) return;
    }
    driver.Do("until state Main");
}

/// From the map at rest: wins the level that the HUD offers by the bot's taps, and comes back to the map at rest, where
/// a chest that the level won is paid out.
inline void WinTheOfferedLevel(Driver& driver) {
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("wait 2");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    driver.Do("wait 3");
    ASSERT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
    driver.Do("tap Next");
    UntilTheMap(driver);
    SettleOnTheMap(driver);
}

/// On the map, with the testers' panels on: plays the level of the open point and opens the level editor from the
/// board cheats.
inline void OpenTheEditorFromTheBoardCheats(Driver& driver) {
    for (const char* line :
         {"tap Play", "until window LEVEL_START", "until idle", "tap LevelStartWindow/Frame/Content/Play",
          "until state Game", "until idle", "tap GameCheats - Panel/Activity", "wait 1.2", "tap LevelEditor",
          "until state LevelEditor"})
        Step(driver, line);
}

/// In a level: spends the moves on the board without playing for the goals, until the level runs out of them and its
/// out-of-moves window is open.
inline void SpendTheMoves(Driver& driver) {
    driver.Do("lesson");  // The level's lesson lets only its own cells take taps until it has been told.
    // Enough taps for the most moves a level gives, and for the taps that a busy board lets pass.
    for (int tap = 0; tap < 600 && !IsOpen(driver, "NO_MORE_MOVES"); ++tap) {
        const Value board = driver.Do("board");
        if (TextOf(board, "outcome") != "playing") {
            // The last move has been made: the window comes once the board has settled.
            driver.Do("wait 1");
            continue;
        }
        std::vector<std::string> goalColours;
        std::vector<std::string> goalTypes;
        for (const Value& goal : board["goals"].Items()) {
            goalColours.push_back(TextOf(goal, "color"));
            goalTypes.push_back(TextOf(goal, "type"));
        }
        const auto isGoal = [](const std::vector<std::string>& goals, const std::string& text) {
            return std::ranges::find(goals, text) != goals.end();
        };
        // Plain cells free to be tapped, and the cells whose elements a goal asks for or that are not plain.
        std::map<std::pair<int, int>, std::string> colours;
        std::vector<std::pair<int, int>> others;
        for (const Value& cell : board["cells"].Items()) {
            const std::pair at(cell["x"].AsInt(), cell["y"].AsInt());
            if (TextOf(cell, "type") == "Cell" && !cell.Find("covers")) {
                colours[at] = TextOf(cell, "color");
            } else {
                others.push_back(at);
            }
        }
        const auto touchesOthers = [&](std::pair<int, int> at) {
            return std::ranges::any_of(others, [&](std::pair<int, int> other) {
                return std::abs(other.first - at.first) + std::abs(other.second - at.second) == 1;
            });
        };
        // Each group of plain cells of one colour, with how much it would serve the goals: the fewer, the better.
        std::optional<std::pair<int, int>> target;
        int best = 0;
        std::map<std::pair<int, int>, bool> seen;
        for (const auto& [start, colour] : colours) {
            if (seen[start]) continue;
            std::vector<std::pair<int, int>> group{start};
            seen[start] = true;
            for (std::size_t next = 0; next < group.size(); ++next) {
                for (const auto [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                    const std::pair near(group[next].first + dx, group[next].second + dy);
                    const auto found = colours.find(near);
                    if (found == colours.end() || found->second != colour || seen[near]) continue;
                    seen[near] = true;
                    group.push_back(near);
                }
            }
            if (group.size() < 2) continue;
            // A big group would leave a power-up, and a group beside another element would hit it.
            const int cost = (isGoal(goalColours, colour) ? 1000 : 0) + (group.size() >= 5 ? 100 : 0) +
                             static_cast<int>(std::ranges::count_if(group, touchesOthers)) * 10 +
                             static_cast<int>(group.size());
            if (!target || cost < best) {
                target = start;
                best = cost;
            }
        }
        if (!target) {
            // No group is left to tap: the board reshuffles or settles.
            driver.Do("wait 1");
            continue;
        }
        driver.Do("tap-cell " + std::to_string(target->first) + " " + std::to_string(target->second));
        driver.Do("wait 1");
    }
    ASSERT_TRUE(IsOpen(driver, "NO_MORE_MOVES")) << driver.Do("board").ToJson();
}

inline int Coins(Driver& driver) { return driver.Do("state")["coins"].AsInt(); }

/// In the rewards window whose chest is open: claims what came out, once Claim takes the tap.
inline void ClaimTheOpenedRewards(Driver& driver) {
    for (int tap = 0; tap < 10 && IsOpen(driver, "REWARDS"); ++tap) {
        driver.Execute("tap Controls/Claim");
        driver.Do("wait 1");
    }
}

/// At the start or on the map: runs until the rewards window titled `title` is open, answering what comes before it
/// as a player would (the day's bonus and other chests are claimed, any other window read and closed); false when it
/// is not open within a minute.
inline bool UntilTheRewardsWindow(Driver& driver, std::string_view title) {
    for (int second = 0; second < 60; ++second) {
        if (IsOpen(driver, "REWARDS")) {
            if (TextOf(driver, "Title/Label") == title) return true;
            driver.Execute("tap Controls/Open");
            driver.Do("wait 3");
            ClaimTheOpenedRewards(driver);
        } else if (IsOpen(driver, "DAILY_BONUS_EVENT")) {
            // Its button comes alive after a few seconds.
            driver.Do("wait 5");
            driver.Execute("tap Claim");
        } else if (!OpenWindows(driver).empty() && !IsOpen(driver, "ACHIEVE_REWARD")) {
            driver.Do("wait 2");
            driver.Do("back");
        }
        driver.Do("wait 1");
    }
    return false;
}

/// The calls since the last look whose name ends so, each as the texts of its arguments, each followed by "|": a string
/// as it is, and any other value as JSON.
inline std::vector<std::string> CallsEndingWith(Driver& driver, std::string_view nameEnd) {
    std::vector<std::string> texts;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        if (!TextOf(call, "name").ends_with(nameEnd)) continue;
        std::string text;
        for (const Value& argument : call["arguments"].Items())
            text += (argument.IsString() ? argument.AsString() : argument.ToJson()) + "|";
        texts.push_back(text);
    }
    return texts;
}

/// The requests that went out since the calls were last taken, each as its method and address.
inline std::vector<std::string> SentRequests() {
    std::vector<std::string> requests;
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Request) requests.push_back(call.name);
    }
    return requests;
}

/// A run on the profile that reaches a level on the map and ends, so that the next run starts from that progress.
inline void ReachInAnEarlierRun(const std::filesystem::path& profile, int level) {
    Driver driver({.profile = profile});
    const StartedGame game(driver, {.rest = Opening::Rest::None, .reach = level});
}

/// The game of a player who has consented, brought to a level on the map and left at rest there.
class GameOnTheMapAt : public testing::Test {
protected:
    explicit GameOnTheMapAt(int level) : game(driver, {.reach = level}) {}

    Driver driver;
    StartedGame game;
};

/// On the account overlay's address screen: submits the address, reads the code from the mail on the screen and
/// enters it.
inline void EnterTheMailedCode(Driver& driver, const std::string& address) {
    Step(driver, "tap EmailField");
    Step(driver, "type " + address);
    Step(driver, "tap Submit");
    Step(driver, "wait 3");
    const std::optional<std::string> mail = TextOf(driver, "Dialog/Popup/Frame/Content/Body");
    ASSERT_TRUE(mail) << "no mail came";
    std::smatch code;
    ASSERT_TRUE(std::regex_search(*mail, code, std::regex(R"(\d{6})"))) << *mail;
    Step(driver, "tap Dialog/Popup/Frame/Content/Buttons/First");
    Step(driver, "wait 0.5");
    Step(driver, "tap CodeField");
    Step(driver, "type " + code.str());
    Step(driver, "tap Buttons/Submit");
    Step(driver, "wait 2");
}

/// On the account overlay, through its e-mail screens, reading the code from the mail on the screen, and back on the
/// map with the account.
inline void SignInByEmailOnTheOverlay(Driver& driver, const std::string& address) {
    if (Has(driver, "EmailButton")) {
        Step(driver, "tap EmailButton");
        Step(driver, "wait 1");
    }
    EnterTheMailedCode(driver, address);
    ASSERT_TRUE(Has(driver, "Window - SuccessfulConnection/Body/Column/AcceptRow/Accept")) << "no success screen";
    Step(driver, "tap Accept");
    Step(driver, "wait 1");
    ASSERT_TRUE(Has(driver, "Window - Main/Body/List/Rows/MyGames/Application/Title")) << "no main screen";
    Step(driver, "tap Quit");
    // The account's id is attached on the game server behind the loading screen, and the map loads again.
    Step(driver, "wait 8");
    Step(driver, "until state Main");
    Step(driver, "lesson");  // The progress brought in may make a lesson of the map due.
    Step(driver, "until idle");
}

/// From the settings window through the overlay's e-mail screens.
inline void SignInByEmail(Driver& driver, const std::string& address) {
    Step(driver, "open SETTINGS");
    Step(driver, "wait 1");
    Step(driver, "tap SettingsWindow/Frame/Content/Account");
    Step(driver, "wait 2");
    SignInByEmailOnTheOverlay(driver, address);
}

}  // namespace hv::drive
