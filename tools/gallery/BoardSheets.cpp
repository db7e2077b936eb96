#include "tools/gallery/BoardSheets.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/views/BaseItemView.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/Camera.hpp"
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
    SceneObject& AddTile(const std::string& caption) {
        SceneObject& tile = Template::Load("tools/SheetTile").Instantiate();
        tile.GetComponentInChildren<WorldText>()->SetText(caption);
        _tiles.push_back(&tile);
        return tile;
    }

    void Arrange() const {
        Camera& camera = SceneObject::Create("SheetCamera").AddComponent<Camera>();
        camera.background = Background;
        const Vec2 screen(camera.PixelSize());
        const float aspect = screen.x / screen.y;
        const auto count = static_cast<float>(std::max<size_t>(_tiles.size(), 1));
        const float columns = std::ceil(std::sqrt(count * aspect * TileSize.y / TileSize.x));
        const Vec2 grid{columns, std::ceil(count / columns)};
        camera.SetOrthographicSize(std::max(grid.y * TileSize.y, grid.x * TileSize.x / aspect) / 2);

        const auto perRow = static_cast<size_t>(columns);
        for (size_t index = 0; index < _tiles.size(); ++index) {
            const Vec2 place = (Vec2(index % perRow, index / perRow) - (grid - 1.0f) / 2.0f) * TileSize;
            _tiles[index]->SetLocalPosition({place.x, -place.y, 0});
        }
    }

private:
    std::vector<SceneObject*> _tiles;
};

std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsNamed(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// One name for each clip. Empty for a template that is no board view.
std::vector<std::string> StatesOf(const Template& source) {
    SceneObject& sample = source.InstantiateInactive();
    const Animator* animator = sample.GetComponentInChildren<Animator>(Inactive::Include);
    std::vector<std::string> states;
    if (animator && sample.GetComponent<engine::BaseItemView>()) {
        std::set<ClipPtr> seen;
        for (const auto& [state, clip] : animator->Clips()) {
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
        Animator& animator = *view.GetComponentInChildren<Animator>(Inactive::Include);
        animator.Play(state, Halfway);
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
        if (slash == std::string::npos || before == std::string::npos || !IsNamed(LastPart(name), picture)) continue;
        const Sprite sprite = Sprite::Load(name);
        SpriteRenderer& renderer =
            *sheet.AddTile(name.substr(before + 1, slash - before - 1)).GetComponentInChildren<SpriteRenderer>();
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

}  // namespace hv::gallery
