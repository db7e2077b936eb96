#include <gmock/gmock.h>

#include "game/startup/Privacy.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

/// The texts of the map's city captions, as the driver reads them.
std::vector<std::string> CaptionTexts(Driver& driver) {
    std::vector<std::string> texts;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* text = node.Find("text");
        if (node["path"].AsString().find("MapCaptionView") != std::string::npos && text && text->IsString()) {
            texts.push_back(text->AsString());
        }
    }
    return texts;
}

TEST(Language, TheMapsCityNamesFollowAChangeOfLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    EXPECT_THAT(CaptionTexts(driver), testing::Contains("Amsterdam"));
    for (const auto& [language, amsterdam] :
         {std::pair{"Japanese", "アムステルダム"}, std::pair{"Russian", "Амстердам"}}) {
        driver.Do(fmt::format("language {}", language));
        driver.Do("until idle");
        EXPECT_THAT(CaptionTexts(driver), testing::Contains(amsterdam)) << language;
        EXPECT_THAT(CaptionTexts(driver), testing::Not(testing::Contains("Amsterdam"))) << language;
    }
}

}  // namespace
}  // namespace hv::drive
