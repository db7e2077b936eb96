/*
 * Operates the file picker as a user would, finding its controls by their text in what the last
 * pass drew and clicking them. The fixture lays out a small folder tree, opens a picker for .json
 * files on it and collects each answer with its status. Because the picker draws anew as frames
 * run, a test has to run frames before it looks for controls and after it changes something. The
 * answers are kept in a list, so an answer given twice would show.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "devtools/filepicker/FileSelector.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/immediate/ImmediateGui.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

namespace fs = std::filesystem;
using Status = FileSelector::Status;

/// A folder with nine subfolders, two level files and a picture, and one level file in the first subfolder.
struct Picker : testing::Test {
    Picker() {
        // Nine folders fill two rows of four and leave one over, which the layout test counts on.
        for (int i = 1; i <= 9; ++i) fs::create_directories(root / ("folder" + std::to_string(i)));
        // The picture has the wrong ending and must not be listed.
        for (const char* name : {"a.json", "b.json", "c.png"}) files::Write(root / name, "{}");
        files::Write(root / "folder1" / "d.json", "{}");
        picker = &FileSelector::GetFiles(
            root.string(),
            [this](Status status, const std::vector<std::string>& paths) { answers.emplace_back(status, paths); },
            ".json");
    }

    /// The controls that the last pass drew with that text.
    std::vector<SceneObject*> Controls(const std::string& text) {
        std::vector<SceneObject*> found;
        ImmediateGui& gui = picker->Gui();
        for (int i = 0; i < gui.ControlCount(); ++i) {
            SceneObject* control = gui.ControlAt(i);
            // A control may be null or have no text; both are passed over.
            const Text* label = control ? control->GetComponentInChildren<Text>() : nullptr;
            if (label && label->GetText() == text) found.push_back(control);
        }
        return found;
    }
    void Tap(const std::string& text) {
        const std::vector<SceneObject*> found = Controls(text);
        // The text must belong to exactly one control. A failed ASSERT leaves only this helper, so
        // the test itself goes on with the failure recorded.
        ASSERT_EQ(found.size(), 1u) << text;
        found.front()->RequireComponent<Button>().Click();
        // Lets the picker take the click and draw again, so that the next search sees the result.
        run.RunFrames(2);
    }
    bool IsChosenColour(const std::string& text) {
        // A chosen file's button is green, so its red part is low. The text must be on screen, as
        // the first match is used directly.
        return Controls(text).front()->RequireComponent<Image>().color.r < 0.5F;
    }

    // Before the run: the picker answers once more as the run's scene destroys it.
    std::vector<std::pair<Status, std::vector<std::string>>> answers;
    test::TestRun run;
    fs::path root = Folders::Persistent() / "picker";
    FileSelector* picker = nullptr;
};

TEST_F(Picker, TheStartingFolderListsItsFilesAndItsFoldersInRowsOfFour) {
    run.RunFrames(2);
    EXPECT_EQ(Controls("Select a .json File").size(), 1u);
    // The window's box is drawn just before its title.
    int title = 0;
    // Finds the title's place in the drawing order by comparing the controls themselves.
    while (title < picker->Gui().ControlCount() && picker->Gui().ControlAt(title) != Controls("Select a .json File")[0])
        ++title;
    // At place 0 there would be no control before the title to measure.
    ASSERT_GT(title, 0);
    const Vec2 window = picker->Gui().ControlAt(title - 1)->GetRectTransform().SizeDelta();
    EXPECT_EQ(window.x, 600);
    EXPECT_EQ(window.y, 600);
    EXPECT_EQ(Controls("a.json").size(), 1u) << "the files show at once";
    EXPECT_EQ(Controls("b.json").size(), 1u);
    EXPECT_TRUE(Controls("c.png").empty());
    EXPECT_TRUE(Controls("Confirm").empty()) << "nothing chosen yet";
    std::map<float, int> rows;
    for (int i = 1; i <= 9; ++i) {
        const std::vector<SceneObject*> button = Controls("folder" + std::to_string(i));
        ASSERT_EQ(button.size(), 1u);
        EXPECT_EQ(button.front()->GetRectTransform().SizeDelta().x, 130);
        // Buttons at the same height form a row, so this counts the folders of each row by their
        // y.
        ++rows[button.front()->GetRectTransform().AnchoredPosition().y];
    }
    std::vector<int> counts;
    counts.reserve(rows.size());
    for (const auto& [y, count] : rows) counts.push_back(count);
    // The map orders the rows by height; sorting by size makes the check independent of which row
    // comes first.
    std::ranges::sort(counts, std::greater());
    EXPECT_THAT(counts, testing::ElementsAre(4, 4, 1));
}

TEST_F(Picker, TitlesButtonsAndSeparatorsDrawInTheirOwnStyles) {
    const auto fontOf = [&](const std::string& text) {
        return Controls(text).front()->GetComponentInChildren<Text>()->Style().fontSize;
    };
    run.RunFrames(2);
    // A copy, from which the styles below are made and against which the defaults are compared.
    const GuiSkin skin = picker->Gui().skin;
    EXPECT_EQ(fontOf("Files : "), skin.label.fontSize) << "with none set, the skin's label style";
    // Without an argument the call reads the style, with one it sets it.
    EXPECT_EQ(FileSelector::titleStyle().fontSize, skin.label.fontSize) << "and kept";

    GuiStyle title = skin.label;
    // The three sizes, 37, 21 and 19, differ so that each text shows which style it was drawn in.
    title.fontSize = 37;
    FileSelector::titleStyle(title);
    GuiStyle button = skin.button;
    button.fontSize = 21;
    FileSelector::buttonStyle(button);
    GuiStyle separator = skin.label;
    separator.fontSize = 19;
    FileSelector::labelStyle(separator);
    // The styles belong to the class, but the controls show them only after another pass.
    run.RunFrames(2);
    for (const char* section : {"Path : ", "Directories : ", "Files : ", "Actions", "Selected Files : "})
        EXPECT_EQ(fontOf(section), 37) << section;
    EXPECT_EQ(fontOf("a.json"), 21);
    EXPECT_EQ(fontOf("folder9"), 21);
    EXPECT_EQ(fontOf("picker"), 21) << "the current folder's name";
    EXPECT_EQ(fontOf(" > "), 19);
    EXPECT_EQ(fontOf("Select All"), skin.button.fontSize) << "the plain button style";

    FileSelector::titleStyle(std::nullopt);
    EXPECT_EQ(FileSelector::titleStyle().fontSize, skin.label.fontSize) << "setting none goes back to the skin";
}

TEST_F(Picker, ChosenFilesOfTwoFoldersAreHandedOverOnConfirm) {
    run.RunFrames(2);
    Tap("a.json");
    EXPECT_TRUE(IsChosenColour("a.json")) << "green";
    Tap("b.json");
    // The second tap undoes the first, so b.json must be missing from the answer.
    Tap("b.json");
    EXPECT_FALSE(IsChosenColour("b.json")) << "chosen again, it is let go";
    // Entering the folder sets both path and selectedFolder; the tap on "picker" below leads back
    // and sets only path. The choice of a.json has to outlast both moves.
    Tap("folder1");
    EXPECT_EQ(picker->path, (root / "folder1").string());
    EXPECT_EQ(picker->selectedFolder, (root / "folder1").string()) << "entering a folder chooses it";
    Tap("d.json");
    Tap("picker");
    EXPECT_EQ(picker->path, root.string());
    EXPECT_EQ(picker->selectedFolder, (root / "folder1").string()) << "going up changes no choice";
    Tap("Confirm");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, Status::Successful);
    // One file from each folder, with full paths; their order is left open.
    EXPECT_THAT(answers[0].second,
                testing::UnorderedElementsAre((root / "a.json").string(), (root / "folder1" / "d.json").string()));
    // More frames, to show that a confirmed picker does not answer again.
    run.RunFrames(2);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Picker, CancelAnswersOnceAndAPickerDestroyedWhileOpenSaysSo) {
    run.RunFrames(2);
    // With a file chosen first, the empty list below shows that cancelling hands over no choice.
    Tap("a.json");
    Tap("Cancel");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, Status::Cancelled);
    EXPECT_TRUE(answers[0].second.empty());
    run.RunFrames(3);
    EXPECT_EQ(answers.size(), 1u);

    std::vector<std::string> folders;
    FileSelector& second = FileSelector::GetFolder(root.string(), [&](Status status, const std::string& path) {
        folders.push_back(std::string(EnumName(status)) + " " + path);
    });
    run.RunFrames(2);
    // Destroyed within the test, while the local list that the callback refers to still exists.
    second.Object().Destroy();
    run.RunFrames(2);
    // The blank at the end is followed by the path, which is empty.
    EXPECT_THAT(folders, testing::ElementsAre("Destroyed "));
}

}  // namespace
}  // namespace hv::devtools
