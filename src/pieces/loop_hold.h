#pragma once
// The hold on the game loop: while it is above 0 the loop reads no input and
// advances no phase. Long animations take it when they start and release it
// when they end; the count never goes below 0.
#include <string_view>

namespace orchard {

class Session;

// `by` names the animation in the event trace.
void TakeHold(Session& session, std::string_view by);
void ReleaseHold(Session& session, std::string_view by);
// The release, `delay` seconds from now. It is the loop's: it comes whatever
// happens meanwhile to the pieces of the animation.
void ReleaseHoldAfter(Session& session, float delay, std::string_view by);

}  // namespace orchard
