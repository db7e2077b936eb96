/*
 * Builds the back office's analytics events and sends them through _backOffice. A typical event
 * method starts from Common() or Revision(), chains on parameters read from the game's managers at
 * that moment, and ends in SendEvent; purchases, product movements and level attempts also use
 * back office calls of their own. Without a back office the sends do nothing. The level-end
 * methods set _isLastLevelComplete, which LevelAttempts reads before it renews the attempt record,
 * so a level's end must be reported before its attempt.
 */
#include "services/backoffice/BOAnalyticManager.hpp"

#include "contracts/economy/BoosterModel.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IABTestManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"
#include "services/backoffice/BackOfficeParamsWrapper.hpp"

namespace hv::services {
namespace {

using economy::GeneralItemId;

struct AppId {
    std::string value = "Halvane";
};
PerRun<AppId> backOfficeAppId;

/// The boosters that "LevelEnd" and "RR_LevelEnd" always list.
constexpr GeneralItemId UsedBoosters[] = {
    GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster, GeneralItemId::Eraser,
    GeneralItemId::ColorMagnet, GeneralItemId::RollingPin,  GeneralItemId::BoxOfSoda};

/// The inventory's fixed booster list, in its own order.
constexpr GeneralItemId InventoryBoosters[] = {
    GeneralItemId::LineBooster, GeneralItemId::ColorBombBooster, GeneralItemId::BombBooster, GeneralItemId::Eraser,
    GeneralItemId::RollingPin,  GeneralItemId::ColorMagnet,      GeneralItemId::BoxOfSoda};

// Royal rush level ends carry the outcome as a number: 1 for complete, 0 for fail, -1 for quit, -2
// for a closed app. The other level-end events send the enum's name, so the two can't be compared
// directly.
int RoyalRushResult(LevelEndResult result) {
    switch (result) {
        case LevelEndResult::Fail: return 0;
        case LevelEndResult::Complete: return 1;
        case LevelEndResult::Quit: return -1;
        case LevelEndResult::AppClose: return -2;
    }
    // Reached only for a value outside the enum, which then counts as a fail.
    return 0;
}

// Used for a level whose file data is absent or has no date; see GenerateParamsForLevelAttempt.
const DateTime DefaultLevelVerDate = DateTime::Of({.year = 2018, .month = 7, .day = 31});

}  // namespace

// Hands out the stored id itself, so a caller can assign to it. OnInitialized reads it when the
// back office comes up; a later change doesn't reach the AppOpen already sent.
std::string& BOAnalyticManager::BACKOFFICE_APP_ID() { return backOfficeAppId->value; }

// DEV and PREDPROD share the QA id, so only PROD reports under the live one. The map is built on
// the first call and lives until the program ends, so the reference may be kept.
const std::map<game::ServerType, std::string>& BOAnalyticManager::AppIdAndroidMap() {
    static const std::map<game::ServerType, std::string> ids{{game::ServerType::DEV, "HalvaneQA"},
                                                             {game::ServerType::PREDPROD, "HalvaneQA"},
                                                             {game::ServerType::PROD, "Halvane"}};
    return ids;
}

// The other platforms' and the testers' builds have ids of their own; this game reports itself as Android.
const std::map<game::ServerType, std::string>& BOAnalyticManager::AppIdIOSdMap() { return AppIdAndroidMap(); }

// Here even PROD maps to the QA id, which keeps a test build's events apart from the players'
// whichever server it uses.
const std::map<game::ServerType, std::string>& BOAnalyticManager::AppIdDebugMap() {
    static const std::map<game::ServerType, std::string> ids{{game::ServerType::DEV, "HalvaneQA"},
                                                             {game::ServerType::PREDPROD, "HalvaneQA"},
                                                             {game::ServerType::PROD, "HalvaneQA"}};
    return ids;
}

void BOAnalyticManager::Init() {
    if (!_backOffice) return;
    // Subscribed before anything else is asked of the back office, so that no later step can raise
    // the result unheard.
    _backOffice->Initialize.Add(this, &BOAnalyticManager::OnInitialized);
    _backOffice->SetProduction(true);
}

void BOAnalyticManager::OnInitialized(bool success) {
    // A failed start sends nothing: no AppOpen, no install id for the listeners and no FAQ.
    if (!success) return;
    // The back office exists here without a check, as it is the one that raises this event. The
    // opening is reported with an empty previous token and before the install id is passed on to
    // the listeners.
    AppOpen(BACKOFFICE_APP_ID(), _playerManager->PlayerId(), "", false);
    OnInstallUIDRecieve.Invoke(_backOffice->InstallUID());
    _backOffice->InitFAQ();
}

void BOAnalyticManager::SetCampaign(const std::string& campaign) {
    if (_backOffice) _backOffice->SetTrackerId(campaign);
}

void BOAnalyticManager::SetPushToken(const std::string& token) {
    // An empty token is dropped, so a token sent earlier isn't replaced by nothing.
    if (_backOffice && !token.empty()) _backOffice->SetPushToken(token);
}

void BOAnalyticManager::AppOpen(const std::string& appId, const std::string& gameUserId,
                                const std::string& previousToken, bool needUpdate) {
    if (_backOffice) _backOffice->AppOpen(appId, gameUserId, previousToken, needUpdate);
}

void BOAnalyticManager::ShowFAQ() {
    if (_backOffice) _backOffice->ShowFAQ();
}

void BOAnalyticManager::CreateTicket() {
    if (_backOffice) _backOffice->ShowCreateTicket();
}

// Each named event ends up here. The wrapper is taken by value, so a caller may pass a temporary
// or go on using its own. Callers needn't ask whether there is a back office; without one the
// parameters are built and then thrown away.
void BOAnalyticManager::SendEvent(const std::string& eventName, BackOfficeParamsWrapper eventParams) {
    if (_backOffice) _backOffice->SendEvent(eventName, eventParams.EventParams());
}

// The base of many events: paying-player data and the CDN revision. Events that don't call it add
// the parts they want themselves; the royal rush level events, for example, add the revision but
// not the paying-player data. Each call returns a fresh wrapper, so parameters can't leak from one
// event into another.
BackOfficeParamsWrapper BOAnalyticManager::Common() {
    BackOfficeParamsWrapper params;
    params.AddPayingPlayer(*_bankAnalyticsManager).AddCDNRevision(*_cdnManager);
    return params;
}

// A DailyTaskID of -1 says that the event isn't about the daily task, which tells it apart from an
// event that simply lacks the parameter.
void BOAnalyticManager::AddDailyTaskIf(bool aboutTheDailyTask, BackOfficeParamsWrapper& params) {
    if (aboutTheDailyTask) {
        params.AddDailyTask(*_dailyTaskManager);
    } else {
        params.AddParam("DailyTaskID", -1);
    }
}

// Turns the optional manager into a plain pointer, null when there is none. Whoever uses the
// pointer has to handle null, as GenerateParamsForLevelAttempt does by falling back to index 0.
const map::IDynamicDifficultyAdjustmentsManager* BOAnalyticManager::Difficulty() const {
    return _dynamicDifficultyAdjustmentsManager ? &*_dynamicDifficultyAdjustmentsManager : nullptr;
}

bool BOAnalyticManager::IsGameState() const { return _gameStateManager->IsCurrent(game::GameState::Game); }

// Reports a real-money purchase in up to three places: the back office's purchase call, the
// "Purchases" event and, during a level, the Gross of the current attempt.
void BOAnalyticManager::RealPayment(const PaymentInfo& payment) {
    const auto product = _bankManager ? _bankManager->GetProduct(payment.purchaseName) : std::nullopt;
    // With no bank or an unknown product the report ends here: it is logged, and neither the
    // purchase call, the event nor Gross follows.
    if (!product) {
        DebugLogger::Log("Cannot get product by id " + payment.purchaseName, LogTags::Analytics, LogColor::Black);
        return;
    }
    // The back office knows a product by its id in the store that sold it.
    const std::string storeProductId = AppInfo::Platform() == RuntimePlatform::IPhonePlayer ? product->AppStoreId
                                       : AppInfo::Platform() == RuntimePlatform::Android    ? product->GPlayId
                                                                                            : product->Id;
    // The price, currency and payment id go out through this call alone; the event that follows
    // carries the product, the location and the state of the game around the purchase.
    if (_backOffice) {
        _backOffice->Purchase(payment.purchasePrice, payment.currencyISOCode, storeProductId, payment.paymentId, "",
                              "");
    }
    // Outside a level the "level" parameter is sent as 0, because SelectedVisibleLevel keeps its
    // value through a reset and would still name the last level played.
    auto params = Common();
    params.AddVisibleLevel(*_playerManager)
        .AddPurchaseSequenceNumber(*_bankAnalyticsManager)
        .AddCrownAvailability(*_crownRushManager)
        .AddCrownLevel(*_crownRushManager)
        .AddPurchaseBundle(storeProductId)
        .AddMap(*_hillClimbManager)
        .AddHillClimbData(*_hillClimbManager)
        .AddLocation(payment.location, *_zirur2AnalyticsManager)
        .AddParam("RoyalRush", _royalRushManager->IsActive())
        .AddParam("level", IsGameState() ? _zirur2AnalyticsManager->Counters.SelectedVisibleLevel : 0);
    SendEvent("Purchases", params);
    // Only a purchase made during a level counts towards an attempt, which LevelAttempts sends
    // later. The price passes through float before it is added, so 4.99 goes in as about
    // 4.98999977.
    if (IsGameState()) {
        _zirur2AnalyticsManager->LevelAttemptInfoMediator().Gross +=
            static_cast<double>(static_cast<float>(payment.absolutePriceInDollar));
    }
}

void BOAnalyticManager::InAppPurchase(const std::string& purchaseId, int purchaseAmount, int purchasePrice) {
    // Extra moves can be offered several times in one level, so their id gets a sequence number:
    // with NoMoreLivesShowForLevelSequence at 2 the event says "ExtraMoves_2". Other purchases
    // keep their plain id and send -1 as closenessRate, a value that marks the rate as not
    // applicable.
    const bool isExtraMoves = purchaseId == "ExtraMoves";
    const auto& counters = _zirur2AnalyticsManager->Counters;
    BackOfficeParamsWrapper params;
    params
        .AddParam("purchaseId", isExtraMoves
                                    ? purchaseId + "_" + std::to_string(counters.NoMoreLivesShowForLevelSequence)
                                    : purchaseId)
        .AddParam("purchaseAmount", purchaseAmount)
        .AddParam("purchasePrice ", purchasePrice)
        .AddPayingPlayer(*_bankAnalyticsManager)
        .AddCDNRevision(*_cdnManager)
        .AddVisibleLevel(*_playerManager)
        .AddMap(*_hillClimbManager)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddHillClimbData(*_hillClimbManager)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, IsGameState())
        .AddConditionConfigNumber(*_lastLevelResultManager)
        .AddParam("closenessRate", isExtraMoves ? counters.Closeness : -1)
        .AddParam("RoyalRush", _royalRushManager->IsActive());
    SendEvent("InAppPurchase", params);
}

