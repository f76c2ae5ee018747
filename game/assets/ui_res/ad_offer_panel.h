#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// An offer of the run for a rewarded ad: a board with what it gives, a button that asks for the
// ad at the offer's placement, and one that declines. When the ad is watched the offer pays
// (`grant`) and closes; declined, it closes with nothing given. However it closes (freed with
// the scene too) it emits `offer_processed` once, so the run that waits on it goes on.
class AdOfferPanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    AdOfferPanel(std::string name, std::string_view placement, std::string title_key);

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    engine::Button* ad_button() const { return ad_button_; }
    engine::Button* decline_button() const { return decline_; }
    engine::Label* description() const { return description_; }
    engine::TextureRect* picture() const { return picture_; }

    engine::Signal<> offer_processed;

protected:
    void _ready() override;
    void _exit_tree() override;
    // What the watched ad gives.
    virtual void grant() = 0;
    // The description and picture, as the offer stands.
    virtual void refresh() = 0;

private:
    void on_ad_pressed();
    void on_ad_event(const std::string& place, bool given);
    void close();

    std::string placement_;
    engine::Label* description_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Button* ad_button_ = nullptr;
    engine::Button* decline_ = nullptr;
    bool processed_ = false;
};

}  // namespace game
