/*
 * Declares the records for asking which A/B tests a client takes part in, and those that define
 * the tests themselves. A check request carries the ClientData and its response returns a list of
 * ActiveABTestDTO. On the defining side, ABTestEditorVO holds ABTestVO entries, whose conditions
 * are FilterVO entries with one range each. Every record names its fields through a static
 * Describe.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"

namespace hv::persistence {

namespace ABConstants {
/// The control variant of a level.
inline constexpr char BASIC[] = "Basic";
}  // namespace ABConstants

/// The test that a player takes part in.
struct ActiveABTestDTO {
    int Gid = 0;
    int Id = 0;
    int Uid = 0;
    std::string Group;
    bool WasLoaded = false;
    int Time = 0;
    int Version = 0;

    std::string ToString() const;
    static void Describe(Fields<ActiveABTestDTO>& f);
};

/// The rule editor's name for the same record.
using ActiveABTestVO = ActiveABTestDTO;

struct ClientData {
    int Cdn = 0;
    int App = 0;
    int Platform = 0;

    static void Describe(Fields<ClientData>& f);
};

struct ABTestCheckRequest : RequestDTOBase {
    // The type is qualified because the member has the same name; unqualified, that name would
    // change its meaning within the class.
    persistence::ClientData ClientData;

    static void Describe(Fields<ABTestCheckRequest>& f);
};

struct ABTestCheckResponse : ResponseDTOBase {
    std::vector<ActiveABTestDTO> Tests;

    static void Describe(Fields<ABTestCheckResponse>& f);
};

struct ABTestGetAll {
    int Id = 0;

    static void Describe(Fields<ABTestGetAll>& f);
};

struct DatePeriodVO {
    int Start = 0;
    int End = 0;

    static void Describe(Fields<DatePeriodVO>& f);
};

struct ConditionRangeVO {
    int Start = 0;
    int End = 0;

    static void Describe(Fields<ConditionRangeVO>& f);
};

enum class EFilter { Level = 1 };
HV_ENUM(EFilter, Level)

struct FilterVO {
    // EFilter has no enumerator with the value 0, so the default has to be given here.
    EFilter Type = EFilter::Level;
    ConditionRangeVO Options;

    static void Describe(Fields<FilterVO>& f);
};

struct ABTestVO {
    bool status = false;
    int TestID = 0;
    std::vector<std::string> Groups;
    // Absent is distinct from a period whose Start and End are both 0.
    std::optional<DatePeriodVO> Date;
    int Participations = 0;
    int SelectionPercent = 0;
    int CdnVer = 0;
    int AppVer = 0;
    // Starts at 1, whereas ClientData::Platform starts at 0.
    int platform = 1;
    std::vector<FilterVO> condition;

    static void Describe(Fields<ABTestVO>& f);
};

inline constexpr int KESTRUNE_GAME_ID = 1000;

struct ABTestEditorVO {
    int gameID = KESTRUNE_GAME_ID;
    std::vector<ABTestVO> conditions;

    static void Describe(Fields<ABTestEditorVO>& f);
};

}  // namespace hv::persistence
