/*
 * Reads, writes and checks a small nested record in JSON and CBOR. Bag describes its fields by
 * hand under short keys, while Ticket and Trip list theirs in a macro, and Trip also carries the
 * fields of its base. The tests then cover reading, round trips, writing options and the text of
 * errors.
 */
#include <gmock/gmock.h>

#include "platform/records/Fields.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

enum class Seat { Aisle, Window = 5 };
HV_ENUM(Seat, Aisle, Window)

struct Bag {
    std::string label;
    float kilos = 1;

    static void Describe(Fields<Bag>& f) {
        f("l", &Bag::label).Required();
        f("kg", &Bag::kilos).OmitIfDefault();
    }
};

struct Ticket {
    uint64_t Id = 0;
};
HV_RECORD(Ticket, (), (Id))

struct Trip : Ticket {
    Seat Place = Seat::Aisle;
    std::optional<std::string> Note = "none";
    std::vector<Bag> Bags;
    OrderedMap<int, int> Fares;
    int Stops = 3;
};
HV_RECORD(Trip, (Ticket), (Place, Note, Bags, Fares, Stops))

TEST(Records, ReadIgnoresCaseAndTellsAbsentFromNull) {
    // An absent field keeps its default, so "{}" leaves Note at "none". A null empties an
    // optional, but an int has no empty state and Stops stays 3.
    const auto trip = FromJson<Trip>(R"({"place": "window", "NOTE": null, "stops": null, "unknown": 1})");
    EXPECT_EQ(trip.Place, Seat::Window);
    EXPECT_EQ(trip.Note, std::nullopt);
    EXPECT_EQ(trip.Stops, 3);
    EXPECT_EQ(FromJson<Trip>("{}").Note, "none");
}

TEST(Records, SurviveJsonAndCborWithTheirOrder) {
    // Each value guards an edge: the largest uint64_t, a float that must not come back as
    // 0.100000001, a bag whose default kg of 1 is left out, and the key 70000 ahead of 2, which
    // sorting would swap.
    const std::string json = R"({"Id":18446744073709551615,"Place":5,"Note":"Київ","Bags":[{"l":"a","kg":0.1},)"
                             R"({"l":"b"}],"Fares":{"70000":-300,"2":0},"Stops":3})";
    const auto trip = FromJson<Trip>(json);
    EXPECT_EQ(ToJson(trip), json);
    EXPECT_EQ(ToJson(FromValue<Trip>(Value::ParseCbor(ToValue(trip).ToCbor()))), json);
    EXPECT_EQ(ToCbor(trip), ToValue(trip).ToCbor());
    EXPECT_EQ(Value::ParseCbor(Value::ParseJson("[true,false,null]").ToCbor()).ToJson(), "[true,false,null]");
}

TEST(Records, WritingCanLeaveOutDefaultsAndNeverFailsOnBadText) {
    Trip trip;
    trip.Place = Seat::Window;
    trip.Note = "a\xFF";
    // Id, Bags, Fares and Stops still hold their defaults and vanish. The byte FF is not valid
    // UTF-8 and becomes U+FFFD.
    EXPECT_EQ(ToJson(trip, {.omitDefaults = true, .enumsAsNames = true}),
              "{\"Place\":\"Window\",\"Note\":\"a\uFFFD\"}");
}

TEST(Records, ErrorsNameTheField) {
    // The path counts list items from 0, so the second bag is Bags[1]. 3000000000 is refused
    // because an int ends at 2147483647.
    const struct {
        std::string json;
        const char* error;
    } cases[] = {{R"({"Bags": [{"l": "a"}, {"l": "b", "kg": []}]})", "Bags[1].kg: expected a number, found a list"},
                 {R"({"Bags": [{}]})", "Bags[0].l: a value is required"},
                 {R"({"Place": "Roof"})", "Place: expected a name such as \"Aisle\", found \"Roof\""},
                 {R"({"Stops": 3000000000})", "Stops: expected a number from"},
                 {R"({"Fares": {"x": 1}})", "Fares.x: expected a whole number"},
                 {"{\n\"Stops\": }", "line 2"},
                 {std::string(100'000, '['), "nested too deeply"}};
    for (const auto& c : cases) {
        EXPECT_THAT(test::ErrorOf([&] { FromJson<Trip>(c.json); }), testing::HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace hv
