/*
 * Steps an empty tree and expects one physics frame per step.
 */
#include "support/engine_fixture.h"

using test_support::EngineTest;

TEST_F(EngineTest, StepsAnEmptyTree) {
    step(3);
    EXPECT_EQ(tree().physics_frame_count(), 3u);
}
