#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace engine {
class ColorRect;
class Label;
class ScrollContainer;
}  // namespace engine

namespace game {

class MasteryItem;

// The talent tab "PanelMastery": the two talent chains of the mastery service side by side,
// bottom to top, the low one bought with brass tokens and the high one with talent points and
// crystals, each with a bar filled up to its last bought node. A node for sale opens the buy
// dialog "StatLockedPreview", any other one the information dialog "StatUnlockPreview"; the
// buy dialog calls back `gain_low_item` or `gain_high_item`. A refused purchase opens the gold
// guide (tokens short), or the mastery service the talent guide or the crystal toast. A bought
// node is reported to the challenges and the seven-day event, and every second high one in a
// visit of the title screen asks for the "TALENT_INTER" interstitial. It also runs the TALENT
// module tutorial: its first low node costs nothing then, and the first attempt on the low
// chain completes the module.
//
// The mastery service pays, records and saves; the page only asks and shows. Built with the
// title screen and freed with it.
class PanelMastery : public engine::Control {
public:
    static constexpr const char* NAME = "PanelMastery";
    static constexpr const char* SUB_DIR = "/mastery_ui/";
    static constexpr const char* BUY_DIALOG = "StatLockedPreview";
    static constexpr const char* INFO_DIALOG = "StatUnlockPreview";
    static constexpr const char* GOLD_GUIDE = "PanelGoldGainGuide";
    static constexpr const char* GAIN_LOW = "gain_low_item";
    static constexpr const char* GAIN_HIGH = "gain_high_item";
    // One high node spans a row of six low nodes.
    static constexpr double LOW_STEP = 300;
    static constexpr double HIGH_STEP = 1800;
    static constexpr double LOW_OFFSET = 107;
    static constexpr double HIGH_OFFSET = 407;
    static constexpr double TALL_SCREEN_EXTRA = 80;
    static constexpr double TOP_SPACE = 300;
    static constexpr double LOW_X = 40;
    static constexpr double HIGH_X = 580;
    static constexpr double GAIN_DELAY = 0.1;
    static constexpr double GAIN_TIME = 0.222;
    static constexpr int64_t INTER_EVERY = 2;

    PanelMastery();

    int64_t player_level = 0;
    std::vector<MasteryItem*> low_items;
    std::vector<MasteryItem*> high_items;
    // The chain's last bought node, -1 for none.
    int64_t low_last_index = -1;
    int64_t high_last_index = -1;
    std::string last_dialog;
    // Successful high purchases since the last interstitial.
    int64_t inter_count = 0;

    void refresh_low();
    void refresh_high();
    void _on_click_low_item(int64_t idx);
    void _on_click_high_item(int64_t idx);
    // The purchases the buy dialog calls: `idx` is the node's place in its chain, `levelIdx` in
    // its row.
    void gain_low_item(int64_t row, int64_t talent, int64_t idx, int64_t levelIdx);
    void gain_high_item(int64_t row, int64_t talent, int64_t idx, int64_t levelIdx);

    engine::ScrollContainer* scroll() const { return scroll_; }
    engine::Control* content() const { return content_; }
    engine::ColorRect* low_fill() const { return low_fill_; }
    engine::ColorRect* high_fill() const { return high_fill_; }
    // Where the content's bottom edge lies: the nodes stand on it.
    double content_height() const;

protected:
    void _ready() override;

private:
    void build_chain(bool low);
    void refresh_chain(bool low);
    // The nodes on their places, the rows' bands and the two bars behind them.
    void place_bars();
    void move_bar(bool low, int64_t last_index, double time);
    // The node's top edge in the content.
    double node_top(bool low, int64_t idx) const;
    int64_t purse(bool low) const;
    void open_dialog(MasteryItem& item, bool low);
    void close_dialog();
    // The show and the reports of a purchase the service has made.
    void after_gain(bool low, MasteryItem& item, double delay);
    void on_gold_changed(int64_t num);
    void on_talent_changed(int64_t num);
    void on_visibility_changed();
    engine::Task<> show_page();
    void check_show_tutorial();

    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* content_ = nullptr;
    engine::ColorRect* low_track_ = nullptr;
    engine::ColorRect* low_fill_ = nullptr;
    engine::ColorRect* high_track_ = nullptr;
    engine::ColorRect* high_fill_ = nullptr;
    double extra_offset_ = 0;
    // A purchase is under way: its own spend is shown by the purchase, not by a refresh.
    bool buying_ = false;
    bool built_ = false;
};

}  // namespace game
