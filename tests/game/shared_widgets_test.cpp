// The shared widgets: a cell's count and signals, the frame animation's passes, the task-row
// button's states, tabs and their group, the expandable frame, the bottom-up list and the
// affordability colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/atals_anim.h"
#include "game/assets/ui_widget/currecy_label.h"
#include "game/assets/ui_widget/goto_button.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/assets/ui_widget/label_auto_size.h"
#include "game/assets/ui_widget/scalable_frame.h"
#include "game/assets/ui_widget/toggle_group.h"
#include "game/custom_components/scroll_view_d2u.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

class SharedWidgets : public test_support::GameTest {
protected:
    SharedWidgets() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    // A widget added here enters the tree at once. Where settings must be there on entering, a
    // test builds the widget with make_unique, sets it up and only then adds it.
    template <class T, class... A>
    T* add(A&&... args) {
        return layer_->add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Tests tell pictures apart by their address, so each call has to give a texture of its own.
    std::shared_ptr<engine::Texture> picture() { return engine::Texture::make_placeholder(); }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(SharedWidgets, ACellShowsItsTierAndCountsCopiesFromTheSecond) {
    auto* cell = add<game::InventoryElement>();
    auto item = test_support::make_item("scrap_plate");
    item->tier = game::Tier::RARE;
    item->icon = "res://items/all/scrap_plate.svg";
    cell->set_element(item);
    EXPECT_EQ(cell->current_number, 1);
    EXPECT_FALSE(cell->number_label()->is_visible());
    const auto& items = get<game::ItemService>();
    // Tier RARE answers to index 2 of the tier pictures. The textures are compared by pointer, so
    // this relies on the store handing out the same object for the same path.
    EXPECT_EQ(cell->get_normal_texture(),
              eng().textures().load(items.get_texture_from_tier(2, true)));
    cell->add_to_number();
    EXPECT_EQ(cell->number_label()->get_text(), "x2");
    EXPECT_TRUE(cell->number_label()->is_visible());

    test_support::SignalSpy hovered(cell->element_hovered), focused(cell->element_focused),
        pressed(cell->element_pressed), unfocused(cell->element_unfocused);
    // The engine's own signals are emitted directly and the cell passes them on as its element
    // signals; the focused one is also checked to carry the cell itself.
    cell->mouse_entered.emit();
    cell->focus_entered.emit();
    cell->focus_exited.emit();
    cell->pressed.emit();
    EXPECT_EQ(hovered.count(), 1u);
    EXPECT_EQ(focused.last(), cell);
    EXPECT_EQ(unfocused.count(), 1u);
    EXPECT_EQ(pressed.count(), 1u);
}

TEST_F(SharedWidgets, ADangerCellKeepsItsPictureAndFramesItselfWhileFocused) {
    auto* cell = add<game::InventoryElementDiffculty>();
    cell->set_element(test_support::make_item("danger"));
    EXPECT_EQ(cell->get_normal_texture(), nullptr);
    cell->focus_entered.emit();
    EXPECT_TRUE(cell->sel()->is_visible());
    cell->focus_exited.emit();
    EXPECT_FALSE(cell->sel()->is_visible());
}

TEST_F(SharedWidgets, TheFrameAnimationPlaysItsPassesThenHoldsAndWaitsWhileHidden) {
    auto* anim = add<game::AtalsAnim>();
    anim->textures = {picture(), picture(), picture()};
    anim->cycle_times = 2;
    anim->frame_interval = 0.05;
    std::vector<const engine::Texture*> shown;
    for (int i = 0; i < 100; ++i) {
        step();
        const engine::Texture* now = anim->get_texture().get();
        // Only changes are recorded, so a picture held for several frames counts once. Two passes
        // of three pictures make 6 entries and take about 6 * 0.05 = 0.3 seconds, well inside the
        // 100 frames.
        if (now && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(anim->get_texture(), anim->textures[2]);
    // cycle_times is counted down by the passes themselves, so it has to be set anew to play
    // again.
    EXPECT_EQ(anim->cycle_times, 0);

    anim->cycle_times = -1;
    anim->hide();
    step(20);
    EXPECT_EQ(anim->get_texture(), anim->textures[2]);
    anim->show();
    // Four frames are 0.067 seconds, enough for one interval of 0.05, so the picture moves a
    // single step from the last back to the first. The 20 hidden frames add nothing.
    step(4);
    EXPECT_EQ(anim->get_texture(), anim->textures[0]);
}

TEST_F(SharedWidgets, TheTaskRowButtonShowsExactlyOnePieceForItsState) {
    auto* row = add<game::Goto_Button>();
    struct Case {
        bool is_ad, can_gain, is_gained;
        bool gain, ad, go, mask;
    };
    // The cases spell out the order of the rules: a gained row shows the mask whatever else is
    // set; a claimable one shows the ad button or the plain one by is_ad; the others show the go
    // button, is_ad or not.
    const Case cases[] = {
        {true, true, true, false, false, false, true},
        {false, false, true, false, false, false, true},
        {false, true, false, true, false, false, false},
        {true, true, false, false, true, false, false},
        {true, false, false, false, false, true, false},
        {false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.is_ad << c.can_gain << c.is_gained);
        row->refresh_btn(c.is_ad, c.can_gain, c.is_gained);
        EXPECT_EQ(row->gainBtn->is_visible(), c.gain);
        EXPECT_EQ(row->adBtn->is_visible(), c.ad);
        EXPECT_EQ(row->gotoBtn->is_visible(), c.go);
        EXPECT_EQ(row->mask->is_visible(), c.mask);
    }
    test_support::SignalSpy ad(row->click_ad);
    row->adBtn->pressed.emit();
    EXPECT_EQ(ad.count(), 1u);
}

TEST_F(SharedWidgets, AToggleGroupNumbersItsTogglesSkippingOtherChildrenAndSelectsOneAtATime) {
    auto* bar = add<engine::HBoxContainer>("Bar");
    auto* first = bar->add_new<game::Toggle>("First");
    bar->add_new<engine::Label>("Between");
    auto* second = bar->add_new<game::Toggle>("Second");
    for (auto* t : {first, second}) {
        t->sel_texture = picture();
        t->unsel_texture = picture();
    }
    // The group picks up its toggles on entering the tree, so the path, the default index and the
    // spy must be in place before it is added. The path starts from the group itself: up to the
    // layer, then down to Bar.
    auto made = std::make_unique<game::ToggleGroup>();
    made->toggle_parent_path = "../Bar";
    made->default_index = 1;
    test_support::SignalSpy selected(made->toggle_sel_item);
    auto* group = layer_->add_child(std::move(made));
    ASSERT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(first->get_index(), 0);
    // Among the bar's children this toggle stands at place 2; the number it is given counts
    // toggles only.
    EXPECT_EQ(second->get_index(), 1);
    EXPECT_EQ(group->current_toggle(), second);
    EXPECT_EQ(second->get_normal_texture(), second->sel_texture);
    EXPECT_EQ(first->get_normal_texture(), first->unsel_texture);
    first->pressed.emit();
    first->pressed.emit();  // the selected one, pressed again, tells again
    EXPECT_EQ(group->current_toggle(), first);
    EXPECT_FALSE(second->is_selected());
    // The default selection on entering is the first signal, and the two presses are the second
    // and third.
    EXPECT_EQ(selected.count(), 3u);
    group->init();  // once collected, never again
    EXPECT_EQ(group->toggles().size(), 2u);
}

TEST_F(SharedWidgets, AnExpandableFrameGrowsByTheOverflowAndCollapsesWhenItsListChanges) {
    auto made = std::make_unique<game::ScalableFrame>();
    // Both sizes are set before the frame enters the tree; 300 is the height it starts from and
    // comes back to.
    made->bg()->set_size({400, 300});
    made->content()->set_size({400, 300});
    auto* frame = layer_->add_child(std::move(made));
    auto* row = frame->layout()->add_new<engine::Control>("Row");
    row->set_custom_minimum_size({400, 500});
    step();
    EXPECT_TRUE(frame->expand_button()->is_visible());
    frame->expand_button()->pressed.emit();
    EXPECT_TRUE(frame->expand);
    // The row overflows the window by 500 - 300 = 200, so the background grows from 300 to 500.
    EXPECT_DOUBLE_EQ(frame->bg()->get_size().y, 500);
    row->set_custom_minimum_size({400, 200});  // the list shrinks below the window
    step();
    EXPECT_FALSE(frame->expand);
    EXPECT_DOUBLE_EQ(frame->bg()->get_size().y, 300);
    EXPECT_FALSE(frame->expand_button()->is_visible());
}

TEST_F(SharedWidgets, ABottomUpListStacksFromTheBottomAndScrollsOnlyWhenTallerThanItsView) {
    auto* view = add<game::ScrollViewD2U>();
    view->set_size({300, 250});
    auto* list = view->add_new<game::ContainerD2U>();
    list->item_v_separation = 10;
    list->init_items(100, 2);
    // Two items of 100 and one gap of 10 give 210.
    EXPECT_DOUBLE_EQ(list->get_size().y, 210);
    for (int i = 0; i < 2; ++i) {
        auto* item = list->add_new<engine::Control>("Item");
        item->set_size({300, 100});
        list->add_item(item);
    }
    // The items stand 100 apart from the bottom up: 210 - 100 = 110 for the first and 110 - 100 =
    // 10 for the second, so the 10 of the separation is left at the top.
    EXPECT_DOUBLE_EQ(static_cast<engine::Control*>(list->get_child(0))->get_position().y, 110);
    EXPECT_DOUBLE_EQ(static_cast<engine::Control*>(list->get_child(1))->get_position().y, 10);
    view->scroll_to_top();  // 200 of items in a view of 250: nothing moves
    EXPECT_DOUBLE_EQ(list->get_position().y, 0);

    list->init_items(100, 5);
    for (int i = 0; i < 3; ++i) {
        auto* item = list->add_new<engine::Control>("Item");
        item->set_size({300, 100});
        list->add_item(item);
    }
    view->scroll_to_top();
    // Five items of 100 no longer fit the view of 250. Scrolling moves the list and not the view:
    // y is 0 at the bottom and 500 less the list's height at the top.
    EXPECT_DOUBLE_EQ(list->get_position().y, 500 - list->get_size().y);
    view->scroll_to_bottom();
    EXPECT_DOUBLE_EQ(list->get_position().y, 0);
}

TEST_F(SharedWidgets, AWrappedAutoSizeLabelBreaksAtBlanksAndShrinksOnlyForAWordTooWide) {
    auto* probe = add<engine::Label>("Probe");
    probe->add_theme_font_size_override("font_size", 40);
    probe->set_text("Magnet");
    // The room is the width of "Magnet" at size 40 plus 2: enough for one short word a line, not
    // for "Magnetometer".
    const double room = probe->measure_text().x + 2;
    // It takes the size it has when it enters the tree as its own.
    auto made = std::make_unique<game::LabelAutoSize>("Name");
    made->add_theme_font_size_override("font_size", 40);
    made->set_autowrap(true);
    auto* label = layer_->add_child(std::move(made));
    label->set_size({room, 0});
    step();
    // Each word fits a line of its own: the size stays.
    label->set_text("Magnet Strip");
    step();
    EXPECT_EQ(label->get_theme_font_size(), 40);
    EXPECT_EQ(label->get_line_count(), 2);
    // A word wider than the label shrinks the font just enough, and stays whole.
    label->set_text("Magnetometer");
    step();
    const int shrunk = label->get_theme_font_size();
    EXPECT_LT(shrunk, 40);
    EXPECT_EQ(label->get_line_count(), 1);
    probe->set_text("Magnetometer");
    probe->add_theme_font_size_override("font_size", shrunk);
    EXPECT_LE(probe->measure_text().x, room);
    // The size `shrunk` fits and `shrunk + 1` does not, which proves that the label takes the
    // largest size that fits rather than merely a smaller one.
    probe->add_theme_font_size_override("font_size", shrunk + 1);
    EXPECT_GT(probe->measure_text().x, room);
    // A shorter text brings the size back.
    label->set_text("Wrench");
    step();
    EXPECT_EQ(label->get_theme_font_size(), 40);
}

TEST_F(SharedWidgets, APriceLabelIsInItsNormalColourWhileThePlayerHasEnough) {
    auto* label = add<game::CurrecyLabel>();
    label->currecy = game::CurrecyType::Diamond;
    get<game::PlayerData>().getPlayer().diamond = 40;
    // Exactly the price is enough: with 40 in hand, 40 is normal and 41 is not. The label compares
    // with the balance picked by its currecy field, here the diamonds.
    label->refresh_label(40);
    EXPECT_EQ(label->get_theme_color("font_color"), label->normal_color);
    label->refresh_label(41);
    EXPECT_EQ(label->get_theme_color("font_color"), label->disbale_color);
}

}  // namespace
