/*
 * Instantiates both themed maps of the hill climb and checks the rhythm of the figures beside the
 * path, then looks up the templates of the theme by name. The first test records the states each
 * figure's animator enters during a long run, and reads the recordings only afterwards to count
 * the idles between tricks. Both tests rest on the shell that the fixture starts in its
 * constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/hillclimb/HillClimbMap.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::events {
namespace {

struct HillClimbMapLook : shell::ShellFixture {
    HillClimbMapLook() { Start(); }
};

TEST_F(HillClimbMapLook, EachThemedMapHasTwoFiguresThatBreatheOneToThreeTimesBetweenTheirTricks) {
    for (const char* map :
         {"UIElements/HillClimbMainBundle/HillClimb", "UIElements/HillClimbMainBundle/Atlantis/HillClimbAtlantis"}) {
        SCOPED_TRACE(map);
        SceneObject& root = Template::Load(map).Instantiate();
        const std::vector<HillClimbSantaView*> figures = root.GetComponentsInChildren<HillClimbSantaView>();
        ASSERT_EQ(figures.size(), 2u) << "two figures beside the path";
        std::vector<std::vector<std::string>> entered(figures.size());
        for (size_t i = 0; i < figures.size(); ++i) {
            auto* animator = figures[i]->Object().GetComponent<Animator>();
            ASSERT_NE(animator, nullptr);
            // Each handler keeps its own copy of the index, which changes with the loop, but
            // shares the recordings by reference.
            animator->StateEntered.Add(this, [&entered, i](const std::string& state) { entered[i].push_back(state); });
        }
        run.RunFor(120);
        for (const std::vector<std::string>& states : entered) {
            int breaths = 0;
            int tricks = 0;
            bool sinceTrick = false;
            for (const std::string& state : states) {
                if (state == "Idle") {
                    ++breaths;
                    continue;
                }
                ASSERT_TRUE(state == "Idle1" || state == "Idle2") << state;
                // Before the first trick the count may have begun before the run did.
                if (sinceTrick) {
                    // For Idle, Idle1, Idle, Idle, Idle, Idle2 the first count is skipped and the
                    // second is 3, which means two full plays and the breath that chose the trick.
                    EXPECT_GE(breaths, 2) << "the default idle plays at least once, then the breath that chose";
                    EXPECT_LE(breaths, 4);
                }
                sinceTrick = true;
                breaths = 0;
                ++tricks;
            }
            EXPECT_GE(tricks, 5) << "a figure does its tricks now and then";
        }
        // The handlers refer to this pass's recordings, so the map must not live on into the next
        // pass's run.
        root.Destroy();
    }
}

// The Atlantis theme finds each of its templates, and the default one, by the names that the skin gives them.
TEST_F(HillClimbMapLook, TheAtlantisThemeHasEachOfItsTemplatesUnderItsThemedName) {
    for (const char* name :
         {"HILLCLIMB", "ICONINNER - HILLCLIMB", "IMAGE - HILLCLIMBDECOR", "IMAGE - HILLCLIMBLIVES",
          "IMAGE - HILLCLIMBLIVESBIGICON", "HILLCLIMBRULESDECOR", "IMAGE - HILLCLIMBTOPSTARTLEVEL"}) {
        // HILLCLIMB, for example, is looked up as HILLCLIMB and as HILLCLIMBATLANTIS.
        for (const std::string& themed : {std::string(name), std::string(name) + "ATLANTIS"}) {
            const shell::PrefabResultPtr result = Prefabs().Get(themed, true);
            ASSERT_NE(result, nullptr) << themed;
            EXPECT_FALSE(result->IsError()) << themed << ": " << result->Error();
        }
    }
}

}  // namespace
}  // namespace hv::events
