#include <gmock/gmock.h>

#include <regex>

#include "tools/drive/DrivenGame.hpp"

// The fox of the pack windows stands on the window's panel, not on the frame's lip below it, and under what the
// pack holds.
namespace hv::drive {
namespace {

/// The top or bottom edges, in pixels from the top, of the objects in the tree whose lines start with that name.
std::vector<float> Edges(const std::string& tree, const std::string& name, bool bottom) {
    const std::regex line("\"\\s*" + name + R"(: [^\[]*\[(-?\d+),(-?\d+),(\d+),(\d+)\])");
    std::vector<float> edges;
    for (auto found = std::sregex_iterator(tree.begin(), tree.end(), line); found != std::sregex_iterator(); ++found)
        edges.push_back(std::stof((*found)[2].str()) + (bottom ? std::stof((*found)[4].str()) : 0));
    return edges;
}

std::vector<float> Bottoms(const std::string& tree, const std::string& name) { return Edges(tree, name, true); }

TEST(PackWindowsLook, TheFoxStandsOnThePanelAboveTheFramesLip) {
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    for (const std::string window : {"PROMO_PACK", "STARTER_PACK"}) {
        SCOPED_TRACE(window);
        driver.Do("open " + window);
        driver.Do("until window " + window);
        const std::string tree = driver.Do("tree POPUP")["tree"].ToJson();
        const std::vector<float> panel = Bottoms(tree, "Content");
        ASSERT_FALSE(panel.empty()) << tree;
        for (const char* leg : {"LegLeftPicture", "LegRightPicture"}) {
            const std::vector<float> feet = Bottoms(tree, leg);
            ASSERT_EQ(feet.size(), 1u) << leg;
            EXPECT_LE(feet[0], panel[0]) << leg << " over the frame";
            EXPECT_GE(feet[0], panel[0] - 20) << leg << " floating above the panel's foot";
        }
        // Below what the pack holds.
        const std::vector<float> contents = Bottoms(tree, "Contents");
        ASSERT_EQ(contents.size(), 1u);
        for (const char* ear : {"EarLeftPicture", "EarRightPicture"}) {
            const std::vector<float> tips = Edges(tree, ear, false);
            ASSERT_EQ(tips.size(), 1u) << ear;
            EXPECT_GE(tips[0], contents[0]) << ear << " over the pack's contents";
        }
        driver.Do("back");
        driver.Do("until idle");
    }
}

}  // namespace
}  // namespace hv::drive
