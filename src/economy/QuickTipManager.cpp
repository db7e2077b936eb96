/*
 * Decides whether the selected level is due a booster tip and which booster to suggest.
 * IsAvailable combines map progress, the number of attempts and the list of levels already dealt
 * with. ReportLose and ValidateAvailability add the level to that list, which turns the tip off
 * for it and is what the save holds.
 */
#include "economy/QuickTipManager.hpp"

#include <algorithm>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapProgressManager.hpp"

namespace hv::economy {
namespace {

struct QuickTipSaveDTO {
    std::vector<int> PresentedLevels;
};
HV_RECORD(QuickTipSaveDTO, (), (PresentedLevels))

}  // namespace

bool QuickTipManager::WasPresented() const {
    return std::ranges::count(_presentedLevels, _bridge->Zirur2SelectedIndex()) > 0;
}

bool QuickTipManager::IsAvailable() const {
    const auto point = _mapProgress->FindPoint(_bridge->Zirur2SelectedIndex());
    return point && point->State != map::MapPointStates::Passed &&
           _lastLevelResult->Attempts() == ATTEMPTS_FOR_PRESENT && !WasPresented();
}

HelpBooster QuickTipManager::CalculateHelpBooster() {
    // The boosters are listed weakest first, so the strongest wins a tie.
    GeneralItemId owned = GeneralItemId::None;
    // Starting at 1 demands at least one unit.
    int most = 1;
    for (const GeneralItemId booster : PreLevelBoosters) {
        const BoosterModel* entry = _inventory->Inventory().Find(booster);
        // Equal counts pass this test, so the later booster replaces the earlier: 2 LineBoosters
        // and 2 of a later kind give the later one.
        if (!entry || entry->IsUnlimited() || entry->Count < most || !_inventory->IsBoosterOpen(booster)) continue;
        owned = booster;
        most = entry->Count;
    }
    // The flag tells a booster from the bag (true) from one to be bought (false).
    if (owned != GeneralItemId::None) return {owned, true};

    GeneralItemId affordable = GeneralItemId::LineBooster;
    for (const GeneralItemId booster : PreLevelBoosters) {
        if (_inventory->Coins() > _coinsShop->GetItemPrice(booster)) affordable = booster;
    }
    return _inventory->IsBoosterOpen(affordable) ? HelpBooster{affordable, false} : HelpBooster();
}

void QuickTipManager::ReportBoosterUsed() {
    if (WasPresented()) return;
    _presentedLevels.push_back(_bridge->Zirur2SelectedIndex());
    OnChange.Invoke();
}

void QuickTipManager::ReportLose() {
    // Marks the level, so IsAvailable must be asked before this call.
    if (IsAvailable()) ReportBoosterUsed();
}

void QuickTipManager::ValidateAvailability() {
    // Tests the values, because unselected boosters are in the map too.
    if (std::ranges::any_of(_inventory->SelectedBooster(), [](const auto& entry) { return entry.second; }))
        ReportBoosterUsed();
}

persistence::SaveRecord QuickTipManager::GetSaveDTO() { return QuickTipSaveDTO{_presentedLevels}; }

void QuickTipManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // Without a stored record the list becomes empty.
    _presentedLevels = save.Get<QuickTipSaveDTO>().value_or(QuickTipSaveDTO()).PresentedLevels;
}

}  // namespace hv::economy
