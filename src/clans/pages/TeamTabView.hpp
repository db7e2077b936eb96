#pragma once

// The team tab, and the page of what teams bring while the feature is still locked for the player.

#include <string>
#include <vector>

#include "clans/pages/TeamPages.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv {
class Text;
}  // namespace hv

namespace hv::clans {

/// The team tab: the own team's chat, the teams to join, the lesson of a locked feature, or a spinner.
class UIClanTabTeam final : public UIClanTabLocalized, public ITeamTabView {
public:
    void OnShow() override;
    void Localize() override;
    void ShowTimeAlert() override;
    void ShowInfo() override;
    void ShowChat() override;
    void ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) override;
    void SetCaption(const std::string& key) override;
    static void Describe(Fields<UIClanTabTeam>& f) { f.Base<UIClanTabBase>(); }

private:
    std::string _captionKey = "TXT_TEAMS";
};

/// What teams bring, while the feature is still locked for the player.
class UIClanPageInfo final : public UIClanPageLocalized {
public:
    void OnShow(const ModelPtr&) override { Localize(); }
    void Localize() override;
    static void Describe(Fields<UIClanPageInfo>& f);

private:
    std::vector<Handle<Text>> _captions;
};

}  // namespace hv::clans
