#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// Support in the settings and a dislike of the game open the help page that comes with it, as the privacy policy
// opens its own.
namespace hv::drive {
namespace {

/// The addresses handed to the browser since the last look.
std::vector<std::string> OpenedUrls(Driver& driver) {
    std::vector<std::string> urls;
    for (const std::string& call : CallsEndingWith(driver, "OpenUrl")) urls.push_back(call.substr(0, call.find('|')));
    return urls;
}

TEST(SupportPage, SupportOpensTheShippedPageOnceATapWithinTwoSecondsAndADislikeItsTicket) {
    Driver driver({});
    const StartedGame game(driver);
    const std::filesystem::path page = Folders::Data() / "pages" / "support.html";
    ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
    const std::string address = "file://" + page.string();

    driver.Do("open SETTINGS");
    driver.Do("until window SETTINGS");
    OpenedUrls(driver);
    driver.Do("tap Support");
    driver.Do("wait 1");
    driver.Do("tap Support");
    EXPECT_THAT(OpenedUrls(driver), testing::ElementsAre(address)) << "a second tap within two seconds does nothing";
    driver.Do("wait 1.5");
    driver.Do("tap Support");
    EXPECT_THAT(OpenedUrls(driver), testing::ElementsAre(address));
    driver.Do("tap Policy");
    const std::filesystem::path policy = Folders::Data() / "pages" / "privacy.html";
    ASSERT_TRUE(std::filesystem::is_regular_file(policy)) << policy;
    EXPECT_THAT(OpenedUrls(driver), testing::ElementsAre("file://" + policy.string()))
        << "the policy that comes with it";
    driver.Do("back");
    driver.Do("until idle");

    driver.Do("open RATE_US");
    driver.Do("until window RATE_US");
    OpenedUrls(driver);
    driver.Do("tap Dislike");
    EXPECT_THAT(OpenedUrls(driver), testing::ElementsAre(address + "#ticket"));
}

}  // namespace
}  // namespace hv::drive
