/*
 * Drives the game from the postcard window's share button to the recorded calls for a share sheet,
 * once with the server answering and once with it failing. The first pass opens the file that the
 * sheet was given and checks its first bytes. The second expects no sheet but a message on screen.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// The share sheets opened since the last look: title, text and file of each.
std::vector<std::vector<std::string>> SharesSince(Driver& driver) {
    std::vector<std::vector<std::string>> shares;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        const Value* name = call.Find("name");
        if (!name || !name->IsString() || name->AsString() != "ShowShareSheet") continue;
        std::vector<std::string> arguments;
        // An argument that is not a string still takes a place, as "", so that index 2 stays the
        // file.
        for (const Value& argument : call["arguments"].Items())
            arguments.push_back(argument.IsString() ? argument.AsString() : "");
        shares.push_back(arguments);
    }
    return shares;
}

TEST(PostcardShare, SharingHandsOverTheFetchedPictureAsAPngAndAFailedFetchSharesNothing) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("open POSTCARD_DETAILS");
    driver.Do("wait 1");
    // The result is dropped on purpose: sheets recorded before the tap must not count towards the
    // single one expected below.
    SharesSince(driver);

    driver.Do("tap ViewPostcardWindow/Frame/Content/Share");
    driver.Do("wait 2");
    const auto shares = SharesSince(driver);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0][0], "Enjoy Halvane!");
    EXPECT_EQ(shares[0][1], "Enjoy Halvane!");
    ASSERT_TRUE(shares[0][2].ends_with(".png")) << shares[0][2];
    std::ifstream file(shares[0][2], std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // A PNG starts with a byte that is not text, followed by the letters "PNG", hence the offset
    // of 1. An unreadable file leaves zeros in the buffer and fails here.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    file.close();
    driver.Do("tap Dialog/Popup/Frame/Content/Buttons/First");  // The sheet's stand-in says it shared with no one.
    driver.Do("wait 0.5");

    driver.Do("server fail 404");
    // The hit is checked because a tap that missed the button would also share nothing.
    EXPECT_THAT(driver.Do("tap ViewPostcardWindow/Frame/Content/Share")["hit"].AsString(), testing::HasSubstr("Share"));
    driver.Do("wait 2");
    EXPECT_TRUE(SharesSince(driver).empty()) << "an error page is no picture";
    EXPECT_THAT(driver.Do("nodes").ToJson(), testing::HasSubstr("The postcard could not be shared"))
        << "the player is told, in words";
    driver.Do("server up");
}

}  // namespace
}  // namespace hv::drive
