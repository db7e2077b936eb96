#include <gtest/gtest.h>

#include <string>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "rewards/crosspromo/MoreGamesWindow.hpp"

namespace hv::rewards {
namespace {

// A picture's name comes from a configuration that the content server may replace: it stays one name in the
// pictures' folder, whatever it holds.
TEST(MoreGamesPictures, ANameFromTheConfigurationStaysOneFileOfThePicturesFolder) {
    const std::string folder = persistence::ServerConstants::EXTERNAL_GAMES_IMAGES_PATH.Url();
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"lumenfarm_low", "lumenfarm_low.png"},
                 {"../../v1/user/delete", "..%2F..%2Fv1%2Fuser%2Fdelete.png"},
                 {"..", "%2E%2E.png"},
                 {"a b?c#d", "a%20b%3Fc%23d.png"},
                 {"caf\xc3\xa9", "caf%C3%A9.png"}};
    for (const auto& [name, file] : cases) EXPECT_EQ(MoreGamesItemMediator::PictureUri(name), folder + file) << name;
}

}  // namespace
}  // namespace hv::rewards
