/*
 * Checks that settings reach the services behind them, and that the sound choice survives a save
 * and restore.
 */
#include "system/settings/SettingsManager.hpp"

#include <gtest/gtest.h>

#include "engine/host/Zirur2Events.hpp"
#include "system/GameManager.hpp"
#include "tests/system/ShellServices.hpp"

namespace hv::system {
namespace {

using enum SystemLanguage;

TEST_F(ShellServices, ALanguageThatFellBackToEnglishCanBeChosenAgain) {
    const auto settings = injector.Make<SettingsManager>();
    settings->SetLanguage(Korean);
    // The language changes without the settings hearing of it from their own setter, so choosing
    // Korean again must not be skipped as unchanged.
    texts.SetLanguage(English);
    settings->SetLanguage(Korean);
    EXPECT_EQ(texts.Language(), Korean);
}

TEST_F(ShellServices, SwitchingSoundOffMutesTheBoardAndIsSaved) {
    const auto settings = injector.Make<SettingsManager>();
    settings->SetSound(false);
    EXPECT_TRUE(engine::Zirur2Events::Instance().IsSoundsMuted());

    // A second manager is used so that the value can come only from the saved data.
    const auto restored = injector.Make<SettingsManager>();
    restored->ApplySaveDTO(settings->GetSaveDTO());
    EXPECT_FALSE(restored->Sound());
    // A fresh save switches sound back on, over the false just restored.
    restored->ApplySaveDTO(GameSaveDTO());
    EXPECT_TRUE(restored->Sound());
}

}  // namespace
}  // namespace hv::system
