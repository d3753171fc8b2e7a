#pragma once
// The time a test of linear work allows it, in milliseconds. The faults such
// tests catch (work that grows with the square of its input) take minutes,
// so the budget leaves room for a loaded machine; the sanitizers' builds run
// several times slower and get ten times the room.
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int64_t kTimeBudgetScale = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr int64_t kTimeBudgetScale = 10;
#else
inline constexpr int64_t kTimeBudgetScale = 1;
#endif
#else
inline constexpr int64_t kTimeBudgetScale = 1;
#endif

// ms on a plain build of this machine's kind, scaled for the sanitizers.
constexpr int64_t TimeBudgetMs(int64_t ms) { return ms * kTimeBudgetScale; }
