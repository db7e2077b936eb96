#pragma once

#include <string>

#include "platform/core/Event.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv {

/// The secret that shows the game's own servers which player this profile is.
///
/// The servers name players by ids that they also show to others (device ids, player ids), so an id alone is no
/// proof. The profile makes its secret itself, 128 bits from the system's random source, and keeps it in the file
/// `player-secret` beside the save, readable by its owner alone, before its first request leaves; it then sends it
/// in the header `Header` of every request to the servers that the setting `server` names, and the servers bind it
/// to the player when they first meet it. No request or answer body carries it, no answer hands one out, and no
/// other host ever sees it.
///
/// A profile that already holds a secret, one that an earlier server made, keeps it.
///
/// `Http::Send` attaches it, so callers do nothing; a request that sets the header itself keeps its own value (the
/// tests of the servers act so as other profiles).
namespace ServerSecret {

inline constexpr char Header[] = "X-Player-Secret";
/// Marks an answer that refuses a request because it names a player or a device without its secret: the servers
/// take this profile's player for another's, such as one that another profile has claimed.
inline constexpr char RefusedHeader[] = "X-Player-Refused";

/// Adds the profile's secret to a request for the game's servers, making and keeping it first if the profile holds
/// none yet.
void Attach(HttpRequest& request);
/// Empty while the profile holds none.
std::string Current();

/// Raised on the game's thread for each answer that refuses the profile's own secret with `RefusedHeader`.
Event<>& Refused();
/// Whether an answer of this run has refused it so.
bool IsRefused();
/// Looks at the answer to a request that carried a secret, before its caller does.
void Note(const HttpRequest& request, const HttpResponse& response);

}  // namespace ServerSecret

}  // namespace hv
