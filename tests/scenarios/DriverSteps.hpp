#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Driver.hpp"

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

inline bool Has(Driver& driver, std::string_view pathEnd) { return TextOf(driver, pathEnd).has_value(); }

/// In a level: spends the moves on the board without playing for the goals, until the level runs out of them and its
/// out-of-moves window is open.
inline void SpendTheMoves(Driver& driver) {
    driver.Do("lesson");  // The level's lesson lets only its own cells take taps until it has been told.
    for (int tap = 0; tap < 200 && !IsOpen(driver, "NO_MORE_MOVES"); ++tap) {
        const Value board = driver.Do("board");
        std::vector<std::string> goals;
        for (const Value& goal : board["goals"].Items()) goals.push_back(TextOf(goal, "color"));
        std::optional<std::pair<int, int>> target;
        std::map<std::pair<int, int>, std::string> colours;
        for (const Value& cell : board["cells"].Items())
            if (TextOf(cell, "type") == "Cell") colours[{cell["x"].AsInt(), cell["y"].AsInt()}] = TextOf(cell, "color");
        for (const auto& [at, colour] : colours) {
            if (std::ranges::find(goals, colour) != goals.end()) continue;
            const auto right = colours.find({at.first + 1, at.second});
            const auto below = colours.find({at.first, at.second + 1});
            if ((right != colours.end() && right->second == colour) ||
                (below != colours.end() && below->second == colour)) {
                target = at;
                break;
            }
        }
        if (!target && !colours.empty()) target = colours.begin()->first;
        ASSERT_TRUE(target) << "nothing to tap";
        driver.Do("tap-cell " + std::to_string(target->first) + " " + std::to_string(target->second));
        driver.Do("wait 1");
    }
    ASSERT_TRUE(IsOpen(driver, "NO_MORE_MOVES"));
}

inline int Coins(Driver& driver) { return driver.Do("state")["coins"].AsInt(); }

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

}  // namespace hv::drive
