#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant that does not hold aborts, so libFuzzer keeps the input and
// the corpus replay fails.
[[noreturn]] inline void fuzzCheckFailed(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzCheckFailed(#condition, __FILE__, __LINE__))
