#include "game/game_root.h"

#include <memory>

#include "game/assets/ui_res/panel_scenes.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/unit_scenes.h"
#include "game/items/content_types.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/launch_options.h"
#include "game/main/run_scenes.h"
#include "game/particles/effect_scenes.h"
#include "game/projectiles/projectile_pool.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/scripts/sdk/simple_native_sdk.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/characters.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/content_check.h"
#include "game/singletons/currencies.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/gold_challenge.h"
#include "game/singletons/goto_manager.h"
#include "game/singletons/input_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/lottery.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/run_data.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/shop_role_offers.h"
#include "game/singletons/sign_daily_manager.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/sound_manager_2d.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/singletons/vibrate_manager.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/pages/legacy_scenes.h"
#include "game/ui/menus/title_screen/menu_scenes.h"
#include "game/ui/top_bar/reward_fly_in.h"
#include "game/weapons/weapon_scenes.h"
#include "game/weapons/weapon_service.h"

namespace game {

GameRoot::GameRoot(engine::Engine& engine, const SetSwitches& set_switches) : engine_(engine) {
    problem_ = res_dir_problem(engine.files().res_dir());
    if (!problem_.empty()) return;
    register_content_types(engine.resources());
    register_projectile_scenes(engine.scenes());
    register_structure_scenes(engine.scenes());
    register_effect_scenes(engine.scenes());
    register_unit_scenes(engine.scenes());
    register_pickup_scenes(engine.scenes());
    register_weapon_scenes(engine.scenes());
    register_panel_scenes(engine.scenes(), UI::DEFAULT_UI_DIR);
    register_run_scenes(engine.scenes());
    register_red_point_scene(engine.scenes());
    // Broken content would start a game that is missing what it needs: stop instead.
    problem_ = check_content(engine.files(), engine.resources(), engine.scenes());
    if (!problem_.empty()) return;
    if (engine.translation().load_csv(engine.files(), TRANSLATIONS_PATH) != engine::Error::OK) {
        engine.log().error("cannot read the translation table " + std::string(TRANSLATIONS_PATH));
    }

    engine::SceneTree& tree = engine.tree();
    // Each service may use, while it starts, only those added before it. The save service
    // resets the run state, so everything a reset reaches comes first; the save folder comes
    // before the services that keep files in it; the meta clock comes before the other-data
    // service, whose start-up reads it; the zone list comes before the save service, which
    // unlocks the default zones; the sound, music and vibration services come before anything
    // that may play or vibrate as it starts. App comes after the save service has loaded the
    // save file (App saves the player record as it starts), after the other-data service, and
    // after the panel manager, the ad service and the store it connects to. The meta services
    // just before App wait for it: App starts them in its own start-up, once its tables are
    // built. The services that read App's tables when they start come after App.
    DebugService* debug = tree.add_service(std::make_unique<DebugService>());
    if (set_switches) set_switches(*debug);
    tree.add_service(std::make_unique<SaveFolder>());
    tree.add_service(std::make_unique<MetaClock>());
    const MenuData& menus = *tree.add_service(std::make_unique<MenuData>());
    register_menu_scenes(engine.scenes(), menus);
    register_legacy_scenes(engine.scenes(), menus);
    tree.add_service(std::make_unique<InputService>());
    tree.add_service(std::make_unique<SoundManager>());
    tree.add_service(std::make_unique<SoundManager2D>());
    tree.add_service(std::make_unique<MusicManager>());
    tree.add_service(std::make_unique<VibrateManager>());
    tree.add_service(std::make_unique<PlayerData>());
    tree.add_service(std::make_unique<CustomData>());
    tree.add_service(std::make_unique<OtherData>());
    tree.add_service(std::make_unique<ItemService>());
    tree.add_service(std::make_unique<WeaponService>());
    tree.add_service(std::make_unique<ChallengeService>());
    tree.add_service(std::make_unique<ZoneService>());
    tree.add_service(std::make_unique<TempStats>());
    tree.add_service(std::make_unique<LinkedStats>());
    tree.add_service(std::make_unique<Utils>());
    tree.add_service(std::make_unique<Text>());
    tree.add_service(std::make_unique<RunData>());
    tree.add_service(std::make_unique<ProgressData>());
    tree.add_service(std::make_unique<UI>());
    tree.add_service(std::make_unique<TweenManager>());
    tree.add_service(std::make_unique<AnalysisManager>());
    tree.add_service(std::make_unique<SimpleNativeSdk>());
    tree.add_service(std::make_unique<AdManager>());
    tree.add_service(std::make_unique<PuchaseManager>());
    tree.add_service(std::make_unique<Currencies>());
    tree.add_service(std::make_unique<Power>());
    tree.add_service(std::make_unique<MonthCards>());
    tree.add_service(std::make_unique<Characters>());
    tree.add_service(std::make_unique<ZoneProgress>());
    tree.add_service(std::make_unique<PurchaseGrants>());
    tree.add_service(std::make_unique<RolePacks>());
    App* app = tree.add_service(std::make_unique<App>());
    if (!app->config()) {
        problem_ = app->config_problem();
        return;
    }
    tree.add_service(std::make_unique<RewardManger>(std::make_unique<RewardFlyIn>()));
    tree.add_service(std::make_unique<RedPointManager>());
    tree.add_service(std::make_unique<MasteryManager>());
    tree.add_service(std::make_unique<ChallengeManager>());
    tree.add_service(std::make_unique<PartrolService>());
    tree.add_service(std::make_unique<GoldChallenge>());
    tree.add_service(std::make_unique<DangerPackManager>());
    tree.add_service(std::make_unique<TutorialManager>());
    // The seven-day event opens its module as it starts on the first launch.
    tree.add_service(std::make_unique<SevenDayManager>());
    tree.add_service(std::make_unique<SignDailyManager>());
    tree.add_service(std::make_unique<ChestDraws>());
    tree.add_service(std::make_unique<ShopRoleOffers>());
    tree.add_service(std::make_unique<Lottery>());
    tree.add_service(std::make_unique<PopupManager>());
    tree.add_service(std::make_unique<GotoManager>());
    // Asked for only once a run is played.
    tree.add_service(std::make_unique<ResourceManager>());
    tree.add_service(std::make_unique<ProjectilePool>());
}

}  // namespace game
