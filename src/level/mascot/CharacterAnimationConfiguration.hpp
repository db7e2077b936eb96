#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/level/ICharacterManager.hpp"
#include "framework/context/Processors.hpp"
#include "platform/records/Fields.hpp"

namespace hv::level {

/// How an entry of a pose is played.
enum class CharacterActionType {
    /// Replaces what plays now.
    Set,
    /// Queues after what plays.
    Add,
    /// Never played: while this animation plays, the pose is not started.
    Exit,
};
HV_ENUM(CharacterActionType, Set, Add, Exit)

struct CharacterAnimationEntity {
    std::string Name;
    bool Loop = false;
    CharacterActionType Action = CharacterActionType::Set;
};

/// The animations of the mascot's figure, as the template "CharacterUI" names them.
namespace CharacterAnimationConstants {
inline constexpr char Idle[] = "idle_01";
inline constexpr char Idle2[] = "idle_02";
inline constexpr char Idle3[] = "idle_02";
inline constexpr char Worry[] = "worry_idle";
inline constexpr char WorryIn[] = "worry_start";
inline constexpr char WorryOut[] = "worry_end";
inline constexpr char Victory[] = "victory_idle";
inline constexpr char VictoryIn[] = "victory_start";
inline constexpr char VictoryOut[] = "victory_end";
inline constexpr char Joy2[] = "idle_01";
inline constexpr char Decisive[] = "idle_01";
inline constexpr char BagChange[] = "idle_01";
inline constexpr char BagIdle[] = "idle_01";
inline constexpr char BagLoose[] = "idle_01";
inline constexpr char Sad[] = "sad_idle";
inline constexpr char SadIn[] = "sad_start";
inline constexpr char SadOut[] = "sad_end";
inline constexpr char Idle1_promo[] = "idle_01_promo";
inline constexpr char Idle2_promo[] = "idle_02_promo";
inline constexpr char Rate_us2[] = "rate_us2";
}  // namespace CharacterAnimationConstants

/// What each pose of the mascot plays, in order. The context fills it when it configures the mascot's managers.
class CharacterAnimationConfiguration final : public IConfigurable {
public:
    void Config(IContext& context) override;
    /// Fills the table, at most once.
    void Fill();

    void Map(CharacterAnimationType type, CharacterAnimationEntity entity);
    /// Null for a pose without entries.
    const std::vector<CharacterAnimationEntity>* Get(CharacterAnimationType type) const;

private:
    std::map<CharacterAnimationType, std::vector<CharacterAnimationEntity>> _animations;
};

/// "CharacterConfig": whether the mascot wears its winter hat.
struct CharacterConfig {
    bool IsHatEnable = false;
};
HV_RECORD(CharacterConfig, (), (IsHatEnable))

}  // namespace hv::level
