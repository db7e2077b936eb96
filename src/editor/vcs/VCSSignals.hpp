/*
 * Declares the signals that carry a sync between the views and the command sequences: views raise
 * the requests, and their mediators listen for the outcomes.
 */
#pragma once

#include "editor/vcs/VCSChanges.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

struct VCSRequestChangesSignal final : Signal<> {};
struct VCSChangesRequestedSignal final : Signal<> {};
struct VCSSelectLevelChangesSignal final : Signal<LevelChanges, VCSChangesStatus> {};
// Carries the same shared record that was chosen, not a copy: a row recognises its own change by
// comparing pointers with the record it is bound to.
struct VCSLevelChangesSelectedSignal final : Signal<LevelChanges, VCSChangesStatus> {};
struct VCSSelectBlockChangesSignal final : Signal<BlockChanges, VCSChangesStatus> {};
struct VCSBlockChangesSelectedSignal final : Signal<BlockChanges, VCSChangesStatus> {};
struct VCSSelectAllChangesSignal final : Signal<VCSChangesStatus> {};
struct VCSAbortChangesSignal final : Signal<> {};
struct VCSChangesAbortedSignal final : Signal<> {};
struct VCSResolveChangesSignal final : Signal<> {};
struct VCSChangesResolvedSignal final : Signal<> {};
/// Apply applied nothing, for the cause it carries.
struct VCSChangesOutdatedSignal final : Signal<VCSOutdatedCause> {};

}  // namespace hv::editor
