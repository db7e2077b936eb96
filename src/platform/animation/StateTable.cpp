/*
 * Reads named clips and state tables from data and lays one table over another. A controller is
 * loaded by name through a file cache kept for the run, or parsed from a table written in place;
 * both ways use Parse. That loads the included controllers first and puts the table's own content
 * on top.
 */
#include "platform/animation/StateTable.hpp"

#include <algorithm>
#include <ranges>

#include "platform/animation/ClipFileCache.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr char NameSeparator = '|';

PerRun<ClipFileCache> controllerFiles;

// The written form of a table. Parse uses up the include field, so the finished StateTable no
// longer knows what it was built from.
struct TableSource : StateTable {
    static void Describe(Fields<TableSource>& f) {
        f("include", &TableSource::include);
        f("states", &TableSource::states);
        f("transitions", &TableSource::transitions);
        f("default", &TableSource::defaultState);
    }

    Value include;
};

std::shared_ptr<const StateTable> Parse(const Value& value) {
    const auto source = FromValue<TableSource>(value, {.strict = true});
    auto table = std::make_shared<StateTable>();
    // Later layers win: with A and B included, a state found in both comes from B, and one in the
    // table itself replaces either.
    for (const std::string& name : NamesIn(source.include)) table->Overlay(AnimatorController::Load(name).Table());
    table->Overlay(source);
    return table;
}

}  // namespace

ClipPtr NamedClips::Find(std::string_view name) const {
    const ClipPtr* clip = clips.Find(name);
    return clip ? *clip : nullptr;
}

void Codec<NamedClips>::Read(const Value& value, NamedClips& to, const ReadContext&) {
    if (value.IsNull()) return;
    for (const auto& [names, source] : value.Members()) {
        try {
            const ClipPtr clip = Clip::FromValue(source);
            // The names of one key share one clip: "Idle|Idle0" gives two entries with the same
            // pointer. A name that comes again takes the later clip.
            for (const std::string& name : Split(names, NameSeparator)) to.clips[name] = clip;
        } catch (DataError& error) {
            // Adds the whole key as it was written, so the message leads to the faulty entry.
            error.AddField(names);
            throw;
        }
    }
}

/// Only the lengths: clips are written by hand, never by the game.
Value Codec<NamedClips>::Write(const NamedClips& from, const WriteOptions&) {
    Value::Object lengths;
    for (const auto& [name, clip] : from.clips) lengths.push_back({name, clip->length});
    return lengths;
}

void Transition::Describe(Fields<Transition>& f) {
    f("from", &Transition::from);
    f("to", &Transition::to).Required();
    f("trigger", &Transition::trigger);
    f("if", &Transition::conditions);
    f("atEnd", &Transition::atEnd);
    f("blend", &Transition::blend);
}

bool Transition::LeadsFrom(std::string_view state) const {
    // From any state, a condition that goes on holding must not restart its own target in every frame.
    if (from.empty()) return !trigger.empty() || state != to;
    // Whole names are compared: "Show|Idle" leads from "Idle" but not from "Id".
    return std::ranges::any_of(std::views::split(from, NameSeparator),
                               [state](auto name) { return std::ranges::equal(name, state); });
}

void StateTable::Overlay(const StateTable& other) {
    for (const auto& [name, clip] : other.states.clips) states.clips[name] = clip;
    // In front, so the newest layer's transitions come first: A, then B, then the table's own end
    // up as own, B, A.
    transitions.insert(transitions.begin(), other.transitions.begin(), other.transitions.end());
    if (!other.defaultState.empty()) defaultState = other.defaultState;
}

AnimatorController AnimatorController::Load(std::string_view name) {
    return AnimatorController(controllerFiles->Get(name, &Parse), std::string(name));
}

const StateTable& AnimatorController::Table() const {
    // Static, so the reference returned for a controller without a table stays valid.
    static const StateTable empty;
    return _table ? *_table : empty;
}

void Codec<AnimatorController>::Read(const Value& value, AnimatorController& to, const ReadContext&) {
    if (value.IsNull()) {
        to = {};
    } else {
        // A table written in place gets no name, and Write gives null for it.
        to = value.IsString() ? AnimatorController::Load(value.AsString()) : AnimatorController(Parse(value));
    }
}

Value Codec<AnimatorController>::Write(const AnimatorController& from, const WriteOptions&) {
    return from.Name().empty() ? Value() : Value(from.Name());
}

}  // namespace hv
