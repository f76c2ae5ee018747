// The panel manager: panels opened by name into their layers and reused while open, scenes
// cached by name (failures too), the queue of panels that wait for a free screen, the tutorial
// let on when the screen is free, toasts, the close widget and the logical screen size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/animation_player.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_in_out_game.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/ui_panel.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::UI;
using Layer = game::UI::UI_LAYER;

// A panel that keeps every message it is handed, and the name it had when it started.
class RecordingPanel : public engine::Control, public game::MessagePanel {
public:
    RecordingPanel(std::string name, std::string made_by)
        : engine::Control(std::move(name)), origin(std::move(made_by)) {}
    // Messages are appended, not replaced, so a test can count how often the panel was opened and
    // look at each message.
    void open(const engine::Dictionary& msg) override {
        messages.push_back(msg);
        name_at_open = get_name();
    }
    std::string origin;  // which registered scene made it
    std::string name_at_open;
    std::vector<engine::Dictionary> messages;
    // Stays false if _ready never runs or runs after a message, so a true value proves the order.
    bool started_before_message = false;

protected:
    // The panel's start-up runs before any message reaches it.
    void _ready() override { started_before_message = messages.empty(); }
};

// The constructor only registers scenes; a panel is built when the manager opens it. PanelA is
// registered in two folders with different origins, which lets a test see which of the two was
// loaded.
class PanelManager : public test_support::GameTest {
protected:
    PanelManager() {
        for (const char* name : {"PanelA", "PanelB", "PanelC", "PanelD"}) add_scene("/", name);
        add_scene("/elsewhere/", "PanelA", "elsewhere");
        add_scene("/ui_test/", "ui_test");
        add_scene("/", "role_upgrades/ui_role_evolution");
    }
    // The path is joined without adding a slash between folder and name, so sub_dir has to bring
    // its own at both ends.
    void add_scene(const std::string& sub_dir, const std::string& name,
                   const std::string& origin = "main folder") {
        // Name and origin are captured by value because the factory runs long after this call has
        // returned.
        eng().scenes().add(std::string(UI::DEFAULT_UI_DIR) + sub_dir + name + ".tscn",
                           [name, origin] {
                               // Keeps the part after the last slash:
                               // "role_upgrades/ui_role_evolution" gives "ui_role_evolution".
                               // Without a slash rfind returns npos, and adding 1 wraps to 0, so
                               // the whole name is kept.
                               const std::string root = name.substr(name.rfind('/') + 1);
                               return std::make_unique<RecordingPanel>(root, origin);
                           });
    }
    UI& ui() { return get<UI>(); }
    // Gives null when no such panel is open on that layer, which the tests use as their check for
    // closed.
    RecordingPanel* panel(const std::string& name, Layer layer = Layer::NORMAL) {
        return ui().get_ui_as<RecordingPanel>(name, layer);
    }
    game::TutorialManager& tutorials() { return get<game::TutorialManager>(); }
};

// PanelB is opened in between so that PanelA is no longer the last child; only then does finding
// it at the back show that the second open raised it.
TEST_F(PanelManager, OpeningAnOpenPanelRaisesItAndHandsItTheNewMessage) {
    auto* a = dynamic_cast<RecordingPanel*>(ui().open("PanelA", {{"page", 1}}));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->started_before_message);
    ui().open("PanelB");
    // The spy starts after the first two opens, so the single emission it counts comes from
    // reopening PanelA.
    test_support::SignalSpy opened(ui().ui_opened);
    EXPECT_EQ(ui().open("PanelA", {{"page", 2}}), a);
    EXPECT_EQ(ui().layer(Layer::NORMAL)->get_child_count(), 2u);
    EXPECT_EQ(ui().layer(Layer::NORMAL)->get_children().back(), a);
    ASSERT_EQ(a->messages.size(), 2u);
    EXPECT_EQ(a->messages[1].get("page").to_int(), 2);
    EXPECT_EQ(a->name_at_open, "PanelA");
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ(opened.last(), "PanelA");
}

