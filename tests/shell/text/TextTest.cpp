/*
 * Checks which texts need the fallback font while some scripts have no fonts loaded, and how item
 * counts are written out.
 */
#include "contracts/economy/ItemCount.hpp"
#include "shell/text/AsyncText.hpp"
#include "stubs/ILocalizationManager.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::shell {
namespace {

struct FakeFonts : ui::ILocalizationManagerStub {
    bool HasLoadedArabicFonts() const override { return true; }
    bool HasLoadedCJKFonts() const override { return false; }
    bool HasLoadedKoreanFonts() const override { return hasKorean; }

    bool hasKorean = false;
};

using TextTest = ShellFixture;

TEST_F(TextTest, AScriptWithoutFontsNeedsTheFallbackUntilTheLanguageChanges) {
    const auto fonts = std::make_shared<FakeFonts>();
    Start({Link::To<ui::ILocalizationManager>(fonts), Link::Create<AsyncTextManager, ITextManager>()});
    auto& texts = context->Require<ITextManager>();
    EXPECT_FALSE(texts.GetText("Play سلام")->IsTtf);
    // Arabic has its fonts, but one script without them is enough to send the whole text to the
    // fallback.
    EXPECT_TRUE(texts.GetText("سلام 東京")->IsTtf);
    EXPECT_TRUE(texts.GetText("서울")->IsTtf);

    // New fonts alone change nothing, as the earlier answer is kept until the language change is
    // announced.
    fonts->hasKorean = true;
    EXPECT_TRUE(texts.GetText("서울")->IsTtf);
    fonts->LocalizationChanged.Invoke();
    EXPECT_FALSE(texts.GetText("서울")->IsTtf);
}

TEST(ItemCount, IsHoursForTimedRewardsAndNeverBelowOne) {
    using enum economy::GeneralItemId;
    // Timed rewards are counted in seconds: 90,000 / 3,600 = 25 hours.
    EXPECT_EQ(economy::ItemCountToString(InfinityLives, 90'000), "25h");
    EXPECT_EQ(economy::ItemCountToString(Coin, 0), "x1");
    EXPECT_EQ(economy::ItemCountToString(Coin, 5), "5");
}

}  // namespace
}  // namespace hv::shell
