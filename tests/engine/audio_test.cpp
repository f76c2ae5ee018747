// Audio: bus volumes, the silent backend's record and its sounds' ends, resampling for pitch, a
// WAV file's length from its header, and the end of a real sound crossing from the audio thread
// to the main loop.
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/resample.h"
#include "engine/audio/wav_length.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"
#include "support/tones.h"

using namespace engine;
using test_support::EngineTest;
using test_support::wav_bytes;

namespace {

class AudioTest : public EngineTest {
protected:
    // Writes a WAV of 2205 frames, 0.1 s at 22050 a second, then sets length_hint to the length
    // the test wants, whatever the file holds. Gives null when loading fails, so a caller that
    // needs the stream has to check it.
    std::shared_ptr<AudioStream> sound(const std::string& name, double length) {
        EXPECT_EQ(eng().files().write_atomic("user://" + name, wav_bytes(2205)), Error::OK);
        auto s = eng().resources().load_as<AudioStream>("user://" + name);
        if (s) s->length_hint = length;
        return s;
    }
};

}  // namespace

TEST_F(AudioTest, BusesCombineWithTheMasterAndZeroMutes) {
    Audio& a = eng().audio();
    EXPECT_DOUBLE_EQ(Audio::db_to_linear(0), 1.0);
    // A level in decibels is 20 times the base-10 logarithm of the gain, so -6.0206 dB is a gain
    // of one half.
    EXPECT_NEAR(Audio::db_to_linear(-6.0206), 0.5, 1e-4);
    a.set_bus_volume_db("Master", -6.0206);
    a.set_bus_volume_linear("Sound", 0.5);
    // Gains multiply along the way to the output: 0.5 for the bus times 0.5 for the master. Music,
    // left at full, shows the master's half alone.
    EXPECT_NEAR(a.bus_gain("Sound"), 0.25, 1e-4);
    EXPECT_NEAR(a.bus_gain("Music"), 0.5, 1e-4);
    a.set_bus_volume_linear("Music", 0.0);
    EXPECT_DOUBLE_EQ(a.bus_gain("Music"), 0.0);
    // Music goes back to full first, so that the zero below can come from the master's mute alone.
    a.set_bus_volume_linear("Music", 1.0);
    a.set_bus_mute("Master", true);
    EXPECT_DOUBLE_EQ(a.bus_gain("Music"), 0.0);
}

TEST_F(AudioTest, SilentBackendRecordsWhatIsPlayedAndEndsSoundsInTime) {
    // The step counts below hold for simulated time; an open device would end its sounds at the
    // real pace.
    ASSERT_TRUE(eng().audio().is_silent());
    auto hit = sound("hit.wav", 0.1);
    ASSERT_TRUE(hit);
    auto* p = root()->add_child(std::make_unique<AudioStreamPlayer>());
    p->stream = hit;
    p->bus = "Sound";
    p->set_volume_db(-3);
    // The pitch shortens the sound: 0.1 s / 1.25 = 0.08 s, which falls between the fourth step and
    // the sixth.
    p->pitch_scale = 1.25;
    test_support::SignalSpy finished(p->finished);
    p->play();
    EXPECT_TRUE(p->is_playing());
    step(4);  // 0.067 s of the 0.08 it lasts at that pitch
    EXPECT_EQ(finished.count(), 0u);
    step(2);
    EXPECT_EQ(finished.count(), 1u);
    EXPECT_FALSE(p->is_playing());

    p->play();
    p->stop();  // a stopped sound does not finish
    step(10);
    EXPECT_EQ(finished.count(), 1u);

    auto* p2 = root()->add_child(std::make_unique<AudioStreamPlayer2D>());
    p2->stream = hit;
    p2->set_position({300, 40});
    p2->play();
    auto* music = root()->add_child(std::make_unique<MusicPlayer>());
    music->stream = sound("song.wav", 1.0);
    music->play();

    // A reference to the live record, so the size check after the last step sees anything added
    // since.
    const auto& played = eng().audio().played();
    // The first player's two plays, the 2D player's and the music. Index 1 is the play that was
    // stopped: stopping leaves its entry in the record.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0].path, "user://hit.wav");
    EXPECT_EQ(played[0].bus, "Sound");
    EXPECT_DOUBLE_EQ(played[0].volume_db, -3);
    EXPECT_DOUBLE_EQ(played[0].pitch, 1.25);
    EXPECT_NEAR(played[0].gain, Audio::db_to_linear(-3), 1e-9);
    EXPECT_FALSE(played[0].position.has_value());
    EXPECT_EQ(played[2].position, Vector2(300, 40));
    EXPECT_TRUE(played[3].music);
    EXPECT_EQ(played[3].bus, "Music");

    // A player leaving the tree stops its sound.
    p2->queue_free();
    // queue_free only marks the node; the step lets it leave the tree. The record stays at four
    // because stopping adds no entry.
    step();
    EXPECT_EQ(played.size(), 4u);
}

