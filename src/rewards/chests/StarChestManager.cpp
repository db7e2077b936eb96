/*
 * Counts the stars gathered towards the next chest and the chests already opened, and derives from
 * the second count which chest of the configured list comes next. EarlyInit loads that list;
 * opening a chest advances the count, subtracts the price and notifies listeners. The report of an
 * opening takes a separate path: ReportOpen posts it to the outbox, SendOpen turns the entry into
 * a request, and a 2xx answer settles it. Init resumes entries of an earlier run through the same
 * SendOpen.
 */
#include "rewards/chests/StarChestManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::rewards {
namespace {

struct StarChestSaveDTO {
    int Stars = 0;
    int StarChestsOpen = 0;
    bool IsStarChestAvailableToOpen = false;
};
HV_RECORD(StarChestSaveDTO, (), (Stars, StarChestsOpen, IsStarChestAvailableToOpen))

/// After the first pass through the list, the chests from this position on come round again.
constexpr int CycleStart = 5;
// Together with CycleStart this repeats positions 5 to 14, which fits a list of 15 chests.
constexpr int CycleLength = 10;

}  // namespace

void StarChestManager::EarlyInit() {
    _json = _localDataManager->GetConfigOverridenByCDN<persistence::StarChestsJson>(
        persistence::LocalPathConstants::STAR_CHESTS);
    if (!IsUsable()) DebugLogger::LogError("StarChests has no chest or needs no stars; the chest stays shut");
    OnEarlyInitEvent.Invoke(*this);
}

// Without the check on StarsNeed, a need of 0 would count as reached with no stars at all.
bool StarChestManager::IsUsable() const { return _json && _json->StarsNeed > 0 && !_json->AllChests.empty(); }

void StarChestManager::SetTotalStars(int stars) {
    _totalStars = stars;
    OnChange.Invoke();
}

int StarChestManager::NeedStars() const { return _json ? _json->StarsNeed : 0; }

int StarChestManager::OverfullStars() const { return _json ? _json->OverfullStars : 0; }

bool StarChestManager::ReadyToOpen() const { return IsUsable() && _totalStars >= NeedStars(); }

// Computed from the present price, not recorded: 4 chests at 20 stars give 80, whatever was paid
// at the time.
int StarChestManager::SpendStars() const { return _starChestsOpen * NeedStars(); }

// With 15 chests, counts 0 to 14 map to themselves; 15 gives (15 - 5) % 10 + 5 = 5, and 27 gives
// 7.
int StarChestManager::ChestSequenceNumber() const {
    const int count = _json ? static_cast<int>(_json->AllChests.size()) : 0;
    const int opened = _starChestsOpen;
    if (opened < count) return opened;
    // The remainder keeps the sign of the dividend, as the stored counts expect.
    const int position = (opened - CycleStart) % CycleLength + CycleStart;
    // A list shorter than the cycle ends on its last chest: with 8 chests, a count of 13 gives 13
    // and is cut to 7. The inner max keeps the upper bound valid for an empty list.
    return std::clamp(position, 0, std::max(0, count - 1));
}

persistence::StarChestVO StarChestManager::ChestAt(int position) const {
    if (!_json || _json->AllChests.empty()) return {};
    return _json->AllChests[std::clamp<size_t>(position, 0, _json->AllChests.size() - 1)];
}

persistence::StarChestVO StarChestManager::CurrentStarChest() const { return ChestAt(ChestSequenceNumber()); }

persistence::StarChestVO StarChestManager::PreviousStarChest() const {
    return ChestAt(std::max(0, ChestSequenceNumber() - 1));
}

// The subtraction has no floor, so ReadyToOpen has to hold before the call. The count rises before
// SetTotalStars notifies, so listeners that ask for the current chest already get the next one.
void StarChestManager::OnOpenStarChest() {
    ++_starChestsOpen;
    SetTotalStars(_totalStars - NeedStars());  // Stars beyond the need stay for the next chest.
    OnChange.Invoke();
}

namespace {

/// The outbox's kind of the reports of chests opened.
constexpr char OpenKind[] = "chest.star";

}  // namespace

void StarChestManager::Init() { _outbox->Resume(OpenKind, {this, &StarChestManager::SendOpen}); }

void StarChestManager::ReportOpen(const std::vector<persistence::RewardItem>& rewards) {
    _outbox->Post(OpenKind, ToJson(rewards), {this, &StarChestManager::SendOpen});
}

void StarChestManager::SendOpen(const persistence::OutboxEntry& entry) {
    std::vector<persistence::RewardItem> rewards;
    try {
        rewards = FromJson<std::vector<persistence::RewardItem>>(entry.Request);
    } catch (const std::exception& error) {
        DebugLogger::LogError(fmt::format("A kept report of a chest cannot be read and is dropped: {}", error.what()));
        // Settled because the same text would fail to parse again at every resume.
        _outbox->Settle(entry.RequestId);
        return;
    }
    const auto report =
        std::make_shared<persistence::ReportStarChestOpenRequestTask>(*_injector, rewards, entry.RequestId);
    // The chest's rewards were granted when it opened; the answer only settles the report. One that got no answer
    // waits for the next start.
    report->Complete.Add(this, [this, id = entry.RequestId, task = report.get()] {
        // The task is captured as a raw pointer: a shared one held by its own Complete would keep
        // the task alive.
        const auto& answer = task->ResponseData;
        // A refusal such as 400 leaves the entry in the outbox too, unlike the claims of
        // SystemRewardManager.
        if (answer && answer->StatusCode >= 200 && answer->StatusCode < 300) _outbox->Settle(id);
    });
    _taskScheduler->QueueTask(report);
}

void StarChestManager::Reset() {
    SetTotalStars(0);
    _isStarChestAvailableToOpen = false;
    _starChestsOpen = 0;
}

persistence::SaveRecord StarChestManager::GetSaveDTO() {
    // Filled by position, so the order must match the fields of StarChestSaveDTO; swapping the two
    // counts would still compile.
    return StarChestSaveDTO{_totalStars, _starChestsOpen, _isStarChestAvailableToOpen};
}

void StarChestManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<StarChestSaveDTO>();
    if (!record) return Reset();
    SetTotalStars(record->Stars);
    _starChestsOpen = record->StarChestsOpen;
    _isStarChestAvailableToOpen = record->IsStarChestAvailableToOpen;
}

}  // namespace hv::rewards
