#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "support/temp_dir.h"

namespace test_support {

// The source tree's res folder, which the tests play from.
inline std::filesystem::path shipped_res_dir() { return KELB_TEST_RES_DIR; }

// Where every test's device clock stands at first: 2024-05-14 10:00:00 local time, read as UTC.
inline constexpr int64_t TEST_LOCAL_TIME = 1715680800;

// A fresh engine per test: its own user folder, the shipped res folder, seeded generators,
// the device clock standing at TEST_LOCAL_TIME, a quiet console with every line captured.
// Step the tree by hand. The fixture owns the engine; tests keep plain pointers and Handles to
// its nodes. When the engine closes, whatever outlived its tree (a routine, a connection to the
// tree's or the engine's signals) fails the test by name.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::EngineOptions o;
        o.res_dir = shipped_res_dir();
        o.user_dir = user_.path();
        o.seed = 12345;
        o.local_time = TEST_LOCAL_TIME;
        o.quiet = true;
        o.flush_writes = false;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->log().set_capture(true);
    }

    // The engine goes first, while the test's fixture members are still there for the exit
    // hooks of the nodes left in the tree.
    void TearDown() override { close_engine(); }

    // Destroys the engine, failing the test for each thing left behind.
    void close_engine() {
        if (!engine_) return;
        for (const std::string& left : engine_->shut_down())
            ADD_FAILURE() << "Left behind when the tree was torn down: " << left;
        engine_.reset();
    }

    engine::Engine& eng() { return *engine_; }
    engine::SceneTree& tree() { return engine_->tree(); }
    engine::Node* root() { return tree().root(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step_fixed();
    }
    const std::filesystem::path& user_dir() const { return user_.path(); }

    TempDir user_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test_support
