/*
 * Runs a level on a headless board and turns its state into text and numbers that a test can
 * compare. The constructor builds the level from the rows, starts the run and then the board, with
 * a bare host if the setup asks for one. Tap and Use click and then wait for the board to settle,
 * so a reading taken afterwards sees the finished move. The readings come from a fresh
 * BoardSnapshot, from the live entities, or, in Picture, from both.
 */
#include "tests/support/board/TestBoard.hpp"

#include <algorithm>

#include "engine/base/Config.hpp"
#include "engine/host/Zirur2StartBehaviour.hpp"
#include "engine/views/PrefabServices.hpp"
#include "platform/core/Strings.hpp"
#include "shell/assets/AssetTables.hpp"

namespace hv::test {

using namespace engine;
using tools::BoardSnapshot;

namespace {

/// The engine as it is, but for the table of templates: only the game's templates exist.
class BareHost final : public Zirur2StartBehaviour {
    class Templates final : public PrefabServices {
        StringMap<std::string> GetPrefabPaths() const override { return shell::PrefabPathLibrary().Rows(); }
    };

    class BareServices final : public ServicesContext {
        void ReplaceNestedServices() override { ReplaceService<PrefabServices, Templates>(); }
    };

    std::shared_ptr<ServicesContext> CreateServicesContextInstance() override {
        return std::make_shared<BareServices>();
    }
};

Zirur2StartBehaviour& CreateBareHost() {
    // The pool and the container are made under the names in Config, and both exist before the
    // context is created.
    SceneObject::Create(Config::Zirur2PoolName);
    auto& host = SceneObject::Create(Config::Zirur2ContainerName).AddComponent<BareHost>();
    host.CreateZirur2Context();
    return host;
}

}  // namespace

TestBoard::TestBoard(const Rows& rows, const LevelSetup& setup) : TestBoard(MakeLevel(rows, setup), setup) {}

// Bases are initialised in the order of their declaration, so `run` is ready when HeadlessBoard
// receives it. A null host function means that no bare host is asked for.
TestBoard::TestBoard(const LevelConfig& level, const LevelSetup& setup)
    : BoardRun(setup.seed),
      HeadlessBoard(run, level,
                    {setup.reshuffles, setup.playsBonusRound, setup.isBareEngine ? CreateBareHost : nullptr}),
      _size(level.MatrixColumns(), level.MatrixRows()) {}

void TestBoard::Tap(int x, int y) {
    Click({x, y});
    Settle();
}

void TestBoard::Use(AbilityId booster, int x, int y) {
    ClickWithBooster(booster, {x, y});
    Settle();
}

Rows TestBoard::Picture() const {
    const BoardSnapshot board = BoardSnapshot::Take();
    Rows rows;
    for (int y = 0; y < _size.y; ++y) {
        std::vector<std::string> cells;
        for (int x = 0; x < _size.x; ++x) {
            const GameEntity* holder = EntityAt(x, y);
            // Holes and gaps are told from the entity, before the snapshot is asked; a cell with
            // no entity is spelled from the snapshot.
            const bool isHole = holder && holder->IsCell(TypeCell::none);
            const bool isGap = holder && holder->IsCell(TypeCell::fly);
            cells.push_back(isHole ? "#" : isGap ? "~" : Spell(board.At({x, y})));
        }
        // One long cell spaces out its whole row, as the notation needs: R, G, * gives "RG*", but
        // R, LineHor>G, * would give "R LineHor>G *". Other rows keep their own form.
        const bool isTerse = std::ranges::all_of(cells, [](const std::string& cell) { return cell.size() == 1; });
        rows.push_back(Join(cells, isTerse ? "" : " "));
    }
    return rows;
}

// Makes no check for holes or gaps as Picture does, so the two can differ on such cells.
std::string TestBoard::At(int x, int y) const { return Spell(BoardSnapshot::Take().At({x, y})); }

PowerUp TestBoard::PowerUpAt(int x, int y) const {
    const GameEntity* entity = EntityAt(x, y);
    if (!entity) return PowerUp::None;
    if (entity->Has<RocketComponent>()) return PowerUp::LinePowerUp;
    if (entity->Has<BombComponent>()) return PowerUp::RadialBomb;
    return entity->Has<ColorCompassComponent>() ? PowerUp::ColorCompass : PowerUp::None;
}

std::optional<int> TestBoard::LayersAt(int x, int y) const {
    const BoardSnapshot board = BoardSnapshot::Take();
    const tools::CellSnapshot* cell = board.At({x, y});
    // Empty means either that nothing is in the cell or that what is there has no layers.
    return cell ? cell->layers : std::nullopt;
}

int TestBoard::Count(ElementTypes type) const {
    // A cell counts once, even if it both holds the type and is covered by it.
    const auto hasType = [&](const tools::CellSnapshot& cell) { return cell.type == type || cell.IsCovered(type); };
    return static_cast<int>(std::ranges::count_if(BoardSnapshot::Take().cells, hasType));
}

}  // namespace hv::test
