/*
 * Keeps a list of paid but unfinished transactions and mirrors it to a JSON file. A purchase runs
 * from the question panel to a new transaction, a save and a delivery on the next frame; the entry
 * stays until `finish` is called with its id. A refusal or failure leaves the list untouched and
 * is reported through `on_failed`.
 */
#include "game/scripts/sdk/desktop_store.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "game/scripts/sdk/payment_question.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

DesktopStore::DesktopStore(bool fails) : engine::Node("StorePlatform"), fails_(fails) {}

void DesktopStore::_ready() {
    auto* folder = service<SaveFolder>(*this);
    // Settled before `load`, which like `save` does nothing while this is false.
    writable_ = folder && folder->open(FOLDER) == FolderAccess::WRITABLE;
    load();
}

void DesktopStore::buy(std::string_view product, std::string_view price) {
    const std::string id(product);
    auto* ui = service<UI>(*this);
    engine::Dictionary msg{{PaymentQuestion::KEY_PRODUCT, id},
                           {PaymentQuestion::KEY_PRICE, std::string(price)}};
    auto* panel = asking_ || !ui ? nullptr
                                 : ui->open_as<PaymentQuestion>(
                                       PaymentQuestion::NAME, msg, UI::DEFAULT_SUB_DIR,
                                       UI::SCENE_SUFFIX, UI::UI_LAYER::MIDDLE);
    if (!panel) {
        // One payment at a time, as a store asks.
        start(fail_next_frame(id, false));
        return;
    }
    asking_ = true;
    // The id is captured by value, since the caller's view may be gone when the player answers.
    // `fails_` is read at the answer, so a change while the panel is open counts.
    panel->answered.connect(this, [this, id](bool pay) {
        asking_ = false;
        if (pay && !fails_) {
            on_bought(id);
        } else {
            // Cancel reports `cancelled` as true; Buy with failing payments reports false.
            on_refused(id, !pay);
        }
    });
}

void DesktopStore::on_bought(const std::string& product) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // Seconds plus a stored counter: at 1700000000 with number 4 the id is "desktop-1700000000-4",
    // and a second purchase within that second ends in 5.
    StoreTransaction paid{"desktop-" + std::to_string(stamp) + "-" + std::to_string(next_number_++),
                          product};
    // Recorded before delivery, so with a writable folder a quit during the frame between leaves a
    // saved payment to deliver again.
    unfinished_.push_back(paid);
    save();
    start(deliver_next_frame({paid}));
}

void DesktopStore::on_refused(const std::string& product, bool cancelled) {
    start(fail_next_frame(product, cancelled));
}

void DesktopStore::finish(std::string_view transaction_id) {
    const auto before = unfinished_.size();
    std::erase_if(unfinished_, [&](const StoreTransaction& t) { return t.id == transaction_id; });
    // An unknown id removes nothing and writes nothing.
    if (unfinished_.size() != before) save();
}

void DesktopStore::deliver_unfinished() {
    if (!unfinished_.empty()) start(deliver_next_frame(unfinished_));
}

// Works on its own copy, because `on_purchased` may call `finish` and erase from `unfinished_`
// during the loop.
engine::Task<> DesktopStore::deliver_next_frame(std::vector<StoreTransaction> transactions) {
    co_await engine::wait_idle_frame(this);
    for (const StoreTransaction& paid : transactions) {
        if (on_purchased) on_purchased(paid);
    }
}

engine::Task<> DesktopStore::fail_next_frame(std::string product, bool cancelled) {
    co_await engine::wait_idle_frame(this);
    if (on_failed) on_failed(product, cancelled);
}

void DesktopStore::load() {
    if (!writable_) return;
    engine::FileSystem& files = engine_of(*this).files();
    if (!files.file_exists(FILE)) return;
    std::shared_ptr<const engine::Variant> stored;
    if (files.read_json(FILE, stored) != engine::Error::OK || !stored->is_dictionary()) {
        engine_of(*this).log().error(std::string("store: cannot read ") + FILE);
        return;
    }
    // A stored number below 1 is raised to 1.
    next_number_ = std::max<int64_t>(1, stored->as_dict().get("next").to_int());
    const engine::Variant& list = stored->as_dict().get("unfinished");
    if (!list.is_array()) return;
    for (const engine::Variant& entry : list.as_array()) {
        // An entry without both fields is skipped and the rest still load.
        if (!entry.has("id") || !entry.has("product")) continue;
        unfinished_.push_back(
            {entry.as_dict().get("id").to_string(), entry.as_dict().get("product").to_string()});
    }
}

void DesktopStore::save() const {
    if (!writable_) return;
    engine::Array list;
    for (const StoreTransaction& paid : unfinished_)
        list.push_back(engine::Dictionary{{"id", paid.id}, {"product", paid.product}});
    const engine::Dictionary stored{{"next", next_number_}, {"unfinished", std::move(list)}};
    if (engine_of(*this).files().write_atomic(FILE, engine::json::stringify(stored)) !=
        engine::Error::OK)
        engine_of(*this).log().error(std::string("store: cannot write ") + FILE);
}

}  // namespace game
