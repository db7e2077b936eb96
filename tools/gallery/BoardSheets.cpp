/*
 * Builds contact sheets of board views and sprites, one captioned tile for each, under a camera
 * that fits them all. Each sheet is filled first and arranged last, since the grid depends on the
 * final number of tiles. Arranging also makes the camera, without which no picture has a place on
 * the screen.
 */
#include "tools/gallery/BoardSheets.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/views/BaseItemView.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/text/WorldText.hpp"

namespace hv::gallery {
namespace {

constexpr Color Background = Color::FromRgb(0x24437c);
constexpr Vec2 TileSize{2, 2.3f};
constexpr float Halfway = 0.5f;

/// Captioned tiles in a grid that fills the screen, however many there are.
class Sheet {
public:
    explicit Sheet(Color background = Background) : _background(background) {}

    // The caption is stored at the same index as its tile, and Pictures pairs them by that index.
    SceneObject& AddTile(const std::string& caption) {
        SceneObject& tile = Template::Load("tools/SheetTile").Instantiate();
        tile.GetComponentInChildren<WorldText>()->SetText(caption);
        _tiles.push_back(&tile);
        _captions.push_back(caption);
        return tile;
    }

    void Arrange() {
        Camera& camera = SceneObject::Create("SheetCamera").AddComponent<Camera>();
        _camera = camera;
        camera.background = _background;
        const Vec2 screen(camera.PixelSize());
        const float aspect = screen.x / screen.y;
        // Counting at least one tile keeps an empty sheet from having zero columns and dividing by
        // them.
        const auto count = static_cast<float>(std::max<size_t>(_tiles.size(), 1));
        // Picks the columns so that the grid comes close to the screen's shape. With 26 tiles and
        // an aspect of 1.5, the root of 26 * 1.5 * 2.3 / 2 is about 6.7, so there are 7 columns
        // and 4 rows.
        const float columns = std::ceil(std::sqrt(count * aspect * TileSize.y / TileSize.x));
        const Vec2 grid{columns, std::ceil(count / columns)};
        // The size is half the visible height, so the grid's width is turned into a height by the
        // aspect and the larger one wins. For 7 by 4 at 1.5 that is the larger of 9.2 and 9.33,
        // halved to about 4.67.
        camera.SetOrthographicSize(std::max(grid.y * TileSize.y, grid.x * TileSize.x / aspect) / 2);

        const auto perRow = static_cast<size_t>(columns);
        for (size_t index = 0; index < _tiles.size(); ++index) {
            // Centres the grid on the origin. In a grid of 7 by 4 the first tile gets (0 - 3, 0 -
            // 1.5) * TileSize, which is (-6, -3.45); y is then negated, so the first row is at the
            // top.
            const Vec2 place = (Vec2(index % perRow, index / perRow) - (grid - 1.0f) / 2.0f) * TileSize;
            _tiles[index]->SetLocalPosition({place.x, -place.y, 0});
        }
    }

