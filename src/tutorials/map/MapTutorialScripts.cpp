#include <vector>

#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/services/TutorialAnalyticsActions.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "tutorials/steps/TutorialSteps.hpp"

namespace hv::tutorials {
namespace {

using enum ui::UILinkKey;
using enum PopupPosition;
using enum PopupType;
using ui::UILinkKey;
using ui::WindowId;
using Funnel = services::AnalyticsTutorialState::MapTutorial;
using Keys = std::vector<UILinkKey>;

/// One of the map's lessons. Its texts are read when it starts.
class MapTutorial final : public TutorialAction {
public:
    class Steps;
    using Builder = void (*)(Steps& steps);

    MapTutorial(TutorialIDS id, Builder builder) : _id(id), _builder(builder) {}

    std::string ToString() const override;

protected:
    bool Do() override;

private:
    TutorialIDS _id;
    Builder _builder;
};

class MapTutorial::Steps {
public:
    Steps(MapTutorial& script, const game::IHVLocalizationManager& texts) : _script(script), _texts(texts) {}

    void WaitForKey(UILinkKey key) { Add<TutorialWaitForExistKey>(key); }
    void EnableButton(bool enable, UILinkKey key) { Add<TutorialEnableButtonAction>(enable, Keys{key}); }
    void Blocker(bool enable, Keys keys, float power) { Add<TutorialBlockerAction>(enable, std::move(keys), power); }
    void Arrow(Vec2 offset, Vec3 rotation, Keys keys) { Add<TutorialArrowAction>(offset, rotation, std::move(keys)); }
    /// The caption is "BTN_CONTINUE", shown or not, unless the pop-up has no button at all.
    void Popup(std::string_view key, bool buttonShown, PopupPosition position, PopupType type, bool caption = true) {
        Add<TutorialShowPopupAction>(TutorialPopupEntity::Of(_texts, key, buttonShown, caption, position, type));
    }
    void WaitForClick(Keys keys) { Add<TutorialWaitForTargetClickAction>(std::move(keys)); }
    void WaitForAnyButton(UILinkKey key) { Add<TutorialWaitForAnyObjectsButtonClickAction>(Keys{key}); }
    void Report(Funnel state) {
        _script.AddAction(std::make_shared<services::TryReportMapTutorialAnalyticsAction>(state));
    }
    void Cleanup() { Add<TutorialCleanupAction>(); }
    void WaitForAllWindowsClose() { Add<TutorialWaitForAllWindowsClose>(); }
    void WaitForWindowClose(WindowId id) { Add<TutorialWaitForWindowClose>(id); }
    void OpenWindow(WindowId id, ui::WindowDataPtr data) { Add<TutorialOpenWindowAction>(id, std::move(data), true); }
    void DisableBack(bool disable) { Add<TutorialDIsableBack>(disable); }

    /// A lesson of the map's own begins over the bare map: a window that was open when it fell due, such as the quit
    /// window, is left by the player first, with the back key, which the lesson takes away only then. Dimmed under
    /// the lesson's blocker, such a window would take no tap, and it would hold back the window that the lesson opens.
    void OverTheBareMap() {
        WaitForAllWindowsClose();
        DisableBack(true);
    }

    /// The two star-chest lessons begin alike: the button alone lit, an arrow at it and a pop-up.
    void PointAtStarChest(std::string_view key, bool buttonShown) {
        OverTheBareMap();
        WaitForKey(BaseHudRightPanel_StarChest);
        EnableButton(false, BaseHudRightPanel_StarChest);
        Blocker(true, {BaseHudRightPanel_StarChest}, -1);
        Arrow({-160, 11}, {0, 0, -90}, {BaseHudRightPanel_StarChest});
        Popup(key, buttonShown, Center, Small);
        EnableButton(true, BaseHudRightPanel_StarChest);
    }

private:
    template <class Step, class... Args>
    void Add(Args&&... arguments) {
        _script.AddAction(std::make_shared<Step>(std::forward<Args>(arguments)...));
    }