// The first load of a name decides its scene for later opens. The second open asks for the main
// folder yet gets the panel from "elsewhere", because the folder is not part of the cache key.
TEST_F(PanelManager, ScenesAreCachedByNameAloneAndTopIsTheNormalLayer) {
    auto* first = dynamic_cast<RecordingPanel*>(ui().open("PanelA", {}, "/elsewhere/"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->origin, "elsewhere");
    ui().close("PanelA");
    step();
    // The first open had to load the scene, so the cache message must not be there yet; otherwise
    // the check after the second open would prove nothing.
    EXPECT_FALSE(eng().log().captured("ui_res_map has that ui"));
    auto* again = dynamic_cast<RecordingPanel*>(ui().open("PanelA", {}, "/", ".tscn", Layer::TOP));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->origin, "elsewhere");
    EXPECT_TRUE(eng().log().captured("ui_res_map has that ui"));
    // The open asked for TOP, and the panel still lands in the layer that NORMAL names.
    EXPECT_EQ(again->get_parent(), ui().layer(Layer::NORMAL));
}

// enqueue_or_open_ui returns true when the panel opened at once and false when it was put in the
// queue. Closing a panel opens the next entry within the same call, and tutorial_complete fires
// only when a close finds the queue empty and the screen free.
TEST_F(PanelManager, QueuedPanelsOpenOneByOneAsEachCloses) {
    test_support::SignalSpy next_tutorial(tutorials().tutorial_complete);
    EXPECT_TRUE(ui().enqueue_or_open_ui("PanelA"));
    EXPECT_FALSE(ui().enqueue_or_open_ui("PanelB", {{"n", 2}}));
    EXPECT_FALSE(ui().enqueue_or_open_ui("PanelC", {{"n", 3}}));
    EXPECT_EQ(ui().queue().size(), 2u);
    EXPECT_EQ(panel("PanelB"), nullptr);

    const char* order[] = {"PanelA", "PanelB", "PanelC"};
    // Stops at 2 because the last panel has no successor. The message numbers follow the order:
    // closing PanelA at i = 0 has to open PanelB with n = 2, closing PanelB at i = 1 has to open
    // PanelC with n = 3.
    for (size_t i = 0; i < 2; ++i) {
        ui().close(order[i]);
        RecordingPanel* next = panel(order[i + 1]);
        ASSERT_NE(next, nullptr) << order[i + 1];
        EXPECT_EQ(next->messages.front().get("n").to_int(), static_cast<int64_t>(i + 2));
        // A closed panel can't be looked up any more, although its node lives on until the end of
        // the step.
        EXPECT_EQ(panel(order[i]), nullptr);
        EXPECT_TRUE(next_tutorial.empty());
    }
    ui().close("PanelC");
    EXPECT_TRUE(ui().queue().empty());
    ASSERT_EQ(next_tutorial.count(), 1u);
    EXPECT_EQ(next_tutorial.last(), 0);
    step();
    EXPECT_EQ(ui().layer(Layer::NORMAL)->get_child_count(), 0u);  // freed at the step's end
}

// close2 removes the panel and does nothing else, so PanelB stays queued although the screen is
// free.
TEST_F(PanelManager, CloseTwoLeavesTheQueueAndTheTutorialAlone) {
    test_support::SignalSpy next_tutorial(tutorials().tutorial_complete);
    ui().enqueue_or_open_ui("PanelA");
    ui().enqueue_or_open_ui("PanelB");
    ui().close2("PanelA");
    EXPECT_EQ(panel("PanelA"), nullptr);
    EXPECT_EQ(panel("PanelB"), nullptr);
    EXPECT_EQ(ui().queue().size(), 1u);
    EXPECT_TRUE(next_tutorial.empty());
    // The next close of any name, even one not open, moves the queue on.
    ui().close("NotOpen");
    EXPECT_NE(panel("PanelB"), nullptr);
}