// The event's name is the fixed text "Loading Stage X"; the stage itself travels in the
// "LoadingStage" parameter.
void BOAnalyticManager::LoadingStage(const std::string& sceneName) {
    auto params = Common();
    params.AddParam("LoadingStage", sceneName).AddGoldBalance(*_inventoryManager);
    SendEvent("Loading Stage X", params);
}

void BOAnalyticManager::WindowOpen(const std::string& location, const std::string& second) {
    auto params = Common();
    params.AddWindowName(location, *_multiOfferManager).AddVisibleLevel(*_playerManager).AddMap(*_hillClimbManager);
    // The match is exact, case included. A window with any other name sends a crown_level of 0,
    // even while the crown rush is on.
    if (location == "CROWN_RUSH") {
        params.AddCrownLevel(*_crownRushManager);
    } else {
        params.AddParam("crown_level", 0);
    }
    // The daily task's window is named "DAYLY_TASK", so its id goes out only for a window given as "DailyTask".
    AddDailyTaskIf(location == "DailyTask", params);
    params.AddCrownAvailability(*_crownRushManager)
        .AddParam("card_id", second.empty() ? "None" : second)
        .AddHillClimbId(*_hillClimbManager);
    SendEvent("WindowOpen", params);
}

void BOAnalyticManager::LevelUp() {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddGoldBalance(*_inventoryManager);
    const auto& inventory = _inventoryManager->Inventory();
    // Goes through the fixed list rather than the inventory, so a booster the player has no entry
    // for still goes out, with 0.
    for (const auto id : InventoryBoosters) {
        const auto* booster = inventory.Find(id);
        params.AddParam(std::string(EnumName(id)), booster ? booster->Count : 0);
    }
    SendEvent("LevelUp", params);
}

