/*
 * Finds a picture for each color, gradation and variant of the catalogue's kinds and hands it to
 * the kind's record. LoadAll lists the pictures and preloads them; the last to finish starts Pack,
 * which cuts sprites from one atlas, and then Link, which gives them to the records. A picture is
 * looked for in the editor's own files, then remotely, then among the shipped files, and last
 * among the game's own pictures. Loaded sprites, their source images and the final sprites lie in
 * three maps under the same names.
 */
#include "editor/field/SpriteService.hpp"

#include <fmt/format.h>

#include <array>

#include "editor/field/SpriteAtlas.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Texture.hpp"

namespace hv::editor {
namespace {

constexpr int AtlasMaxSize = 4096;
constexpr int AtlasPadding = 2;
constexpr std::string_view GameFolder = "Zirur2/ScriptableZirur2/";
constexpr std::string_view EditorFolder = "editor/field/";

constexpr std::array<ElementColor, 7> SpriteColors{ElementColor::Rnd,    ElementColor::Blue,   ElementColor::Green,
                                                   ElementColor::Orange, ElementColor::Purple, ElementColor::Red,
                                                   ElementColor::Yellow};

/// The kinds whose strength shows as numbered pictures, 0 the weakest.
bool HasGradationPictures(const std::string& id) {
    static const std::array<std::string_view, 9> kinds{
        "StaticBlocker", "MetalCrate", "Clock", "Mole", "Fireworks", "SuitCase", "GiantPinata", "Cage", "ColoredCrate"};
    return std::ranges::find(kinds, id) != kinds.end();
}

std::string Game(std::string_view name) { return std::string(GameFolder) + std::string(name); }
std::string Editor(std::string_view name) { return std::string(EditorFolder) + std::string(name); }

}  // namespace

// Chooses the game or editor picture that stands in when no file holds the element's own. Ids with
// special rules come first, then kinds with numbered pictures, and the rest use their id as the
// name. Variants count from 1 here, so LoadAll raises a 0 to 1.
std::string GamePictureOf(const std::string& id, ElementColor color, int32_t gradation, int32_t variant) {
    const std::string colour(NameOf(color));
    // Tests by the enum's order: a color added between Blue and Yellow would count as plain and
    // need pictures of its own.
    const bool plain = color >= ElementColor::Blue && color <= ElementColor::Yellow;
    if (id == "Cell")
        return plain ? Game("Cell" + colour) : color == ElementColor::Super ? Game("CellSuper") : Editor("RandomCell");
    if (id == "SuperCube") return Game("CellSuper");
    if (id == "FromGroupColor") return Editor("GroupCell");
    if (id == "EmptyCell") return Editor("EmptyCell");
    if (id == "DisabledCellPassable") return Editor("HolePassable");
    if (id == "DisabledCellNotPassable") return Editor("HoleBlocking");
    if (id == "EndGoals" || id == "EndGoalsBigDrop") return Game("ExitMarker");
    if (id.starts_with("SpaceRocket")) return Game(plain ? "SpaceRocket" + colour : "SpaceRocket");
    if (id == "ColoredBall" || id == "ColoredBall2") return Game(plain ? id + colour : id);
    if (id == "Detonator") return Game(plain ? "Detonator" + colour : "DetonatorBlue");
    if (id == "ColoredCrate") return Game(plain ? "ColoredCrate" + colour + "_0" : "ColoredCrate");
    if (id == "SameBoxOfSweets") return Game(plain ? "Lamp_" + ToLowerAscii(colour) : "SameColoredLanterns");
    if (id == "BoxOfSweets") return Game("ColoredLanterns");
    if (id == "BigGoal") return Game("BoxOfSweets");
    if (id == "Popcorn") return Game("PopCorn");
    if (id == "ColorBomb") return "board/compass-blue";
    if (id == "Teleport") return Game(variant == 2 ? "TeleportExit" : "TeleportEnter");
    if (id == "ClayEmpty") return Game(variant == 2 ? "Clay" : "ClayEmpty");
    if (id == "Barrel") return Game(variant == 2 ? "Barrel2" : "Barrel1");
    if (id == "Generator") return Game(variant == 2 ? "GeneratorAim" : "Generator");
    if (id == "Birdhouse") return Game(variant == 2 ? "BirdhouseHome" : "Birdhouse");
    if (id == "Log") {
        // Log pictures repeat every four variants: 1 and 5 both give the head, while 4 leaves 0
        // and takes the default.
        switch (variant % 4) {
            case 1: return Game("LogHead");
            case 2: return Game("LogPart");
            case 3: return Game("LogBase");
            default: return Game("Log");
        }
    }
    // Gradations count from 1 but the pictures from 0, so gradation 3 of Clock is Clock2; a
    // gradation of 0 also gives picture 0.
    if (HasGradationPictures(id) && id != "ColoredCrate") return Game(id + std::to_string(std::max(gradation - 1, 0)));
    return Game(id);
}

// Lists one source for each combination. A kind with 2 gradations, changing colors and 3 variants
// gives 2 x 7 x 3 = 42 sources; with a single variant it gives 14.
std::vector<SpriteSource> SpriteSourcesOf(const std::vector<ElementMetaPtr>& records,
                                          const LevelEditorConfigDTO& config) {
    std::vector<SpriteSource> sources;
    for (const ElementMetaPtr& meta : records) {
        // An id that could leave the pictures' folder names no picture.
        if (!IsSafeFileId(meta->DeveloperId())) {
            Console::Warning("Skipping the pictures of \"{}\": its developer id cannot name a file",
                             meta->DeveloperId());
            continue;
        }
        for (int32_t gradation = 1; gradation <= meta->GradationsCount(); ++gradation) {
            const std::vector<ElementColor> colors =
                meta->ColorChange() ? std::vector<ElementColor>(SpriteColors.begin(), SpriteColors.end())
                                    : std::vector<ElementColor>{ElementColor::None};
            for (const ElementColor color : colors) {
                // Variant 0 marks a kind with fewer than two variants; it runs the loop once and
                // picks the name format for kinds without variants.
                const int32_t first = meta->Variants() < 2 ? 0 : 1;
                const int32_t last = meta->Variants() < 2 ? 0 : meta->Variants();
                for (int32_t variant = first; variant <= last; ++variant) {
                    const std::string& format =
                        variant == 0 ? config.ElementTextureIdFormat : config.ElementVariantTextureIdFormat;
                    std::string name;
                    // The format comes from the settings and is checked only when used, so a
                    // broken one throws here. The substitute name holds all four parts, which
                    // keeps the pictures apart.
                    try {
                        name =
                            fmt::format(fmt::runtime(format), meta->DeveloperId(), NameOf(color), gradation, variant);
                    } catch (const std::exception&) {
                        name = fmt::format("{}_{}_{}_{}", meta->DeveloperId(), NameOf(color), gradation, variant);
                    }
                    sources.push_back({meta, color, gradation, variant, std::move(name)});
                }
            }
        }
    }
    return sources;
}

// Prefers the sprite made by Pack. Before that it falls back on the loaded one and remembers it,
// and an unknown name gives an empty sprite.
Sprite SpriteService::GetSprite(const std::string& name) {
    if (const auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    if (const auto found = _textures.find(name); found != _textures.end()) {
        _sprites[name] = found->second;
        return found->second;
    }
    return {};
}

// While the service lives, each path below ends in the callback, found picture or not, because
// LoadAll counts the calls to know when it is done.
void SpriteService::PreloadSprite(const std::string& name, std::function<void()> callback) {
    if (_sprites.contains(name)) {
        callback();
        return;
    }
    std::string path;
    try {
        // A broken path format from the settings is not fatal: the bare name then serves as the
        // path.
        path = fmt::format(fmt::runtime(_configs->GetLevelEditorConfig().ElementTexturesPathFormat), name);
    } catch (const std::exception&) {
        path = name;
    }
    // Only a missing file leads to the remote source. A file that exists but cannot be read goes
    // straight to the shipped pictures.
    if (!_storage->IsLocalFileExists(path)) {
        LoadRemote(name, path, callback);
        return;
    }
    _storage->LoadTexture(
        path, [this, name, path, callback](bool success, const std::string&, const std::shared_ptr<Texture>& image) {
            if (success && image) {
                Keep(name, image);
                callback();
                return;
            }
            LoadShipped(name, path, callback);
        });
}

void SpriteService::LoadRemote(const std::string& name, const std::string& path,
                               const std::function<void()>& callback) {
    _remote->LoadTexture(path, [this, life = _alive.Life(), name, path, callback](
                                   bool success, const std::string&, const std::shared_ptr<Texture>& image) {
        // The answer may come after the service is gone, so this check must stand before any use
        // of its members; the callback is then not called.
        if (!life.IsAlive()) return;
        if (!success || !image) {
            LoadShipped(name, path, callback);
            return;
        }
        Keep(name, image);
        // Kept in the editor's own files, so that the next start reads it there; a failed write only costs a fetch.
        _storage->SaveTexture(path, *image, [callback](bool, const std::string&) { callback(); });
    });
}

void SpriteService::LoadShipped(const std::string& name, const std::string& path,
                                const std::function<void()>& callback) {
    // The last stop of the search. The game's picture is known only for names that LoadAll has
    // registered.
    _storage->LoadEmbeddedTexture(
        path, [this, name, callback](bool success, const std::string&, const std::shared_ptr<Texture>& image) {
            if (success && image) {
                Keep(name, image);
            } else if (const auto game = _gamePictures.find(name); game != _gamePictures.end()) {
                if (const Sprite sprite = Sprite::Find(game->second)) _textures[name] = sprite;
            }
            // A missing picture is reported but does not hold up the load, since the callback
            // follows all the same.
            if (!_textures.contains(name)) {
                Console::Warning(
                    "<color=yellow>[SpriteService]</color> <color=red>Cannot find texture : {} in "
                    "</color><color=green>embedded resources</color>",
                    name);
            }
            callback();
        });
}

// Keeps the sprite for use on its own texture and the image for its pixels, which Pack reads
// later.
void SpriteService::Keep(const std::string& name, const std::shared_ptr<Texture>& image) {
    _textures[name] = Sprite::FromTexture(image);
    _images[name] = image;
}

void SpriteService::Pack(const ProgressCallback& progress) {
    // Sprites cut from an earlier atlas are dropped here; the images of earlier loads are still
    // held, so their pictures are packed again.
    _sprites.clear();
    // The game's own pictures lie in its pages already; the ones read from files go into one atlas.
    std::vector<std::string> names;
    std::vector<Bitmap> pictures;
    for (const auto& [name, image] : _images) {
        Bitmap pixels;
        try {
            // A picture whose pixels cannot be read stays out of the atlas and is shown from its
            // own texture by the last loop.
            pixels = image->ReadPixels();
        } catch (const std::exception& error) {
            Console::Warning("[SpriteService] Cannot read the picture {}: {}", name, error.what());
            continue;
        }
        if (pixels.IsEmpty()) continue;
        names.push_back(name);
        pictures.push_back(std::move(pixels));
    }
    const SpriteAtlas atlas = BuildAtlas(pictures, AtlasMaxSize, AtlasPadding);
    _atlas = atlas.texture;
    // Names and pictures were added in pairs, so index i means the same picture in the names and
    // in the atlas areas.
    for (size_t i = 0; i < names.size(); ++i) {
        if (const auto& area = atlas.areas[i]) {
            _sprites[names[i]] = Sprite::FromTexture(_atlas, *area);
        } else {
            Console::Warning("[SpriteService] The picture {} does not fit in the atlas", names[i]);
        }
    }
    int index = 0;
    const int total = static_cast<int>(_textures.size());
    for (const auto& [name, sprite] : _textures) {
        // Fills in what the atlas does not hold: the game's pictures, and those that were
        // unreadable, empty or too large to fit.
        if (!_sprites.contains(name)) _sprites[name] = sprite;
        if (progress) progress("Generate Atlas", ProgressPercent(index++, total));
    }
}

void SpriteService::LoadAll(ProgressCallback progress, std::function<void()> completion) {
    const std::vector<ElementMetaPtr> records = _catalogue->GetAvailableElements();
    if (records.empty()) {
        if (completion) completion();
        return;
    }
    const std::vector<SpriteSource> sources = SpriteSourcesOf(records, _configs->GetLevelEditorConfig());
    if (sources.empty()) {
        if (completion) completion();
        return;
    }
    // All names are registered before the first preload, because a preload may finish at once and
    // look its name up in this map.
    for (const SpriteSource& source : sources) {
        _gamePictures[source.name] =
            GamePictureOf(source.meta->DeveloperId(), source.color, source.gradation, std::max(source.variant, 1));
    }
    // Shared by all the callbacks, which may run after this method has returned. With 3 sources,
    // the first two calls report progress and the third packs and links.
    auto done = std::make_shared<int>(0);
    const int total = static_cast<int>(sources.size());
    for (const SpriteSource& source : sources) {
        PreloadSprite(source.name, [this, done, total, sources, progress, completion] {
            if (++*done < total) {
                if (progress) progress("Preload textures", ProgressPercent(*done, total));
                return;
            }
            // The pictures are cut anew from all that has been read, so that a second load sees every name.
            Pack(progress);
            // Must follow Pack, so that the records receive the sprites of the new atlas.
            Link(sources, progress, completion);
        });
    }
}

void SpriteService::Link(const std::vector<SpriteSource>& sources, const ProgressCallback& progress,
                         const std::function<void()>& completion) {
    const int total = static_cast<int>(sources.size());
    for (int i = 0; i < total; ++i) {
        const SpriteSource& source = sources[static_cast<size_t>(i)];
        // Records count variants from 1, so the 0 of a kind without variants is stored as 1.
        source.meta->AddSprite(source.color, source.gradation, source.variant < 2 ? 1 : source.variant,
                               GetSprite(source.name));
        // The last source reports no progress, since the completion follows it directly.
        if (i + 1 < total && progress) progress("Link meta sprites", ProgressPercent(i + 1, total));
    }
    if (completion) completion();
}

// Afterwards GetSprite gives empty sprites until pictures are loaded again. The registered game
// picture names stay.
void SpriteService::Dispose() {
    _textures.clear();
    _images.clear();
    _sprites.clear();
    _atlas.reset();
}

}  // namespace hv::editor
