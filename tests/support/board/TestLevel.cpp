/*
 * Translates between the short text notation of the tests and the engine's level data. MakeLevel
 * parses rows, refill colours and goals into a LevelConfig, and all three go through ParseCell, so
 * a cell is written the same way everywhere. Spell goes the other way, from a snapshot cell to
 * text, using the same Symbols table. Text that names no known cell or detail throws
 * std::invalid_argument, so a typing slip stops the test before a board exists.
 */
#include "tests/support/board/TestLevel.hpp"

#include <algorithm>
#include <sstream>

#include "platform/core/Strings.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::test {
namespace {

using namespace engine;

struct Symbol {
    std::string_view text;
    ElementTypes type;
    ElementColors color = ElementColors::None;
};

// Read in both directions: ParseCell searches by text, Spell by type and, for Cell alone, by
// colour. Each text is one character, which is what lets a row be written without spaces.
constexpr Symbol Symbols[] = {
    {"B", ElementTypes::Cell, ElementColors::Blue},
    {"G", ElementTypes::Cell, ElementColors::Green},
    {"O", ElementTypes::Cell, ElementColors::Orange},
    {"P", ElementTypes::Cell, ElementColors::Purple},
    {"R", ElementTypes::Cell, ElementColors::Red},
    {"Y", ElementTypes::Cell, ElementColors::Yellow},
    {"S", ElementTypes::Cell, ElementColors::Super},
    {"?", ElementTypes::Cell, ElementColors::Rnd},
    {"-", ElementTypes::LineHor},
    {"|", ElementTypes::LineVert},
    {"*", ElementTypes::Bomb},
    {"@", ElementTypes::ColorBomb, ElementColors::Red},
    {".", ElementTypes::EmptyCell},
    {"#", ElementTypes::DisabledCellNotPassable},
    {"~", ElementTypes::DisabledCellPassable},
};

const Symbol* FindSymbol(std::string_view text) {
    const auto* found = std::ranges::find(Symbols, text, &Symbol::text);
    return found == std::end(Symbols) ? nullptr : found;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char character : text) characters.emplace_back(1, character);
    return characters;
}

// The forms are tried in order: "B" sets the colour, "3" the generations, "Name=value" a field,
// "2x3" a width of 2 and a height of 3. The field test comes before the size test, so an x in a
// field's name or value does no harm.
void ApplyDetail(Element& element, const std::string& detail) {
    if (const Symbol* symbol = FindSymbol(detail)) {
        element.Color = symbol->color;
    } else if (const auto generations = ParseNumber<int>(detail)) {
        element.Generations = *generations;
    } else if (const auto field = Split(detail, '='); field.size() == 2) {
        ReadInto(Value::Of({{field[0], field[1]}}), element, {.strict = true});
    } else if (const auto size = Split(detail, 'x'); size.size() == 2) {
        element.Width = std::stoi(size[0]);
        element.Height = std::stoi(size[1]);
    } else {
        throw std::invalid_argument("Unknown detail of a cell: " + detail);
    }
}

// Reads "type:detail:detail>child". The text is cut at the first '>', and the rest is parsed by
// the same rules, so "A>B>C" nests C in B and B in A. A lone "_" gives a null pointer, not an
// element.
ElementPtr ParseCell(const std::string& text) {
    if (text == "_") return nullptr;
    const size_t chain = text.find('>');
    const auto parts = Split(text.substr(0, chain), ':');
    const Symbol* symbol = FindSymbol(parts[0]);
    const auto type = symbol ? symbol->type : ParseEnum<ElementTypes>(parts[0]);
    if (!type) throw std::invalid_argument("Unknown cell: " + text);

    auto element = std::make_shared<Element>(Element::Of(*type, symbol ? symbol->color : ElementColors::None, 0));
    for (size_t index = 1; index < parts.size(); ++index) ApplyDetail(*element, parts[index]);
    if (chain != std::string::npos) element->ChildElement = ParseCell(text.substr(chain + 1));
    return element;
}

ElementMatrix ParseRows(const Rows& rows) {
    ElementMatrix matrix;
    size_t width = 0;
    for (const std::string& row : rows) {
        // "RRG" is three cells, since each character is a symbol. "R G" and "R:2" contain
        // characters that are not, so they are split at spaces, into two cells and one.
        const bool isTerse =
            std::ranges::all_of(Characters(row), [](const auto& cell) { return cell == "_" || FindSymbol(cell); });
        std::ranges::transform(isTerse ? Characters(row) : Words(row), std::back_inserter(matrix.emplace_back()),
                               ParseCell);
        width = std::max(width, matrix.back().size());
    }
    // Short rows are filled with holes on the right: {"RG", "B"} becomes RG and B#. The fillers of
    // one row share one Element, so changing one in `edit` changes them all.
    for (auto& row : matrix) row.resize(width, ParseCell("#"));
    return matrix;
}

// Needs at least one colour. Division rounds down, and the first colour takes the remainder so
// that the total is 100: three colours get 33 each, 99 in all, and end as 34, 33, 33.
ColorOdds EqualOdds(const std::string& colors) {
    ColorOdds odds;
    for (const std::string& color : Characters(colors))
        odds.push_back({ParseCell(color)->Color, 100 / static_cast<int>(colors.size())});
    odds.front().percent += 100 - TotalPercent(odds);
    return odds;
}

}  // namespace

LevelConfig MakeLevel(const Rows& rows, const LevelSetup& setup) {
    LevelConfig level;
    level.FillElements = ParseRows(rows);
    level.Moves.Basic = setup.moves;
    level.LevelOptions.ColorOption = EqualOdds(setup.refill);
    level.LevelOptions.PowerUp = {{ElementTypes::LineHor, 50}, {ElementTypes::LineVert, 50}};
    for (const std::string& goal : Words(setup.goals)) {
        // The last '=' is the one before the count, because a detail may hold one too:
        // "R:Width=2=5" asks for five of "R:Width=2".
        const size_t equals = goal.rfind('=');
        level.Goals.push_back({*ParseCell(goal.substr(0, equals)), std::stoi(goal.substr(equals + 1))});
    }
    // Runs last, so the test can override anything set above.
    if (setup.edit) setup.edit(level);
    return level;
}

std::string Spell(const tools::CellSnapshot* cell) {
    if (!cell) return ".";
    std::string text;
    for (const ElementTypes cover : cell->covers) text += EnumName(cover) + '>';
    // Only a Cell must match in colour. A ColorBomb of another colour is still "@", though "@"
    // parses as a red one.
    const auto* symbol = std::ranges::find_if(Symbols, [&](const Symbol& known) {
        return known.type == cell->type && (cell->type != ElementTypes::Cell || known.color == cell->color);
    });
    return text + (symbol == std::end(Symbols) ? EnumName(cell->type) : std::string(symbol->text));
}

}  // namespace hv::test
