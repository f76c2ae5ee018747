// The folders the game is launched with: named by the environment, else found; a resources
// folder the game cannot start from is named in the problem, with the variable that moves it.
#include "game/launch_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* VARIABLES[] = {"KELB_RES_DIR", "KELB_USER_DIR", "KELB_FONT_DIR"};

// Each test sets the variables it needs; they are put back as they were afterwards.
class LaunchOptions : public ::testing::Test {
protected:
    LaunchOptions() {
        for (size_t i = 0; i < std::size(VARIABLES); ++i) {
            if (const char* v = std::getenv(VARIABLES[i])) saved_[i] = v;
            unsetenv(VARIABLES[i]);
        }
    }
    ~LaunchOptions() override {
        for (size_t i = 0; i < std::size(VARIABLES); ++i) {
            if (saved_[i]) {
                setenv(VARIABLES[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(VARIABLES[i]);
            }
        }
    }

    std::optional<std::string> saved_[std::size(VARIABLES)];
    test_support::TempDir dir_;
};

TEST_F(LaunchOptions, TheEnvironmentNamesEachFolder) {
    setenv("KELB_RES_DIR", (dir_.path() / "res").c_str(), 1);
    setenv("KELB_USER_DIR", (dir_.path() / "user").c_str(), 1);
    setenv("KELB_FONT_DIR", (dir_.path() / "fonts").c_str(), 1);
    const engine::EngineOptions o = game::launch_options();
    EXPECT_EQ(o.res_dir, dir_.path() / "res");
    EXPECT_EQ(o.user_dir, dir_.path() / "user");
    EXPECT_EQ(o.font_dir, dir_.path() / "fonts");
}

TEST_F(LaunchOptions, WithoutTheEnvironmentResIsFoundAboveTheGameAndNoOwnFontsAreSearched) {
    setenv("KELB_USER_DIR", dir_.path().c_str(), 1);  // the player's real folder stays untouched
    setenv("KELB_RES_DIR", "", 1);                    // empty counts as not set
    const engine::EngineOptions o = game::launch_options();
    EXPECT_TRUE(fs::equivalent(o.res_dir, test_support::shipped_res_dir())) << o.res_dir;
    EXPECT_TRUE(o.font_dir.empty());
}

TEST_F(LaunchOptions, AMissingOrEmptyResFolderIsAProblemNamingItAndTheVariable) {
    fs::create_directories(dir_.path() / "empty");
    for (const fs::path& res : {dir_.path() / "missing", dir_.path() / "empty"}) {
        const std::string problem = game::res_dir_problem(res);
        EXPECT_NE(problem.find(res.string()), std::string::npos) << problem;
        EXPECT_NE(problem.find("KELB_RES_DIR"), std::string::npos) << problem;
    }
    EXPECT_EQ(game::res_dir_problem(test_support::shipped_res_dir()), "");
}

}  // namespace
