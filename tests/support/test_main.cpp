#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No display or sound card is needed, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
