/*
 * Translates the named parts of the older level format into elements by looking them up in ordered
 * tables of rules. FindRule returns the first row whose kind and sub-kind both match. Convert
 * creates an element of that row's type and then lets the row's reader fill in colour, layers,
 * size or index, or even replace the type. ConvertType needs only the type, so it uses two shorter
 * tables and runs no reader. The readers throw DataError when a number they cannot do without is
 * missing.
 */
#include "engine/config/legacy/ElementConverter.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/config/legacy/LegacyNames.hpp"
#include "platform/core/Strings.hpp"

namespace hv::engine {
namespace {

using namespace legacy;
using Part = LegacyElement::TypeName;
using Type = ElementTypes;

constexpr int LargeElementSize = 2;

// Turns a missing number into a DataError that quotes both texts of the part. Readers that can do
// without a number use value_or instead.
int RequireNumber(std::optional<int> number, const Part& part) {
    if (!number) throw DataError(fmt::format("the part ({:?}|{:?}) lacks its number", part.type, part.sub));
    return *number;
}

// Removes the prefix wherever it occurs and takes what is left as the number, so the prefix
// followed by 3 gives 3. Other text left over would have to parse as a number too.
int NumberAfter(std::string_view prefix, const Part& part) {
    return RequireNumber(ParseNumber<int>(ReplaceAll(part.sub, prefix, "")), part);
}

/// The digits after the given underscore, counted from 0, or else after the first later one that has some.
std::optional<int> NumberAfterUnderscore(std::string_view sub, size_t underscore) {
    const std::vector<std::string> pieces = Split(sub, '_');
    for (size_t i = underscore + 1; i < pieces.size(); ++i) {
        // Only the leading digits of a piece count. For "Barrel_lineVert_2" and underscore 0, the
        // piece "lineVert" yields none, so the loop goes on to "2" and returns 2.
        const std::string digits = pieces[i].substr(0, pieces[i].find_first_not_of("0123456789"));
        if (!digits.empty()) return ParseNumber<int>(digits);
    }
    return std::nullopt;
}

// What a row of the table reads from its part, given the row's sub-kind text.

void Plain(Element&, const Part&, std::string_view) {}

void Colored(Element& element, const Part& part, std::string_view) { element.Color = ColorByName(part.color); }

// Passes FromGroupColor to ColorByName as a second argument, which Colored does not, so the two
// readers are not interchangeable.
void Cube(Element& element, const Part& part, std::string_view) {
    element.Color = ColorByName(part.color, ElementColors::FromGroupColor);
}

// The prefix is the text of the row's own sub pattern, handed over by Convert. A row that uses
// this reader therefore needs a pattern whose text is exactly what stands beside the number.
void Layered(Element& element, const Part& part, std::string_view prefix) {
    element.Generations = NumberAfter(prefix, part);
}

void ColoredLayered(Element& element, const Part& part, std::string_view prefix) {
    Colored(element, part, prefix);
    Layered(element, part, prefix);
}

/// A large element was written as four numbered parts, of which the first stands for it.
void Large(Element& element, const Part& part, std::string_view prefix) {
    element.Generations = 0;
    // Part 0 becomes the element of 2 by 2 cells. Parts 1 to 3 become None, so that the same large
    // element is not created four times.
    if (NumberAfter(prefix, part) == 0) {
        element.Width = element.Height = LargeElementSize;
    } else {
        element.Type = Type::None;
    }
}

void ColoredLarge(Element& element, const Part& part, std::string_view prefix) {
    Large(element, part, prefix);
    // Large may have changed the type to None, and for those parts the colour name is not looked
    // up at all.
    if (element.Type != Type::None) Colored(element, part, prefix);
}

void Teleport(Element& element, const Part& part, std::string_view) {
    element.TeleportType = part.type == TELEPORT_OUT ? TeleportType::Exit : TeleportType::Enter;
    // A teleport must have an index and is refused without one, unlike a Wall, which falls back to
    // 0.
    element.TeleportIndex = RequireNumber(ParseNumber<int>(part.sub), part);
}

ElementColors BarrelColor(const Part& part) {
    const auto color = ParseEnum<TypeColorsLegacy>(part.color);
    // The name must equal that of the entry it parsed to, so a text that parses but is spelled
    // differently is refused.
    if (!color || EnumName(*color) != part.color) throw DataError(fmt::format("there is no colour {:?}", part.color));
    // The cast keeps the number, so TypeColorsLegacy and ElementColors must give the same colours
    // the same values.
    return static_cast<ElementColors>(*color);
}

/// "Barrel_2", or "Barrel_lineVert_2" for one whose content is fixed.
void Barrel(Element& element, const Part& part, std::string_view) {
    constexpr std::string_view Prefix = "Barrel_";
    // Works for both spellings, because the search skips pieces that do not begin with a digit:
    // "Barrel_2" and "Barrel_lineVert_2" both give 2.
    element.Generations = RequireNumber(NumberAfterUnderscore(part.sub, 0), part);

    const size_t prefixAt = part.sub.find(Prefix);
    const size_t nameBegin = prefixAt + Prefix.size();
    const size_t nameEnd = part.sub.rfind('_');
    // In "Barrel_2" the last underscore is at 6 and the name would begin at 7, so there is no name
    // and the colour is Rnd. In "Barrel_lineVert_2" the underscore is at 15, which leaves the name
    // between 7 and 15. The test for npos must come first, since nameBegin means nothing without a
    // prefix.
    if (prefixAt == part.sub.npos || nameEnd <= nameBegin) {
        element.Color = ElementColors::Rnd;
        return;
    }
    // The old name starts with a small letter and the enum's with a capital, so "lineVert" becomes
    // "LineVert" before it is parsed.
    const std::string name =
        ToUpperAscii(part.sub.substr(nameBegin, 1)) + part.sub.substr(nameBegin + 1, nameEnd - nameBegin - 1);
    // A name that is no exact entry of ElementTypes leaves PowerUpType and Color as Element::Of
    // set them.
    if (const auto powerUp = ParseEnum<Type>(name); powerUp && EnumName(*powerUp) == name) {
        element.PowerUpType = *powerUp;
        element.Color = BarrelColor(part);
    }
}

void Wall(Element& element, const Part& part, std::string_view) {
    element.TeleportIndex = ParseNumber<int>(part.sub).value_or(0);
}

/// The sub-kind holds the number of the part, the index of the wall and the cubes needed.
void Detonator(Element& element, const Part& part, std::string_view sub) {
    // A missing number becomes -1. A sub-kind such as "x_0_3_5" gives 0, 3 and 5 for the
    // underscores 0, 1 and 2.
    const auto number = [&](size_t underscore) { return NumberAfterUnderscore(part.sub, underscore).value_or(-1); };
    Colored(element, part, sub);
    element.TeleportIndex = number(1);
    // Part 0 alone becomes the Detonator of 2 by 2 cells. The others, and a part without a number,
    // turn into DetonatorChild but keep the colour and index read above.
    if (number(0) != 0) {
        element.Type = Type::DetonatorChild;
        return;
    }
    element.Generations = 0;
    element.WallMatchCount = number(2);
    element.Width = element.Height = LargeElementSize;
}

void AdditionalMoves(Element& element, const Part& part, std::string_view) {
    // The count stands at the end of the kind, not in the sub-kind: a kind that ends in 5 gives a
    // CountValue of 5.
    const std::optional<int> moves = TrailingNumber(part.type);
    if (!moves) throw DataError(fmt::format("Type {} don't contains count of moves in the end of type!", part.type));
    element.CountValue = *moves;
}

void Diamond(Element& element, const Part& part, std::string_view) {
    // Reads just the last character of the sub-kind, so the layers are a single digit.
    element.Generations = RequireNumber(ParseNumber<int>(part.sub.substr(part.sub.size() - 1)), part);
}

struct Rule {
    Pattern kind;
    // The text of this pattern is also what the reader receives as its prefix.
    Pattern sub;
    Type type;
    // Called after the type is set, so a reader may overwrite it. Rows that name no reader take
    // the element as Element::Of makes it.
    void (*read)(Element&, const Part&, std::string_view) = Plain;
};

// In each table the first row that matches decides.

constexpr Rule ElementRules[] = {
    {CELL, Any, Type::Cell, Cube},
    {EMPTY_CELL, Any, Type::DisabledCellPassable},
    {Any, EMPTY_CELL, Type::DisabledCellPassable},
    {Any, LINE_VERT, Type::LineVert},
    {Any, LINE_HOR, Type::LineHor},
    {Any, COLOR_BOMB, Type::ColorBomb, Colored},
    {Any, BOMB, Type::Bomb},
    {MULTI_CELL, Containing(BIG_DROP_ELEMENT), Type::BigDropElement, Large},
    {MULTI_CELL, Containing(BIG_CAKE), Type::BoxOfSweets, Large},
    {MULTI_CELL, Containing(SAME_BOX_OF_SWEETS), Type::SameColoredLanterns, ColoredLarge},
    {MULTI_CELL, Containing(BOX_OF_SWEETS), Type::ColoredLanterns, Large},
    {MULTI_CELL, Containing(GIANTPINATA), Type::GiantPinata, Large},
    {GOALS, Any, Type::DropElement},
    {OBSTACLE, BEACH_BALL, Type::Ball},
    {OBSTACLE, POPCORN, Type::PopCorn},
    {OBSTACLE, Containing(BRICK), Type::StaticBlocker, Layered},
    {OBSTACLE, BUBBLE, Type::Bubble},
    {OBSTACLE, FISHING_CUPCAKE, Type::ColoredBall, Colored},
    {OBSTACLE, CHERRY, Type::ClayAim},
    {OBSTACLE, Containing(SPONGE_CAKE), Type::Clay, Layered},
    {OBSTACLE, Containing(SPONGE_CAKE_EMPTY), Type::ClayEmpty, Layered},
    {OBSTACLE, CHOCOLATE, Type::Chocolate},
    {OBSTACLE, Containing(JELLY), Type::Cage, Layered},
    {OBSTACLE, COLOR_EGG, Type::ColoredBall2, Colored},
    {UFO, Any, Type::Ufo},
    {OBSTACLE, PEARL, Type::SuitCase},
    {OBSTACLE, Containing(CLOCK), Type::Clock, Layered},
    {GENERATOR, GENERATOR_AIM, Type::Generator},
    {TELEPORT_IN, Any, Type::Teleport, Teleport},
    {TELEPORT_OUT, Any, Type::Teleport, Teleport},
    {OBSTACLE, Containing(COLORED_CRATE), Type::ColoredCrate, ColoredLayered},
    {OBSTACLE, Containing(FIREWORKS), Type::Fireworks, Layered},
    {OBSTACLE, Containing(METALCRATE), Type::MetalCrate, Layered},
    {OBSTACLE, Containing(BARREL), Type::Barrel, Barrel},
    {GENERATOR, GENERATOR_BUBBLE, Type::GeneratorBubble},
    {GENERATOR, PUMP, Type::Pump},
    {WALL, Any, Type::Wall, Wall},
    {DETONATOR, Any, Type::Detonator, Detonator},
    {Containing(ADDITIONALMOVES), Any, Type::AdditionalMoves, AdditionalMoves},
    {OBSTACLE, MOLE, Type::Mole},
    {OBSTACLE, SOAP, Type::Soap},
    {OBSTACLE, PINATA, Type::Pinata},
    {OBSTACLE, Containing(DIAMOND), Type::Diamond, Diamond},
    {END_GOALS, Any, Type::EndGoals},
    {END_DROP_MULTICELL, Any, Type::EndGoalsBigDrop},
};

/// Spawned kinds that need no sub-kind.
constexpr Rule SpawnKindRules[] = {
    {CELL, Any, Type::Cell},
    {UFO, Any, Type::Ufo},
    {GOALS, Any, Type::DropElement},
    {END_GOALS, Any, Type::EndGoals},
    {END_DROP_MULTICELL, Any, Type::EndGoalsBigDrop},
    {EMPTY_CELL, Any, Type::DisabledCellPassable},
};

// Consulted once SpawnKindRules has found nothing and the sub-kind is known not to be empty. The
// rows for Any kind stand at the end, so that the rows for a particular kind are tried before
// them.
constexpr Rule SpawnSubKindRules[] = {
    {MULTI_CELL, Containing(BIG_DROP_ELEMENT), Type::BigDropElement},
    {MULTI_CELL, Containing(BIG_CAKE), Type::BoxOfSweets},
    {MULTI_CELL, Containing(BOX_OF_SWEETS), Type::ColoredLanterns},
    {OBSTACLE, COLOR_EGG, Type::ColoredBall2},
    {OBSTACLE, POPCORN, Type::PopCorn},
    {OBSTACLE, PINATA, Type::Pinata},
    {OBSTACLE, SOAP, Type::Soap},
    {OBSTACLE, PEARL, Type::SuitCase},
    {OBSTACLE, BUBBLE, Type::Bubble},
    {OBSTACLE, CHERRY, Type::ClayAim},
    {OBSTACLE, BEACH_BALL, Type::Ball},
    {OBSTACLE, CHOCOLATE, Type::Chocolate},
    {OBSTACLE, DIAMOND, Type::Diamond},
    {OBSTACLE, Containing(JELLY), Type::Cage},
    {OBSTACLE, Containing(BRICK), Type::StaticBlocker},
    {OBSTACLE, Containing(SPONGE_CAKE), Type::Clay},
    {OBSTACLE, Containing(SPONGE_CAKE_EMPTY), Type::ClayEmpty},
    {OBSTACLE, Containing(FISHING_CUPCAKE), Type::ColoredBall},
    {OBSTACLE, Containing(BARREL), Type::Barrel},
    {OBSTACLE, Containing("Fireworks"), Type::Fireworks},
    {OBSTACLE, Containing("Clock"), Type::Clock},
    {DROPITEM, OBSTACLE_PEARL, Type::SuitCase},
    {DROPITEM, OBSTACLE_FISHING_CUPCAKE, Type::ColoredBall},
    {DROPITEM, OBSTACLE_BEACH_BALL, Type::Ball},
    {DROPITEM, GOALS_GOALS, Type::DropElement},
    {DROPITEM, OBSTACLE_SOAP, Type::Soap},
    {DROPITEM, OBSTACLE_PINATA, Type::Pinata},
    {DROPITEM, OBSTACLE_COLOR_EGG, Type::ColoredBall2},
    {DROPITEM, Containing(ADDITIONALMOVES), Type::AdditionalMoves},
    {DROPITEM, Containing(BARREL), Type::Barrel},
    {DROPITEM, Containing("Fireworks"), Type::Fireworks},
    {DROPITEM, Containing("Clock"), Type::Clock},
    {DROPITEMCELL, Containing(COLOR), Type::Cell},
    {Any, END_GOALS, Type::EndGoals},
    {Any, LINE_VERT, Type::LineVert},
    {Any, LINE_HOR, Type::LineHor},
    {Any, COLOR_BOMB, Type::ColorBomb},
    {Any, BOMB, Type::Bomb},
    {Any, EMPTY_CELL, Type::DisabledCellPassable},
};

// The pointer leads into the table itself, which lasts as long as the program, so callers may keep
// it. Null means that no row matched.
const Rule* FindRule(std::span<const Rule> rules, const LegacyElement::BaseName& part) {
    const auto found = std::ranges::find_if(
        rules, [&](const Rule& rule) { return rule.kind.Matches(part.type) && rule.sub.Matches(part.sub); });
    return found == rules.end() ? nullptr : &*found;
}

}  // namespace

ElementPtr ElementConverter::Convert(const LegacyElement::TypeName& oldElement) {
    const Rule* rule = FindRule(ElementRules, oldElement);
    // A part that matches no row is not an error here, and ConvertCell ends its chain at such a
    // null. ConvertType throws in the same case.
    if (!rule) return nullptr;
    auto element = std::make_shared<Element>(Element::Of(rule->type));
    rule->read(*element, oldElement, rule->sub.text);
    return element;
}

ElementTypes ElementConverter::ConvertType(const LegacyElement::BaseName& oldElement) {
    if (oldElement.type.empty()) throw DataError("Type is null!");
    // The kinds go first because they need no sub-kind: a CELL with an empty one is accepted here,
    // before the test below would refuse it.
    if (const Rule* rule = FindRule(SpawnKindRules, oldElement)) return rule->type;
    if (oldElement.sub.empty()) throw DataError("Sub is null!");
    if (const Rule* rule = FindRule(SpawnSubKindRules, oldElement)) return rule->type;
    throw DataError(fmt::format("Element of type ({}|{}) not converted!", oldElement.type, oldElement.sub));
}

}  // namespace hv::engine
