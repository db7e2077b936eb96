#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.hpp"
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

/// One line of what a product holds.
struct BankProductStuff {
    EStuffType Type = EStuffType::Coins;
    /// Seconds, for unlimited lives.
    int Quantity = 0;

    void SetQuantity(int value) { Quantity = value; }
    /// "24h" for a day of lives, "500" for coins, "x3" for anything else.
    std::string QuantityToString() const;
    TimeSpan UnlimitedLifeTime() const { return std::chrono::seconds(Quantity); }
    std::string ToString() const;
};
HV_RECORD(BankProductStuff, (), (Type, Quantity))

/// One entry of the bank's catalogue, as "BankProductConfig" holds it.
struct BankProductItemDTO {
    /// The prefix of the store ids that the builders give.
    static constexpr char IAP_CORVELLA_PATH[] = "com.corvella.halvane.";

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

    /// Nothing for a quantity of 0; the lines stay sorted by type.
    void AddStuff(EStuffType stuffType, int quantity);

    // The standard shape of each kind of entry.
    static BankProductItemDTO GetSimplePack(int index, int count, float price);
    static BankProductItemDTO GetWheelOfFortune(int index, float price, std::string title);
    static BankProductItemDTO GetBundle(int index, float price, int coins, int stuffCount, int endlessLifeHours,
                                        std::string title);
    static BankProductItemDTO GetStarterPack(int index, float price, int coins, int stuffCount, int endlessLifeHours,
                                             float discount, int workTimeHour, std::string guidId, int showCircles);
    /// The colours are 0xRRGGBB.
    static BankProductItemDTO GetPromoPack(float price, int coins, int stuffCount, int endlessLifeHours, float discount,
                                           int workTimeHour, std::string title, std::string idPrefix,
                                           std::string guidId, unsigned backColor, unsigned bankColor);
    static BankProductItemDTO GetHiddenPack(int workTimeHour, std::string guidId);
    /// Type 1 holds fireworks and magnets, type 0 hammers and rocket makers.
    static BankProductItemDTO GetMultiOffer(int id, float price, int coins, int type, int rewardCount);
    static BankProductItemDTO GetOneTimeOffer(int id, float price, int coins);
    static BankProductItemDTO GetAdsFreeOffer(float price);
};
HV_RECORD(BankProductItemDTO, (),
          (WorkTimeHour, showCircles, price, discount, title, id, AppStoreId, GPlayId, guidId, colorBackHtml,
           colorBankBackHtml, type, bankProductStuff))

}  // namespace hv::economy