TEST_F(PanelManager, AModuleTutorialHoldsTheQueueBack) {
    test_support::SignalSpy next_tutorial(tutorials().tutorial_complete);
    // While a module tutorial is set, a close neither opens the next entry nor emits
    // tutorial_complete as long as the queue holds something.
    tutorials().set_external_type(game::TutorialManager::CHARACTER);
    ui().enqueue_or_open_ui("PanelA");
    ui().enqueue_or_open_ui("PanelB");
    ui().close("PanelA");
    EXPECT_EQ(panel("PanelB"), nullptr);
    EXPECT_EQ(ui().queue().size(), 1u);
    EXPECT_TRUE(next_tutorial.empty());

    // PanelA is already closed, so the second close only runs what follows a close. With the queue
    // emptied the signal comes through, even though the module tutorial is still set.
    ui().free_queue();
    ui().close("PanelA");
    EXPECT_EQ(next_tutorial.count(), 1u);  // nothing showing, nothing queued

    // Lifting the tutorial restores the normal course: the close of PanelC opens PanelD.
    tutorials().clear_moduel_tutorial();
    ui().enqueue_or_open_ui("PanelC");
    ui().enqueue_or_open_ui("PanelD");
    ui().close("PanelC");
    EXPECT_NE(panel("PanelD"), nullptr);
}

// Four nodes are present here, and none may count as showing: the toast, the developer panel, a
// panel waiting to be freed and a hidden one. No step is taken, so PanelA has not been removed by
// the time of the check.
TEST_F(PanelManager, NeitherTheToastNorTheDeveloperPanelNorAHiddenPanelHoldsTheQueue) {
    ui().show_tip_message("Scrap collected");
    ASSERT_NE(ui().open("ui_test", {}, "/ui_test/"), nullptr);
    ui().open("PanelA")->queue_free();  // on its way out
    auto* hidden = dynamic_cast<RecordingPanel*>(ui().open("PanelB"));
    hidden->hide();
    EXPECT_FALSE(ui().is_has_showing_ui());
    // True means opened at once, so a panel that may not count did not push PanelC into the queue.
    EXPECT_TRUE(ui().enqueue_or_open_ui("PanelC"));
    EXPECT_TRUE(ui().is_has_showing_ui());
}

// The check for a showing panel looks at the current layer alone, and each open sets that layer.
// Closing PanelB leaves MIDDLE current but empty, so the screen counts as free while PanelA is
// still up on NORMAL.
TEST_F(PanelManager, OnlyTheLayerOfTheLastOpenCounts) {
    ui().open("PanelA");
    ui().open("PanelB", {}, "/", ".tscn", Layer::MIDDLE);
    EXPECT_EQ(ui().current_layer(), ui().layer(Layer::MIDDLE));
    EXPECT_TRUE(ui().is_has_showing_ui());
    ui().close("PanelB", Layer::MIDDLE);
    EXPECT_FALSE(ui().is_has_showing_ui());  // PanelA still shows on "Normal"
    EXPECT_NE(panel("PanelA"), nullptr);
    EXPECT_EQ(panel("PanelB"), nullptr);
}

TEST_F(PanelManager, APanelThatCannotBeLoadedComesBackAsNoneForTheRestOfTheProcess) {
    EXPECT_EQ(ui().open("PanelMissing"), nullptr);
    EXPECT_TRUE(eng().log().captured("ui scn = null or scn cannot be instantiated"));
    bool logged = false;
    // Compares logger, level and text of each line exactly, so a similar message from another
    // logger or at another level does not pass.
    for (const auto& line : eng().log().lines()) {
        logged |= line.logger == "UI" && line.level == engine::LogLevel::ERROR &&
                  line.text == "Failed to open UI:PanelMissing";
    }
    EXPECT_TRUE(logged);
    // The layer is set even when the open fails.
    EXPECT_EQ(ui().current_layer(), ui().layer(Layer::NORMAL));

    add_scene("/", "PanelMissing");  // too late: the failure is kept
    EXPECT_EQ(ui().open("PanelMissing"), nullptr);
    EXPECT_TRUE(eng().log().captured("ui_res_map has that ui"));

    // A queued entry whose panel fails is gone once it has left the queue.
    ui().enqueue_or_open_ui("PanelA");
    // PanelA is showing, so this entry waits and its failure comes to light only when the close
    // takes it from the queue.
    ui().enqueue_or_open_ui("PanelMissing");
    test_support::SignalSpy next_tutorial(tutorials().tutorial_complete);
    ui().close("PanelA");
    EXPECT_TRUE(ui().queue().empty());
    // The failed panel leaves the screen free and the queue empty, so the same close lets the
    // tutorial on instead of stalling.
    EXPECT_EQ(next_tutorial.count(), 1u);
}

