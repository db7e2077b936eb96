#pragma once

#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::economy {

enum class EType {
    SimplePack = 0,
    Bundle = 1,
    StarterPack = 2,
    PromoPack = 3,
    HiddenPack = 4,
    WheelOfFortune = 5,
    MultiOffer = 6,
    OneTimeOffer = 7,
};
HV_ENUM(EType, SimplePack, Bundle, StarterPack, PromoPack, HiddenPack, WheelOfFortune, MultiOffer, OneTimeOffer)

enum class EStuffType {
    Coins = 0,
    Rocket = 1,
    Bomb = 2,
    Compass = 3,
    Hammer = 4,
    ColorMagnet = 5,
    CrossFireworks = 6,
    RocketMaker = 7,
    EndlessLife = 8,
    PaidSpin = 9,
};
HV_ENUM(EStuffType, Coins, Rocket, Bomb, Compass, Hammer, ColorMagnet, CrossFireworks, RocketMaker, EndlessLife,
        PaidSpin)

struct BankProductStuff {
    EStuffType Type = EStuffType::Coins;
    /// Seconds, for unlimited lives.
    int Quantity = 0;
};
HV_RECORD(BankProductStuff, (), (Type, Quantity))

/// One entry of the bank's catalogue.
struct BankProductItemDTO {
    int WorkTimeHour = 0;
    int showCircles = 0;
    /// In US dollars.
    float price = 0;
    /// A fraction: 0.3 is thirty per cent off.
    float discount = 0;
    std::string title;
    std::string id;
    std::string AppStoreId;
    std::string GPlayId;
    std::string guidId;
    std::string colorBackHtml;
    std::string colorBankBackHtml;
    EType type = EType::SimplePack;
    std::vector<BankProductStuff> bankProductStuff;
};
HV_RECORD(BankProductItemDTO, (),
          (WorkTimeHour, showCircles, price, discount, title, id, AppStoreId, GPlayId, guidId, colorBackHtml,
           colorBankBackHtml, type, bankProductStuff))

}  // namespace hv::economy
