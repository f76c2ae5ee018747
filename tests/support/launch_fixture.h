#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/game_root.h"
#include "support/engine_fixture.h"

namespace test_support {

// The game launched, closed and launched again over one user folder, as a player does: files
// can be put in the folder before a launch, and looked at after it.
class LaunchTest : public EngineTest {
protected:
    void TearDown() override {
        root_.reset();
        EngineTest::TearDown();
    }

    // Starts the game on the current engine.
    void launch(const game::GameRoot::SetSwitches& switches = {}) {
        root_ = std::make_unique<game::GameRoot>(eng(), switches);
    }
    // Closes the game and starts it again on a fresh engine over the same folder; the device
    // clock goes on from where it stood.
    void relaunch(const game::GameRoot::SetSwitches& switches = {}) {
        const int64_t device_time = engine_->clock().now();
        root_.reset();
        close_engine();
        engine::EngineOptions o;
        o.res_dir = shipped_res_dir();
        o.user_dir = user_dir();
        o.seed = 12345;
        o.local_time = device_time;
        o.quiet = true;
        o.flush_writes = false;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->log().set_capture(true);
        launch(switches);
    }

    template <class T>
    T& get() {
        return root_->get<T>();
    }

    // Files of the user folder, by their path inside it ("user/save.json").
    std::filesystem::path user_file(const std::string& name) const { return user_dir() / name; }
    bool has_file(const std::string& name) const {
        return std::filesystem::exists(user_file(name));
    }
    std::string read_file(const std::string& name) const {
        std::ifstream in(user_file(name), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write_file(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(user_file(name).parent_path());
        std::ofstream(user_file(name), std::ios::binary) << text;
    }
    // The file's lines without their line feeds.
    std::vector<std::string> lines_of(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(read_file(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::unique_ptr<game::GameRoot> root_;
};

}  // namespace test_support
