/*
 * Checks when a localized window fills its texts: at the start of each show, at a change of
 * language while it is shown, and not while it is hidden. `Texts` stands in for the localization
 * manager, names the language in each text and counts the asks, so a stale field or a double
 * refresh can be seen. The fixture injects it into a mediator and calls `ShowStart` and
 * `HideStart` directly, with no window manager.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/injection/Injector.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/ILocalizationManager.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/Backdrop.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/composite/LocalizedWindow.hpp"

namespace hv::ui {
namespace {

/// Texts in any language: a key reads "KEY in LANGUAGE". It counts the asks for each key.
struct Texts : ILocalizationManagerStub {
    // The count is `mutable` because the interface asks through a const method.
    std::string Get(std::string_view key) const override {
        ++asked[std::string(key)];
        return std::string(key) + " in " + language;
    }
    // Clears the counts before it raises the event, so `asked` then holds just the asks of this
    // one refresh.
    void Switch(std::string to) {
        language = std::move(to);
        asked.clear();
        LocalizationChanged.Invoke();
    }
    std::string language = "English";
    mutable std::map<std::string, int> asked;
};

struct Mediator final : LocalizedWindowMediator<LocalizedWindowView> {};

/// A window whose view lists its title and its body, and a part of it with a field of its own.
constexpr char WindowTemplate[] = R"({
  "LocalizedWindowView": { "localizedFields": ["Title", "Body"] },
  "children": [
    { "name": "Title", "Text": {}, "LocalizedField": { "key": "TITLE" } },
    { "name": "Body", "Text": {}, "LocalizedField": { "key": "BODY" } },
    { "name": "Part", "LocalizedContainerView": { "localizedFields": ["Hint"] },
      "children": [{ "name": "Hint", "Text": {}, "LocalizedField": { "key": "HINT" } }] }
  ]
})";

struct LocalizedWindow : testing::Test {
    // The mediator is injected before it gets its target, so the manager and the backdrop are
    // there when the view arrives.
    LocalizedWindow() {
        Resources::Put(ResourceKind::Template, "Test/LocalizedWindow", WindowTemplate);
        window = Template::Load("Test/LocalizedWindow").Instantiate();
        injector.Map<ILocalizationManager>().ToValue(texts);
        injector.Map<BlurComponent>().ToValue(backdrop->AddComponent<BlurComponent>());
        injector.Map<ExitManager>().ToValue(exit);
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(*window->GetComponent<LocalizedWindowView>()));
    }

    std::string TextOf(std::string_view name) const {
        return window->FindDescendant(name)->RequireComponent<Text>().GetText();
    }
    // Makes a new handle at each call, so adding or removing a part has to go by the object and
    // not by the handle.
    Handle<ILocalizableContainer> Part() const {
        return window->FindDescendant("Part")->GetComponent<LocalizedContainerView>();
    }

    test::TestRun run;
    Texts texts;
    ExitManager exit;
    Handle<SceneObject> backdrop = SceneObject::Create("Backdrop");
    Handle<SceneObject> window;
    Injector injector;
    // Declared last and so released first, while the texts and the exit manager that it was given
    // still exist.
    std::shared_ptr<Mediator> mediator = std::make_shared<Mediator>();
};

TEST_F(LocalizedWindow, FieldsFollowTheLanguageFromTheStartOfEachShowToTheStartOfTheHide) {
    mediator->ShowStart();
    EXPECT_EQ(TextOf("Title"), "TITLE in English");
    EXPECT_EQ(TextOf("Body"), "BODY in English");
    // "Part" lies inside the window but is not among the view's "localizedFields", so its hint
    // waits for `AddLocalizedConteiner`.
    EXPECT_EQ(TextOf("Hint"), "") << "a part that is not registered is left alone";
    texts.Switch("French");
    EXPECT_EQ(TextOf("Title"), "TITLE in French") << "while shown";

    mediator->HideStart();
    texts.Switch("German");
    EXPECT_EQ(TextOf("Title"), "TITLE in French") << "hidden, nothing changes";
    mediator->ShowStart();
    EXPECT_EQ(TextOf("Title"), "TITLE in German") << "the next show refreshes every field";
    EXPECT_EQ(TextOf("Body"), "BODY in German");
    mediator->HideStart();
}

TEST_F(LocalizedWindow, ARegisteredPartIsFilledAtOnceKeptOnceAndLetGo) {
    mediator->ShowStart();
    mediator->AddLocalizedConteiner(Part());
    EXPECT_EQ(TextOf("Hint"), "HINT in English") << "filled as it is added";
    mediator->AddLocalizedConteiner(Part());
    texts.Switch("French");
    EXPECT_EQ(TextOf("Hint"), "HINT in French") << "and again with the window's own fields";
    // The switch to French set the counts back, so each 1 is one ask during that refresh. Had the
    // part been kept twice, HINT would read 2.
    EXPECT_EQ(texts.asked, (std::map<std::string, int>{{"BODY", 1}, {"HINT", 1}, {"TITLE", 1}}))
        << "added twice, kept once";

    mediator->RemoveLocalizedContainer(Part());
    texts.Switch("German");
    EXPECT_EQ(TextOf("Title"), "TITLE in German");
    // The language went on to German, but the text from before the removal stays: removing a part
    // does not clear it.
    EXPECT_EQ(TextOf("Hint"), "HINT in French") << "removed, it is left as it was";
    mediator->HideStart();
}

}  // namespace
}  // namespace hv::ui