// The slash is dropped from the node name, and the manager's name replaces the "ui_role_evolution"
// the factory gave. Opening and looking up take the name with its folder, while close here takes
// the node's name.
TEST_F(PanelManager, APanelNamedWithItsFolderIsOneNodeThatClosesByItsNodeName) {
    engine::Node* first = ui().open("role_upgrades/ui_role_evolution");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_name(), "role_upgradesui_role_evolution");
    EXPECT_EQ(ui().open("role_upgrades/ui_role_evolution"), first);
    ui().close(first->get_name());
    EXPECT_EQ(ui().get_ui("role_upgrades/ui_role_evolution"), nullptr);
}

TEST_F(PanelManager, TheLogicalScreenIsTenEightyWide) {
    struct Case {
        engine::Vector2 window, logical;
        double match = 0;
    };
    // The width is scaled to 1080 and the height by the same factor: 720 x 1280 grows by 1.5 to
    // 1080 x 1920, and 1440 x 3200 shrinks by 0.75 to 1080 x 2400. The last number is height over
    // width, 2400 / 1080 = 2.222, given to three places, hence the tolerance.
    const Case cases[] = {{{1080, 2400}, {1080, 2400}, 2.222},
                          {{720, 1280}, {1080, 1920}, 1.778},
                          {{1440, 3200}, {1080, 2400}, 2.222},
                          {{1080, 1920}, {1080, 1920}, 1.778}};
    for (const Case& c : cases) {
        const engine::Vector2 size = UI::logic_size_of(c.window);
        EXPECT_DOUBLE_EQ(size.x, c.logical.x);
        EXPECT_DOUBLE_EQ(size.y, c.logical.y);
        EXPECT_NEAR(size.y / size.x, c.match, 0.0005);
    }
    // Read from the screen when the service enters the tree.
    eng().display().set_headless_size({1080, 2400});
    // The display size is set before this second service joins the tree, since that is when it is
    // read. The fixture's own service joined earlier and keeps the ratio of 1.778.
    auto* tall = root()->add_child(std::make_unique<UI>());
    EXPECT_NEAR(tall->screen_match, 2.222, 0.0005);
    EXPECT_GT(tall->screen_match, 2.0);
    EXPECT_NEAR(ui().screen_match, 1.778, 0.0005);
}

TEST_F(PanelManager, TheToastReusesItsNodeAndFadesAwayWithoutClosing) {
    ui().show_tip_message("First");
    auto* toast = ui().get_ui_as<game::PanelTipMessage>("PanelTipMessage");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label()->get_text(), "First");
    // Half a second into the first toast, so that a position of 0.0 after the second message can
    // only come from a restarted animation.
    step(30);
    ui().show_tip_message("Second");
    EXPECT_EQ(ui().get_ui_as<game::PanelTipMessage>("PanelTipMessage"), toast);
    EXPECT_EQ(toast->label()->get_text(), "Second");
    EXPECT_DOUBLE_EQ(toast->animation()->current_animation_position(), 0.0);
    // Steps are counted at 60 a second, with five more so the fade is certainly over.
    step(static_cast<int>(game::PanelTipMessage::SHOW_TIME * 60) + 5);
    EXPECT_EQ(ui().get_ui("PanelTipMessage"), toast);
    // Only the text box turns transparent; the node stays open, which is why the next message can
    // use it again.
    EXPECT_EQ(toast->find_child_as<engine::Control>("TextBox")->get_modulate().a, 0.0);
}