// The difficulty data is asked for with true, since a level is on by definition. InAppPurchase
// passes IsGameState() instead, because a purchase can also happen outside a level.
void BOAnalyticManager::LevelStart() {
    auto params = Common();
    // The selected index counts from 0 and the reported level from 1: index 9 goes out as level
    // 10.
    params.AddParam("level", _zirur2Bridge->Zirur2SelectedIndex() + 1)
        .AddCrownLevel(*_crownRushManager)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddCrownAvailability(*_crownRushManager)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddParam("GoldenTicket", _topScoresManager->IsActive())
        .AddParam("TopTeam", _topTeamManager->EventActiveForAnalytics())
        .AddInfinityBoosters(_inventoryManager->Inventory(), &*_livesManager);
    SendEvent("LevelStart", params);
}

// TimeLeft is never below 1: a result of 0 or -3 hours goes out as 1, so an event about to end
// doesn't look as if it were over.
void BOAnalyticManager::EventAvailable(events::KestruneEvents ev, const std::string& id, int expireTimeStamp) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager)
        .AddParam("name", std::string(EnumName(ev)))
        .AddParam("HVEvent_ID", id)
        .AddParam("TimeLeft", std::max(1, TimeHelper::ExpireTimeInHours(expireTimeStamp)));
    SendEvent("EventAvailable", params);
}

void BOAnalyticManager::StarChestReady() {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager);
    SendEvent("StarChestReady", params);
}

// Icons are told apart by their text. "HillClimb" adds the hill climb id and "DailyTask" the daily
// task's data; for every icon but the latter, DailyTaskID is -1.
void BOAnalyticManager::IconTap(const std::string& iconName, int timeLeft) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddParam("IconName", iconName).AddParam("TimeLeft", timeLeft);
    if (iconName == "HillClimb") params.AddHillClimbId(*_hillClimbManager);
    AddDailyTaskIf(iconName == "DailyTask", params);
    SendEvent("IconTap", params);
}

void BOAnalyticManager::LocationOpen(const std::string& locationName) {
    auto params = Common();
    params.AddParam("name", locationName).AddVisibleLevel(*_playerManager);
    SendEvent("LocationOpen", params);
}

void BOAnalyticManager::InformationPointTap(const std::string& id, const std::string& location) {
    SendInformationPointEvent("InformmationPointTap", id, location);
}

void BOAnalyticManager::InformationPointOpen(const std::string& id, const std::string& location) {
    SendInformationPointEvent("InformmationPointOpen", id, location);
}

// Shared body of the tap and open events, which differ only in their name; a parameter added here
// reaches both.
void BOAnalyticManager::SendInformationPointEvent(const std::string& eventName, const std::string& id,
                                                  const std::string& location) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddParam("PointId", id).AddParam("locationName", location);
    SendEvent(eventName, params);
}

// Builds the record, sends it, then renews the attempt figures. The order matters, since the
// renewal wipes the goals, tiles, boosters and gold that the record is made from. The record holds
// its own copies, so the renewal can't touch it. The renewal takes place even without a back
// office, so figures don't pile up into the next attempt.
void BOAnalyticManager::LevelAttempts() {
    const auto info = GenerateParamsForLevelAttempt();
    if (_backOffice) _backOffice->LevelAttempt(info);
    _zirur2AnalyticsManager->ResetLevelAttempts();
}

// Combines Counters for the level just played, the attempt record for what was gathered along the
// way, the last result for the kind of level, and _isLastLevelComplete for the outcome. Call it
// after the level-end method, or Completed describes the level before.
backoffice::LevelAttemptInfo BOAnalyticManager::GenerateParamsForLevelAttempt() {
    const auto& counters = _zirur2AnalyticsManager->Counters;
    // This call creates the attempt record if there is none, so a level without any tracked use
    // still gives usable figures.
    const auto& mediator = _zirur2AnalyticsManager->LevelAttemptInfoMediator();
    auto& result = _lastLevelResultManager->Result();

    backoffice::LevelAttemptInfo info;
    info.BundleVersion = _cdnManager->CDNRevision;
    const auto& test = _abTestManager->ActiveABTest;
    // Test 12 with group "B" gives "12_B"; no active test, or one that wasn't loaded, gives
    // "None".
    info.ABGroup = test && test->WasLoaded ? std::to_string(test->Id) + "_" + test->Group : "None";
    info.IsTutorial = counters.WasTutorialOnLevel;
    // Hill climb is asked first, so it wins if both hold: 2 for hill climb, 3 for royal rush, 1
    // for an ordinary level.
    info.TypeId = result.IsLastGameHillClimb ? 2 : _royalRushManager->IsRoyalRushGame() ? 3 : 1;
    info.LevelId = _lastLevelResultManager->LevelFromOne();
    info.Goals = mediator.Goals;
    info.TilesRec = mediator.TilesRec;
    info.StepsLim = counters.StartMoves;
    info.Completed = _isLastLevelComplete;
    info.AddSteps = counters.UsedStep5;
    info.BoostsOnLvl = mediator.BoostsOnLvl;
    info.BoostsBeforeLvl = mediator.BoostsBeforeLvl;
    info.UnusedSteps = counters.MovesLeft;
    // This sum already contains CoinsSpent, which the next field sends again by itself: a
    // GoldValue of 30 and 20 coins go out as 50 and 20. Adding the two fields up would count the
    // coins twice.
    info.GoldValue = mediator.GoldValue + mediator.CoinsSpent;
    info.CoinsSpent = mediator.CoinsSpent;
    info.NewDepositor = mediator.NewDepositor;
    info.Gross = mediator.Gross;
    // Hill climb levels don't count for the crown, so they send 0 even while the crown rush is on.
    const bool crownCounts = _crownRushManager->IsActive() && !_hillClimbManager->IsHillClimbGame();
    info.Crown = crownCounts ? _crownRushManager->PreviousLevel() : 0;
    info.IsDepositorClient = _bankAnalyticsManager->PurchaseSequenceNumber() > 0;
    // The slots of EventsAvailable have fixed meanings: 0 is the difficulty configuration, 1 the
    // color condition, 2 the top team event. The order in which they are filled doesn't matter,
    // but the index does.
    info.EventsAvailable[1] = result.ColorConditionNumber;
    // A level without file data counts as version 1.
    info.LevelVer = counters.FileChangeData ? counters.FileChangeData->Version : 1;
    // A record read from a level file without a date has the zero date, which would go out as garbage seconds.
    const bool dated = counters.FileChangeData && counters.FileChangeData->Date != DateTime{};
    info.LevelVerDate = dated ? counters.FileChangeData->Date.Date() : DefaultLevelVerDate;
    const auto* difficulty = Difficulty();
    // The 1 is added after the fallback, so a missing manager and configuration 0 both go out as
    // 1.
    info.EventsAvailable[0] = (difficulty ? difficulty->GetConfigIndex(_zirur2Bridge->Zirur2SelectedIndex()) : 0) + 1;
    info.EventsAvailable[2] = _topTeamManager->EventActiveForAnalytics();
    return info;
}

