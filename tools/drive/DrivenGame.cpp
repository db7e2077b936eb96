#include "tools/drive/DrivenGame.hpp"

#include "game/composition/HalvaneStartBehaviour.hpp"

namespace hv::drive {

DrivenGame::DrivenGame(Driver& driver) {
    _root = game::HalvaneStartBehaviour::Launch();
    AddGameCommands(driver, *this);
    AddWindowCommands(driver, *this);
    AddBoardCommands(driver, *this);
}

IContext* DrivenGame::FindContext() const { return _root && _root->Initialized() ? _root->GetContext() : nullptr; }

IContext& DrivenGame::Context() const {
    if (!FindContext()) throw std::runtime_error("the game has not started yet");
    return *FindContext();
}

}  // namespace hv::drive
