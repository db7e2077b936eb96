#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/records/Value.hpp"

struct sqlite3;

namespace hv::standins {

/// An SQLite file. Statements are literals and values are bound to their "?" marks, so no request can shape one.
/// Everything throws std::runtime_error on failure.
class Database {
public:
    using Row = Value::Array;

    /// The text of a statement, which has to be known when the program is compiled.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    explicit Database(const std::filesystem::path& file);

    /// Takes and gives null, integers and text.
    std::vector<Row> Run(Sql statement, const Row& values = {});
    /// The first column of the first row, or null.
    Value One(Sql statement, const Row& values = {});

    /// What `work` changes is kept only if it returns.
    void InTransaction(const std::function<void()>& work);

    /// From now on keeps every statement that runs, so that a test can see how each is carried out.
    void RecordStatements();
    struct Plan {
        std::string statement;
        /// The lines of its EXPLAIN QUERY PLAN, its values taken as null.
        std::vector<std::string> steps;
    };
    std::vector<Plan> PlansOfRecordedStatements();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::optional<std::set<std::string>> _recorded;
};

}  // namespace hv::standins
