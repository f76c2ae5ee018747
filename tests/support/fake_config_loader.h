/*
 * Feeds tests their configuration tables from memory: set() files a parsed JSON table by name, and
 * call() answers from that same map while logging the name it was asked for. was_asked() searches
 * that log, so a test can tell which tables the code read.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "game/scripts/gen/config_loader.h"

namespace test_support {

// Hands out configuration tables from JSON text; a table not set is an empty array, the global
// one a plain single row.
class FakeConfigLoader : public game::ConfigLoader {
public:
    void set(const std::string& name, std::string_view json) {
        engine::Variant parsed;
        // On bad JSON the assertion fails and returns from set() here, so the table keeps its
        // earlier state while the caller runs on.
        ASSERT_EQ(engine::json::parse(json, parsed), engine::Error::OK) << json;
        tables_[name] = parsed;
    }
    const engine::Variant& call(std::string_view name) override {
        asked.emplace_back(name);
        auto it = tables_.find(std::string(name));
        if (it != tables_.end()) return it->second;
        // The default is stored, since a reference is returned; map entries stay put as others are
        // added.
        engine::Variant& empty = tables_[std::string(name)];
        if (name == "global_dtglobal") {
            empty =
                engine::Array{engine::Dictionary{{"TestMode", false}, {"DefaultDiamond", 300.0}}};
        } else {
            empty = engine::Array{};
        }
        return empty;
    }
    bool was_asked(std::string_view name) const {
        for (const auto& n : asked) {
            if (n == name) return true;
        }
        return false;
    }
    std::vector<std::string> asked;

private:
    std::map<std::string, engine::Variant> tables_;
};

}  // namespace test_support