// Voices of several lengths at once, one stopped on the way: each of the others ends at its own
// time, the stopped one never; with the record off the sounds still play and end, unrecorded.
TEST_F(AudioTest, OverlappingVoicesEndEachInItsTimeWithTheRecordOnOrOff) {
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        eng().audio().clear_played();
        eng().audio().record_played(recording);
        std::vector<AudioStreamPlayer*> players;
        // The spies are held by pointer so that they stay where they are while the vector grows.
        std::vector<std::unique_ptr<test_support::SignalSpy<>>> ends;
        for (const double length : {0.05, 0.2, 0.1, 0.3}) {
            auto* p = root()->add_child(std::make_unique<AudioStreamPlayer>());
            p->stream = sound("tone.wav", length);
            ends.push_back(std::make_unique<test_support::SignalSpy<>>(p->finished));
            players.push_back(p);
            // The four sounds share one path. Playing each before the next is loaded means its
            // length is taken while the hint still is the one set for it.
            p->play();
        }
        // Stopped before any time passes; left alone, this 0.1 s voice would have ended by the
        // second check.
        players[2]->stop();
        auto ended = [&ends] {
            std::vector<size_t> counts;
            for (const auto& spy : ends) counts.push_back(spy->count());
            return counts;
        };
        step(4);  // 0.067 s
        EXPECT_EQ(ended(), (std::vector<size_t>{1, 0, 0, 0}));
        step(9);  // 0.217 s
        EXPECT_EQ(ended(), (std::vector<size_t>{1, 1, 0, 0}));
        step(6);  // 0.317 s
        EXPECT_EQ(ended(), (std::vector<size_t>{1, 1, 0, 1}));
        EXPECT_EQ(eng().audio().played().size(), recording ? 4u : 0u);
        // The next pass starts with players of its own; these leave the tree in the step below.
        for (auto* p : players) p->queue_free();
        step();
    }
    eng().audio().record_played(true);
}

TEST(Resample, PitchTwoKeepsEveryOtherFrameAndHalfPitchInterpolates) {
    // Left and right samples alternate: left runs 0, 10, 20, 30 and right 100, 110, 120, 130.
    const int16_t stereo[] = {0, 100, 10, 110, 20, 120, 30, 130};  // four frames
    EXPECT_EQ(resample_frames(stereo, 4, 2, 2.0), (std::vector<int16_t>{0, 100, 20, 120}));
    // Eight frames come out, read at 0, 0.5, 1 and so on to 3.5. The reading at 3.5 has no later
    // frame to mix with, so the last frame appears twice.
    EXPECT_EQ(resample_frames(stereo, 4, 2, 0.5),
              (std::vector<int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120, 25, 125, 30, 130, 30,
                                    130}));
    // A single input frame gives no output, even at the unchanged pitch.
    EXPECT_TRUE(resample_frames(stereo, 1, 2, 1.0).empty());
}

