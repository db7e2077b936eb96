/*
 * Turns expression text into Json values by parsing and computing in one pass, with no syntax
 * tree. Interpolate finds the braces and hands each expression to Evaluate, which runs a Parser
 * whose methods call each other from the loosest binding (Conditional) to the tightest (Atom).
 * They all consume the shared view `_rest` from the front, so the order of the calls is the
 * grammar. Names are looked up in a chain of Scopes. ToText, ToNumber and IsTrue convert loosely
 * between types, and the operators and the template code share them.
 */
#include "tools/assets/art/Expression.hpp"

#include "tools/assets/art/Functions.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace hv::pipeline {
namespace {

// The whole text must be a finite number: "-2.5" passes, while "2px", " 2", "" and "inf" give
// nullopt.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Text that reads as a number counts as one, since template values often arrive as strings. Lists,
// records and null give nullopt.
std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    return value.is_string() ? ParseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

// Adds only when both sides read as numbers, and joins text otherwise: '1' + '2' is 3, but 'a' +
// 1.5 is "a1.5".
Json Add(const Json& left, const Json& right) {
    if (AsNumber(left) && AsNumber(right)) {
        return ToNumber(left) + ToNumber(right);
    }
    return ToText(left) + ToText(right);
}

// Both ends are included: 1..3 gives 1, 2, 3, and 3..1 gives an empty list. Adding a whole step to
// `from` each time keeps rounding errors from piling up.
Json Range(const Json& first, const Json& last) {
    Json list = Json::array();
    const double from = ToNumber(first);
    const double to = ToNumber(last);
    for (int step = 0; from + step <= to; ++step) {
        list.push_back(from + step);
    }
    return list;
}

/// Lists wrap around, so a short list of colours can be cycled. An absent field is null, which is false.
Json Index(const Json& container, const Json& key) {
    if (container.is_array() && !container.empty()) {
        const auto count = std::ssize(container);
        // The second `+ count` and `%` bring negative keys into range, as C++ keeps the sign of a
        // remainder. With three items, key -1 gives (-1 + 3) % 3 = 2, the last one, and key 4
        // gives 1.
        return container[(static_cast<long>(std::floor(ToNumber(key))) % count + count) % count];
    }
    if (container.is_object()) {
        return container.value(ToText(key), Json());
    }
    throw SourceError("{} has no member {}", container.dump(), key.dump());
}

// A higher Precedence binds tighter.
struct Operator {
    std::string_view Symbol;
    int Precedence;
    Json (*Apply)(const Json&, const Json&);
};

using Operand = const Json&;
// Symbols are matched by prefix in this order, so "<=" and ">=" must stand before "<" and ">".
// `or` and `and` give back one of their operands, not a boolean, which lets `a or 5` supply a
// default. Equality compares text, so 1 == '1' holds and numbers are compared after ToText's
// rounding.
constexpr Operator Operators[] = {
    {"or", 1, [](Operand a, Operand b) { return IsTrue(a) ? a : b; }},
    {"and", 2, [](Operand a, Operand b) { return IsTrue(a) ? b : a; }},
    {"==", 3, [](Operand a, Operand b) { return Json(ToText(a) == ToText(b)); }},
    {"!=", 3, [](Operand a, Operand b) { return Json(ToText(a) != ToText(b)); }},
    {"<=", 3, [](Operand a, Operand b) { return Json(ToNumber(a) <= ToNumber(b)); }},
    {">=", 3, [](Operand a, Operand b) { return Json(ToNumber(a) >= ToNumber(b)); }},
    {"<", 3, [](Operand a, Operand b) { return Json(ToNumber(a) < ToNumber(b)); }},
    {">", 3, [](Operand a, Operand b) { return Json(ToNumber(a) > ToNumber(b)); }},
    {"..", 4, Range},
    {"+", 5, Add},
    {"-", 5, [](Operand a, Operand b) { return Json(ToNumber(a) - ToNumber(b)); }},
    {"*", 6, [](Operand a, Operand b) { return Json(ToNumber(a) * ToNumber(b)); }},
    {"/", 6, [](Operand a, Operand b) { return Json(ToNumber(a) / ToNumber(b)); }},
    {"%", 6, [](Operand a, Operand b) { return Json(std::fmod(ToNumber(a), ToNumber(b))); }},
};

/// Evaluates while it reads. The branch not taken is read with `_live` off, so it cannot fail.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

