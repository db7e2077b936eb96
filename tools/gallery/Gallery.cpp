#include "tools/gallery/Gallery.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "game/startup/Privacy.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/records/Enum.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/text/WorldText.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"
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

/// Who drew a text, and the smallest em in pixels that a player reads there.
struct Reader {
    const Component* label;
    float leastPixelSize;
};

/// A label is held to the least size of its canvas, in the canvas's units on this screen, or to its style's; a text of
/// the world to that of the game's own UI.
std::map<const TextBlock*, Reader> Readers() {
    const Vec2 scales = Vec2(Screen::Size()) / Canvas::ReferenceSize;
    const float uiScale = std::min(scales.x, scales.y);
    std::map<const TextBlock*, Reader> readers;
    for (Text* label : Scene::FindComponents<Text>()) {
        const Canvas* canvas = Canvas::RootOf(label->Object());
        // A style that names its own least is a choice of the designer's, for a developers' list or a tool's tile.
        const float readable = label->Style().minFontSize.value_or(canvas ? canvas->ReadableFontSize() : 0);
        const float least = canvas ? readable * canvas->ScaleFactor() : readable;
        readers.emplace(&label->Block(), Reader{label, least});
    }
    for (const WorldText* label : Scene::FindComponents<WorldText>()) {
        readers.emplace(&label->Block(), Reader{label, TextStyle::ReadableSize * uiScale});
    }
    return readers;
}

/// Those that a page runs after its language has changed, for its texts to follow.
constexpr int LanguageFrames = 3;

/// Lets a size through that rounding has taken a little below the least.
constexpr float SizeTolerance = 0.98f;

/// Draws the screen, into the picture if there is a file, and names each run of letters that is drawn too small to
/// read where that matters.
void DrawTexts(const std::optional<std::filesystem::path>& file, bool isForPlayers) {
    const std::map<const TextBlock*, Reader> readers = isForPlayers ? Readers() : std::map<const TextBlock*, Reader>();
    struct Small {
        float pixelSize;
        float leastPixelSize;
    };
    std::map<std::pair<const Component*, std::string>, Small> tooSmall;
    {
        const TextBlock::DrawWatch watch([&](const TextBlock& block, const TextBlock::DrawnRun& run) {
            const auto reader = readers.find(&block);
            if (reader == readers.end()) return;
            const auto& [label, least] = reader->second;
            if (run.pixelSize < least * SizeTolerance) {
                tooSmall.try_emplace({label, std::string(run.letters)}, Small{run.pixelSize, least});
            }
        });
        if (file) {
            drive::SaveScreenshot(*file);
        } else {
            Layout::Flush();
            Graphics::Trace();
        }
    }
    for (const auto& [what, sizes] : tooSmall) {
        Console::Error("{}: \"{}\" is drawn {:.1f} pixels high, where the least that reads is {:.1f}",
                       drive::UniquePath(what.first->Object()), what.second, sizes.pixelSize, sizes.leastPixelSize);
    }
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

std::vector<std::string> OtherLanguages(const std::string& language) {
    const SystemLanguage excluded = LanguageNamed(language);
    std::vector<std::string> names;
    for (const SystemLanguage other : system::HVLocalizationManager::GameLanguages()) {
        if (other != excluded) names.emplace_back(EnumName(other));
    }
    return names;
}

std::vector<std::string> Photograph(const Page& page, const GalleryOptions& options) {
    std::mutex mutex;
    std::vector<std::string> faults;
    // Where a page is seen in several languages, each fault names the one it was seen in.
    std::string language = options.alsoIn.empty() ? "" : options.language + ": ";
    const Console::Subscription watch([&](const ConsoleLine& line) {
        if (line.type == LogType::Log || line.type == LogType::Warning) return;
        const std::scoped_lock lock(mutex);
        faults.push_back(language + line.text);
    });

    Console::Guard([&] {
        drive::Driver driver({.size = page.size.value_or(options.size)});
        // A new player's settings take the language that the texts are in when the game starts.
        ui::TextTable::SetLanguage(LanguageNamed(options.language));
        // The pictures are of what a player sees once past the consent dialog.
        game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
        page.show(driver, options.language);
        driver.UntilIdle();
        DrawTexts(options.folder / (page.name + ".png"), page.isForPlayers);
        CheckTexts();
        for (const std::string& other : options.alsoIn) {
            const SystemLanguage next = LanguageNamed(other);
            {
                const std::scoped_lock lock(mutex);
                language = other + ": ";
            }
            // As the player switches it in the settings, where the game has started; the page's texts follow within
            // the frames that the command runs.
            if (!driver.Execute("language " + other)["ok"].AsBool()) {
                ui::TextTable::SetLanguage(next);
                driver.Frames().RunFrames(LanguageFrames);
            }
            DrawTexts(std::nullopt, page.isForPlayers);
            CheckTexts();
        }
    });
    const std::scoped_lock lock(mutex);
    return faults;
}

}  // namespace hv::gallery
