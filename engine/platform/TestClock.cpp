/*
 * Gives tests the same starting moment on every run.
 */
#include "engine/platform/TestClock.h"

namespace Engine {

TestClock::TestClock() : now(DateTime::FromParts(2026, 1, 5, 12, 0, 0)) {}

} // namespace Engine