// Builds the parameters of an ordinary level's end but sends nothing and leaves
// _isLastLevelComplete alone; LevelEnd does both. LevelEndTime has to be up to date by now, as the
// duration is taken from it: a start at 100 and an end at 163 give 63 seconds.
BackOfficeParamsWrapper BOAnalyticManager::GenerateParamsForLevelEnd(LevelEndResult result) {
    auto& counters = _zirur2AnalyticsManager->Counters;
    const auto& last = *_lastLevelResultManager;
    const bool complete = result == LevelEndResult::Complete;
    // A copy taken up front, so each booster below is looked up in the same set of counts.
    const auto usedBoosters = counters.AbilitiesUsed;

    // Stars, score and tickets go out as 0 unless the level was completed; tickets also need the
    // top scores event to be active.
    auto params = Common();
    params.AddParam("Result", std::string(EnumName(result)))
        .AddLastPlayedLevel(last)
        .AddPreviousCrownLevel(*_crownRushManager, *_hillClimbManager)
        .AddCrownAvailability(*_crownRushManager)
        .AddParam("attempt", last.Attempts())
        .AddParam("SumGoals", static_cast<double>(counters.SumGoals))
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddDetailedCloseness(*_zirur2AnalyticsManager, result)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddParam("ExtraMoves", counters.UsedStep5)
        .AddParam("LevelAbility", counters.LevelAbilitiesCollected)
        .AddParam("movesUsed", BackOfficeParamsWrapper::GetMovesUsed(*_zirur2AnalyticsManager))
        .AddParam("starsNumber", complete ? _lastLevelResultManager->Result().StarsInThisTry : 0)
        .AddParam("Score", complete ? last.Score() : 0)
        .AddParam("goldSpend", _zirur2AnalyticsManager->LevelAttemptInfoMediator().CoinsSpent)
        .AddParam("SkipAnimation", counters.IsAnimationSkipped)
        .AddParam("TopTeam", static_cast<double>(_topTeamManager->EventActiveForAnalytics()))
        .AddConditionConfigNumber(*_lastLevelResultManager);
    // Runs over the fixed list, not over what was used, so each event is asked about the same
    // boosters.
    for (const auto id : UsedBoosters) params.AddUsedBoosterFromDict(id, usedBoosters);
    params.AddLocationEpisodeName(*_mapManager, last.Level())
        .AddParam("duration", counters.LevelEndTime - counters.LevelStartTime)
        .AddInfinityBoosters(_inventoryManager->Inventory(), &*_livesManager)
        .AddParam("powerUpUsed", engine::Zirur2Events::Instance().GeneratedPowerUps())
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddParam("Tickets",
                  _topScoresManager->IsActive() && complete ? _topScoresManager->PendingCupTicketsCount() : 0);
    return params;
}

void BOAnalyticManager::LevelEnd(LevelEndResult result) {
    // The flag outlives the event and is read by LevelAttempts. RoyalRushLevelEnd and HCLevelEnd
    // set it in the same way for their kinds of level.
    _isLastLevelComplete = result == LevelEndResult::Complete;
    SendEvent("LevelEnd", GenerateParamsForLevelEnd(result));
}

// The sequence number and the closeness come from the level statistics, so these must be current
// before the window is reported.
void BOAnalyticManager::OutOfMovesPopUpOpen() {
    auto params = Common();
    params.AddOutOfMovesSequenceNumber(*_zirur2AnalyticsManager)
        .AddParam("level", _lastLevelResultManager->LevelFromOne())
        .AddParam("attempts", _lastLevelResultManager->Attempts())
        .AddCrownLevel(*_crownRushManager)
        .AddCrownAvailability(*_crownRushManager)
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddConditionConfigNumber(*_lastLevelResultManager)
        .AddParam("TopTeam", _topTeamManager->EventActiveForAnalytics())
        .AddParam("OfferActivity", _oneTimeOfferManager->IsActive());
    SendEvent("OutOfMovesWindowOpen", params);
}

void BOAnalyticManager::BoosterSpend(GeneralItemId typeItem, int amount) {
    const auto& inventory = _inventoryManager->Inventory();
    // The player may have no entry for this item, and Time then goes out as 0.
    const auto* booster = inventory.Find(typeItem);
    auto params = Common();
    params.AddParam("name", std::string(EnumName(typeItem)))
        .AddParam("amount", amount)
        .AddParam("level", _zirur2Bridge->Zirur2SelectedIndex() + 1)
        .AddMap(*_hillClimbManager)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddHillClimbData(*_hillClimbManager)
        .AddConditionConfigNumber(*_lastLevelResultManager)
        .AddParam("RoyalRush", _royalRushManager->IsActive())
        .AddParam("Time", booster ? booster->UnlimitedTimeSec() : 0)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true);
    SendEvent("BoostersSpend", params);
}

// Sends whatever it is given, repeats included; TutorialAnalyticsManager sees to it that a step
// comes once.
void BOAnalyticManager::TutorialStarted(int tutorialIndex) {
    auto params = Common();
    params.AddParam("TutorialState", tutorialIndex);
    SendEvent("Tutorials", params);
}

void BOAnalyticManager::PlayExternalGameClicked(const std::string& gameName) {
    BackOfficeParamsWrapper params;
    params.AddCDNRevision(*_cdnManager)
        .AddVisibleLevel(*_playerManager)
        .AddPayingPlayer(*_bankAnalyticsManager)
        .AddParam("GameName", gameName);
    SendEvent("MoreGames", params);
}

