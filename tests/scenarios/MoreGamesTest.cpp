/*
 * Opens the more-games window at level 3 and judges it by the calls in CallLog, not by what is
 * drawn. Requests show that three games each asked for the small picture before the full one, and
 * a Device call shows which link a tap on Play opened. The log is taken once before the window
 * opens, so that what the start left there is not read as the window's doing.
 */
#include <gmock/gmock.h>

#include "platform/net/CallLog.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

struct MoreGames : GameOnTheMapAt {
    MoreGames() : GameOnTheMapAt(3) {}
};

TEST_F(MoreGames, EachGameFetchesItsSmallPictureBeforeTheFullOneAndPlayOpensItsStoreLink) {
    CallLog::Take();
    Step(driver, "open MORE_GAMES");
    Step(driver, "until window MORE_GAMES");
    Step(driver, "wait 2");

    std::vector<std::string> pictures;
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Request && call.name.find("assets/ExternalGames/") != std::string::npos)
            pictures.push_back(call.name.substr(call.name.rfind('/') + 1));
    }
    for (const std::string game : {"lumenfarm", "tidebound", "quillquest"}) {
        const auto low = std::ranges::find(pictures, game + "_low.png");
        const auto full = std::ranges::find(pictures, game + ".png");
        // Both must be found before their order is compared: with the full picture missing, its
        // iterator would be end() and the small one would still count as earlier.
        ASSERT_NE(low, pictures.end()) << game << " in " << testing::PrintToString(pictures);
        ASSERT_NE(full, pictures.end()) << game << " in " << testing::PrintToString(pictures);
        EXPECT_LT(low, full) << game << ": the small picture first";
    }

    std::string play;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const std::string path = TextOf(node, "path");
        if (node["tappable"].AsBool() && path.find("MoreGames_Item") != std::string::npos && path.ends_with("/Play")) {
            play = path;
            break;
        }
    }
    ASSERT_FALSE(play.empty()) << "a game's Play is on screen";
    Step(driver, "tap " + play);
    Step(driver, "wait 0.5");
    std::vector<std::string> links;
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Device && call.name == "OpenUrl" && !call.arguments.empty())
            links.push_back(call.arguments[0].AsString());
    }
    ASSERT_EQ(links.size(), 1u) << "one tap opens one link";
    EXPECT_THAT(links[0], testing::StartsWith("market://details?id=com.corvella."));
}

}  // namespace
}  // namespace hv::drive
