/*
 * Puts the team tab and its page for a locked feature on screen. Showing the tab resets the
 * caption and passes on a pending spinner request before TeamTab::OnShow runs, which then answers
 * through the ITeamTabView calls by placing a page or changing the caption key.
 */
#include "clans/pages/TeamTabView.hpp"

#include "clans/chat/ClanChatPage.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/pages/JoinListViews.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTabTeam);
HV_COMPONENT(UIClanPageInfo);

namespace {

using views::SetText;
using views::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The team tab

void UIClanTabTeam::OnShow() {
    _captionKey = "TXT_TEAMS";
    Localize();
    if (ClanSystemPopup::TakeTimeAlertOnTeamTab()) TeamTab::SetShowTimeAlert(true);
    TeamTab::OnShow(Handle<ITeamTabView>(static_cast<ITeamTabView*>(this), Life()));
}

// The base is named because this class's own SetCaption takes a key and calls Localize; an
// unqualified call would recurse without end.
void UIClanTabTeam::Localize() { UIClanTabBase::SetCaption(Text(_captionKey)); }

void UIClanTabTeam::ShowTimeAlert() { ShowPage<UIClanPageTimeAlert>(); }

void UIClanTabTeam::ShowInfo() { ShowPage<UIClanPageInfo>(); }

void UIClanTabTeam::ShowChat() { ShowPage<UIClanPageChat>(); }

void UIClanTabTeam::ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) {
    ShowPage<UIClanPageCreateOrJoinClan>(clans);
}

void UIClanTabTeam::SetCaption(const std::string& key) {
    _captionKey = key;
    Localize();
}

void UIClanPageInfo::Describe(Fields<UIClanPageInfo>& f) {
    f.Base<UIClanPageBase>();
    f("captions", &UIClanPageInfo::_captions);
}

void UIClanPageInfo::Localize() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    const std::vector<std::string> texts = InfoPageTexts(*hub);
    // The shorter list sets the limit: with four captions and three texts, the fourth caption
    // keeps what it had.
    for (std::size_t i = 0; i < _captions.size() && i < texts.size(); ++i) SetText(_captions[i], texts[i]);
}

}  // namespace hv::clans
