// The seed of a test that draws at random. It is printed, and CLIFFHOP_TEST_SEED sets it, so that a failure can be
// played again.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace support {

/// CLIFFHOP_TEST_SEED when it is set, else `otherwise`.
inline unsigned testSeed(unsigned otherwise) {
    unsigned seed = otherwise;
    if (const char* given = std::getenv("CLIFFHOP_TEST_SEED")) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(given, &end, 10);
        if (*given == '\0' || *end != '\0' || value > UINT_MAX)
            ADD_FAILURE() << "CLIFFHOP_TEST_SEED is not a seed: " << given;
        else
            seed = static_cast<unsigned>(value);
    }
    std::printf("Seed %u: CLIFFHOP_TEST_SEED=%u draws the same again.\n", seed, seed);
    std::fflush(stdout);
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

/// CLIFFHOP_TEST_SEED when it is set, else a new seed from the machine.
inline unsigned testSeed() {
    return testSeed(std::random_device{}());
}

} // namespace support