    /// The pictures' places on the screen, by the sheet's camera.
    std::vector<SheetPicture> Pictures() const {
        std::vector<SheetPicture> pictures;
        const Camera* camera = _camera.Get();
        for (size_t index = 0; index < _tiles.size(); ++index) {
            const auto* picture = _tiles[index]->GetComponentInChildren<SpriteRenderer>();
            // A tile without a sprite renderer is left out, so the list can be shorter than the
            // tiles.
            if (!picture || !camera) continue;
            const Rect world = picture->Bounds();
            const Vec2 from = camera->WorldToScreenPoint(world.Min());
            const Vec2 to = camera->WorldToScreenPoint(world.Max());
            // The corners are sorted again, as the world's lower corner need not have the smaller
            // screen coordinates.
            pictures.push_back({_captions[index], Rect::FromMinMax(glm::min(from, to), glm::max(from, to))});
        }
        return pictures;
    }

private:
    Color _background;
    Handle<Camera> _camera;
    std::vector<SceneObject*> _tiles;
    std::vector<std::string> _captions;
};

// Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path comes
// back.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsNamed(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// One name for each clip. Empty for a template that is no board view.
std::vector<std::string> StatesOf(const Template& source) {
    // An inactive sample is enough to read the clips, and it is destroyed before returning so that
    // it does not show up on the sheet.
    SceneObject& sample = source.InstantiateInactive();
    const Animator* animator = sample.GetComponentInChildren<Animator>(Inactive::Include);
    std::vector<std::string> states;
    if (animator && sample.GetComponent<engine::BaseItemView>()) {
        std::set<ClipPtr> seen;
        for (const auto& [state, clip] : animator->Clips()) {
            // States that share a clip would look alike, so only the first one met is kept.
            if (seen.insert(clip).second) states.push_back(state);
        }
    }
    sample.DestroyImmediate();
    return states;
}

void AddViewTiles(Sheet& sheet, const std::string& name) {
    const Template source = Template::Load(name);
    for (const std::string& state : StatesOf(source)) {
        SceneObject& view = source.Instantiate(&sheet.AddTile(LastPart(name) + "\n" + state));
        // The animator is there, because StatesOf names no states for a template without one.
        Animator& animator = *view.GetComponentInChildren<Animator>(Inactive::Include);
        animator.Play(state, Halfway);
        // Play only chooses the state and the point in it; the step of zero length applies that
        // pose without moving on, and stopping then holds it for the picture.
        animator.Advance(0);
        animator.StopPlayback();
    }
}

}  // namespace

void ShowViewSheet(const std::vector<std::string>& folders) {
    Resources::MountAllBundles();
    Sheet sheet;
    for (const std::string& folder : folders) {
        for (const std::string& name : Resources::List(ResourceKind::Template, folder)) AddViewTiles(sheet, name);
    }
    sheet.Arrange();
}

void ShowCitySheet(std::string_view picture) {
    // A sprite "Map/<city>/<picture>" for each city, captioned with the city.
    constexpr Vec2 Room{1.9f, 1.55f};
    Sheet sheet;
    for (const std::string& name : Resources::List(ResourceKind::Sprite, "Map/")) {
        const size_t slash = name.rfind('/');
        const size_t before = name.rfind('/', slash - 1);
        // Needs two slashes. For "Map/Rome/Sky" they are at 3 and 8, so the caption below is the 4
        // letters from 4 on, "Rome"; "Map/Sky" has only one and is passed over.
        if (slash == std::string::npos || before == std::string::npos || !IsNamed(LastPart(name), picture)) continue;
        const Sprite sprite = Sprite::Load(name);
        SpriteRenderer& renderer =
            *sheet.AddTile(name.substr(before + 1, slash - before - 1)).GetComponentInChildren<SpriteRenderer>();
        renderer.sprite = sprite;
        const Vec2 size = sprite.Bounds().Size();
        // The smaller ratio fits the sprite into the room and keeps its proportions: 3.8 by 1.55
        // is scaled by 0.5 to 1.9 by 0.775. A small sprite is enlarged in the same way.
        renderer.SetSize(size * std::min(Room.x / size.x, Room.y / size.y));
    }
    sheet.Arrange();
}

void ShowPostcardSheet() {
    constexpr std::string_view Prefix = "Postcard_";
    constexpr std::string_view Suffix = "_Preview";
    constexpr Vec2 Room{1.9f, 1.6f};
    Sheet sheet;
    for (const std::string& name : Resources::List(ResourceKind::Sprite, "Map/Postcards/")) {
        const std::string card = LastPart(name);
        if (!card.starts_with(Prefix) || !card.ends_with(Suffix)) continue;
        const Sprite sprite = Sprite::Load(name);
        // Cuts off both ends: "Postcard_Rome_Preview" has 21 letters, less 9 and 8 leaves 4,
        // "Rome".
        const std::string caption = card.substr(Prefix.size(), card.size() - Prefix.size() - Suffix.size());
        SpriteRenderer& renderer = *sheet.AddTile(caption).GetComponentInChildren<SpriteRenderer>();
        renderer.sprite = sprite;
        const Vec2 size = sprite.Bounds().Size();
        renderer.SetSize(size * std::min(Room.x / size.x, Room.y / size.y));
    }
    sheet.Arrange();
}

void ShowSpriteSheet(std::string_view folder) {
    Sheet sheet;
    for (const std::string& name : Resources::List(ResourceKind::Sprite, folder))
        sheet.AddTile(LastPart(name)).GetComponentInChildren<SpriteRenderer>()->sprite = Sprite::Load(name);
    sheet.Arrange();
}

std::vector<SheetPicture> ShowColourSheet(Color background) {
    Sheet built(background);
    const std::string folder = "Zirur2/ScriptableZirur2/";
    for (const char* colour : {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"}) {
        // The empty kind gives the plain cell, such as "CellBlue", beside "LineCellBlue" and the
        // others: 24 tiles for the six colours.
        for (const char* kind : {"", "Line", "Range", "Color"}) {
            const std::string name = fmt::format("{}Cell{}", kind, colour);
            built.AddTile(name).GetComponentInChildren<SpriteRenderer>()->sprite = Sprite::Load(folder + name);
        }
    }
    for (const char* powerUp : {"LineHor", "Bomb"})
        built.AddTile(powerUp).GetComponentInChildren<SpriteRenderer>()->sprite = Sprite::Load(folder + powerUp);
    built.Arrange();
    // The places are read only now, because the tiles get their positions and the camera in
    // Arrange.
    return built.Pictures();
}

std::vector<Color> BoardBackgrounds() {
    // The ground tile's two tones: the board's colour, and the face that it lightens by 9 per cent.
    const Color board = Color::Parse(Theme::Get("colors.board").AsString()).value_or(Background);
    // The second tone moves each channel 9 per cent of the way to white, so 0.5 becomes 0.545. A
    // setting that does not parse has been replaced by the sheets' own background, so there are
    // two colours either way.
    return {board, Lerp(board, Color::White(), 0.09f)};
}

}  // namespace hv::gallery
