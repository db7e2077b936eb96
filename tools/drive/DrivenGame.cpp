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

void SettleOnTheMap(Driver& driver) {
    for (int offers = 0; offers < 3; ++offers) {
        if (driver.Execute("until idle")["ok"].AsBool()) return;
        const std::string windows = driver.Do("state")["windows"].ToJson();
        const bool offered = windows.find("STARTER_PACK") != std::string::npos ||
                             windows.find("PROMO_PACK") != std::string::npos ||
                             windows.find("MULTI_OFFER") != std::string::npos;
        if (!offered) break;
        driver.Do("back");
    }
    driver.Do("until idle");
}

}  // namespace hv::drive
