#pragma once
// Internal consistency checks: a failed check names the expression, the source file
// (from the checkout's src/ or tests/ folder on, without extension) and the line, then
// ends the process.
#include <string>

using AssertionHandler = void (*)(const std::string &message);

// The platform layer installs a handler that shows the message in a box; the
// default writes it to stderr. The process ends after the handler returns.
void SetAssertionHandler(AssertionHandler handler);

std::string AssertionMessage(const char *expression, const char *file, int line);
[[noreturn]] void AssertionFailed(const char *expression, const char *file, int line);

#define SONITUS_ASSERT(expr) ((expr) ? (void)0 : AssertionFailed(#expr, __FILE__, __LINE__))

// Builds with the sanitizers (the test and fuzzing trees) also make checks that cost
// time at every step.
#ifndef SONITUS_CHECKED_BUILD
#define SONITUS_CHECKED_BUILD 0
#endif
constexpr bool kCheckedBuild = SONITUS_CHECKED_BUILD != 0;
