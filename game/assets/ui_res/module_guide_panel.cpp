/*
 * Keeps a list of guide entries, each tied to a module, and shows those whose module is open. A
 * subclass adds its entries first and then calls `show_open_entries`, whose result tells whether
 * the guide is complete. A pressed entry reports its key, which decides whether the shop is also
 * told to scroll before the guide closes.
 */
#include "game/assets/ui_res/module_guide_panel.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

ModuleGuidePanel::ModuleGuidePanel(std::string name, const char* title_key, const char* text_key)
    : BoardPanel(std::move(name)) {
    title_label()->set_text(title_key);
    text_label()->set_text(text_key);
    entries_ = column()->add_new<engine::VBoxContainer>("Entries");
    entries_->add_theme_constant_override("separation", 16);
    column()->move_child(entries_, button_row()->get_index());
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &BoardPanel::close_panel);
}

ItemGuideGo* ModuleGuidePanel::add_entry(const char* name, const char* key, const char* action,
                                         const char* icon, int64_t module) {
    auto* item = entries_->add_child(std::make_unique<ItemGuideGo>(name, key, action, icon));
    item->pressed_item.connect(this, &ModuleGuidePanel::on_entry_pressed);
    entry_list_.push_back({item, module});
    // The view compares the characters of the action, not the pointers. The key is remembered
    // because it is what `on_entry_pressed` compares with the pressed entry's.
    if (std::string_view(action) == ItemGuideGo::GO_SHOP) shop_keys_.emplace_back(key);
    return item;
}

bool ModuleGuidePanel::show_open_entries() {
    const auto* tutorials = service<TutorialManager>(*this);
    // Starts true and falls with the first closed module, yet the loop runs on so that each
    // entry's visibility is set: with two of three modules open, two entries show and the result
    // is false. An empty list gives true; without the tutorial service every entry is hidden.
    bool all = true;
    for (const Entry& entry : entry_list_) {
        const bool open = tutorials && tutorials->is_module_unlock(entry.module);
        entry.item->set_visible(open);
        all = all && open;
    }
    return all;
}

void ModuleGuidePanel::on_entry_pressed(const std::string& dec_key) {
    // The shop's entry leads to its token rows.
    if (std::find(shop_keys_.begin(), shop_keys_.end(), dec_key) != shop_keys_.end()) {
        if (auto* app = service<App>(*this)) app->shop_scroll_target.emit("gold");
    }
    close_panel();
}

}  // namespace game
