/*
 * Builds particle systems from JSON settings, steps frames by hand and checks the particle counts,
 * the look computed for a particle and, in the last test, the drawn pixels. A TestRun or Stage is
 * set up before each system is made, since the system advances only as its frames run.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "platform/scene/Template.hpp"
#include "tests/support/platform/Stage.hpp"

namespace hv {
namespace {

// Takes the inside of the component's JSON object, without braces, so callers can join settings
// with commas.
ParticleSystem& Make(const std::string& fields) {
    return Template::FromJson(R"({"ParticleSystem": {)" + fields + "}}").Instantiate<ParticleSystem>();
}

TEST(ParticleSystem, EmitsWhatItsSettingsSayWithoutTheGamesRandom) {
    // Counts after 2 seconds. The burst at 1.5 never comes, as emission has ended by then: 5 + 2 =
    // 7. The loop starts at 0, 0.3 and so on up to 1.8, which is 7 rounds of 2.
    const std::pair<std::string, int> cases[] = {{R"("count": 5, "bursts": [[0.5, 2], [1.5, 9]])", 7},
                                                 {R"("rate": 20.5)", 20},
                                                 {R"("count": 2, "loop": true, "duration": 0.3)", 7 * 2},
                                                 {R"("count": 2, "delay": 3)", 0},
                                                 {R"("count": 50, "maxParticles": 8)", 8},
                                                 {R"("count": 2, "playOnEnable": false)", 0}};
    for (const auto& [fields, expected] : cases) {
        test::TestRun run;
        // A copy of the shared stream: if the system drew from the original, the two next values
        // would part.
        RandomStream untouched = Random::Stream();
        // A life of 9 outlasts the run, so no particle dies and the count equals the number
        // emitted.
        const ParticleSystem& system = Make(R"("life": 9, )" + fields);
        run.RunFor(2);
        EXPECT_EQ(system.ParticleCount(), expected) << fields;
        EXPECT_EQ(Random::Stream().Next(), untouched.Next());
    }
}

TEST(ParticleSystem, AParticleFliesFallsShrinksAndFades) {
    test::TestRun run;
    ParticleSystem& system =
        Make(R"("count": 1, "direction": 0, "spread": 0, "speed": 4, "gravity": 8, "size": 2, "color": "#ff0000",
        "sizeOverLife": [[0, 1], [1, 0]], "alphaOverLife": [[0, 1], [1, 0.5]], "spin": 180)");
    // The particle is half a second old after these frames: it flew 4 * 0.5 = 2, fell 8 * 0.25 / 2
    // = 1, turned 90 degrees and shrank from 2 to 1. The object moves only afterwards, and the
    // particle moves with it to x = 12.
    run.RunFrames(31);
    system.Object().SetPosition(Vec2(10, 0));
    const ParticleSystem::Look look = system.LookOf(0);
    EXPECT_NEAR(glm::distance(look.transform.origin, Vec3(12, -1, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(look.transform.xAxis, Vec2(0, 1)), 0, 1e-3f);
    EXPECT_EQ(look.color.g, 0);
    EXPECT_NEAR(look.color.a, 0.75f, 1e-3f);
    run.RunFor(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, ATrailFillsTheWayAndStaysBehind) {
    test::TestRun run;
    ParticleSystem& system = Make(R"("rateOverDistance": 2, "space": "World")");
    run.Step();
    // Two units at 2 per unit give 4 particles, 0.5 apart, the first at 0.5 rather than at the
    // start.
    system.Object().SetPosition(Vec2(2, 0));
    run.Step();
    ASSERT_EQ(system.ParticleCount(), 4);
    EXPECT_FLOAT_EQ(system.LookOf(0).transform.origin.x, 0.5f);
}

TEST(ParticleSystem, SubSystemsFollowTheirHeadAndDeactivationClearsAll) {
    test::TestRun run;
    auto& head = Template::FromJson(R"({"ParticleSystem": {"playOnEnable": false},
        "children": [{"name": "Sub", "ParticleSystem": {"playOnEnable": false, "rate": 60}}]})")
                     .Instantiate<ParticleSystem>();
    const auto& sub = head.Object().Child(0).RequireComponent<ParticleSystem>();
    head.Play();
    run.RunFrames(10);
    head.Stop();
    run.RunFrames(10);
    EXPECT_NEAR(sub.ParticleCount(), 10, 1);
    head.Object().SetActive(false);
    EXPECT_FALSE(sub.IsPlaying());
}

TEST(ParticleSystem, IsDrawnInTheWorldOrOnceByItsPictureInTheUI) {
    test::Stage stage;
    const std::string system = R"("ParticleSystem": {"count": 1, "size": 8, "color": "#ff0000"})";
    Template::FromJson(R"({"position": [10, 10], )" + system + "}").Instantiate();
    Template::FromJson(
        R"({"Canvas": {}, "CanvasScaler": {"reference": [64, 64]}, "children": [{"name": "Sparks", "CanvasGroup": {"alpha": 0.5}, "ParticleGraphic": {}, )" +
        system + "}]}")
        .Instantiate();
    // Half alpha makes the UI particle 128 red, so the count of full red covers just the 8 by 8
    // world particle.
    stage.run.Step();
    stage.Shoot();
    EXPECT_EQ(stage.Count(test::Red), 64);
    EXPECT_THAT(stage.At(10, 10), test::LooksLike(test::Red));
    EXPECT_THAT(stage.At(32, 32), test::LooksLike({128, 0, 0, 255}));
}

}  // namespace
}  // namespace hv
