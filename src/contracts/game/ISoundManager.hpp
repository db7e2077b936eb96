/*
 * Names the clips that play outside the board and declares the interface that plays them. Sound,
 * music and effects each have their own switch, while playing goes by clip name and stopping by
 * clip name or by channel.
 */
#pragma once

#include "framework/injection/Inject.hpp"
#include "platform/records/Enum.hpp"

namespace hv::shell {
// Declared without its values, which is enough to pass it by value: a scoped enum is an int unless
// it says otherwise, and its definition must agree.
enum class AudioClipChannel;
}

namespace hv::game {

/// Each is the name of its clip, whose ending tells the channel.
enum class AudioNames {
    LobbyMusic,
    LevelMusic,
    PopUpOpenSound,
    PopUpCloseSound,
    NoMoreMovesSound,
    LevelCompleteSound,
    LevelLoseSound,
    HintOpenSound,
    HintCloseSound,
    TapButtonSound,
    StarCollectedSound,
    PointRevealSound,
    OpenNewEpisodeSound,
    JourneyRushUpSound,
    JourneyRushDownSound,
    EnterOnMapSound,
    RewardCollectedSound,
    LevelAbilityChargeSound,
    CoinDropSound,
    RewardReceivedStar1Sound,
    RewardReceivedStar2Sound,
    RewardReceivedStar3Sound,
    RewardReceivedAllStarsSparkleSound,
};
// Renaming a value here and in the enum also changes the clip name it stands for.
HV_ENUM(AudioNames, LobbyMusic, LevelMusic, PopUpOpenSound, PopUpCloseSound, NoMoreMovesSound, LevelCompleteSound,
        LevelLoseSound, HintOpenSound, HintCloseSound, TapButtonSound, StarCollectedSound, PointRevealSound,
        OpenNewEpisodeSound, JourneyRushUpSound, JourneyRushDownSound, EnterOnMapSound, RewardCollectedSound,
        LevelAbilityChargeSound, CoinDropSound, RewardReceivedStar1Sound, RewardReceivedStar2Sound,
        RewardReceivedStar3Sound, RewardReceivedAllStarsSparkleSound)

/// The game's music and sounds outside the board.
class ISoundManager : public virtual Injectable {
public:
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool enabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool enabled) = 0;
    /// The effects' channel, which no setting of the player reaches.
    virtual bool IsFXEnabled() const = 0;
    virtual void SetIsFXEnabled(bool enabled) = 0;

    // Default arguments come from the type the call is made through, so an override with other
    // defaults would not change calls made through this interface.
    virtual void Play(AudioNames name, float volume = 1, bool loop = false) = 0;
    virtual void Stop(AudioNames name) = 0;
    // Reaches clips by their channel, without the caller naming one.
    virtual void Stop(shell::AudioClipChannel channel) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace hv::game
