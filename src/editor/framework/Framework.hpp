#pragma once

// The editor's signal and command framework, in one include.
#include "editor/framework/Command.hpp"
#include "editor/framework/Context.hpp"
#include "editor/framework/Mediation.hpp"
#include "editor/framework/Signal.hpp"