void BOAnalyticManager::RoyalRushLevelStart() {
    BackOfficeParamsWrapper params;
    // The royal rush has a level index of its own, also counted from 0, so the level isn't taken
    // from the index that LevelStart uses.
    params.AddParam("level", _royalRushManager->RealLevelIndex() + 1)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddParam("Trinket", _royalRushManager->StarsCount())
        .AddInfinityBoostersRR(_inventoryManager->Inventory(), &*_livesManager)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddParam("GoldenTicket", _topScoresManager->IsActive())
        .AddCDNRevision(*_cdnManager);
    SendEvent("RR_LevelStart", params);
}

void BOAnalyticManager::RoyalRushLevelEnd(LevelEndResult result) {
    // Set here too, because LevelAttempts reads one flag for all kinds of level.
    _isLastLevelComplete = result == LevelEndResult::Complete;
    const auto& counters = _zirur2AnalyticsManager->Counters;
    const auto usedBoosters = counters.AbilitiesUsed;
    BackOfficeParamsWrapper params;
    // For AppClose the Trinket figure comes from TicketsCashed(); for the other outcomes it is the
    // current star count.
    params.AddParam("level", _royalRushManager->RealLevelIndex() + 1)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddParam("Trinket", result == LevelEndResult::AppClose ? _royalRushManager->TicketsCashed()
                                                                : _royalRushManager->StarsCount());
    for (const auto id : UsedBoosters) params.AddUsedBoosterFromDict(id, usedBoosters);
    params.AddInfinityBoostersRR(_inventoryManager->Inventory(), &*_livesManager)
        .AddParam("attempt", _lastLevelResultManager->Result().RRAttempts + 1)
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddParam("movesUsed", BackOfficeParamsWrapper::GetMovesUsed(*_zirur2AnalyticsManager))
        .AddParam("goldSpend", _zirur2AnalyticsManager->LevelAttemptInfoMediator().CoinsSpent)
        .AddParam("ExtraMoves", counters.UsedStep5)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddCDNRevision(*_cdnManager)
        .AddParam("GoldenTicket", _topScoresManager->IsActive())
        .AddParam("Result", RoyalRushResult(result));
    SendEvent("RR_LevelEnd", params);
}

void BOAnalyticManager::RoyalRushOutOfMovesWindowOpen() {
    BackOfficeParamsWrapper params;
    params.AddParam("level", _royalRushManager->RealLevelIndex() + 1)
        .AddLevelVer(*_zirur2AnalyticsManager)
        .AddCDNRevision(*_cdnManager)
        .AddParam("Trinket", _royalRushManager->StarsCount())
        .AddOutOfMovesSequenceNumber(*_zirur2AnalyticsManager)
        .AddParam("attempt", _lastLevelResultManager->Attempts() + 1)
        .AddDynamicDifficultyAnalyticsData(Difficulty(), *_zirur2Bridge, true)
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddParam("OfferActivity", _oneTimeOfferManager->IsActive());
    SendEvent("RR_OutOfMovesWindowOpen", params);
}

// Finds how much of an item the player holds by asking whoever keeps it: lives, hill climb lives
// and coins each have a query of their own, and the rest come from the inventory's count. The unit
// depends on the item, as InfinityLives is measured in seconds.
int64_t BOAnalyticManager::Balance(GeneralItemId item) const {
    switch (item) {
        case GeneralItemId::SingleLife: return _livesManager->LivesCount();
        case GeneralItemId::InfinityLives: {
            // The time of unlimited lives that is left, in the seconds that a grant of them counts.
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(_livesManager->UnlimitedLivesTimeLeft());
            // The cast above cuts off fractions, so 90.7 seconds give 90. A negative rest, from
            // time that has already run out, goes out as 0.
            return std::max<int64_t>(0, left.count());
        }
        case GeneralItemId::HillClimbLives: return _hillClimbLivesManager->LivesCount();
        case GeneralItemId::Coin: return _inventoryManager->Coins();
        default: return _inventoryManager->Count(item);
    }
}

// ProductBalance is read from the managers during this call, not taken from the DTO. Change the
// amounts first and report afterwards if the balance is to include the movement.
void BOAnalyticManager::ProductMovement(const economy::ProductMovementDTO& dto) {
    const GeneralItemId item = dto.productType;
    backoffice::ProductMovementInfo info;
    // Single lives go out as "Lives" and each other item under its enum name, so renaming an
    // enumerator changes what the back office receives.
    info.ProductType = item == GeneralItemId::SingleLife ? "Lives" : std::string(EnumName(item));
    info.ProductAmount = dto.amount;
    info.ProductBalance = Balance(item);
    info.Action = std::string(EnumName(dto.action));
    info.TriggerSourceId = std::string(EnumName(dto.triggerSourceId));
    info.TriggerId = dto.triggerId;
    info.UserCost = _inventoryManager->UserCost();
    info.LevelId = _playerManager->VisibleLevel();
    info.SecondaryLevelId = 0;
    info.BundleVersion = _cdnManager->CDNRevision;
    info.IsDepositorClient = _bankAnalyticsManager->PurchaseSequenceNumber() > 0;
    if (_backOffice) _backOffice->ProductMovement(info);
}

// Flattens a list of rewards into one event by asking for gold and then for each item kind in a
// fixed list. A reward of a kind that isn't asked for doesn't reach the event.
void BOAnalyticManager::RewardCollect(const std::vector<persistence::RewardItem>& reward, Locations location,
                                      const std::string& productId, economy::AdsPlacementId adsPlacementId,
                                      int dailyBonusDay) {
    using economy::AdsPlacementId;
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddGoldFromReward(reward);
    for (const auto id : {GeneralItemId::Eraser, GeneralItemId::ColorMagnet, GeneralItemId::RollingPin,
                          GeneralItemId::BoxOfSoda, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster,
                          GeneralItemId::LineBooster, GeneralItemId::InfinityLives, GeneralItemId::InfinityBombBooster,
                          GeneralItemId::InfinityColorBombBooster, GeneralItemId::InfinityLineBooster}) {
        params.AddItemFromReward(reward, id);
    }
    // DailyBonusNumberOfUses is a constant 0; the day of the bonus travels as DailyRewardDay.
    params.AddParam("DailyBonusNumberOfUses", 0)
        .AddWheelType(*_wheelOfFortuneManager, location)
        .AddWheelFreeAttempt(*_wheelOfFortuneManager, location)
        .AddWheelPaidAttempt(*_wheelOfFortuneManager, location)
        .AddMap(*_hillClimbManager)
        .AddHillClimbId(*_hillClimbManager)
        .AddHillClimbEventTimeLeft(*_hillClimbManager)
        .AddParam("RoyalWay", std::string(EnumName(_firstAttemptManager->GetChestType())));
    AddDailyTaskIf(location == Locations::DailyTask, params);
    // With a product id, that id is sent as locationName. The location itself then shows only in
    // the wheel and daily task parameters.
    if (productId.empty()) {
        params.AddLocation(location, *_zirur2AnalyticsManager);
    } else {
        params.AddParam("locationName", productId);
    }
    // A range test over the enum, which relies on the extra-moves placements standing together
    // between these two. A placement inserted among them would count as extra moves; one added
    // outside the range wouldn't.
    const bool extraMoves = adsPlacementId >= AdsPlacementId::ExtraMovesFirstAppearance &&
                            adsPlacementId <= AdsPlacementId::ExtraMovesFifthNAppearances;
    // AdsReward is the text "0" when no ad was involved, not the enum's name for None.
    params.AddParam("ExtraMoves", extraMoves)
        .AddParam("AdsReward",
                  adsPlacementId == AdsPlacementId::None ? std::string("0") : std::string(EnumName(adsPlacementId)))
        .AddParam("DailyRewardDay", dailyBonusDay);
    SendEvent("RewardCollect", params);
}