namespace {

// A RIFF file of the given chunks, each given as its id and body (padded to an even length).
std::string riff(const std::vector<std::pair<std::string, std::string>>& chunks) {
    // Lowest byte first, as RIFF wants it: 44100 is 0xAC44 and becomes 44 AC 00 00.
    auto u32 = [](uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string body = "WAVE";
    for (const auto& [id, bytes] : chunks) {
        // The size is that of the body without padding: the body "odd" is stored with size 3 but
        // takes up four bytes.
        body += id + u32(static_cast<uint32_t>(bytes.size())) + bytes;
        if (bytes.size() % 2) body += '\0';
    }
    // The outer size is taken after all padding and counts "WAVE" and the chunks, but not the
    // eight bytes of "RIFF" and the size itself.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// The fmt chunk's body: format, channels, rate, bytes a second, block size, bits.
std::string fmt(uint16_t format, uint16_t channels, uint32_t rate, uint32_t per_second,
                uint16_t block, uint16_t bits) {
    std::string s;
    auto put = [&s](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The order and widths are the fmt chunk's own, 16 bytes in all, so a swapped pair would shift
    // or falsify what the reader finds.
    put(format, 2), put(channels, 2), put(rate, 4), put(per_second, 4), put(block, 2), put(bits, 2);
    return s;
}

}  // namespace

TEST(WavLength, ComesFromTheHeaderOrIsUnknown) {
    const std::string pcm = fmt(1, 1, 22050, 44100, 2, 16);
    const std::string stereo = fmt(1, 2, 44100, 176400, 4, 16);
    const std::string mulaw = fmt(7, 1, 16000, 16000, 1, 8);
    struct Case {
        const char* what;
        std::string file;
        std::optional<double> seconds;
    };
    // The expected length is the data bytes over the bytes a second: 4410 / 44100 = 0.1 and 88200
    // / 176400 = 0.5. The cut file keeps its 44 header bytes and 1000 bytes of data, so those 1000
    // count and not the size its header states. A rate of zero has to give no length, as there is
    // nothing to divide by.
    const Case cases[] = {
        {"16-bit mono", riff({{"fmt ", pcm}, {"data", std::string(4410, 'x')}}), 0.1},
        {"16-bit stereo", riff({{"fmt ", stereo}, {"data", std::string(88200, 'x')}}), 0.5},
        {"mu-law after a fact chunk and an odd-sized one",
         riff({{"fmt ", mulaw},
               {"fact", "abcd"},
               {"LIST", "odd"},
               {"data", std::string(8001, 'x')}}),
         8001.0 / 16000},
        {"cut short: what it holds", wav_bytes(2205).substr(0, 44 + 1000), 1000.0 / 44100},
        {"data before fmt", riff({{"data", "xx"}, {"fmt ", pcm}}), std::nullopt},
        {"no data", riff({{"fmt ", pcm}}), std::nullopt},
        {"no bytes a second", riff({{"fmt ", fmt(1, 1, 0, 0, 2, 16)}, {"data", "xx"}}),
         std::nullopt},
        {"not a WAV file", "OggS and then some bytes", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> got = wav_length(c.file);
        // Has to be an ASSERT: past it, a value in got means that c.seconds holds one too, and
        // both are read below.
        ASSERT_EQ(got.has_value(), c.seconds.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-9);
        }
    }
}

// Unlike the tests that use sound(), this one sets no length_hint, so the length has to come from
// loading the file.
TEST_F(AudioTest, ALoadedWavLastsItsOwnLengthInTheSilentBackend) {
    ASSERT_EQ(eng().files().write_atomic("user://tone.wav", wav_bytes(11025)), Error::OK);
    auto tone = eng().resources().load_as<AudioStream>("user://tone.wav");
    ASSERT_TRUE(tone);
    EXPECT_DOUBLE_EQ(tone->length_hint, 0.5);  // 11025 frames at 22050 a second
    ASSERT_EQ(eng().files().write_atomic("user://short.wav", wav_bytes(2205)), Error::OK);
    auto* p = root()->add_child(std::make_unique<AudioStreamPlayer>());
    p->stream = eng().resources().load_as<AudioStream>("user://short.wav");
    p->play();
    step(5);  // 0.083 s of 0.1
    EXPECT_TRUE(p->is_playing());
    // Seven steps in all make 0.117 s, past the 0.1 s of the sound.
    step(2);
    EXPECT_FALSE(p->is_playing());
}

TEST_F(AudioTest, ARealSoundsEndReachesItsPlayerOnTheMainLoop) {
    // SDL's dummy sound driver still runs an audio thread at the real pace.
    if (!eng().audio().open_device()) GTEST_SKIP() << "no sound driver";
    auto* p = root()->add_child(std::make_unique<AudioStreamPlayer>());
    p->stream = sound("short.wav", 0.1);  // 0.1 s of sound
    p->pitch_scale = 2.0;                 // resampled: 0.05 s
    const auto caller = std::this_thread::get_id();
    // A default thread id stands for no thread, so the last check also fails when the listener was
    // not called.
    std::thread::id heard_on;
    auto listening = p->finished.connect(nullptr, [&] { heard_on = std::this_thread::get_id(); });
    p->play();
    ASSERT_TRUE(p->is_playing());
    // The limit turns an end that does not arrive into a failed check in place of an endless loop.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (p->is_playing() && std::chrono::steady_clock::now() < give_up) {
        // The sound ends in real time, so the loop has to wait for real; the step after it gives
        // the main loop its turn to pass the end on.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
    }
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(heard_on, caller);
}
