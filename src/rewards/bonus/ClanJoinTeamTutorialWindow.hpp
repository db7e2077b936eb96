#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/clans/ClanWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::clans {
class IClanManager;
}

namespace hv::rewards {

class ClanJoinTeamTutorialWindowView final : public ui::GameWindowView {
public:
    void SetContentTitle(std::string text);
    void SetContentTexts(const std::vector<std::string>& texts);
    void SetRewardText(std::string text);
    void SetJoinText(std::string text);

    OneListener<> CLICK;
    OneListener<> CLICK_CLOSE;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ClanJoinTeamTutorialWindowView>& f);

private:
    void OnJoin() { CLICK.Invoke(); }
    void OnClose() { CLICK_CLOSE.Invoke(); }

    Handle<Button> _joinButton;
    Handle<Button> _closeButton;
    Handle<Text> _contentTitle;
    std::vector<Handle<Text>> _contentTexts;
    Handle<Text> _rewardText;
};

/// The team lesson opens this window with the clans' own data, which carries nothing.
using ClanJoinTeamTutorialWindowData = clans::ClanJoinTeamTutorialWindowData;

/// What teams give, before the tutorial points at the team button; both buttons only close it.
class ClanJoinTeamTutorialWindowMediator final
    : public ui::GameWindowMediator<ClanJoinTeamTutorialWindowView, ClanJoinTeamTutorialWindowData> {
public:
    static std::shared_ptr<ClanJoinTeamTutorialWindowData> SampleData(IInjector&);

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    void OnUnMediate() override;

private:
    void OnClick() { Close(false); }

    Inject<clans::IClanManager> _clanManager{this};
};

}  // namespace hv::rewards
