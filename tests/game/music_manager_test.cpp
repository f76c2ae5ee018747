// The music service: shuffled passes over the playlist that never play a track twice in a row,
// each track fading in from -20 dB, fades that wait for the one under way, the pause, and the
// shipped playlist. Time is the tree's: each step is a 60th of a second.
#include "game/singletons/music_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/tones.h"

namespace {

using game::MusicManager;

class MusicTest : public test_support::EngineTest {
protected:
    MusicManager& music() {
        if (!music_) music_ = tree().add_service(std::make_unique<MusicManager>());
        return *music_;
    }
    // Tracks of `seconds` each, as the playlist.
    void playlist(const std::vector<std::string>& names, double seconds) {
        music().music_tracks.clear();
        for (const std::string& name : names) {
            auto track = test_support::tone(eng(), name, seconds);
            ASSERT_TRUE(track);
            music().music_tracks.push_back(track->resource_path());
        }
    }
    // The tracks started so far, with the volume each started at.
    std::vector<engine::SilentAudio::Played> started() {
        std::vector<engine::SilentAudio::Played> out;
        for (const auto& p : eng().audio().played())
            if (p.music) out.push_back(p);
        return out;
    }
    double volume() { return music().volume_db(); }

    MusicManager* music_ = nullptr;
};

TEST_F(MusicTest, EachTrackStartsAtMinusTwentyAndFadesInOverASecond) {
    playlist({"a.wav"}, 30.0);
    music().play(0);
    ASSERT_EQ(started().size(), 1u);
    EXPECT_DOUBLE_EQ(started()[0].volume_db, -20.0);
    EXPECT_EQ(started()[0].bus, "Music");
    EXPECT_TRUE(music().is_fading());
    step(30);
    EXPECT_NEAR(volume(), -10.0, 1e-6);  // linear
    step(30);
    EXPECT_DOUBLE_EQ(volume(), 0.0);
    step();
    EXPECT_FALSE(music().is_fading());
}

TEST_F(MusicTest, AFadeAskedForDuringAnotherStartsAfterItFromTheVolumeAtTheCall) {
    playlist({"a.wav"}, 30.0);
    music().play(0);  // -20 to 0 dB over a second
    step(30);
    music().tween(-8);  // asked at about -10 dB
    step(29);
    EXPECT_NEAR(volume(), -1.0 / 3.0, 1e-6);  // the first fade runs on, to its end
    step(2);
    EXPECT_NEAR(volume(), -10.0, 0.1);  // then the second, from where the call found it
    step(60);
    EXPECT_DOUBLE_EQ(volume(), -8.0);

    // Fades asked for one after another run in turn, each from its own start.
    music().fade_to(-5, 0.5);
    music().tween(-30, 0.0, 0.25);
    step(30);
    EXPECT_DOUBLE_EQ(volume(), -5.0);
    step();
    EXPECT_NEAR(volume(), -2.0, 1e-6);  // from 0 dB, a 15th of the way to -30
    step(14);
    EXPECT_DOUBLE_EQ(volume(), -30.0);
}

TEST_F(MusicTest, TheNextTrackFadesInToTheVolumeThatStoodWhenOneEnded) {
    playlist({"a.wav", "b.wav"}, 2.01);
    music().play(0);
    step(61);
    music().fade_to(-8, 0.5);
    step(100);  // the first track has ended
    ASSERT_EQ(started().size(), 2u);
    EXPECT_DOUBLE_EQ(started()[1].volume_db, -20.0);
    step(61);
    EXPECT_DOUBLE_EQ(volume(), -8.0);
}

TEST_F(MusicTest, ThePlaylistGoesOnInShuffledPassesNeverRepeatingATrack) {
    for (size_t count : {2u, 3u}) {
        SCOPED_TRACE(testing::Message() << count << " tracks");
        eng().audio().clear_played();
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i)
            names.push_back("track" + std::to_string(count) + "_" + std::to_string(i) + ".wav");
        playlist(names, 1.05);  // longer than a fade
        music().shuffled_tracks.clear();
        music().play(0);
        step(64 * 20);
        const auto tracks = started();
        ASSERT_GE(tracks.size(), 18u);
        // The first pass plays every track once.
        std::set<std::string> first;
        for (size_t i = 0; i < count; ++i) first.insert(tracks[i].path);
        EXPECT_EQ(first.size(), count);
        for (size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i].path, tracks[i - 1].path);
    }
}

TEST_F(MusicTest, ANewPassEndingWithTheTrackThatJustPlayedSkipsIt) {
    playlist({"a.wav", "b.wav"}, 30.0);
    music().shuffled_tracks = {"user://b.wav"};
    music().play(0);
    EXPECT_EQ(music().current_track(), "user://b.wav");
    EXPECT_TRUE(music().shuffled_tracks.empty());
    music().shuffled_tracks = {"user://a.wav", "user://b.wav"};  // b is taken first
    music().play();
    EXPECT_EQ(music().current_track(), "user://a.wav");
    EXPECT_TRUE(music().shuffled_tracks.empty());  // b is not played in this pass
}

TEST_F(MusicTest, FadesAndThePlaylistGoOnWhileTheTreeIsPaused) {
    playlist({"a.wav", "b.wav"}, 1.51);
    tree().set_pause(true);
    music().play(0);
    step(60);
    EXPECT_DOUBLE_EQ(volume(), 0.0);
    step(60);
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(MusicTest, NothingPlaysWithoutAPlayableTrack) {
    music().music_tracks.clear();
    music().play(0);
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(music().is_fading());

    music().music_tracks = {"res://music/no_such_track.wav"};
    music().play(0);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(eng().log().captured("no_such_track"));
    step(10);
}

TEST_F(MusicTest, TheShippedPlaylistHoldsLoopsOfTensOfSeconds) {
    ASSERT_EQ(music().music_tracks.size(), 3u);
    for (const std::string& path : music().music_tracks) {
        SCOPED_TRACE(path);
        auto track = eng().resources().load_as<engine::AudioStream>(path);
        ASSERT_TRUE(track);
        EXPECT_GE(track->length_hint, 10.0);
        EXPECT_LE(track->length_hint, 60.0);
    }
    music().play(0);
    EXPECT_EQ(started().size(), 1u);
}

// The tracks are mu-law WAV files: the device's music decoder reads them, as its sound loader
// reads the interface's sounds.
TEST_F(MusicTest, TheShippedTracksPlayOnARealDevice) {
    if (!eng().audio().open_device()) GTEST_SKIP() << "no sound driver";
    for (const std::string& path : music().music_tracks) {
        SCOPED_TRACE(path);
        music().shuffled_tracks = {path};
        music().play(0);
        EXPECT_EQ(music().current_track(), path);
        EXPECT_TRUE(music().player->is_playing());
    }
    EXPECT_FALSE(eng().log().captured("Cannot play"));
}

}  // namespace