// Wraps the gold as a one-item reward, so that a team's help goes out through the ordinary
// "RewardCollect" event: 50 gold becomes a list holding Coin with 50. An amount of 0 is still
// sent.
void BOAnalyticManager::ClanSystemRewardCollect(int goldAmount) {
    RewardCollect({{GeneralItemId::Coin, goldAmount}}, Locations::TeamHelp, "", economy::AdsPlacementId::None, 0);
}

void BOAnalyticManager::PromoAvailable(const std::string& promoName) {
    BackOfficeParamsWrapper params;
    params.AddCDNRevision(*_cdnManager).AddVisibleLevel(*_playerManager).AddParam("PromoName", promoName);
    SendEvent("PromoAvailable", params);
}

namespace {

// The game keeps interstitials as a provider of their own, but here they go out under the
// network's plain name. Other providers keep their enum name.
std::string AdNetwork(economy::AdsProviderId provider) {
    return provider == economy::AdsProviderId::IronSourceInterstitial ? "IronSource" : std::string(EnumName(provider));
}

}  // namespace

// Has no ad type, which AdsParams needs, so the parameters are listed separately here. The
// placement goes through GetPlacementForAnalytics, while the other ad events send the enum's name,
// and RWTime and CountAvaliables are filled in without regard to the kind of ad.
void BOAnalyticManager::AdsAvailable(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                                     const std::string& adsId) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager)
        .AddParam("AdNetwork", AdNetwork(provider))
        .AddParam("AdPlacement", _adsManager->GetPlacementForAnalytics(placementId))
        .AddParam("UserSegment", _playerManager->IsPlayerBroad() ? 2 : 1)
        .AddParam("Depositor", _adsManager->PlayerDepositorCategoryOnlyForAnalytics())
        .AddParam("AdsID", adsId.empty() ? DefaultAdsId : adsId)
        .AddParam("RWTime", _adsManager->HoursSinceLastRewardedVideoWatched())
        .AddParam("CountAvaliables", _adsManager->ExtraMovesSkippedCumulative());
    SendEvent("AdsAvailable", params);
}

// Common part of the started, complete and click events. RWTime and CountAvaliables apply only to
// some ad types and are 0 for the rest, so a 0 can mean "not applicable" as well as a real figure.
BackOfficeParamsWrapper BOAnalyticManager::AdsParams(economy::AdsProviderId provider,
                                                     economy::AdsPlacementId placementId, economy::AdsType type,
                                                     const std::string& adsId, bool rwTimeForBanner) {
    using economy::AdsType;
    // An interstitial always sends the hours. A banner sends them on completion and click but not
    // on start, where AdsStarted passes false. Other types send 0.
    const bool rwTime = type == AdsType::Interstitial || (rwTimeForBanner && type == AdsType::Banner);
    // Type goes out counted from 1, so the enum's value 0 is sent as 1. DefaultAdsId takes the
    // place of an empty ad id.
    auto params = Common();
    params.AddVisibleLevel(*_playerManager)
        .AddParam("AdNetwork", AdNetwork(provider))
        .AddParam("AdPlacement", std::string(EnumName(placementId)))
        .AddParam("UserSegment", _playerManager->IsPlayerBroad() ? 2 : 1)
        .AddParam("AdsID", adsId.empty() ? DefaultAdsId : adsId)
        .AddParam("Type", static_cast<int>(type) + 1)
        .AddParam("RWTime", rwTime ? _adsManager->HoursSinceLastRewardedVideoWatched() : 0)
        .AddParam("Depositor", _adsManager->PlayerDepositorCategoryOnlyForAnalytics())
        .AddParam("CountAvaliables", type == AdsType::Interstitial ? _adsManager->ExtraMovesSkippedCumulative() : 0);
    return params;
}

void BOAnalyticManager::AdsStarted(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                                   economy::AdsType type, const std::string& adsId) {
    SendEvent("AdsStarted", AdsParams(provider, placementId, type, adsId, false));
    Console::Info(">>> analytics send event AdsStarted placementId == {}", EnumName(placementId));
}

void BOAnalyticManager::AdsComplete(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                                    economy::AdsType type, const std::string& adsId) {
    SendEvent("AdsComplete", AdsParams(provider, placementId, type, adsId, true));
    Console::Info(">>> analytics send event AdsComplete placementId == {}", EnumName(placementId));
}

void BOAnalyticManager::AdsClick(economy::AdsProviderId provider, economy::AdsPlacementId placementId,
                                 economy::AdsType type, const std::string& adsId) {
    SendEvent("AdsClick", AdsParams(provider, placementId, type, adsId, true));
    Console::Info(">>> OnAdsClicked Compleat");
}

// A different base from Common(): the revision and the visible level, without paying-player data.
// Events that want that data add it themselves, as the team events do; CorvellaLogin goes without
// it.
BackOfficeParamsWrapper BOAnalyticManager::Revision() {
    BackOfficeParamsWrapper params;
    params.AddCDNRevision(*_cdnManager).AddVisibleLevel(*_playerManager);
    return params;
}

