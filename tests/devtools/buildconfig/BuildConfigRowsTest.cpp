/*
 * Fills the row groups of two window templates with three records each and switches rows by hand,
 * to settle when a group raises OnSelect. Filled ties a group to its records and notes each
 * reported value by name, so a test can compare the labels, the toggles and the order of the
 * reports.
 */
#include <gmock/gmock.h>

#include "devtools/buildconfig/BuildConfigRows.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

using testing::ElementsAre;

/// A group filled with three records, the second active, whose choices are noted by name.
template <class Group, class Entity>
struct Filled {
    Filled(Group& group, std::vector<Entity> entities) : group(group), entities(std::move(entities)) {
        // The parameter hides the member and has been moved from, hence this->. The group is given
        // the address of the member, which lives as long as this object does.
        group.SetData(&this->entities);
        // Added after the group is filled, so chosen starts with what the test itself switches.
        // The handler captures this, so the object must stay where it was built.
        group.OnSelect.Add(&listener, [this](auto value) { chosen.push_back(EnumName(value)); });
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& row : group.Views())
            labels.push_back(row->Object().template GetComponentInChildren<Text>()->GetText());
        return labels;
    }
    std::vector<bool> On() const {
        std::vector<bool> on;
        for (const auto& row : group.Views()) on.push_back(row->GetToggle().IsOn());
        return on;
    }

    Group& group;
    std::vector<Entity> entities;
    Tracked listener;
    std::vector<std::string> chosen;
};

TEST(BuildConfigRows, AnEnvironmentReportsOnlyBeingChosenAndACategoryAlsoBeingLetGo) {
    test::TestRun run;
    SceneObject& servers = Template::Load("Windows/PreloadBuildConfiguration/Servers").Instantiate();
    using game::ServerType;
    Filled environments(servers.RequireComponent<ServerComponentView>(),
                        std::vector<game::ServerEntity>{
                            {ServerType::DEV, false}, {ServerType::PREDPROD, true}, {ServerType::PROD, false}});
    EXPECT_THAT(environments.Labels(), ElementsAre("DEV", "PREDPROD", "PROD"));
    EXPECT_THAT(environments.On(), ElementsAre(false, true, false));
    // Two rows change here, PROD to on and PREDPROD to off, but only one choice may be noted.
    environments.group.Views()[2]->GetToggle().SetIsOn(true);
    EXPECT_THAT(environments.On(), ElementsAre(false, false, true));
    EXPECT_THAT(environments.chosen, ElementsAre("PROD")) << "the row turning off says nothing";

    SceneObject& window =
        Template::Load("Windows/PreloadBuildConfiguration/PreloadBuildConfigurationWindow").Instantiate();
    using game::BankDebugType;
    Filled categories(
        window.FindDescendant("Category")->FindDescendant("Rows")->RequireComponent<AdsComponentView>(),
        std::vector<game::AdsEntity>{
            {BankDebugType::Payed, false}, {BankDebugType::NonPayed, true}, {BankDebugType::Broad, false}});
    // The labels are in upper case, while chosen holds the names of the enum values, such as
    // NonPayed.
    EXPECT_THAT(categories.Labels(), ElementsAre("PAYED", "NONPAYED", "BROAD"));
    EXPECT_THAT(categories.On(), ElementsAre(false, true, false));
    // Switching Payed on notes NonPayed going off and then Payed; switching it off notes Payed
    // again. That makes three reports, and no row has to stay on.
    categories.group.Views()[0]->GetToggle().SetIsOn(true);
    categories.group.Views()[0]->GetToggle().SetIsOn(false);
    EXPECT_THAT(categories.chosen, ElementsAre("NonPayed", "Payed", "Payed"))
        << "the row that goes off reports first, and switching the last one off reports too";

    // Rows added to the old ones would make six.
    categories.group.SetData(&categories.entities);
    EXPECT_EQ(categories.group.Views().size(), 3u) << "filled again, the rows are replaced";
}

}  // namespace
}  // namespace hv::devtools