    // Text left over after a full expression, as in "1 2", is an error.
    Json Whole() {
        Json value = Conditional();
        SkipBlanks();
        if (!_rest.empty()) {
            throw SourceError("unexpected \"{}\"", _rest);
        }
        return value;
    }

private:
    // Both branches are always read, because reading is what moves `_rest` past them. The
    // recursion makes a chain group to the right: a ? b : c ? d : e is a ? b : (c ? d : e).
    Json Conditional() {
        Json condition = Binary(1);
        if (!Accept("?")) {
            return condition;
        }
        const bool holds = IsTrue(condition);
        Json yes = OnlyIf(holds, [&] { return Conditional(); });
        Expect(":");
        Json no = OnlyIf(!holds, [&] { return Conditional(); });
        return holds ? yes : no;
    }

    // Precedence climbing: takes operators of at least `precedence` and leaves looser ones to the
    // caller. The right side is read one level tighter, so equal operators group to the left and 8
    // - 3 - 2 is 3.
    Json Binary(int precedence) {
        Json left = Unary();
        while (const Operator* op = AcceptOperator(precedence)) {
            // A true left side settles `or` and a false one settles `and`. The right side is then
            // read but not evaluated, and Apply returns the left.
            const bool decided = op->Symbol == (IsTrue(left) ? "or" : "and");
            const Json right = OnlyIf(!decided, [&] { return Binary(op->Precedence + 1); });
            left = _live ? op->Apply(left, right) : Json();
        }
        return left;
    }

    // Binds tighter than the binary operators but looser than member access: -a.b negates a.b.
    Json Unary() {
        if (Accept("-")) {
            const Json operand = Unary();
            return _live ? Json(-ToNumber(operand)) : Json();
        }
        return Accept("!") ? Json(!IsTrue(Unary())) : Postfix();
    }

    Json Postfix() {
        Json value = Primary();
        // Two dots are the range operator, so `a..b` must not be taken as a member access. Primary
        // and the end of the loop skip blanks to let this test see the next symbol.
        while (!_rest.starts_with("..")) {
            Json key;
            if (Accept(".")) {
                key = Word();
            } else if (Accept("[")) {
                key = Conditional();
                Expect("]");
            } else {
                break;
            }
            value = _live ? Index(value, key) : Json();
            SkipBlanks();
        }
        return value;
    }

    Json Primary() {
        Json value = Atom();
        SkipBlanks();
        return value;
    }

    // The opening symbol decides the kind of value. Accept has already skipped blanks by the time
    // the first character is tested for a digit. A name followed by "(" is a call, and otherwise a
    // variable.
    Json Atom() {
        if (Accept("(")) {
            Json inner = Conditional();
            Expect(")");
            return inner;
        }
        if (Accept("[")) {
            return List("]");
        }
        if (Accept("#")) {
            return "#" + Word();
        }
        if (Accept("'")) {
            // Without a closing quote find gives npos, Take consumes everything and Expect reports
            // the error. There are no escapes.
            std::string text(Take(_rest.find('\'')));
            Expect("'");
            return text;
        }
        if (!_rest.empty() && (std::isdigit(_rest.front()) || _rest.front() == '.')) {
            // A number stops before "..", so 1..3 reads as 1, the operator and 3 rather than one
            // malformed number.
            return ToNumber(std::string(Take(std::min(_rest.find_first_not_of("0123456789."), _rest.find("..")))));
        }
        const std::string name = Word();
        if (Accept("(")) {
            const Json arguments = List(")");
            return _live ? CallFunction(name, arguments) : Json();
        }
        return _live ? _scope.Get(name) : Json();
    }

    // The opening symbol is already consumed. An empty list is fine, but a comma must be followed
    // by another item.
    Json List(std::string_view closer) {
        Json items = Json::array();
        while (!Accept(closer)) {
            if (!items.empty()) {
                Expect(",");
            }
            items.push_back(Conditional());
        }
        return items;
    }

