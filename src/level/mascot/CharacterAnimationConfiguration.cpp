/*
 * Builds the table that turns a pose into an ordered list of animation entries. Small helpers make
 * the entries, Fill maps them pose by pose, and Get hands a list to whoever plays it. The order
 * within a list matters, since queued entries play one after another.
 */
#include "level/mascot/CharacterAnimationConfiguration.hpp"

namespace hv::level {
namespace {

namespace Names = CharacterAnimationConstants;
using enum CharacterAnimationType;

constexpr bool Loop = true;

CharacterAnimationEntity Set(const char* name, bool loop = false) { return {name, loop, CharacterActionType::Set}; }
CharacterAnimationEntity Add(const char* name, bool loop = false) { return {name, loop, CharacterActionType::Add}; }
// The name is compared with the playing animation and never played, so the loop flag has no use
// here.
CharacterAnimationEntity Exit(const char* name) { return {name, false, CharacterActionType::Exit}; }

/// Jumps for joy three times and settles into idling.
std::vector<CharacterAnimationEntity> Cheer() {
    return {Set(Names::VictoryIn), Add(Names::Victory), Add(Names::Victory), Add(Names::VictoryOut),
            Add(Names::Idle, Loop)};
}

// Joins two lists in order; the first is taken by value, so the caller's list stays as it was.
std::vector<CharacterAnimationEntity> Then(std::vector<CharacterAnimationEntity> first,
                                           std::vector<CharacterAnimationEntity> rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

void CharacterAnimationConfiguration::Config(IContext&) { Fill(); }

void CharacterAnimationConfiguration::Fill() {
    // Map appends, so a second pass would double every pose's entries. A table that already holds
    // any entry is left as it is.
    if (!_animations.empty()) return;
    // GoodMove, for example, becomes Exit worry_idle, Set victory_start, then victory_idle twice,
    // victory_end and a looping idle_01. Final and BackPackIdle hold no Set, so they wait for what
    // plays instead of cutting it off.
    const std::pair<CharacterAnimationType, std::vector<CharacterAnimationEntity>> table[] = {
        {Rate_us2, {Set(Names::Rate_us2, Loop)}},
        {Idle, {Set(Names::Idle), Add(Names::Idle2, Loop)}},
        {Worry, {Set(Names::WorryIn), Add(Names::Worry), Add(Names::WorryOut)}},
        {GoodMove, Then({Exit(Names::Worry)}, Cheer())},
        {Final, {Add(Names::Idle, Loop)}},
        {LevelWin, Cheer()},
        {Sad, {Set(Names::SadIn), Add(Names::Sad), Add(Names::SadOut)}},
        {LevelRetry, Then({Set(Names::VictoryIn), Add(Names::Victory), Add(Names::Victory), Add(Names::VictoryOut),
                           Add(Names::Idle)},
                          {Add(Names::Idle2, Loop)})},
        {NoMoreLives, {Set(Names::Idle), Add(Names::Idle, Loop)}},
        {LevelStart, {Set(Names::Idle, Loop)}},
        {LevelPrelose, {Set(Names::Worry, Loop)}},
        {StarChest, Cheer()},
        {InfoPoint, Cheer()},
        {Decisive, {Set(Names::Decisive), Add(Names::Decisive, Loop)}},
        {Idle2_promo, {Set(Names::Idle1_promo), Add(Names::Idle2_promo), Add(Names::Idle1_promo, Loop)}},
        {BackPackWin, {Set(Names::BagChange), Add(Names::BagChange, Loop)}},
        {BackPackIdle, {Add(Names::BagIdle, Loop)}},
        {BackPackLoose, {Set(Names::BagLoose), Add(Names::BagLoose, Loop)}},
    };
    for (const auto& [type, entities] : table) {
        for (const CharacterAnimationEntity& entity : entities) Map(type, entity);
    }
}

void CharacterAnimationConfiguration::Map(CharacterAnimationType type, CharacterAnimationEntity entity) {
    // The first entry of a pose creates its list.
    _animations[type].push_back(std::move(entity));
}

// The pointer leads into the table itself, so it must not outlive this object.
const std::vector<CharacterAnimationEntity>* CharacterAnimationConfiguration::Get(CharacterAnimationType type) const {
    const auto found = _animations.find(type);
    return found == _animations.end() ? nullptr : &found->second;
}

}  // namespace hv::level
