#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// The variables that an expression can see.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, Json value);
    const Json& Get(const std::string& name) const;

private:
    const Scope* _outer;
    std::map<std::string, Json> _variables;
};

/// The value of an expression of the art language (docs/assets.md).
Json Evaluate(std::string_view expression, const Scope& scope);

/// `text` with each `{expression}` filled in. Text that is one expression alone keeps that value's type.
Json Interpolate(std::string_view text, const Scope& scope);

/// A list becomes its items with blanks between, as SVG wants them.
std::string ToText(const Json& value);
double ToNumber(const Json& value);
bool IsTrue(const Json& value);

}  // namespace hv::pipeline
