#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/device/CallLog.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

namespace fs = std::filesystem;
using economy::GeneralItemId;

struct Profile {
    Profile() : folder(fs::temp_directory_path() / ("halvane-bank-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
    }
    ~Profile() { fs::remove_all(folder); }
    const fs::path folder;
};

/// The texts on screen, joined.
std::string Texts(Driver& driver) {
    std::string texts;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        if (const Value* text = node.Find("text"); text && text->IsString()) texts += text->AsString() + "|";
    }
    return texts;
}

bool Requested(std::string_view part) {
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Request && call.name.find(part) != std::string::npos) return true;
    }
    return false;
}

struct Owned {
    int coins = 0;
    int boosters = 0;
    bool unlimitedLives = false;

    static Owned Of(const DrivenGame& game) {
        const auto& inventory = game.Require<economy::IInventoryManager>();
        Owned owned{inventory.Coins(), 0, game.Require<map::ILivesManager>().IsUnlimitedLives()};
        for (GeneralItemId booster :
             {GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster,
              GeneralItemId::Eraser, GeneralItemId::ColorMagnet, GeneralItemId::RollingPin, GeneralItemId::BoxOfSoda})
            owned.boosters += inventory.Count(booster);
        return owned;
    }
};

/// Opens the bank as the HUD's coin panel does, and asks for the product as its card's button does.
void Buy(Driver& driver, const DrivenGame& game, const std::string& productId) {
    auto& router = game.Require<economy::IBankIconClickRouter>();
    if (!router.IsRunning()) {
        router.TransactionLocation = economy::BankTransactionLocations::Map;
        router.Navigate();
    }
    driver.Do("until window BANK");
    dynamic_cast<economy::IBankRouter&>(router).OnBuyClicked(productId);
    driver.Do("until window SPINNER");
}

TEST(Bank, ABundleBoughtOnTheStoreSheetArrivesWholeAndSurvivesARestart) {
    const Profile profile;
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Owned before, after;
    {
        Driver driver({.profile = profile.folder});
        const DrivenGame game(driver);
        driver.Do("until state Main");
        driver.Do("until idle");
        driver.Do("reach 3");
        driver.Do("until idle");
        before = Owned::Of(game);

        // Cancelling on the sheet grants nothing and says so.
        Buy(driver, game, "bundle4");
        driver.Do("wait 0.5");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("No money is taken"));
        driver.Do("tap Buttons/Cancel");
        driver.Do("until window BANK_PURCHASE_COMPLETE");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("Oops!"));
        driver.Do("tap Continue");
        driver.Do("until idle");
        EXPECT_EQ(Owned::Of(game).coins, before.coins);
        EXPECT_EQ(Owned::Of(game).boosters, before.boosters);

        CallLog::Take();
        Buy(driver, game, "bundle4");
        driver.Do("wait 0.5");
        driver.Do("tap Buttons/Buy");
        driver.Do("until window ACHIEVE_REWARD_OVERLAY");
        driver.Do("until window BANK_PURCHASE_COMPLETE");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("Done!"));
        // A second tap while the window goes changes nothing.
        driver.Do("tap Continue");
        driver.Do("until idle");
        const Value state = driver.Do("state");
        EXPECT_EQ(state["windows"].Items().size(), 1u) << "the bank stays open for more";
        after = Owned::Of(game);
        EXPECT_EQ(after.coins, before.coins + 5500);
        EXPECT_EQ(after.boosters, before.boosters + 7 * 12);
        EXPECT_TRUE(after.unlimitedLives);
        EXPECT_GT(game.Require<map::ILivesManager>().UnlimitedLivesTimeLeft(), std::chrono::hours(23));
        EXPECT_TRUE(Requested("purchase")) << "the server hears of it";
    }
    Driver driver({.profile = profile.folder, .seed = 2});
    driver.Do("server down");
    driver.Do("store down");
    const DrivenGame game(driver);
    driver.Do("until state Main");
    // The store gave its prices in euros last time; they show while it is down.
    EXPECT_EQ(game.Require<economy::IKestruneBankManager>().GetProduct("bundle4")->LocalizePrice, "54,99 €");
    const Owned restarted = Owned::Of(game);
    EXPECT_EQ(restarted.coins, after.coins);
    EXPECT_EQ(restarted.boosters, after.boosters);
    EXPECT_TRUE(restarted.unlimitedLives);
}

TEST(Bank, ANewPlayerSeesTwoBundlesAndTwoCoinPacksAndTheRestOnRequest) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    driver.Do("reach 3");
    driver.Do("until idle");
    auto& router = game.Require<economy::IBankIconClickRouter>();
    router.TransactionLocation = economy::BankTransactionLocations::Map;
    router.Navigate();
    driver.Do("until window BANK");
    driver.Do("until idle");
    const std::string shortList = Texts(driver);
    for (const char* shown : {"Day trip", "Weekend away", "|100|", "|550|", "2,99 €", "More offers"})
        EXPECT_THAT(shortList, testing::HasSubstr(shown));
    EXPECT_THAT(shortList, testing::Not(testing::HasSubstr("Road trip")));

    driver.Do("tap MoreOffers");
    driver.Do("until idle");
    const std::string fullList = Texts(driver);
    EXPECT_THAT(fullList, testing::HasSubstr("Day trip"));
    EXPECT_THAT(fullList, testing::Not(testing::HasSubstr("More offers")));
    driver.Do("tap Close");
    driver.Do("until idle");
    EXPECT_FALSE(router.IsRunning());
    const Value state = driver.Do("state");
    EXPECT_TRUE(state["windows"].Items().empty());
}

}  // namespace
}  // namespace hv::drive