// Two levels go out: user_level is the player's visible level, while AddHillClimbLevel adds the
// one inside the event.
void BOAnalyticManager::HCLevelStart() {
    auto params = Common();
    params.AddParam("user_level", _playerManager->VisibleLevel())
        .AddHillClimbId(*_hillClimbManager)
        .AddHillClimbLevel(*_hillClimbManager)
        .AddHillClimbEventTimeLeft(*_hillClimbManager);
    SendEvent("HCLevelStart", params);
}

void BOAnalyticManager::HCLevelEnd(LevelEndResult result) {
    _isLastLevelComplete = result == LevelEndResult::Complete;
    const auto& counters = _zirur2AnalyticsManager->Counters;
    const auto usedBoosters = counters.AbilitiesUsed;
    auto params = Common();
    params.AddParam("Result", std::string(EnumName(result)))
        .AddLastPlayedLevel(*_lastLevelResultManager)
        .AddHillClimbEventTryData(*_hillClimbManager)
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddParam("ExtraMoves", counters.UsedStep5)
        .AddParam("LevelAbility", counters.LevelAbilitiesCollected)
        .AddParam("movesUsed", BackOfficeParamsWrapper::GetMovesUsed(*_zirur2AnalyticsManager))
        .AddHillClimbId(*_hillClimbManager)
        .AddParam("goldSpend", _zirur2AnalyticsManager->LevelAttemptInfoMediator().CoinsSpent);
    // The same seven boosters as in UsedBoosters, in a different order. The lists aren't linked,
    // so a booster added to one has to be added to the other by hand.
    for (const auto id :
         {GeneralItemId::LineBooster, GeneralItemId::ColorBombBooster, GeneralItemId::BombBooster,
          GeneralItemId::BoxOfSoda, GeneralItemId::ColorMagnet, GeneralItemId::Eraser, GeneralItemId::RollingPin}) {
        params.AddUsedBoosterFromDict(id, usedBoosters);
    }
    // Null stands in place of the lives manager that GenerateParamsForLevelEnd passes; hill climb
    // lives are kept by a manager of their own.
    params.AddParam("duration", counters.LevelEndTime - counters.LevelStartTime)
        .AddInfinityBoosters(_inventoryManager->Inventory(), nullptr)
        .AddParam("powerUpUsed", engine::Zirur2Events::Instance().GeneratedPowerUps())
        .AddParam("SkipAnimation", counters.IsAnimationSkipped)
        .AddHillClimbEventTimeLeft(*_hillClimbManager)
        .AddConditionConfigNumber(*_lastLevelResultManager);
    SendEvent("HCLevelEnd", params);
}

// Starts from an empty wrapper and adds the paying-player data near the end. The level and try
// data are the hill climb's own; the player's visible level isn't added here.
void BOAnalyticManager::HCOutOfMovesWindowOpen() {
    BackOfficeParamsWrapper params;
    params.AddCDNRevision(*_cdnManager)
        .AddHillClimbLevel(*_hillClimbManager)
        .AddOutOfMovesSequenceNumber(*_zirur2AnalyticsManager)
        .AddHillClimbId(*_hillClimbManager)
        .AddHillClimbEventTryData(*_hillClimbManager)
        .AddCloseness(*_zirur2AnalyticsManager)
        .AddHillClimbEventTimeLeft(*_hillClimbManager)
        .AddPayingPlayer(*_bankAnalyticsManager)
        .AddConditionConfigNumber(*_lastLevelResultManager);
    SendEvent("HCOutOfMovesWindowOpen", params);
}

void BOAnalyticManager::RoyalWay(const std::string& locationName) {
    BackOfficeParamsWrapper params;
    params.AddCDNRevision(*_cdnManager)
        .AddParam("locationName", locationName)
        .AddParam("level", _zirur2Bridge->Zirur2SelectedIndex() + 1)
        .AddParam("Progress", _firstAttemptManager->Progress());
    SendEvent("RoyalWay", params);
}

void BOAnalyticManager::RoyalRushWindowOpen(RoyalRushLocations locations) {
    const auto& royalRush = *_royalRushManager;
    int level = std::max(0, _playerManager->VisibleLevel());
    // If the highest level index is 499, a player whose visible level has run on to 520 is sent as
    // 500. Without the map data the level is only kept from falling below 0.
    if (_mapMetaManager) level = std::min(level, _mapMetaManager->MaxLevelIndexInGame() + 1);
    // The finish window alone isn't enough; the event's time must also be over. An expiry exactly
    // now gives 0 seconds and doesn't count as finished yet.
    const bool finished = locations == RoyalRushLocations::RoyalRushFinish &&
                          TimeHelper::ExpireTimeInSeconds(royalRush.EventExpireTS()) < 0;
    BackOfficeParamsWrapper params;
    params.AddParam("name", std::string(EnumName(locations)))
        .AddParam("level", level)
        .AddParam("Trinket", royalRush.StarsCount())
        .AddCDNRevision(*_cdnManager)
        .AddParam("groupId", royalRush.GroupID())
        .AddParam("leaderboardPlace", royalRush.LeaderboradPlace())
        .AddParam("EventTime", TimeHelper::ExpireTimeInHours(royalRush.EventExpireTS()))
        .AddParam("HBEvent_ID", static_cast<double>(royalRush.EventId()))
        .AddParam("EventFinished", finished);
    SendEvent("RR_WindowOpen", params);
}

void BOAnalyticManager::TopScoreWindowOpen(TopScoresLocations location, const LeaderboardWindowInfo& info) {
    auto params = Revision();
    params.AddParam("name", std::string(EnumName(location)))
        .AddParam("leaderboardPlace", info.leaderboardPlace.value_or(0))
        .AddParam("Time", info.timeHours)
        .AddPayingPlayer(*_bankAnalyticsManager)
        .AddParam("HVEvent_ID", info.eventId);
    using enum TopScoresLocations;
    // Only these golden ticket windows carry a group, a league and a ticket count; other locations
    // send just the general part above.
    if (location == GoldenTicketIntro || location == GoldenTicketInfo || location == GoldenTicket ||
        location == GoldenTicketFinish) {
        // The intro and info windows send 0 tickets even if info holds a number.
        const bool withTickets = location == GoldenTicket || location == GoldenTicketFinish;
        // The group goes out counted from 1, so that 0 can mean no group: group 0 is sent as 1.
        // The league is sent as it is, with 0 when there is none.
        params.AddParam("groupId", info.groupId ? *info.groupId + 1 : 0)
            .AddParam("leagueId", info.leagueId.value_or(0))
            .AddParam("Tickets", withTickets ? info.tickets.value_or(0) : 0);
    }
    SendEvent("GoldenTicketWindowOpen", params);
}

