/*
 * Gathers fixed colours as compile-time constants that are used without an instance. Several names
 * hold equal values but are not tied to each other, so a change to one leaves its twins as they
 * were.
 */
#pragma once

#include <string_view>

#include "platform/core/Math.hpp"

namespace hv::ui {

/// Named colours for code. Templates take theirs from the theme.
struct ColorConstants {
    // The digits are red, green and blue, two each: 0xBFFFBD is 191, 255 and 189.
    static constexpr Color kGreenStatus = Color::FromRgb(0xBFFFBD);
    static constexpr Color kRedStatus = Color::FromRgb(0xFFD0DC);
    static constexpr Color kGrayStatus = Color::FromRgb(0xCECDCD);
    static constexpr Color kYellowStatus = Color::FromRgb(0xFEFFDD);
    static constexpr Color kBlueStatus = Color::FromRgb(0xB9FBFF);
    static constexpr Color kGreenTimerProgress = Color::FromRgb(0x66FF00);
    static constexpr Color kYellowTimerProgress = Color::FromRgb(0xFFF600);
    static constexpr Color kOrangeTimerProgress = Color::FromRgb(0xFF7E00);
    static constexpr Color kRedTimerProgress = Color::FromRgb(0xFF0000);
    static constexpr Color kGreenCombinationText = Color::FromRgb(0x00FF24);
    static constexpr Color kYellowCombinationText = Color::FromRgb(0xFFF000);
    static constexpr Color kRedCombinationText = Color::FromRgb(0xFF0000);
    static constexpr Color kEnabledQuillonButtonLabelFont = Color::White();
    static constexpr Color kDisabledQuillonButtonLabelFont = Color::FromRgb(0x66676B);
    static constexpr Color kRedText = Color::FromRgb(0xF53E50);
    static constexpr Color kWhiteText = Color::FromRgb(0xFFFFFF);
    static constexpr Color kYellowText = Color::FromRgb(0xFFE100);
    // Equal to kGreenStatus and kCompetitionGreenColor, yet set on its own.
    static constexpr Color kGreenText = Color::FromRgb(0xBFFFBD);
    static constexpr Color kCashText = Color::FromRgb(0x44D144);
    // Equal to kYellowText; change both if they are to stay alike.
    static constexpr Color kChipsText = Color::FromRgb(0xFFE100);
    static constexpr Color kGreenBuildingColor = Color::FromRgb(0x008300, 0.7f);
    // The red of kRedText, here with 0.7 as a second argument.
    static constexpr Color kRedBuildingColor = Color::FromRgb(0xF53E50, 0.7f);
    static constexpr Color kWhiteBuildingColor = Color::White();
    static constexpr Color kCompetitionGreenColor = Color::FromRgb(0xBFFFBD);
    static constexpr Color kCompetitionBlueColor = Color::FromRgb(0xB9FBFF);
    // A string and not a Color, for text markup. It spells the same red as kRedText, and nothing
    // but care keeps the two equal.
    static constexpr std::string_view kPopulationRedHtmlColor = "#f53e50";
};

}  // namespace hv::ui
