/*
 * Follows AnimationSettingsManager through its life: refusing reads before the load, serving from
 * its cache, unloading, and loading again with a file that has become malformed. A helper replaces
 * the built-in file in the shared Resources for the length of the test. That shows which reads
 * come from the cache and when a broken file is noticed.
 */
#include "level/board/AnimationSettingsManager.hpp"

#include <gtest/gtest.h>

#include "level/board/AnimationPreferences.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::level {
namespace {

/// Lays another file over a built-in one for one test, and puts the built-in one back after it.
class LaidOver {
public:
    // Members are initialised in the order of their declaration, so _path must stay declared
    // before _original, which is read through it. The built-in file has to exist, because the
    // result is dereferenced unchecked.
    explicit LaidOver(std::string path)
        : _path(std::move(path)), _original(*Resources::Read(ResourceKind::Config, _path)) {}
    // Runs on an early exit from the test too, so other tests find the built-in file again.
    ~LaidOver() { Resources::Put(ResourceKind::Config, _path, _original); }
    void Put(std::string bytes) const { Resources::Put(ResourceKind::Config, _path, std::move(bytes)); }

private:
    std::string _path;
    std::string _original;
};

TEST(AnimationSettingsManager, ServesTheTuningLoadedAtStartWhateverTheFilesBecomeLater) {
    const LaidOver goals(GoalAnimationPreferences::Path);
    AnimationSettingsManager settings;
    EXPECT_THROW(settings.Read(GoalAnimationPreferences::Path), DataError) << "nothing is served before the load";

    settings.InitializeObject();
    // Kept to compare with a read made after the file has changed.
    const Value loaded = settings.Read(GoalAnimationPreferences::Path);
    for (const char* path : {"UIElements/AchieveReward/Coins/CoinsAchievePreferences",
                             "UIElements/AchieveReward/Boosters/BoostersAchievePreferences",
                             "UIElements/AchieveReward/Stars/StarsAchievePreferences",
                             "UIElements/AchieveReward/Postcard/PostcardAchievePreferences",
                             "UIElements/AchieveReward/TopScoresTickets/FallbackTopScoresTicketsAchievePreferences"})
        EXPECT_NO_THROW(settings.Read(path)) << path;
    EXPECT_NO_THROW(settings.GetSettings<LevelAbilityAnimationPreferences>());
    EXPECT_NO_THROW(settings.GetSettings<PowerUpsAnimationPreferences>());

    // The closing brace is missing, so this can't be parsed as JSON.
    goals.Put(R"({"customPreferences": 7)");
    EXPECT_EQ(settings.Read(GoalAnimationPreferences::Path), loaded) << "the cache is not read again";
    EXPECT_NO_THROW(settings.GetSettings<GoalAnimationPreferences>());
    EXPECT_THROW(settings.Read("Zirur2/NoSuchPreferences"), DataError) << "only the mapped tunings are served";
    // A path that is already mapped can't be mapped a second time.
    EXPECT_THROW(settings.Map(GoalAnimationPreferences::Path), std::logic_error);

    settings.UnLoad();
    EXPECT_THROW(settings.Read(GoalAnimationPreferences::Path), DataError);
    // Loading with the broken file in place must not throw; the error waits for the read of that
    // one path.
    settings.Load();
    // Caught by hand, because the message has to name the broken tuning and not just the type be
    // right.
    try {
        settings.Read(GoalAnimationPreferences::Path);
        ADD_FAILURE() << "a malformed tuning must be refused when it is asked for";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("GoalAnimationPreferences"), std::string::npos) << error.what();
    }
    EXPECT_NO_THROW(settings.GetSettings<PowerUpsAnimationPreferences>()) << "one broken tuning spoils no other";
}

}  // namespace
}  // namespace hv::level