    MapTutorial& _script;
    const game::IHVLocalizationManager& _texts;
};

void StarChestTutorial(MapTutorial::Steps& s) {
    s.PointAtStarChest("TUTORIAL_STAR_CHEST_COLLECT_STARS", true);
    s.WaitForClick({BaseHudRightPanel_StarChest, TutorialContinueButton});
    s.Report(Funnel::MapStarChest_1_Tutorial);
    s.Cleanup();
    s.Blocker(false, {BaseHudRightPanel_StarChest}, -1);
    s.WaitForAllWindowsClose();
}

void StarChestOpenTutorial(MapTutorial::Steps& s) {
    s.PointAtStarChest("TUTORIAL_STAR_CHEST_OPEN", false);
    s.WaitForAnyButton(BaseHudRightPanel_StarChest);
    s.Report(Funnel::MapStarChest_2_Tutorial);
    s.Cleanup();
    s.Blocker(false, {BaseHudRightPanel_StarChest}, -1);
    s.WaitForWindowClose(WindowId::ACHIEVE_REWARD);
}

void PowerUpsLevelStartTutorial(MapTutorial::Steps& s) {
    const Keys boosters = {LevelStart_ColorBomb, LevelStart_Rocket, LevelStart_Bomb};
    for (const UILinkKey key : boosters) s.WaitForKey(key);
    s.Blocker(true, {LevelStart_Body}, -1);
    // From below, pointing up: the caption "Select boosters" stands above them.
    s.Arrow({0, -60}, {0, 0, 0}, boosters);
    // The small pop-up, under the start window: the default one would reach over its lower edge.
    s.Popup("TUTORIAL_POWERUP_CHOICE", false, Bottom, Small);
    s.WaitForClick(boosters);
    s.Report(Funnel::MapSelectPowerUpTutorial);
    s.Cleanup();
    s.Blocker(false, boosters, -1);
}

void PostcardsTutorial(MapTutorial::Steps& s) {
    s.OverTheBareMap();
    s.WaitForKey(BaseHudLeftPanel_PostCards);
    s.EnableButton(false, BaseHudLeftPanel_PostCards);
    s.Blocker(true, {BaseHudLeftPanel_PostCards}, -1);
    s.Arrow({160, 11}, {0, 0, 90}, {BaseHudLeftPanel_PostCards});
    s.Popup("TUTORIAL_POSTCARDS_OPEN", false, Center, Small);
    s.EnableButton(true, BaseHudLeftPanel_PostCards);
    s.WaitForClick({BaseHudLeftPanel_PostCards});
    s.Cleanup();
    s.OpenWindow(WindowId::POSTCARD_STORAGE, nullptr);  // Unless the tapped button has opened the album already.
    s.Popup("TUTORIAL_POSTCARDS_REWARD", true, Center, Small);
    s.Blocker(true, {BaseHudLeftPanel_PostCards}, 0.01f);
    s.WaitForClick({TutorialContinueButton});
    s.Report(Funnel::MapPostcardTutorial);
    s.Cleanup();
    s.Blocker(false, {BaseHudLeftPanel_PostCards}, -1);
    s.DisableBack(false);
    s.WaitForAllWindowsClose();
}

void TeamsTutorial(MapTutorial::Steps& s) {
    s.OverTheBareMap();
    s.WaitForKey(BaseHudBottomPanel_Team);
    s.Report(Funnel::TeamTutorial_1);
    s.OpenWindow(WindowId::CLAN_JOIN_TUTORIAL, std::make_shared<clans::ClanJoinTeamTutorialWindowData>());
    s.WaitForWindowClose(WindowId::CLAN_JOIN_TUTORIAL);
    s.EnableButton(false, BaseHudBottomPanel_Team);
    s.Blocker(true, {BaseHudBottomPanel_Team}, 0.4f);
    s.Arrow({0, 250}, {180, 0, 0}, {BaseHudBottomPanel_Team});
    s.Popup("TXT_TAP_COMMUNITY", false, Center, Default, false);
    s.EnableButton(true, BaseHudBottomPanel_Team);
    s.WaitForAnyButton(BaseHudBottomPanel_Team);
    s.Report(Funnel::TeamTutorial_1_2);
    s.Cleanup();
    s.Blocker(true, {BaseHudBottomPanel_Team}, 0.01f);
    s.OpenWindow(WindowId::CLANS, nullptr);
    s.Report(Funnel::TeamTutorial_2);
    s.Popup("TUTORIAL_TEAM_CREATE_OR_JOIN", true, Center, Clan);
    // The postcards button, as the lesson has always had it: the blocker only has to stay up over the clan window.
    s.Blocker(true, {BaseHudLeftPanel_PostCards}, 0.01f);
    s.WaitForClick({TutorialContinueButton});
    s.Report(Funnel::TeamTutorial_2_1);
    s.Cleanup();
    s.Blocker(false, {BaseHudBottomPanel_Team}, -1);
    s.DisableBack(false);
    s.WaitForAllWindowsClose();
}

struct Script {
    TutorialIDS id;
    const char* name;
    MapTutorial::Builder builder;
};

const Script Scripts[] = {
    {TutorialIDS::StarChest, "StarChestTutorial", StarChestTutorial},
    {TutorialIDS::StarChestOpen, "StarChestOpenTutorial", StarChestOpenTutorial},
    {TutorialIDS::PowerUps, "PowerUpsLevelStartTutorial", PowerUpsLevelStartTutorial},
    {TutorialIDS::Postcard, "PostcardsTutorial", PostcardsTutorial},
    {TutorialIDS::Team, "TeamsTutorial", TeamsTutorial},
};

}  // namespace

std::string MapTutorial::ToString() const {
    for (const Script& script : Scripts) {
        if (script.id == _id) return script.name;
    }
    return TutorialAction::ToString();
}

bool MapTutorial::Do() {
    Steps steps(*this, *_hvLocalizationManager);
    _builder(steps);
    Complete(true);
    return false;
}

ActionPtr CreateMapTutorial(TutorialIDS id) {
    for (const Script& script : Scripts) {
        if (script.id == id) return std::make_shared<MapTutorial>(id, script.builder);
    }
    return nullptr;
}

}  // namespace hv::tutorials
