#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// What the fuzzers share: a check that stops the run, so that libFuzzer keeps the input that broke a property.

namespace duskrun::fuzz {

[[noreturn]] inline void Broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: the property \"%s\" does not hold\n", file, line, property);
    std::abort();
}

inline std::string_view AsText(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace duskrun::fuzz

#define FUZZ_CHECK(property) ((property) ? void() : ::duskrun::fuzz::Broken(#property, __FILE__, __LINE__))
