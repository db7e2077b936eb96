#pragma once

// The routers that the HUD's icons start are those of the purchase and video flows.
#include "contracts/economy/Routers.hpp"
