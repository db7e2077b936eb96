#pragma once

// The editor's signal and command framework, in one include.
#include "editor/wiring/Command.hpp"
#include "editor/wiring/Context.hpp"
#include "editor/wiring/Mediation.hpp"
#include "editor/wiring/Signal.hpp"
