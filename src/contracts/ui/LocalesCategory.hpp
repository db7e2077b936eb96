#pragma once

#include "platform/records/Enum.hpp"

namespace hv::game {

/// The groups into which text keys fall.
enum class LocalesCategory {
    UI,
    BuyBooster,
    InfoPoints,
    Tutorial,
    PushNotifications,
    Bank,
    Hint,
    GameEvents,
    PrivacyPolicy,
    Languages,
    Teams,
    City
};
HV_ENUM(LocalesCategory, UI, BuyBooster, InfoPoints, Tutorial, PushNotifications, Bank, Hint, GameEvents, PrivacyPolicy,
        Languages, Teams, City)

}  // namespace hv::game
