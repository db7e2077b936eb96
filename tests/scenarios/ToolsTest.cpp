/*
 * Runs a Driver through its text commands and checks its JSON answers, its clock and what it
 * reports of the screen, then photographs gallery pages and checks the faults found on them. UI
 * for the tests comes from small JSON templates that are put into the resources and staged under
 * one fixed name. Commands go in one at a time through Do or Execute, or as a stream through
 * Serve; the failures are read from Execute's answers or from the stream. Time is the driver's
 * own: waits and skips move the clock by the seconds they name, so expected times can be added up
 * from the commands.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/Nodes.hpp"
#include "tools/drive/Stage.hpp"
#include "tools/gallery/Gallery.hpp"

namespace hv::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stages the JSON under the fixed template name Sample, which is why the node paths below run
// through Stage/Canvas/Sample.
void Show(std::string json) {
    Resources::Put(ResourceKind::Template, "Sample", std::move(json));
    ShowOnStage("Sample");
}

// Feeds the whole table through Serve in one go, so a bad line that stopped the loop would leave
// the later answers out of the comparison.
TEST(Driver, AnswersEveryLineAndGoesOnAfterABadOne) {
    Driver driver;
    // Each pair is a command and its exact answer. The last entry feeds two lines, an empty one
    // and a skip that ends in a carriage return, yet expects one answer: an empty line gets none,
    // and the \r does not spoil the number.
    const std::pair<const char*, const char*> lines[] = {
        {"wait 0.5", R"({"ok":true})"},
        {"dance", R"({"ok":false,"error":"unknown command \"dance\""})"},
        {"wait soon", R"({"ok":false,"error":"SECONDS must be a number from 0 to 86400, not \"soon\""})"},
        {"tap-at 5", R"({"ok":false,"error":"Y is missing"})"},
        {"back twice", R"({"ok":false,"error":"unexpected \"twice\""})"},
        {"type Fox", R"({"ok":false,"error":"no input field has the focus"})"},
        {"\nskip 60\r", R"({"ok":true})"},
    };
    std::stringstream commands;
    std::string expected;
    for (const auto& [command, answer] : lines) {
        commands << command << '\n';
        expected += std::string(answer) + '\n';
    }
    std::ostringstream answers;
    driver.Serve(commands, answers);
    EXPECT_EQ(answers.str(), expected);
    EXPECT_TRUE(driver.HasCommandFailed());
    // Only the accepted commands move the clock: 0.5 from the wait and 60 from the skip. The five
    // refused ones add nothing.
    EXPECT_NEAR(Clock::Seconds(), 60.5, 0.001);
}

TEST(Driver, KeepsTheProfilesClockAfterEachCommandSoThatAKilledRunDoesNotSetItBack) {
    const ScratchFolder profile;
    // The file holds the clock's UTC ticks as decimal text.
    const std::filesystem::path kept = profile.Path() / "drive-clock";
    DateTime reached;
    {
        // The inner scope ends this driver before the next one opens the same profile.
        Driver driver({.profile = profile.Path(), .keepsClock = true});
        // A skip is on the disk when it answers, though the writer is still busy with what was handed to it before.
        files::WriteLater(profile.Path() / "ballast", std::string(std::size_t{64} << 20, 'x'));
        driver.Do("skip 3600");
        std::ifstream onDisk(kept);
        // Starts at 0 so that a file that could not be opened fails the comparison instead of
        // leaving the variable unset.
        int64_t ticks = 0;
        onDisk >> ticks;
        EXPECT_EQ(ticks, Clock::UtcNow().Ticks) << "killed right after the skip, the run would lose its hour";
        driver.Do("wait 1");
        reached = Clock::UtcNow();
        // A wait, unlike the skip above, may still have its clock in the queue of writes, so the
        // queue is emptied before the file is read.
        files::WaitForWrites();
        // Read as the next run would after a kill: before this one ends.
        EXPECT_EQ(std::filesystem::exists(kept) ? std::stoll(files::Read(kept)) : 0, reached.Ticks);
    }
    Driver next({.profile = profile.Path(), .keepsClock = true});
    EXPECT_GT(Clock::UtcNow(), reached) << "the next run goes on from after there";
    // The two bounds together put the new run's clock after the time reached, but by no more than
    // a second.
    EXPECT_LE(Clock::UtcNow() - reached, std::chrono::seconds(1));
}

TEST(Driver, NamesNodesUniquelyAndACoveredButtonDoesNothing) {
    Driver driver;
    Show(R"({"Rect": {}, "children": [
        {"name": "Row", "Rect": {"at": [-400, 800]}, "Button": {}, "children": [{"name": "Label", "Rect": {}, "Text": {"text": "<b>Go</b>"}}]},
        {"name": "Row", "Rect": {}, "Button": {}},
        {"name": "Far", "Rect": {"at": [5000, 0]}, "Button": {}},
        {"name": "Cover", "Rect": {}, "Image": {}}]})");
    // Three nodes come back for the five objects of the template. The label is not one of the
    // extra entries: its text, without the bold tags, is given as the text of the Row that holds
    // it.
    const Value nodes = driver.Do("nodes")["nodes"];
    ASSERT_EQ(nodes.Items().size(), 3u);
    EXPECT_EQ(nodes.Items()[0].ToJson(),
              R"({"path":"Stage/Canvas/Sample/Row[0]","text":"Go","rect":[45,55,50,50],"tappable":true})");
    EXPECT_FALSE(nodes.Items()[2]["tappable"].AsBool());

    // Each handler appends its own row's name, so the string shows which button was clicked and in
    // what order.
    std::string clicks;
    for (const char* row : {"Row[0]", "Row[1]"})
        FindObject(row).RequireComponent<Button>().onClick.Add([&clicks, row] { clicks += row; });
    // The tap reports what it really hit: Cover lies over the second Row, whose handler therefore
    // adds nothing to clicks.
    EXPECT_EQ(driver.Do("tap Sample/Row[1]")["hit"].AsString(), "Stage/Canvas/Sample/Cover");
    // While Cover hides the second Row, the bare name Row means the first one.
    driver.Do("tap Row");
    // The first Row spans x 45 to 95 and y 55 to 105, from its rect [45,55,50,50], so this point
    // is inside it and gives the second click.
    driver.Do("tap-at 50 60");
    EXPECT_EQ(clicks, "Row[0]Row[0]");

    // A path must match whole names from its end: "ow" is the tail of Row but names nothing.
    EXPECT_THAT(driver.Execute("tap ow")["error"].AsString(), HasSubstr("no active object"));
    EXPECT_THAT(driver.Execute("tap Far")["error"].AsString(), HasSubstr("not on the screen"));
    // With the cover gone both Rows can be tapped, so the bare name that worked above is now
    // ambiguous and is refused.
    FindObject("Cover").SetActive(false);
    EXPECT_THAT(driver.Execute("tap Row")["error"].AsString(), HasSubstr("2 paths end in"));
}

TEST(Driver, UntilIdleWaitsForWhatEndsAndNamesWhatDoesNot) {
    Driver driver;
    SceneObject& object = SceneObject::Create("Mover");
    Tweens::MoveX(object, 5, 2);
    // An endless tween would keep the wait from ever ending if it counted. The time checked below,
    // about 2.2, shows that only the two-second move was waited for.
    Tweens::Scale(object, 2, 1).SetLoops(Tween::Endless);
    driver.Do("until idle");
    EXPECT_NEAR(Time::Now(), 2.2, 0.1);

    // This check never turns false, so the wait runs to its limit and the error names the check by
    // the text given here.
    driver.AddBusyCheck("the kettle", [] { return true; });
    EXPECT_EQ(driver.Execute("until idle")["error"].AsString(), "still busy after 120 seconds: the kettle");
}

// In English, then in each other language of the game, into which every page switches once photographed. The pages
// are dealt out in turn to eight runs, which the tests run side by side: in one run they took a quarter of an hour
// under the sanitizers.
constexpr int GalleryParts = 8;

// The parameter is the index of the part's first page, from 0 to 7.
class GalleryPart : public testing::TestWithParam<int> {};

TEST_P(GalleryPart, EveryPageIsSound) {
    const ScratchFolder folder;
    const gallery::GalleryOptions options{.folder = folder.Path(), .alsoIn = gallery::OtherLanguages("English")};
    ASSERT_EQ(options.alsoIn.size(), 9u);
    const std::vector<gallery::Page> pages = gallery::AllPages();
    // With more pages than parts no part is left with an empty loop, which would pass without
    // looking at anything.
    ASSERT_GT(pages.size(), static_cast<std::size_t>(GalleryParts));
    // Steps by the number of parts, so that part 3 takes pages 3, 11, 19 and so on, and no page is
    // taken twice or left out.
    for (std::size_t index = GetParam(); index < pages.size(); index += GalleryParts) {
        const gallery::Page& page = pages[index];
        EXPECT_THAT(gallery::Photograph(page, options), ElementsAre()) << page.name;
        const int height = page.size ? page.size->y : 960;
        // Decoding the file shows that a readable picture was written under the page's name; a
        // page without a size of its own is 960 pixels high.
        EXPECT_EQ(Bitmap::Decode(files::Read(folder.Path() / (page.name + ".png")), page.name).Height(), height);
    }
}

INSTANTIATE_TEST_SUITE_P(Eighths, GalleryPart, testing::Range(0, GalleryParts));

TEST(Gallery, FindsMissingSpritesAndTextThatLeavesItsBox) {
    // Each pair is a template with one fault and a part of the message expected for it. In the
    // last, 12.0 pixels at scale 0.5 would be 24.0 at full scale, well over the least of 14.0, so
    // only the parent's scale makes it fail.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Rect": {}, "Image": {"sprite": "kit/nothing"}})", "kit/nothing"},
        {R"({"Rect": {}, "Text": {"text": "<sprite=\"kit/nothing\">"}})", "lacks the sprite"},
        {R"({"Rect": {"size": [60, 20]}, "Text": {"text": "Far too much to fit in here"}})", "leaves its box"},
        {R"({"Rect": {"size": [400, 100]}, "Text": {"text": "Tiny", "fontSize": 20}})",
         "\"Tiny\" is drawn 10.0 pixels high, where the least that reads is 14.0"},
        // A parent's scale counts as well.
        {R"({"Rect": {}, "scale": 0.5, "children": [{"Rect": {"size": [400, 100]}, "Text": {"text": "Half"}}]})",
         "\"Half\" is drawn 12.0 pixels high"},
    };
    const ScratchFolder folder;
    for (const auto& [json, fault] : cases) {
        const test::ExpectLoggedError logged(fault);
        const gallery::Page page{"sample", [json](Driver&, const std::string&) { Show(json); }};
        // Exactly one fault may come back; a second one would fail the match as well.
        EXPECT_THAT(gallery::Photograph(page, {.folder = folder.Path()}), ElementsAre(HasSubstr(fault)));
    }

    // Each language that the page is then seen in names its own faults; a sheet for the developers may be small.
    const test::ExpectLoggedError logged("is drawn");
    gallery::Page page{"sample", [](Driver&, const std::string&) {
                           Show(R"({"Rect": {}, "Text": {"text": "Tiny", "fontSize": 20}})");
                       }};
    // The same small text is faulted once for each language, English first and then the others in
    // the order given.
    EXPECT_THAT(gallery::Photograph(page, {.folder = folder.Path(), .alsoIn = {"German", "Japanese"}}),
                ElementsAre(HasSubstr("English: "), HasSubstr("German: "), HasSubstr("Japanese: ")));
    // The unchanged text, still below the least height, now passes because the page is not for
    // players.
    page.isForPlayers = false;
    EXPECT_THAT(gallery::Photograph(page, {.folder = folder.Path(), .alsoIn = {"German"}}), ElementsAre());
}

}  // namespace
}  // namespace hv::drive
