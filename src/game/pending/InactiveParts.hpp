/*
 * Supplies ready-made neutral answers for the interfaces that several managers have in common, so
 * that an inactive manager inherits them and writes only what is its own. Every base is inherited
 * virtually: where a manager's own interface also inherits that base virtually, both share one
 * subobject and the override here serves for both. None of the classes holds data, so they can be
 * combined freely, and nothing passed to them is kept.
 */
#pragma once

#include "contracts/events/IEventManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/IHandleNickNameManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

// This folder holds the stand-ins for managers that the game calls but does not have yet: each answers as the real one
// does while its feature is switched off. Delete one when its manager arrives. These are the parts they share.
namespace hv::game {

// Saving yields a default-built record, and loading drops whatever record it is given, so a load
// followed by a save does not carry the old contents over.
class NoSave : public virtual persistence::ISavableManager {
public:
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}
};

// The same for the server's copy; the flag that comes with the record changes nothing.
class NoServerSave : public virtual persistence::IServerSavableManager {
public:
    persistence::SaveRecord GetServerSaveDTO() override { return {}; }
    void ApplyServerSaveDTO(const persistence::SaveRecord&, bool) override {}
};

// Unlike NoInit, this one has to speak: the event is raised inside EarlyInit itself, so listeners
// must subscribe before the call to hear it.
class NoEarlyInit : public virtual IEarlyInitializeManager {
public:
    void EarlyInit() override { OnEarlyInitEvent.Invoke(*this); }
};

class NoInit : public virtual IInitializeManager {
public:
    void Init() override {}
};

// Wins, losses and introductions are dropped, so the answers stay the same however often the game
// reports to it.
class NoEvent : public virtual events::IEventManager {
public:
    int64_t EventExpireTS() const override { return 0; }
    bool IsIntroduced() const override { return false; }
    bool IsAvailable() const override { return false; }
    bool IsActive() const override { return false; }
    void RequestActivity() override {}
    void ReportWin(int) override {}
    void ReportLose(int) override {}
    void ReportIntroduce() override {}
};

class NoIcon : public virtual ui::IHUDIconPresentedManager {
public:
    bool IsIconAvailable() const override { return false; }
};

// The flags say that no warning exists; the remaining values are only fillers. The enum answers
// are the zero value of their type and carry no meaning of their own, so callers must ask the
// flags first.
class NoLoseWarning : public virtual level::ILoseWarningManager {
public:
    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return {}; }
    std::optional<level::WarningData> LoseWarningData() override { return {}; }
    game::LocalesCategory LocalesCategory() const override { return {}; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 0; }
    bool IsProgressEventAvailable() const override { return false; }
    level::ProgressEventType ProgressEventType() const override { return {}; }
    // There is no sprite behind this pointer, so it must not be dereferenced.
    shell::AsyncSpritePtr Icon() override { return nullptr; }
    int EventProgress() const override { return 0; }
};

// As with NoLoseWarning, only the flags and the empty optional carry meaning; the layer and the
// categories are zero values.
class NoPreLevelWarning : public virtual level::IPreLevelWarningManager {
public:
    bool IsPreLevelWarningAvailable() const override { return false; }
    std::string PreLevelWarningResourceId() const override { return {}; }
    std::optional<level::WarningData> PreLevelLoseWarningData() override { return {}; }
    LocalesCategory PreLevelLocalesCategory() const override { return {}; }
    tutorials::HintType PreLevelType() const override { return {}; }
    bool IsCloseByClickAvailable() const override { return false; }
    shell::UILayer Layer() const override { return {}; }
};

// The check answers with a text, not a bool, and that text is the same for whatever name is asked
// about.
class NoNickName : public virtual services::IHandleNickNameManager {
public:
    std::string IsNickNameValid(const std::string&) override { return {}; }
    void SetNickName(const std::string&) override {}
};

}  // namespace hv::game
