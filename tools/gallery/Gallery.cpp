#include "tools/gallery/Gallery.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <mutex>

#include "game/startup/Privacy.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/records/Enum.hpp"
#include "platform/text/WorldText.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "tools/drive/Nodes.hpp"
#include "tools/drive/Stage.hpp"
#include "ui/language/TextTable.hpp"

namespace hv::gallery {
namespace {

void CheckText(const Component& label, const TextBlock& block, bool mayOverflow) {
    if (!label.IsEnabled()) return;
    const auto report = [&](std::string_view fault) {
        Console::Error("{}: \"{}\" {}", drive::UniquePath(label.Object()), block.Text(), fault);
    };
    if (!mayOverflow && block.Overflows()) report("leaves its box");
    if (block.HasMissingGlyphs()) report("has characters that no font has");
    for (const std::string& sprite : block.MissingSprites()) report(fmt::format("lacks the sprite \"{}\"", sprite));
}

void CheckTexts() {
    for (Text* label : Scene::FindComponents<Text>()) CheckText(*label, label->Block(), label->scroll.has_value());
    for (const WorldText* label : Scene::FindComponents<WorldText>()) CheckText(*label, label->Block(), false);
}

SystemLanguage LanguageNamed(const std::string& name) {
    const auto language = ParseEnum<SystemLanguage>(name);
    const std::vector<SystemLanguage> game = system::HVLocalizationManager::GameLanguages();
    // A device's language without texts of its own would be drawn in English, which no page should pass for.
    if (!language || std::ranges::find(game, *language) == game.end()) {
        std::vector<std::string> names;
        names.reserve(game.size());
        for (const SystemLanguage known : game) names.emplace_back(EnumName(known));
        throw UsageError(
            fmt::format("\"{}\" is not a language of the game, which has {}", name, fmt::join(names, ", ")));
    }
    return *language;
}

}  // namespace

std::vector<std::string> Photograph(const Page& page, const GalleryOptions& options) {
    std::mutex mutex;
    std::vector<std::string> faults;
    const Console::Subscription watch([&](const ConsoleLine& line) {
        if (line.type == LogType::Log || line.type == LogType::Warning) return;
        const std::scoped_lock lock(mutex);
        faults.push_back(line.text);
    });

    Console::Guard([&] {
        drive::Driver driver({.size = page.size.value_or(options.size)});
        // A new player's settings take the language that the texts are in when the game starts.
        ui::TextTable::SetLanguage(LanguageNamed(options.language));
        // The pictures are of what a player sees once past the consent dialog.
        game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
        page.show(driver, options.language);
        driver.UntilIdle();
        drive::SaveScreenshot(options.folder / (page.name + ".png"));
        CheckTexts();
    });
    const std::scoped_lock lock(mutex);
    return faults;
}

}  // namespace hv::gallery