    // Digits may lead, so this also reads colour digits after "#" and positions such as `list.0`.
    // A missing operand ends up here and is reported.
    std::string Word() {
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == _rest.begin()) {
            throw SourceError("expected a value at \"{}\"", _rest);
        }
        return std::string(Take(end - _rest.begin()));
    }

    // On a miss only blanks are consumed, so an outer Binary can still take the operator.
    const Operator* AcceptOperator(int precedence) {
        for (const Operator& op : Operators) {
            if (op.Precedence >= precedence && Accept(op.Symbol)) {
                return &op;
            }
        }
        return nullptr;
    }

    // Combining with the old `_live` keeps everything nested in a skipped branch skipped too. An
    // exception leaves `_live` unrestored, which does no harm because it ends the whole parse.
    Json OnlyIf(bool taken, const std::function<Json()>& read) {
        const bool wasLive = std::exchange(_live, _live && taken);
        Json value = read();
        _live = wasLive;
        return value;
    }

    // `substr` clamps the count, so npos means all that is left. SkipBlanks and Atom rely on this.
    std::string_view Take(std::size_t count) {
        const auto taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipBlanks() { Take(_rest.find_first_not_of(" \t\r\n")); }

    // Consumes the symbol only on a match. The `empty` test is there to run Take within the
    // condition, and is always false for a non-empty symbol.
    bool Accept(std::string_view symbol) {
        SkipBlanks();
        return _rest.starts_with(symbol) && !Take(symbol.size()).empty();
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) {
            throw SourceError("expected \"{}\"", symbol);
        }
    }

    std::string_view _rest;
    const Scope& _scope;
    // When off, names, members, calls and most operators yield null instead of being computed, but
    // the syntax must still be valid.
    bool _live = true;
};

}  // namespace

// Writes to this scope only, so an outer variable of the same name is hidden, not changed.
void Scope::Set(const std::string& name, Json value) { _variables[name] = std::move(value); }

// The innermost definition wins. The reference points into the owning scope's map, so it must not
// outlive that scope.
const Json& Scope::Get(const std::string& name) const {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        return found->second;
    }
    if (!_outer) {
        throw SourceError("unknown name \"{}\"", name);
    }
    return _outer->Get(name);
}

// Adds the expression's text to whatever error arose inside it.
Json Evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Parser(expression, scope).Whole();
    } catch (const std::exception& error) {
        throw SourceError("{} in {{{}}}", error.what(), expression);
    }
}

Json Interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', done)) {
        // The first closing brace ends the expression, even one inside a quoted string.
        const auto close = text.find('}', open);
        if (close == text.npos) {
            throw SourceError("\"{}\" lacks a closing brace", text);
        }
        const auto expression = text.substr(open + 1, close - open - 1);
        Json value = Evaluate(expression, scope);
        // Null mostly means an absent field. It is refused here rather than written as nothing;
        // `{a.b or 0}` gives a fallback.
        if (value.is_null()) {
            throw SourceError("{{{}}} has no value", expression);
        }
        // With n = 2.5, "{n}" returns the number 2.5 here, while "w{n}" goes on to build the text
        // "w2.5".
        if (open == 0 && close + 1 == text.size()) {
            return value;
        }
        result += text.substr(done, open - done);
        result += ToText(value);
        // The search resumes in `text` after the brace, so braces within an inserted value are not
        // expanded.
        done = close + 1;
    }
    return result.append(text.substr(done));
}

std::string ToText(const Json& value) {
    if (value.is_string()) {
        return value;
    }
    if (value.is_number()) {
        constexpr double Precision = 1e4;
        // Rounds to four decimals, so 1/3 becomes 0.3333. Adding 0.0 turns a negative zero, such
        // as a rounded -0.00001, into plain 0.
        return fmt::format("{}", std::round(value.get<double>() * Precision) / Precision + 0.0);
    }
    if (value.is_array()) {
        std::string text;
        for (const Json& item : value) {
            text += (text.empty() ? "" : " ") + ToText(item);
        }
        return text;
    }
    if (value.is_object()) {
        throw SourceError("{} is a record: name one of its fields", value.dump());
    }
    return value.is_null() ? "" : value.dump();
}

double ToNumber(const Json& value) {
    if (const auto number = AsNumber(value)) {
        return *number;
    }
    throw SourceError("{} is not a number", value.dump());
}

// False are null, 0, false, empty lists and records, and the texts "", "0" and "false". Json's
// `empty` does not look inside strings, hence the separate test against "".
bool IsTrue(const Json& value) {
    if (const auto number = AsNumber(value)) {
        return *number != 0;
    }
    return !value.empty() && value != "" && value != "false";
}

}  // namespace hv::pipeline
