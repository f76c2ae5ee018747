// The one-shot sound services: their pools of twelve players fed one sound a frame from a queue
// of at most 32, what is dropped and what waits, pitch and volume, positional sounds, the pause,
// and the settings' bus volumes reaching what plays.
#include "game/singletons/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/positional_sound_player.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager_2d.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"
#include "support/tones.h"

namespace {

using game::SoundManager;
using game::SoundManager2D;

class SoundPoolTest : public test_support::EngineTest {
protected:
    SoundManager& sounds() {
        if (!sounds_) sounds_ = tree().add_service(std::make_unique<SoundManager>());
        return *sounds_;
    }
    std::shared_ptr<engine::AudioStream> tone(const std::string& name, double seconds = 1.01) {
        return test_support::tone(eng(), name, seconds);
    }
    const std::vector<engine::SilentAudio::Played>& played() { return eng().audio().played(); }
    std::vector<std::string> played_paths() {
        std::vector<std::string> out;
        for (const auto& p : played()) out.push_back(p.path);
        return out;
    }

    SoundManager* sounds_ = nullptr;
};

TEST_F(SoundPoolTest, ABurstStartsOneSoundAFrameOldestFirstAndTheThirteenthWaitsForAFreePlayer) {
    std::vector<std::string> burst;
    for (int i = 0; i < 13; ++i) {
        burst.push_back("user://burst" + std::to_string(i) + ".wav");
        sounds().play(tone("burst" + std::to_string(i) + ".wav"));  // 1.01 s each
    }
    EXPECT_EQ(sounds().sounds_to_play.size(), 13u);  // every player was free
    EXPECT_TRUE(played().empty());
    step();
    EXPECT_EQ(played().size(), 1u);
    step(11);
    ASSERT_EQ(played().size(), 12u);
    EXPECT_EQ(played_paths(), std::vector<std::string>(burst.begin(), burst.begin() + 12));
    EXPECT_TRUE(sounds().players_available.empty());
    EXPECT_EQ(sounds().sounds_to_play.size(), 1u);

    // Every player busy: an ordinary sound is dropped, one sent with always_play waits.
    sounds().play(tone("dropped.wav"));
    sounds().play(tone("urgent.wav"), 0.0, 0.0, true);
    EXPECT_EQ(sounds().sounds_to_play.size(), 2u);

    // The first sound (started in frame 1) ends at the start of frame 62: the thirteenth takes
    // its player that frame, and the urgent one takes the next player to free, a frame later.
    step(49);
    EXPECT_EQ(played().size(), 12u);
    step();
    ASSERT_EQ(played().size(), 13u);
    EXPECT_EQ(played().back().path, burst[12]);
    step();
    ASSERT_EQ(played().size(), 14u);
    EXPECT_EQ(played().back().path, "user://urgent.wav");
    step(120);
    EXPECT_EQ(played().size(), 14u);
    EXPECT_EQ(sounds().players_available.size(), 12u);  // each back once its sound ended
}

TEST_F(SoundPoolTest, BeyondThirtyTwoWaitingOnlyAlwaysPlaySoundsAreQueued) {
    auto blip = tone("blip.wav", 0.05);
    for (int i = 0; i < 32; ++i) sounds().play(blip);
    sounds().play(tone("dropped.wav", 0.05));
    EXPECT_EQ(sounds().sounds_to_play.size(), 32u);
    sounds().play(tone("urgent.wav", 0.05), 0.0, 0.0, true);
    sounds().play(tone("urgent2.wav", 0.05), 0.0, 0.0, true);
    EXPECT_EQ(sounds().sounds_to_play.size(), 34u);

    step(200);
    const std::vector<std::string> paths = played_paths();
    ASSERT_EQ(paths.size(), 34u);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user://blip.wav"), 32);
    EXPECT_EQ(paths[32], "user://urgent.wav");
    EXPECT_EQ(paths[33], "user://urgent2.wav");
}

TEST_F(SoundPoolTest, PlaysOnTheSoundBusAtItsVolumeWithThePitchWithinItsSpread) {
    struct Case {
        double volume_mod;
        double pitch_rand;
    };
    const Case cases[] = {{0.0, 0.0}, {-5.0, 0.2}, {-10.0, 0.1}, {3.0, 0.0}};
    auto blip = tone("blip.wav", 0.01);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume_mod << " dB, spread " << c.pitch_rand);
        eng().audio().clear_played();
        for (int i = 0; i < 20; ++i) {
            sounds().play(blip, c.volume_mod, c.pitch_rand);
            step();
        }
        ASSERT_EQ(played().size(), 20u);
        double lowest = 2.0, highest = 0.0;
        for (const auto& p : played()) {
            EXPECT_EQ(p.bus, "Sound");
            EXPECT_DOUBLE_EQ(p.volume_db, c.volume_mod);
            lowest = std::min(lowest, p.pitch);
            highest = std::max(highest, p.pitch);
        }
        if (c.pitch_rand == 0.0) {
            EXPECT_EQ(lowest, 1.0);
            EXPECT_EQ(highest, 1.0);
        } else {
            EXPECT_GE(lowest, 1.0 - c.pitch_rand);
            EXPECT_LE(highest, 1.0 + c.pitch_rand);
            EXPECT_GT(highest - lowest, c.pitch_rand);  // drawn over the spread, not fixed
        }
    }
}

