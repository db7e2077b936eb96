/*
 * Describes one movement of an item for analytics. A caller first makes a movement with only its
 * action and source, and whoever moves the item then calls Of to get a filled-in copy. The
 * template itself stays unchanged, so one can serve several items of the same grant.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/persistence/ids/GeneralItemId.hpp"

namespace hv::economy {

/// What analytics are told about a grant or a spend. Whoever moves the item fills in its kind and amount.
struct ProductMovementDTO {
    enum class Action { None, Spend, Transaction, Rewarded };
    HV_NESTED_ENUM(Action, None, Spend, Transaction, Rewarded)

    enum class TriggerSourceId {
        None,
        Bank,
        BaseCoins,
        Boosters,
        BuyBoostersWindow,
        CreateTeam,
        ExtraMoves,
        ExtraMovesWindow,
        FacebookLogin,
        GoldenTicket,
        HCBank,
        HCBoosters,
        HCBuyBoostersWindow,
        HCExtraMoves,
        HCExtraMovesWindow,
        HCLivesRefillWindow,
        HCOutOfMovesWindow,
        HillClimb,
        Lives,
        LivesRefillWindow,
        MainLevels,
        Map,
        MultiOffer,
        MultiOfferWindow,
        OutOfMovesWindow,
        PostcardsChest,
        PromoOfferWindow,
        StarChest,
        Teams,
        TreasureChest,
        Tutorial,
        WheelOfFortune,
        DailyTask,
        TopTeam,
        RoyalWay,
        RoyalRush,
        RRExtraMoves,
        RRBoosters,
        RewardedVideo,
        Interstitial,
        WelcomeBack,
        CorvellaIDLogin,
        OneTimeOffer,
    };
    // Repeats the enumerators above in the same order; a new source has to be entered in both
    // lists.
    HV_NESTED_ENUM(TriggerSourceId, None, Bank, BaseCoins, Boosters, BuyBoostersWindow, CreateTeam, ExtraMoves,
                   ExtraMovesWindow, FacebookLogin, GoldenTicket, HCBank, HCBoosters, HCBuyBoostersWindow, HCExtraMoves,
                   HCExtraMovesWindow, HCLivesRefillWindow, HCOutOfMovesWindow, HillClimb, Lives, LivesRefillWindow,
                   MainLevels, Map, MultiOffer, MultiOfferWindow, OutOfMovesWindow, PostcardsChest, PromoOfferWindow,
                   StarChest, Teams, TreasureChest, Tutorial, WheelOfFortune, DailyTask, TopTeam, RoyalWay, RoyalRush,
                   RRExtraMoves, RRBoosters, RewardedVideo, Interstitial, WelcomeBack, CorvellaIDLogin, OneTimeOffer)

    static ProductMovementDTO Rewarded(TriggerSourceId source, std::string triggerId) {
        // Amount and product type keep their defaults, 0 and None, until Of supplies them.
        return {.action = Action::Rewarded, .triggerSourceId = source, .triggerId = std::move(triggerId)};
    }

    /// The same movement, of that item.
    ProductMovementDTO Of(GeneralItemId item, int count) const {
        // Filled by position, so the values must follow the order in which the fields are declared
        // below. For example, Rewarded(Bank, "7").Of(LineBooster, 3) gives amount 3, action
        // Rewarded, product LineBooster, source Bank and trigger "7".
        return {count, action, item, triggerSourceId, triggerId};
    }

    // Compares all the fields, so two movements that differ only in triggerId are unequal.
    bool operator==(const ProductMovementDTO&) const = default;

    // Reordering these fields also affects the initializers in Rewarded and Of.
    int amount = 0;
    Action action = Action::None;
    GeneralItemId productType = GeneralItemId::None;
    TriggerSourceId triggerSourceId = TriggerSourceId::None;
    /// A level number, a product id, or empty.
    std::string triggerId;
};

/// Without one, nothing is reported.
using OptionalMovement = std::optional<ProductMovementDTO>;

}  // namespace hv::economy
