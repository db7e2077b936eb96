#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/shell/UILayer.hpp"
#include "contracts/tutorials/HintType.hpp"
#include "contracts/ui/LocalesCategory.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::level {

enum class ProgressEventType { None, CrownRush, FirstAttempt, TopScores, DailyTask, Lives };

/// What a warning's hint shows.
struct WarningData {
    /// A text, or the key of one.
    std::string Message;
    std::vector<shell::AsyncSpritePtr> Sprites;
    /// An amount beside the pictures; may be empty.
    std::string CountText;
};

/// A manager whose player loses something by giving up a level.
class ILoseWarningManager : public virtual Injectable {
public:
    /// It has a hint of its own to show before the level is given up.
    virtual bool IsLoseWarningAvailable() const = 0;
    virtual tutorials::HintType LoseWarningHintType() const = 0;
    virtual std::optional<WarningData> LoseWarningData() = 0;
    virtual game::LocalesCategory LocalesCategory() const = 0;
    virtual bool IsPreventProgressLose() const = 0;
    virtual float HintCustomDuration() const = 0;

    /// It belongs in the list of what would be lost, with its icon and amount.
    virtual bool IsProgressEventAvailable() const = 0;
    virtual level::ProgressEventType ProgressEventType() const = 0;
    virtual shell::AsyncSpritePtr Icon() = 0;
    virtual int EventProgress() const = 0;
};

/// A manager that may remind the player, as a level begins, of what is at stake.
class IPreLevelWarningManager : public virtual Injectable {
public:
    virtual bool IsPreLevelWarningAvailable() const = 0;
    virtual std::string PreLevelWarningResourceId() const = 0;
    virtual std::optional<WarningData> PreLevelLoseWarningData() = 0;
    virtual game::LocalesCategory PreLevelLocalesCategory() const = 0;
    virtual tutorials::HintType PreLevelType() const = 0;
    virtual bool IsCloseByClickAvailable() const = 0;
    virtual shell::UILayer Layer() const = 0;
};

}  // namespace hv::level
