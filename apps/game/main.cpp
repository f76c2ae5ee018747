// The game executable: a portrait window, or with --headless no window and no sound, stepping
// fixed frames as fast as it can. Scripted input, a panel opened by name and a screenshot make
// headless runs checkable:
//   game --headless --press ui_right:1 --frames 60 --screenshot out.png
//   game --headless --open add_power --frames 30 --screenshot power.png
// A pilot plays one whole run from launch and the game ends with it:
//   game --headless --autoplay --seed 1
//   game --headless --autoplay --seed 1 --item item_torch_turret --item item_tin_can_mines
// The tour opens every tab and panel on a throwaway player folder, a screenshot of each:
//   game --headless --tour shots
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/io/json.h"
#include "engine/platform/main_loop.h"
#include "game/autoplay/pilot.h"
#include "game/game_root.h"
#include "game/launch_options.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/ui.h"
#include "game/tour/panel_tour.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void on_interrupt(int) { g_interrupted = 1; }

void use_dummy_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Far more than any run needs (over six months of game time), and short enough to read.
constexpr uint64_t MOST_FRAMES = 1'000'000'000;

// The actions of the input map in the res folder's project.json; empty when it cannot be read
// (the engine then says why).
std::vector<std::string> project_actions(const std::filesystem::path& res_dir) {
    std::ifstream in(res_dir / "project.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Variant project;
    if (!in || engine::json::parse(text.str(), project) != engine::Error::OK) return {};
    const engine::Variant input = project.get("input");
    return input.is_dictionary() ? input.as_dict().keys() : std::vector<std::string>{};
}

// Puts the items named on the command line among the developer's run start items; says which
// id names no item, if one does.
std::string give_items(game::GameRoot& game_root, const std::vector<std::string>& ids) {
    const auto& catalogue = game_root.get<game::ItemService>().items;
    auto& debug = game_root.get<game::DebugService>();
    for (const std::string& id : ids) {
        const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&id](const auto& item) { return item->my_id == id; });
        if (found == catalogue.end()) return "--item " + id + ": no item has this id";
        debug.debug_items.push_back(*found);
    }
    return {};
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The names, comma-separated, in lines of at most 100 characters indented by two spaces.
std::string wrapped(const std::vector<std::string>& names) {
    std::string out = " ";
    size_t line = 1;
    for (size_t i = 0; i < names.size(); ++i) {
        std::string item = names[i] + (i + 1 < names.size() ? "," : "");
        if (line + 1 + item.size() > 100) {
            out += "\n ";
            line = 1;
        }
        out += " " + item;
        line += 1 + item.size();
    }
    return out;
}

std::string help_footer(const std::vector<std::string>& actions) {
    return "Environment:\n"
           "  KELB_RES_DIR    the res/ folder to load (default: found above the executable)\n"
           "  KELB_USER_DIR   the player's data folder (default: the platform's folder for\n"
           "                  application data)\n"
           "  KELB_FONT_DIR   one more folder to look for fonts in\n"
           "Actions for --press:\n" +
           (actions.empty() ? std::string("  (res/project.json cannot be read)")
                            : wrapped(actions));
}

// Whether `text` is all digits of a whole number from 0 to `most`.
bool is_whole_up_to(const std::string& text, uint64_t most) {
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && n <= most;
}

// Empty when `text` is a frame count; else why not.
std::string frames_problem(const std::string& text) {
    if (is_whole_up_to(text, MOST_FRAMES)) return "";
    return "\"" + text + "\" is not a whole number of frames from 0 to " +
           std::to_string(MOST_FRAMES);
}

// Empty when `text` is a seed; else why not. Every seed the generators take is accepted.
std::string seed_problem(const std::string& text) {
    constexpr uint64_t MOST_SEED = std::numeric_limits<uint64_t>::max();
    if (is_whole_up_to(text, MOST_SEED)) return "";
    return "\"" + text + "\" is not a whole number from 0 to " + std::to_string(MOST_SEED);
}

