#include <gmock/gmock.h>

#include <regex>

#include "tools/drive/DrivenGame.hpp"

// The fox of the pack windows stands on the window's panel, not on the frame's lip below it.
namespace hv::drive {
namespace {

/// The bottom edge, in pixels from the top, of the first object in the tree whose line starts with that name.
std::vector<float> Bottoms(const std::string& tree, const std::string& name) {
    const std::regex line("\"\\s*" + name + R"(: [^\[]*\[(-?\d+),(-?\d+),(\d+),(\d+)\])");
    std::vector<float> bottoms;
    for (auto found = std::sregex_iterator(tree.begin(), tree.end(), line); found != std::sregex_iterator(); ++found)
        bottoms.push_back(std::stof((*found)[2].str()) + std::stof((*found)[4].str()));
    return bottoms;
}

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
        driver.Do("back");
        driver.Do("until idle");
    }
}

}  // namespace
}  // namespace hv::drive
