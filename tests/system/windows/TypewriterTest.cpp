/*
 * Tests the text logic behind the message windows without any scene: how a page reveals its
 * characters over time, how a message is cut into pages, and how the loading dots cycle.
 */
#include <gmock/gmock.h>

#include "system/windows/DiscreteMessageWindows.hpp"
#include "system/windows/LoadingDots.hpp"

namespace hv::system {
namespace {

std::string Repeat(char c, int count) { return std::string(static_cast<size_t>(count), c); }

TEST(Typewriter, APageShowsItsRevealedPartAndHidesTheRestButItsLastCharacter) {
    DiscreteText page(Repeat('a', 20) + Repeat('b', 20));
    // 0.5 seconds at forty characters a second reveal 20 of the 40. The hidden part keeps its
    // place in the layout through a transparent colour, and it holds 19 letters since the last is
    // left out.
    page.Update(0.5f);
    EXPECT_EQ(page.Text(), Repeat('a', 20) + "<color=#00000000>" + Repeat('b', 19) + "</color>");
    // Brings the total to 1.01 seconds, just past the one second that 40 characters take.
    page.Update(0.51f);
    EXPECT_TRUE(page.IsFinished());
    EXPECT_EQ(page.Text(), Repeat('a', 20) + Repeat('b', 20));

    DiscreteText one("x");
    EXPECT_EQ(one.Text(), "x") << "a single character shows at once";
    EXPECT_TRUE(DiscreteText("   ").IsFinished());
}

TEST(Typewriter, AMessageIsSplitOnlyWhenItReachesThePageSize) {
    const struct {
        int length;
        int limit;
        size_t pages;
    } cases[] = {{0, -1, 0}, {89, -1, 1}, {95, -1, 2}, {120, 150, 1}, {160, 150, 2}};
    for (const auto& [length, limit, pages] : cases) {
        // Two words, so that the letters alone count almost the whole length.
        const std::string message =
            length == 0 ? "" : Repeat('a', length / 2) + " " + Repeat('b', length - length / 2 - 1);
        EXPECT_EQ(DiscreteText::MessageSplit(message, limit).size(), pages) << length << " characters, " << limit;
    }
    EXPECT_TRUE(DiscreteText::MessageSplit("    ", -1).empty());
}

TEST(Typewriter, PagesArePackedByWordsAgainstNinetyCharacters) {
    const std::vector<std::string> pages = DiscreteText::GetSubmessages(Repeat('a', 50) + " " + Repeat('b', 50));
    // 50 and 50 letters exceed ninety together, so each word gets a page, with the space that is
    // put before every word.
    EXPECT_THAT(pages, testing::ElementsAre(" " + Repeat('a', 50), " " + Repeat('b', 50)));
    EXPECT_THAT(DiscreteText::GetSubmessages(Repeat('c', 95) + " d"),
                testing::ElementsAre("", " " + Repeat('c', 95) + " d"))
        << "a first word longer than a page leaves the first page empty";
}

TEST(Typewriter, TheLoadingDotsChangeEveryFifteenFrames) {
    const struct {
        int ticks;
        const char* dots;
    } cases[] = {{0, "."}, {14, "."}, {15, ".."}, {29, ".."}, {30, "..."}, {44, "..."}, {45, "."}};
    // Ticks divided by 15 and taken modulo 3 pick the dots: 44 gives 2 and three dots, 45 gives 3,
    // which wraps to 0 and one dot.
    for (const auto& [ticks, dots] : cases) EXPECT_EQ(LoadingDots(ticks), dots) << ticks;
}

}  // namespace
}  // namespace hv::system