TEST_F(PanelManager, TheFadeCoverStandsStillWhileTheWindowIsOutOfFocus) {
    auto* cover = ui().open_as<game::PanelInOutGame>("PanelInOutGame");
    ASSERT_NE(cover, nullptr);
    test_support::SignalSpy covered(cover->animation_in_completed);
    test_support::SignalSpy uncovered(cover->animation_out_completed);
    cover->play_anim_in();
    // Focus goes right after the fade has begun. The 120 steps are two seconds in which it may not
    // complete, and it needs its whole FADE_TIME after focus returns.
    tree().focus_lost.emit();
    step(120);
    EXPECT_TRUE(covered.empty());
    tree().focus_gained.emit();
    step(static_cast<int>(game::PanelInOutGame::FADE_TIME * 60) + 2);
    EXPECT_EQ(covered.count(), 1u);
    EXPECT_EQ(cover->get_modulate().a, 1.0);
    // Faded out, it closes itself and lets the queue go on.
    ui().enqueue_or_open_ui("PanelA");
    cover->play_anim_out();
    step(static_cast<int>(game::PanelInOutGame::FADE_TIME * 60) + 2);
    EXPECT_EQ(uncovered.count(), 1u);
    EXPECT_EQ(ui().get_ui("PanelInOutGame"), nullptr);
    EXPECT_NE(panel("PanelA"), nullptr);
}

// A panel whose scene gives it a close widget.
class PanelWithClose : public engine::Control {
public:
    // The widget is made in the constructor, so it exists before the panel enters the tree. The
    // panel owns it as a child, and the member only points to it.
    PanelWithClose() : engine::Control("PanelWithClose") { close = add_new<game::PanelClose>(); }
    game::PanelClose* close = nullptr;
};

TEST_F(PanelManager, TheCloseWidgetClosesItsPanelOrLeavesThatToIt) {
    eng().scenes().add(std::string(UI::DEFAULT_UI_DIR) + "/PanelWithClose.tscn",
                       [] { return std::make_unique<PanelWithClose>(); });
    struct Case {
        bool prevent_click, from_parent, force_emit;
        bool closed;
        size_t emitted;
    };
    // The columns are the three flags, then whether the panel closes and how often close_event
    // fires. prevent_click stops everything. Otherwise from_parent fires the event once and leaves
    // the panel open, and force_emit adds one more: both together give 2, force_emit alone gives 1
    // and still closes.
    const Case cases[] = {{false, false, false, true, 0}, {false, false, true, true, 1},
                          {false, true, false, false, 1}, {false, true, true, false, 2},
                          {true, false, false, false, 0}, {true, true, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prevent_click << c.from_parent << c.force_emit);
        auto* host = ui().open_as<PanelWithClose>("PanelWithClose");
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->close->key(), "PanelWithClose");
        host->close->prevent_click = c.prevent_click;
        host->close->close_handler_from_parent = c.from_parent;
        host->close->force_emit_close_signal = c.force_emit;
        test_support::SignalSpy emitted(host->close->close_event);
        // Emits the button's signal directly, so the result does not depend on layout or on where
        // a tap would land.
        host->close->button()->pressed.emit();
        EXPECT_EQ(ui().get_ui("PanelWithClose") == nullptr, c.closed);
        EXPECT_EQ(emitted.count(), c.emitted);
        if (c.emitted) {
            EXPECT_EQ(emitted.last(), "PanelWithClose");
        }
        // Clears the cases that left the panel open; for the others it finds nothing to close. The
        // step then frees the node, so that the next case gets a new panel and widget.
        ui().close2("PanelWithClose");
        step();
    }
}

