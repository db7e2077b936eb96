/*
 * Fills the window that presents what a team offers and closes it on either button. The view turns
 * button clicks into CLICK and CLICK_CLOSE and listens to its buttons only while it is enabled.
 * The mediator follows both signals from OnMediate to OnUnMediate and answers them with the same
 * handler. UpdateLocales writes the texts and asks the clan manager whether a bonus for joining
 * may be mentioned.
 */
#include "rewards/bonus/ClanJoinTeamTutorialWindow.hpp"

#include "contracts/clans/IClanManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"

namespace hv::rewards {

HV_COMPONENT(ClanJoinTeamTutorialWindowView);
HV_WINDOW(ClanJoinTeamTutorialWindowMediator);

using game::LocalesCategory;

void ClanJoinTeamTutorialWindowView::Describe(Fields<ClanJoinTeamTutorialWindowView>& f) {
    f.Base<GameWindowView>();
    // Required because OnEnable and OnDisable use the join button without a null test; the close
    // button and the reward text are tested before use.
    f("joinButton", &ClanJoinTeamTutorialWindowView::_joinButton).Required();
    f("closeButton", &ClanJoinTeamTutorialWindowView::_closeButton);
    f("contentTitle", &ClanJoinTeamTutorialWindowView::_contentTitle);
    f("contentTexts", &ClanJoinTeamTutorialWindowView::_contentTexts);
    f("rewardText", &ClanJoinTeamTutorialWindowView::_rewardText);
}

void ClanJoinTeamTutorialWindowView::SetContentTitle(std::string text) { SetText(_contentTitle, std::move(text)); }
void ClanJoinTeamTutorialWindowView::SetRewardText(std::string text) {
    // An empty text switches the reward line off and a later non-empty one switches it on again,
    // so callers need no separate call to hide it.
    if (_rewardText) _rewardText->Object().SetActive(!text.empty());
    SetText(_rewardText, std::move(text));
}
void ClanJoinTeamTutorialWindowView::SetJoinText(std::string text) { SetButtonLabel(_joinButton, std::move(text)); }

void ClanJoinTeamTutorialWindowView::SetContentTexts(const std::vector<std::string>& texts) {
    // The shorter list ends the loop: with three texts and two labels the third text is dropped,
    // and with four labels the last one keeps what it had.
    for (size_t i = 0; i < texts.size() && i < _contentTexts.size(); ++i) SetText(_contentTexts[i], texts[i]);
}

void ClanJoinTeamTutorialWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    _joinButton->onClick.Add(this, &ClanJoinTeamTutorialWindowView::OnJoin);
    if (_closeButton) _closeButton->onClick.Add(this, &ClanJoinTeamTutorialWindowView::OnClose);
}

void ClanJoinTeamTutorialWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    // Has to mirror OnEnable, or a listener added there would stay attached while the view is
    // disabled.
    _joinButton->onClick.Remove(this, &ClanJoinTeamTutorialWindowView::OnJoin);
    if (_closeButton) _closeButton->onClick.Remove(this, &ClanJoinTeamTutorialWindowView::OnClose);
}

std::shared_ptr<ClanJoinTeamTutorialWindowData> ClanJoinTeamTutorialWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ClanJoinTeamTutorialWindowData>();
}

void ClanJoinTeamTutorialWindowMediator::OnMediate() {
    Target()->CLICK.Add(this, &ClanJoinTeamTutorialWindowMediator::OnClick);
    Target()->CLICK_CLOSE.Add(this, &ClanJoinTeamTutorialWindowMediator::OnClick);
}

void ClanJoinTeamTutorialWindowMediator::OnUnMediate() {
    Target()->CLICK.Remove(this, &ClanJoinTeamTutorialWindowMediator::OnClick);
    Target()->CLICK_CLOSE.Remove(this, &ClanJoinTeamTutorialWindowMediator::OnClick);
}

void ClanJoinTeamTutorialWindowMediator::UpdateLocales() {
    ClanJoinTeamTutorialWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_JOIN_TEAM", LocalesCategory::Tutorial));
    view.SetContentTitle(Localize("TXT_JOIN_NOW", LocalesCategory::Tutorial));
    view.SetContentTexts({Localize("TXT_TEAM_FREE_LIVES", LocalesCategory::Tutorial),
                          Localize("TXT_TEAM_FREE_GOLS", LocalesCategory::Tutorial),
                          Localize("TXT_TEAM_CHAT", LocalesCategory::Tutorial)});
    // The bonus comes with a player's first team only: one who has had a team is promised none.
    std::string reward;
    // When no bonus is due the text stays empty, which makes SetRewardText hide the line.
    if (_clanManager->NeedGiveReward()) {
        reward =
            LocalizeCount("TXT_TEAM_JOIN_BONUS", _clanManager->RewardForTeamJoin().Quantity, LocalesCategory::Tutorial);
    }
    view.SetRewardText(std::move(reward));
    view.SetJoinText(Localize("BTN_JOIN", LocalesCategory::Teams));
}

}  // namespace hv::rewards
