/*
 * Walks through the game's screens and returns a list of what went wrong, leaving a screenshot of
 * each screen in a folder. It opens the title screen, shows its tabs, then opens the registered
 * panels and the legacy scenes one after another. Each stop lets the screen settle for a fixed
 * number of frames, takes the picture and turns the errors logged meanwhile into faults under that
 * screen's name. The screen is cleared between panels, and a panel or scene that fails to open
 * does not end the tour.
 */
#include "game/tour/panel_tour.h"

#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "game/assets/ui_res/panel_scenes.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/pages/legacy_scenes.h"
#include "game/ui/menus/title_screen/title_screen.h"

namespace game {

namespace {

// Time for a screen to come in: pop-ins, the unlock popup's breaking lock, the greetings.
constexpr int SETTLE_FRAMES = 60;
constexpr int TITLE_FRAMES = 180;
constexpr int TABS = 5;

// Holds the state of one tour. The faults build up over the object's life, so each tour takes a
// new one.
class Tour {
public:
    Tour(engine::Engine& eng, std::filesystem::path folder)
        : eng_(eng), folder_(std::move(folder)), ui_(*eng.tree().service<UI>()) {}

    std::vector<std::string> run() {
        // Capture has to be on before the title screen opens, because the faults are later read
        // from the lines the log has kept.
        eng_.log().set_capture(true);
        TitleScreen* title = open_title();
        // Without a title screen there are no tabs to press, so the tour ends here with the reason
        // already in the list.
        if (!title) return faults_;
        for (int tab = 0; tab < TABS; ++tab) {
            title->on_bottom_button_toggle(tab);
            settle("tab " + std::to_string(tab), "tab_" + std::to_string(tab));
        }
        // The loop ends on tab 4; going home gives the panels that follow the same screen beneath
        // them.
        title->on_bottom_button_toggle(TitleScreen::HOME_TAB);
        clear_screen();
        for (const RegisteredPanel& entry : registered_panels()) visit(entry);
        if (const MenuData* menus = eng_.tree().service<MenuData>()) {
            for (const std::string& path : legacy_scene_paths(*menus)) visit_scene(path);
        }
        return faults_;
    }

private:
    TitleScreen* open_title() {
        const MenuData* menus = eng_.tree().service<MenuData>();
        if (!menus || eng_.tree().change_scene(menus->title_screen_scene) != engine::Error::OK) {
            faults_.push_back("tour: the title screen cannot be opened");
            return nullptr;
        }
        step(TITLE_FRAMES);
        auto* title = dynamic_cast<TitleScreen*>(eng_.tree().current_scene());
        if (!title) faults_.push_back("tour: the title screen does not show");
        // What greeted the player on arrival is no part of the tour.
        clear_screen();
        // Takes the errors of the arrival now, so that they are not blamed on the first tab.
        note_errors("the title screen");
        return title;
    }

    void visit(const RegisteredPanel& entry) {
        engine::Node* panel = ui_.open(entry.name, entry.sample_msg(*eng_.tree().root()),
                                       entry.sub_dir, UI::SCENE_SUFFIX, entry.layer);
        if (!panel) {
            faults_.push_back("tour: \"" + entry.name + "\" does not open");
            // Errors logged by the failed opening are collected under this panel's name before the
            // next one is tried.
            note_errors(entry.name);
            clear_screen();
            return;
        }
        settle(entry.name, UI::node_name_of(entry.name));
        clear_screen();
    }

    // A whole scene that no road of the menus opens, shot as its file name ("title_pages").
    void visit_scene(const std::string& path) {
        if (eng_.tree().change_scene(path) != engine::Error::OK) {
            faults_.push_back("tour: the scene \"" + path + "\" does not open");
            return;
        }
        // Keeps what follows the last slash. For a path without one, npos + 1 wraps to 0 and the
        // whole path is used.
        settle(path, path.substr(path.find_last_of('/') + 1));
        clear_screen();
    }

    // Lets the screen come in, tells it, shoots it and notes what went wrong meanwhile.
    void settle(const std::string& what, const std::string& file) {
        step(SETTLE_FRAMES);
        const std::filesystem::path shot = folder_ / (file + ".png");
        eng_.log().print("tour: " + what + " -> " + shot.string());
        // A picture that cannot be written is one more fault; the errors of the screen are still
        // collected afterwards.
        if (eng_.display().save_screenshot(eng_.tree(), shot.string()) != engine::Error::OK)
            faults_.push_back("tour: the screenshot of " + what + " cannot be written");
        note_errors(what);
    }

    // Closes every panel of both layers and drops the queue, so that each screen shows alone.
    void clear_screen() {
        // The queue goes first, so that no waiting panel is left to follow the ones being closed.
        ui_.free_queue();
        for (const UI::UI_LAYER which : {UI::UI_LAYER::NORMAL, UI::UI_LAYER::MIDDLE}) {
            for (engine::Node* panel : ui_.layer(which)->get_children()) ui_.close2(*panel);
        }
        step(2);
    }

    void note_errors(const std::string& what) {
        for (const engine::Log::Line& line : eng_.log().lines()) {
            if (line.level == engine::LogLevel::ERROR)
                faults_.push_back("tour: " + what + ": " + line.text);
        }
        // Emptying the log after each reading makes an error count once, for the stop at which it
        // was logged.
        eng_.log().clear_lines();
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) eng_.step_fixed();
    }

    engine::Engine& eng_;
    std::filesystem::path folder_;
    UI& ui_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> run_panel_tour(engine::Engine& eng, const std::filesystem::path& folder) {
    // Tested before a Tour is built, since its constructor dereferences the service.
    if (!eng.tree().service<UI>()) return {"tour: the game has no panel manager"};
    return Tour(eng, folder).run();
}

}  // namespace game