// A panel whose close widget sits in its header, as most boards have it.
class PanelWithHeaderClose : public engine::Control {
public:
    PanelWithHeaderClose() : engine::Control("PanelWithHeaderClose") {
        // add_new returns the new child, so the widget ends up inside "Header", two levels below
        // the panel it has to close.
        close = add_new<engine::Control>("Header")->add_new<game::PanelClose>();
    }
    game::PanelClose* close = nullptr;
};

TEST_F(PanelManager, TheCloseWidgetClosesThePanelHoldingItWhereverItSitsOnEitherLayer) {
    eng().scenes().add(std::string(UI::DEFAULT_UI_DIR) + "/PanelWithHeaderClose.tscn",
                       [] { return std::make_unique<PanelWithHeaderClose>(); });
    // On MIDDLE the widget must find the layer of its panel as well as its name, since a close by
    // name alone would look on NORMAL.
    for (const Layer layer : {Layer::NORMAL, Layer::MIDDLE}) {
        SCOPED_TRACE(static_cast<int>(layer));
        auto* host = dynamic_cast<PanelWithHeaderClose*>(
            ui().open("PanelWithHeaderClose", {}, "/", ".tscn", layer));
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->close->key(), "PanelWithHeaderClose");
        // The widget is not a direct child, so panel_of has to climb past the header to reach the
        // panel.
        EXPECT_EQ(ui().panel_of(*host->close), host);
        // A panel waiting for the screen follows the close, as after any close.
        ui().enqueue_or_open_ui("PanelA");
        ASSERT_EQ(ui().queue().size(), 1u);
        host->close->button()->pressed.emit();
        EXPECT_EQ(ui().get_ui("PanelWithHeaderClose", layer), nullptr);
        EXPECT_NE(panel("PanelA"), nullptr);
        // If it stayed open, the check for PanelA on the next layer would pass whether or not the
        // queue had moved.
        ui().close2("PanelA");
        step();
    }
}

TEST_F(PanelManager, APanelClosesItselfOnTheLayerItWasOpenedOn) {
    auto* a = ui().open("PanelA", {}, "/", ".tscn", Layer::MIDDLE);
    ASSERT_NE(a, nullptr);
    // No layer is given here: the manager finds it from the node, where a close by name would need
    // MIDDLE spelled out.
    ui().close(*a);
    EXPECT_EQ(ui().get_ui("PanelA", Layer::MIDDLE), nullptr);
    // A node of no open panel: nothing is freed.
    auto* b = ui().open("PanelB");
    ASSERT_NE(b, nullptr);
    engine::Node* inside = b->add_new<engine::Node>("Inside");
    ui().close2(*inside);
    EXPECT_EQ(ui().get_ui("PanelB"), b);
    // panel_of climbs from an inner node to the panel around it, whereas close2 on that same node
    // left PanelB open.
    EXPECT_EQ(ui().panel_of(*inside), b);
    // The layer holds panels but lies in none, so the search ends with null.
    EXPECT_EQ(ui().panel_of(*ui().layer(Layer::NORMAL)), nullptr);
}

TEST_F(PanelManager, TheCloseWidgetsHintBlinksOnlyWhileItShows) {
    eng().scenes().add(std::string(UI::DEFAULT_UI_DIR) + "/PanelWithClose.tscn",
                       [] { return std::make_unique<PanelWithClose>(); });
    auto* host = ui().open_as<PanelWithClose>("PanelWithClose");
    ASSERT_NE(host, nullptr);
    // The blink follows the visibility of the panel, not that of the hint: it already runs while
    // the hint is hidden, stops when the panel is hidden and resumes when it is shown.
    EXPECT_TRUE(host->close->tip_animation()->is_playing());
    host->hide();
    EXPECT_FALSE(host->close->tip_animation()->is_playing());
    host->show();
    EXPECT_TRUE(host->close->tip_animation()->is_playing());
    EXPECT_FALSE(host->close->tip()->is_visible());
    host->close->show_tip();
    EXPECT_TRUE(host->close->tip()->is_visible());
}

}  // namespace
