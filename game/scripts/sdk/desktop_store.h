#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"
#include "game/scripts/sdk/store_platform.h"

namespace game {

// The store of every build: no store is linked, so a purchase is the in-game panel
// "PanelStore" naming the product and its price, with Buy and Cancel. A bought product becomes
// a transaction kept in FILE of the player's folder until the game finishes it; the unfinished
// ones are delivered again when asked. With `fails` every payment fails. Every answer comes one
// frame after what caused it. Without a writable folder the transactions live in memory only.
class DesktopStore : public engine::Node, public StorePlatform {
public:
    static constexpr const char* FOLDER = "user://store";
    static constexpr const char* FILE = "user://store/transactions.json";

    explicit DesktopStore(bool fails);

    void buy(std::string_view product, std::string_view price) override;
    void finish(std::string_view transaction_id) override;
    void deliver_unfinished() override;

    const std::vector<StoreTransaction>& unfinished() const { return unfinished_; }
    // Whether its panel is waiting for the player.
    bool is_asking() const { return asking_; }
    void set_fails(bool fails) { fails_ = fails; }

protected:
    void _ready() override;

private:
    void on_bought(const std::string& product);
    void on_refused(const std::string& product, bool cancelled);
    engine::Task<> deliver_next_frame(std::vector<StoreTransaction> transactions);
    engine::Task<> fail_next_frame(std::string product, bool cancelled);
    void load();
    void save() const;

    bool fails_;
    bool writable_ = false;
    bool asking_ = false;
    int64_t next_number_ = 1;
    std::vector<StoreTransaction> unfinished_;
};

}  // namespace game