TEST_F(SoundPoolTest, PositionalSoundsAreHeardWhereTheyWereSent) {
    auto* sounds_2d = tree().add_service(std::make_unique<SoundManager2D>());
    // Found by its name, as the services that only know the positional interface find it.
    EXPECT_EQ(dynamic_cast<game::PositionalSoundPlayer*>(
                  tree().service(game::PositionalSoundPlayer::SERVICE_NAME)),
              sounds_2d);
    auto shot = tone("shot.wav", 1.0);
    sounds_2d->play(shot, {100, 200}, -2.0, 0.0);
    sounds_2d->play(shot, {-40, 900});
    step(2);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[0].position, engine::Vector2(100, 200));
    EXPECT_EQ(played()[0].bus, "Sound");
    EXPECT_DOUBLE_EQ(played()[0].volume_db, -2.0);
    EXPECT_EQ(played()[1].position, engine::Vector2(-40, 900));
    // The two players stand where their sounds are.
    auto* first = dynamic_cast<engine::AudioStreamPlayer2D*>(sounds_2d->get_child(0));
    auto* second = dynamic_cast<engine::AudioStreamPlayer2D*>(sounds_2d->get_child(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->get_global_position(), engine::Vector2(100, 200));
    EXPECT_EQ(second->get_global_position(), engine::Vector2(-40, 900));
    EXPECT_TRUE(first->is_playing());
}

TEST_F(SoundPoolTest, KeepsPlayingWhileTheTreeIsPaused) {
    tree().set_pause(true);
    sounds().play(tone("press.wav", 0.1));
    sounds().play(tone("press2.wav", 0.1));
    step(2);
    EXPECT_EQ(played().size(), 2u);
    step(10);
    EXPECT_EQ(sounds().players_available.size(), 12u);  // their ends came back while paused
}

TEST_F(SoundPoolTest, ASoundTheDeviceCannotStartLeavesItsPlayerFree) {
    // Every voice of the device taken by other players.
    auto drone = tone("drone.wav", 0.5);
    for (size_t i = 0; i < engine::SilentAudio::VOICES; ++i) {
        auto* p = root()->add_new<engine::AudioStreamPlayer>();
        p->stream = drone;
        p->play();
    }
    sounds().play(tone("lost.wav"));
    sounds().play(nullptr);  // a sound that failed to load: nothing waits
    EXPECT_EQ(sounds().sounds_to_play.size(), 1u);
    step();
    EXPECT_EQ(sounds().players_available.size(), 12u);
    step(40);  // the drones are over
    sounds().play(tone("heard.wav"));
    step();
    EXPECT_EQ(played().back().path, "user://heard.wav");
    EXPECT_EQ(sounds().players_available.size(), 11u);
}

// The whole game: the settings' volumes reach the sounds through the buses.
class SoundSettingsTest : public test_support::GameTest {};

TEST_F(SoundSettingsTest, TheSettingsVolumesReachWhatPlaysAndZeroMutes) {
    auto press = eng().resources().load_as<engine::AudioStream>(game::shipped_sounds::BUTTON_PRESS);
    ASSERT_TRUE(press);
    get<SoundManager>().play(press);
    step();
    ASSERT_EQ(eng().audio().played().size(), 1u);
    // The defaults: master 0.5 and sound 0.75.
    EXPECT_NEAR(eng().audio().played()[0].gain, 0.5 * 0.75, 1e-9);

    auto& progress = get<game::ProgressData>();
    progress.settings["volume"].as_dict().set("sound", 0.0);
    progress.apply_settings();
    get<SoundManager>().play(press);
    get<SoundManager2D>().play(press, {0, 0});
    step();
    ASSERT_EQ(eng().audio().played().size(), 3u);
    EXPECT_EQ(eng().audio().played()[1].gain, 0.0);
    EXPECT_EQ(eng().audio().played()[2].gain, 0.0);
}

TEST_F(SoundSettingsTest, EveryShippedSoundLoadsAsAShortSound) {
    for (std::string_view path : game::shipped_sounds::ALL) {
        SCOPED_TRACE(path);
        auto sound = eng().resources().load_as<engine::AudioStream>(path);
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->length_hint, 0.02);
        EXPECT_LT(sound->length_hint, 1.0);
    }
}

}  // namespace
