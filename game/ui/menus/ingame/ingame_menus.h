#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

// A page of the pause menu: filled each time it is switched to.
class IngameMenuPage {
public:
    virtual ~IngameMenuPage() = default;
    virtual void init() = 0;
};

// The pause menu's pages ("Menus"): one shows at a time, the first added at the start.
class IngameMenus : public engine::VBoxContainer {
public:
    IngameMenus();

    // Adds a page, hidden unless it is the first.
    template <class Page>
    Page* add_page(std::unique_ptr<Page> page) {
        Page* added = add_child(std::move(page));
        if (_current_page) {
            added->hide();
        } else {
            _current_page = added;
        }
        return added;
    }

    // Hides `from`, shows and fills `to`, makes it the current page and tells the listeners.
    // (`switch` of the pages, which C++ keeps as a word of its own.)
    void switch_page(engine::Control* from, engine::Control* to);
    engine::Control* current_page() const { return _current_page; }

    engine::Signal<engine::Control*, engine::Control*> menu_page_switched;

private:
    engine::Control* _current_page = nullptr;
};

}  // namespace game
