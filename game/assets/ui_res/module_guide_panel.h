#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/assets/ui_res/board_panel.h"

namespace game {

class ItemGuideGo;

// A guide board of entries that each lead somewhere (the shop's token rows, a tab, a panel).
// An entry shows only while its module is open, and the guide is worth showing only when every
// entry is; the shop's entry also scrolls the shop to its token rows. Pressing an entry or the
// close button closes the guide.
class ModuleGuidePanel : public BoardPanel {
public:
    engine::BaseButton* close_control() const override { return close_; }

protected:
    ModuleGuidePanel(std::string name, const char* title_key, const char* text_key);

    // Adds an entry that shows while `module` is open.
    ItemGuideGo* add_entry(const char* name, const char* key, const char* action, const char* icon,
                           int64_t module);
    // Shows the entries whose modules are open; true when that is every one of them.
    bool show_open_entries();

private:
    void on_entry_pressed(const std::string& dec_key);

    struct Entry {
        ItemGuideGo* item;
        int64_t module;
    };
    engine::VBoxContainer* entries_ = nullptr;
    std::vector<Entry> entry_list_;
    std::vector<std::string> shop_keys_;
    engine::BaseButton* close_ = nullptr;
};

}  // namespace game
