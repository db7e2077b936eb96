/*
 * Checks which sprite names the icon service asks for, and that the names lead to pictures in the
 * game's resources. A recording sprite manager is injected into the service, so a getter is judged
 * by the name it leaves in the list and not by the sprite it returns. Two of the tests then look
 * the recorded names up under the Scriptable folder, which ties the service's names to real
 * sprites.
 */
#include <gmock/gmock.h>

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/render/Sprite.hpp"
#include "system/icons/IconService.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {
namespace {

/// Writes down the names asked for, and hands out nothing.
struct Sprites : shell::ISpriteManager {
    shell::AsyncSpritePtr GetSprite(const std::string& name, const std::string&, bool sync) override {
        // The suffix records the sync flag, so one string comparison covers both the name and the
        // way it was loaded.
        asked.push_back(name + (sync ? " at once" : ""));
        return nullptr;
    }
    shell::PrefabResultPtr GetPrefabResult(const std::string&, bool) override { return nullptr; }
    void ReleaseIfUnused(const std::string&) override {}
    void ReleaseUnused() override {}
    std::vector<std::string> asked;
};

TEST(Icons, EachThingHasItsPictureOrNone) {
    test::TestRun run;
    Sprites sprites;
    Injector injector;
    injector.Map<shell::ISpriteManager>().ToValue(sprites);
    const auto icons = injector.Make<IconService>();

    icons->GetGeneralItemIcon(economy::GeneralItemId::Coin);
    icons->GetHillClimbLivesIcon(events::HillClimbSkin::China);
    icons->GetDailyTaskZirur2Effect(events::DailyTaskCondition::CreateBombPU);
    EXPECT_EQ(icons->GetDailyTaskZirur2Effect(events::DailyTaskCondition::MovesLeft), nullptr);
    icons->GetLoadingLanguageIcon("BTN_YES", SystemLanguage::English);
    icons->GetLoadingLanguageIcon("BTN_YES", SystemLanguage::Korean);
    icons->GetLanguageIcon(SystemLanguage::Japanese, true);
    EXPECT_EQ(icons->GetLanguageIcon(SystemLanguage::French, true), nullptr);
    // Eight calls leave six names, in call order. The stub returns null for every name, so it is
    // the lack of an entry that shows MovesLeft and French to have no picture at all.
    EXPECT_THAT(sprites.asked, testing::ElementsAre("ICON_COIN_BIG", "HILL_CLIMB_LOTOS", "SHOP_BOMB", "BTN_YES at once",
                                                    "BTN_YES_KO at once", "JA_LANGUAGE_GLOW"));
}

TEST(Icons, EveryDailyTaskHasItsPicturesInTheGame) {
    test::TestRun run;
    Sprites sprites;
    Injector injector;
    injector.Map<shell::ISpriteManager>().ToValue(sprites);
    const auto icons = injector.Make<IconService>();
    using enum events::DailyTaskCondition;
    for (const auto condition : {CreateRocketPU, CreateBombPU, CreateCompassPU, MixCompassCompass, FirstLevelAttempt,
                                 MovesLeft, FirstMaxStars}) {
        // Emptied for each condition, so that the count of four below belongs to this condition
        // alone: one request from each of the four getters.
        sprites.asked.clear();
        icons->GetDailyTaskMainIcon(condition);
        icons->GetDailyTaskHUDIcon(condition);
        icons->GetDailyTaskProgressIcon(condition);
        icons->GetDailyTaskMapAnimationIcon(condition);
        ASSERT_EQ(sprites.asked.size(), 4u) << EnumName(condition);
        for (const std::string& name : sprites.asked)
            EXPECT_TRUE(Sprite::Find("Scriptable/" + name)) << EnumName(condition) << ": " << name;
    }
}

/// Whether two sprites are drawn from the same texels.
bool SamePicture(const Sprite& one, const Sprite& other) {
    // Both sprites must exist first; otherwise two failed lookups could pass as the same picture.
    // Texture and area are compared because sprites of different names may share one region of an
    // atlas.
    return one && other && one.GetTexture() == other.GetTexture() && one.Area() == other.Area();
}

TEST(Icons, ALifeAndUnlimitedLivesLookAsTheyDoInTheHud) {
    test::TestRun run;
    Sprites sprites;
    Injector injector;
    injector.Map<shell::ISpriteManager>().ToValue(sprites);
    injector.Make<IconService>()->GetGeneralItemIcon(economy::GeneralItemId::InfinityLives);
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_EQ(sprites.asked.size(), 1u);
    const Sprite unlimited = Sprite::Find("Scriptable/" + sprites.asked.front());
    // What a level puts at stake is one life.
    const Sprite life = Sprite::Find("Scriptable/ICON_LIVES");
    EXPECT_TRUE(SamePicture(life, Sprite::Find("kit/heart")));
    EXPECT_TRUE(SamePicture(unlimited, Sprite::Find("kit/heart-unlimited")));
    // Without this check the two above would also pass if both hearts had been drawn from one
    // picture.
    EXPECT_FALSE(SamePicture(life, unlimited));
}

}  // namespace
}  // namespace hv::system
