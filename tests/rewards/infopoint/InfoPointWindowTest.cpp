/*
 * Opens the window of a map's info point in a running game and checks how a short fact is shown
 * and closed. Open looks up the point that holds the fact and builds opened progress for it,
 * NextAndClose reads the buttons from the driver's list of nodes, and IsOpen asks the popup layer.
 * The game takes the driver, so the driver is declared before it.
 */
#include <gmock/gmock.h>

#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/MapNode.hpp"
#include "contracts/rewards/InfoPointWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::rewards {
namespace {

class InfoPointWindow : public testing::Test {
protected:
    /// Opens the left window on the open point that tells `fact`.
    void Open(const std::string& fact) {
        for (const map::MapEpisodeMeta& episode : game.Require<map::IMapMetaManager>().EpisodesMeta()) {
            for (const map::MapInfoPointMeta& point : episode.InfoPoints) {
                const auto found = std::ranges::find(point.Facts, fact);
                if (found == point.Facts.end()) continue;
                auto progress = std::make_shared<map::MapInfoPointProgress>();
                progress->Id = point.Id;
                progress->State = map::MapInfoPointStates::Opened;
                // The index of the fact in the point's list, so that the window begins with the
                // wanted fact and not with the point's first.
                progress->NextFactIndex = static_cast<int>(found - point.Facts.begin());
                auto info =
                    std::make_shared<map::MapInfoPoint>(std::make_shared<map::MapInfoPointMeta>(point), progress);
                game.Require<ui::IWindowsManager>().ForceOpen(ui::WindowId::INFO_POINT_LEFT,
                                                              std::make_shared<InfoPointWindowData>(info));
                driver.Do("until window INFO_POINT_LEFT");
                return;
            }
        }
        // Reached when no episode holds the fact, for a match returns from inside the loops.
        FAIL() << "no info point tells " << fact;
    }

    /// Whether the window's Next and Close buttons are on screen.
    std::pair<bool, bool> NextAndClose() {
        bool next = false;
        bool close = false;
        const Value answer = driver.Do("nodes");
        for (const Value& node : answer["nodes"].Items()) {
            const std::string path = node["path"].AsString();
            // Other windows may have buttons of the same names, so paths outside this window are
            // passed over.
            if (path.find("InfoPointWindowLeftSide") == std::string::npos) continue;
            next |= path.ends_with("/Next");
            close |= path.ends_with("/Close");
        }
        return {next, close};
    }

    bool IsOpen() const {
        // There may be no popup at all, hence the test for null before the id is read.
        const ui::BaseWindowMediator* window = CurrentWindow(game.Require<ui::IWindowsManager>().PopupController());
        return window && window->Id() == ui::WindowId::INFO_POINT_LEFT;
    }

    drive::Driver driver;
    const drive::StartedGame game{driver, {.rest = drive::Opening::Rest::None}};
};

TEST_F(InfoPointWindow, AFactOfOneChunkIsShownWholeWithCloseAndTheSpeechBoxClosesItOnceSettled) {
    Open("FACT_OSLO_FRAM_MUSEUM");
    EXPECT_EQ(NextAndClose(), std::pair(false, true)) << "the last chunk comes whole, with Close in place of Next";
    driver.Do("tap Speech");
    EXPECT_TRUE(IsOpen()) << "the first 0.4 s take no taps";
    // Together with the time already passed, 0.5 s goes beyond the 0.4 s in which taps are
    // ignored, so the same tap now closes the window.
    driver.Do("wait 0.5");
    driver.Do("tap Speech");
    driver.Do("until idle");
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace hv::rewards
