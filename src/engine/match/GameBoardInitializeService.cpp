#include "engine/base/Config.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/session/BoardSignals.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

/// Builds the board from the level's matrix. No system exists yet, so none sees these elements appear.
class GameBoardInitializeService final : public BaseService {
    void Initialize() override {
        BaseService::Initialize();
        CreateGameBoard();
        Log::Info(Channel::MechanicsSystem, "GameBoardInitializeSystem");
    }

    void CreateGameBoard() {
        const Config& config = Config::Instance();
        const ElementMatrix& matrix = _levelConfig->GetFillElements();
        // The camera's framing depends on the height being measured by the matrix's width.
        const Vec2 size(config.WidthCell * config.Columns, -config.HeightCell * matrix.front().size());

        GameEntity* board = _gameContext->CreateEntity();
        board->Add<GameBoardComponent>(config.Columns, config.Rows, config.VisibleRows, config.WidthCell,
                                       config.HeightCell, config.LeftUpPosField, config.LeftUpPosField + size);
        board->Add<GameBoardStateComponent>();
        FillBoard(board->Get<GameBoardComponent>(), matrix);

        _events->OnGameBoardCreated();
        ExecuteTask(OnGameBoardCreatedLateUpdate());
    }

    void FillBoard(const GameBoardComponent& board, const ElementMatrix& matrix) {
        for (int y = 0; y < board.Rows; ++y) {
            for (int x = 0; x < board.Columns; ++x) {
                if (y >= std::ssize(matrix) || x >= std::ssize(matrix[y])) {
                    _factory->CreateEmptyItemWithItemPosition({x, y});
                } else if (Element* element = matrix[y][x].get()) {
                    DropContentOfClayAims(*element);
                    FillCell(*element, {x, y});
                }
            }
        }
    }

    /// A clay aim is itself what clay hides. Whatever is written beneath one never appears.
    static void DropContentOfClayAims(Element& root) {
        for (Element* element = &root; element; element = element->ChildElement.get()) {
            if (element->Type == ElementTypes::ClayAim) element->ChildElement.reset();
        }
    }

    /// A cell holds at most ivy, a bubble beneath it and one element beneath that.
    void FillCell(const Element& element, Vec2i cell) {
        _factory->CreateElement(element, cell);
        const Element* child = element.ChildElement.get();
        if (element.IsOverlay()) {
            CreateUnderOverlay(child, cell);
            const bool isIvyOverBubble =
                element.Type == ElementTypes::Ivy && child && child->Type == ElementTypes::Bubble;
            if (isIvyOverBubble) CreateUnderOverlay(child->ChildElement.get(), cell);
        } else if (child && child->IsOverlay() && !element.KeepsItsChild()) {
            _factory->CreateElement(*child, cell);
        }
    }

    void CreateUnderOverlay(const Element* element, Vec2i cell) {
        if (element) {
            _factory->CreateElement(*element, cell);
        } else {
            _factory->CreateEmptyItemWithLocalPosition(cell);
        }
    }

    /// By the time this resumes, the host has set up the facade and the systems.
    TaskRoutine OnGameBoardCreatedLateUpdate() {
        co_yield NextPass;
        BoardSignals::Instance().LoadedZirur2();
    }

    Inject<GameBoardEventsServices> _events{this};
    Inject<ItemEntityService> _factory{this};
    Inject<LevelConfigService> _levelConfig{this};
};

HV_BOARD_SERVICE(GameBoardInitializeService);

}  // namespace

}  // namespace hv::engine