void BOAnalyticManager::TopTeamWindowOpen(TopTeamLocations location, const LeaderboardWindowInfo& info) {
    using enum TopTeamLocations;
    // Only the leaderboard and finish windows send a place and star counts; elsewhere these go out
    // as 0, whatever info holds.
    const bool withPlaces = location == TopTeamLeaderboard || location == TopTeamFinish;
    // Figures missing from info go out as 0. The group is sent unshifted, unlike in
    // TopScoreWindowOpen, which adds 1.
    auto params = Revision();
    params.AddParam("name", std::string(EnumName(location)))
        .AddParam("Time", info.timeHours)
        .AddParam("groupId", info.groupId.value_or(0))
        .AddParam("leagueId", info.leagueId.value_or(0))
        .AddParam("TeamId", info.teamID)
        .AddParam("Members", info.members.value_or(0))
        .AddParam("HVEvent_ID", info.eventId)
        .AddParam("leaderboardPlace", withPlaces ? info.leaderboardPlace.value_or(0) : 0)
        .AddParam("StarsCount", withPlaces ? info.starsCount.value_or(0) : 0)
        .AddParam("PlayerStarCount", withPlaces ? info.playerStarsCount.value_or(0) : 0);
    SendEvent("TopTeamWindowOpen", params);
}

void BOAnalyticManager::FacebookLoginStart(const std::string& windowName) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddWindow(windowName).AddMap(*_hillClimbManager);
    SendEvent("FacebookLoginStart", params);
}

// The error and the cancel flag are sent independently: a login canceled without an error goes out
// as "None" with cancel set to true.
void BOAnalyticManager::FacebookLoginFail(const std::string& errorId, bool wasCanceled, const std::string& windowName) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager)
        .AddWindow(windowName)
        .AddParam("error", errorId.empty() ? "None" : errorId)
        .AddParam("cancel", wasCanceled)
        .AddMap(*_hillClimbManager);
    SendEvent("FacebookLoginFail", params);
}

void BOAnalyticManager::FacebookLoginComplete(const std::string& windowName) {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager).AddWindow(windowName).AddMap(*_hillClimbManager);
    SendEvent("FacebookLoginComplete", params);
}

void BOAnalyticManager::FacebookAutoConnect() {
    auto params = Common();
    params.AddVisibleLevel(*_playerManager);
    SendEvent("FacebookAutoConnect", params);
}

// The error goes out as given, so an empty one stays empty, unlike in FacebookLoginFail.
void BOAnalyticManager::CorvellaLogin(const std::string& windowName, const std::string& action,
                                      const std::string& error) {
    auto params = Revision();
    params.AddWindow(windowName).AddParam("error", error).AddParam("Action", action);
    SendEvent("CorvellaLogin", params);
}

// The two overloads are told apart by their number of ints, and this one has no team stars. A call
// meant for the other that leaves out an argument still compiles and picks this one, sending the
// stars as members.
void BOAnalyticManager::SendTeamEvent(const std::string& eventName, int teamId, int members) {
    auto params = Revision();
    params.AddParam("TeamId", teamId).AddParam("Members", members).AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent(eventName, params);
}

// Serves the events that need nothing beyond these three figures; those that also send the team's
// type build their parameters themselves.
void BOAnalyticManager::SendTeamEvent(const std::string& eventName, int teamId, int teamStars, int members) {
    auto params = Revision();
    params.AddParam("TeamId", teamId)
        .AddParam("Team_stars", teamStars)
        .AddParam("Members", members)
        .AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent(eventName, params);
}

void BOAnalyticManager::ClanSystemLifeAsk(int teamId, int members) { SendTeamEvent("LifeAsk", teamId, members); }

void BOAnalyticManager::ClanSystemLifeSend(int teamId, int members) { SendTeamEvent("LifeSend", teamId, members); }

void BOAnalyticManager::ClanSystemLifeUse() {
    auto params = Revision();
    params.AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent("LifeUse", params);
}

void BOAnalyticManager::ClanSystemLifeAskAvailable(int teamId) {
    auto params = Revision();
    params.AddParam("TeamId", teamId).AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent("LifeAskAvailable", params);
}

void BOAnalyticManager::ClanSystemCreateTeam(int teamId, int gold, int members, int necessaryLevel,
                                             const std::string& teamName, const std::string& teamType) {
    auto params = Revision();
    params.AddParam("team_name", teamName)
        .AddParam("type", teamType)
        .AddParam("NecessaryLevel", necessaryLevel)
        .AddParam("TeamId", teamId)
        .AddParam("GoldSpend", gold)
        .AddParam("Members", members)
        .AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent("CreateTeam", params);
}

void BOAnalyticManager::ClanSystemJoinTeam(int teamId, int teamStars, int members) {
    SendTeamEvent("JoinTeam", teamId, teamStars, members);
}

// The team type is left unnamed because this event doesn't send it, while the private join and
// leave events do.
void BOAnalyticManager::ClanSystemRequestToJoin(int teamId, int teamStars, const std::string&, int members) {
    SendTeamEvent("RequestToJoin", teamId, teamStars, members);
}

// Keeps its own parameter list because SendTeamEvent has no place for the team's type or for
// acception, which is passed on unchanged.
void BOAnalyticManager::ClanSystemPrivatJoin(int teamId, int teamStars, const std::string& teamType, int members,
                                             int acception) {
    auto params = Revision();
    params.AddParam("TeamId", teamId)
        .AddParam("Team_stars", teamStars)
        .AddParam("type", teamType)
        .AddParam("Members", members)
        .AddParam("Acception", acception)
        .AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent("PrivatJoin", params);
}

// excludeType goes out unchanged as "exclude". It sits next to members, also an int, so a swapped
// pair would still compile.
void BOAnalyticManager::ClanSystemLeaveTeam(int teamId, int teamStars, const std::string& teamType, int excludeType,
                                            int members) {
    auto params = Revision();
    params.AddParam("TeamId", teamId)
        .AddParam("Team_stars", teamStars)
        .AddParam("type", teamType)
        .AddParam("exclude", excludeType)
        .AddParam("Members", members)
        .AddPayingPlayer(*_bankAnalyticsManager);
    SendEvent("LeaveTeam", params);
}

}  // namespace hv::services