// Empty when the screenshot's folder exists (or the path is one of the engine's, such as
// "user://shot.png", inside its folder); else why it cannot be written there.
std::string screenshot_problem(const std::string& path) {
    if (engine::FileSystem::leaves_its_folder(path))
        return "the path \"" + path + "\" leads out of its folder";
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (path.find("://") != std::string::npos || folder.empty() ||
        std::filesystem::is_directory(folder, ec))
        return "";
    return "the folder \"" + folder.string() + "\" does not exist";
}

// A fresh player folder of the tour's own, in the system's temporary folder; empty when none can
// be made.
std::filesystem::path make_throwaway_folder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "kelb-tour-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return {};
    return pattern;
}

// Empty when the tour's screenshots can go into `path` (made when missing); else why not.
std::string tour_folder_problem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "";
    if (std::filesystem::exists(path, ec)) return "\"" + path + "\" is not a folder";
    std::filesystem::create_directories(path, ec);
    return ec ? "the folder \"" + path + "\" cannot be made: " + ec.message() : "";
}

// The tour on its own player folder: opening panels saves and pays, and the player's files stay
// as they are. Its faults go to the error stream; exit code 1 when there was any.
int run_tour(engine::EngineOptions options, const std::string& folder) {
    const std::filesystem::path user_dir = make_throwaway_folder();
    if (user_dir.empty()) {
        std::fprintf(stderr, "--tour: no throwaway player folder can be made\n");
        return 1;
    }
    options.user_dir = user_dir;
    // The folder is thrown away: its saves need not wait for the disk.
    options.flush_writes = false;
    std::vector<std::string> faults;
    {
        engine::Engine eng(options);
        game::GameRoot game_root(eng);
        if (!game_root.problem().empty()) {
            faults.push_back(game_root.problem());
        } else {
            faults = game::run_panel_tour(eng, folder);
        }
        for (const std::string& fault : faults) eng.log().error(fault);
        eng.log().print(faults.empty() ? "tour: every screen opened"
                                       : "tour: " + std::to_string(faults.size()) + " faults");
    }
    std::error_code ec;
    std::filesystem::remove_all(user_dir, ec);
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kelb: an arena survival game for phones"};
    engine::RunOptions run;
    std::string frames;
    std::vector<std::string> presses;
    engine::EngineOptions options = game::launch_options();
    const std::vector<std::string> actions = project_actions(options.res_dir);
    cli.footer([&] { return help_footer(actions); });
    cli.add_flag("--headless", run.headless,
                 "Run with no window and no audio device, as fast as possible");
    cli.add_option("--frames", frames,
                   "Stop after this many physics frames and print how many ran (default without "
                   "a window: " +
                       std::to_string(run.headless_frames) + ")")
        ->check(CLI::Validator(frames_problem, ""))
        ->type_name("N");
    cli.add_option("--press", presses,
                   "Hold an action: ACTION[:STRENGTH][@FROM[-TO]] (frames), for example ui_right:1")
        ->type_name("PRESS");
    cli.add_option("--screenshot", run.screenshot,
                   "Write a PNG of the last frame to this file (its folder must exist)")
        ->check(CLI::Validator(screenshot_problem, ""))
        ->type_name("FILE");
    std::vector<std::string> panels;
    cli.add_option("--open", panels, "Open a panel by its name once the game has started")
        ->type_name("NAME");
    bool autoplay = false;
    cli.add_flag("--autoplay", autoplay,
                 "A pilot plays one whole run from launch, telling each wave's end and the "
                 "run's; the game ends with the run (exit code 1 when the run hangs)");
    std::string seed;
    cli.add_option("--seed", seed,
                   "Seed the random generators: the same seed plays the same game (default: the "
                   "clock)")
        ->check(CLI::Validator(seed_problem, ""))
        ->type_name("N");
    bool instant_waves = false;
    cli.add_flag("--instant-waves", instant_waves, "Every wave but the bosses' lasts one second");
    bool invulnerable = false;
    cli.add_flag("--invulnerable", invulnerable,
                 "The player takes no hits: with --autoplay, a run that plays on to its last "
                 "wave's bosses");
    bool verbose = false;
    cli.add_flag("--verbose", verbose,
                 "Also print the developers' detail on the console (analytics events, saves, "
                 "vibrations...)");
    bool developer_keys = false;
    cli.add_flag("--developer-keys", developer_keys,
                 "Development: in a run the screenshot key (F12) kills the player; + and - add "
                 "and take 50 crystals");
    std::string ad_outcome_word = "player";
    cli.add_option("--ad-outcome", ad_outcome_word,
                   "How the stand-in adverts end: player (as the player taps), reward (watched "
                   "to the end), close (closed at once, no reward) or no-fill (none to show)")
        ->check(CLI::IsMember({"player", "reward", "close", "no-fill"}))
        ->type_name("WORD");
    bool store_fails = false;
    cli.add_flag("--store-fails", store_fails, "The stand-in store refuses every payment");
    std::vector<std::string> items;
    cli.add_option("--item", items,
                   "Give the player this item at the start of every run, by its id (for "
                   "example item_torch_turret); one --item for each")
        ->type_name("ID");
    std::string tour;
    cli.add_option("--tour", tour,
                   "Open every tab and panel in turn on a throwaway player folder, writing a "
                   "screenshot of each into FOLDER (made when missing), and end (exit code 1 when "
                   "one fails to open or an error is logged); implies --headless")
        ->check(CLI::Validator(tour_folder_problem, ""))
        ->type_name("FOLDER");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "%s (see --help)\n", e.what());
        return 2;
    }

    for (const std::string& text : presses) {
        std::string problem;
        auto press = engine::ScriptedPress::parse(text, &problem);
        if (press && !actions.empty() &&
            std::find(actions.begin(), actions.end(), press->action) == actions.end())
            problem = "no action \"" + press->action + "\"; the actions are " + joined(actions);
        if (!problem.empty()) {
            std::fprintf(stderr, "--press %s: %s\n", text.c_str(), problem.c_str());
            return 2;
        }
        run.presses.push_back(*press);
    }
    if (!frames.empty()) run.frames = std::stoull(frames);
    if (cli.count("--seed") > 0) options.seed = std::stoull(seed);
    run.until_quit = autoplay;
    run.title = game::NAME;

    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    if (run.headless || !tour.empty()) use_dummy_drivers();
    if (!tour.empty()) {
        const int tour_code = run_tour(options, tour);
        SDL_Quit();
        return tour_code;
    }

    int code = 0;
    {
        engine::Engine eng(options);
        if (verbose) eng.log().set_level(engine::LogLevel::DEBUG);
        const game::AdOutcome ad_outcome =
            game::ad_outcome_from_word(ad_outcome_word).value_or(game::AdOutcome::PLAYER);
        game::GameRoot game_root(eng, [instant_waves, invulnerable, developer_keys, ad_outcome,
                                       store_fails](game::DebugService& debug) {
            debug.instant_waves = instant_waves;
            debug.invulnerable = invulnerable;
            debug.developer_keys = developer_keys;
            debug.ad_outcome = ad_outcome;
            debug.store_fails = store_fails;
        });
        if (!game_root.problem().empty()) {
            eng.log().error(game_root.problem());
            return 1;
        }
        if (const std::string problem = give_items(game_root, items); !problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return 2;
        }
        // The start-up scene sends the player on: the first launch into the tutorial run, every
        // later one to the title screen.
        if (eng.tree().change_scene(game_root.get<game::MenuData>().startup_scene) !=
            engine::Error::OK)
            return 1;
        for (const std::string& name : panels) {
            if (!game_root.get<game::UI>().open(name)) return 2;
        }
        if (autoplay) eng.tree().root()->add_new<game::Pilot>();
        code = engine::run_main_loop(eng, run, &g_interrupted);
    }
    SDL_Quit();
    return code;
}
