/*
 * Keeps the volume and mute of named buses and a list of which player owns which playing voice,
 * and passes the playing itself to a backend. Players start sounds here and get a voice number
 * back; a bus change calls every living player, which works out its gain again and sends it
 * through set_voice or set_music_gain. Once a frame, update collects the ended voices from the
 * backend and tells their owners. Owners are raw pointers, so they are called only after the
 * handle of their node still resolves.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/wav_length.h"
#include "engine/core/node.h"
#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "engine/io/resource.h"

namespace engine {
namespace {

constexpr double SILENT_DB = -80.0;

}  // namespace

Audio::Audio(ResourceLoader& resources, FileSystem& files, Log& log) : log_(log) {
    auto silent = std::make_unique<SilentAudio>();
    // The plain pointer reaches the record of played sounds, which AudioBackend does not offer. It
    // must be cleared whenever backend_ is replaced, as open_device does.
    silent_ = silent.get();
    backend_ = std::move(silent);
    for (const char* bus : {"Master", "Music", "Sound"}) buses_[bus] = Bus{};
    for (const char* ext : {"wav", "ogg"}) {
        resources.add_loader(ext, [&files](const std::string& path, Error& error) {
            std::string data;
            error = files.read_text(path, data);
            if (error != Error::OK) return std::shared_ptr<Resource>();
            auto stream = std::make_shared<AudioStream>(std::move(data));
            // Data with no readable WAV length keeps the default length_hint.
            if (auto seconds = wav_length(stream->data())) stream->length_hint = *seconds;
            return std::shared_ptr<Resource>(std::move(stream));
        });
    }
}

Audio::~Audio() = default;

// Calling it again with a device open changes nothing and returns true. On failure the silent
// backend and its voices stay as they were.
bool Audio::open_device() {
    if (!backend_->is_silent()) return true;
    auto mixer = MixerAudio::open(log_);
    if (!mixer) return false;
    std::vector<std::pair<uint64_t, Voice>> ending;
    // Voices of the silent backend mean nothing to the mixer, so their players are told they
    // ended. The list is swapped out first because a handler may start or stop sounds, which would
    // change voices_ during the walk.
    ending.swap(voices_);
    for (auto& [voice, v] : ending) {
        if (v.node.get()) v.owner->sound_finished(voice);
    }
    backend_ = std::move(mixer);
    silent_ = nullptr;
    return true;
}

// -20 dB gives 0.1. At -80 dB and below the result is exactly 0, not 0.0001, so the lowest volume
// is true silence.
double Audio::db_to_linear(double db) { return db <= SILENT_DB ? 0.0 : std::pow(10.0, db / 20.0); }

double Audio::linear_to_db(double linear) {
    // Zero has no logarithm, so it maps to the floor, which db_to_linear turns back into 0. A
    // linear 0.5 gives about -6.02 dB.
    return linear <= 0.0 ? SILENT_DB : 20.0 * std::log10(linear);
}

void Audio::set_bus_volume_db(std::string_view bus, double db) {
    auto it = buses_.find(bus);
    // A bus not seen before is created here, at 0 dB and not muted.
    if (it == buses_.end()) it = buses_.emplace(std::string(bus), Bus{}).first;
    it->second.db = std::max(db, SILENT_DB);
    refresh_all();
}

double Audio::get_bus_volume_db(std::string_view bus) const {
    auto it = buses_.find(bus);
    return it == buses_.end() ? 0.0 : it->second.db;
}

void Audio::set_bus_volume_linear(std::string_view bus, double linear) {
    // The clamp means this setter cannot amplify: 1.5 is stored as 0 dB. The decibel setter has no
    // upper limit.
    set_bus_volume_db(bus, linear_to_db(std::clamp(linear, 0.0, 1.0)));
}

double Audio::get_bus_volume_linear(std::string_view bus) const {
    return db_to_linear(get_bus_volume_db(bus));
}

void Audio::set_bus_mute(std::string_view bus, bool mute) {
    auto it = buses_.find(bus);
    if (it == buses_.end()) it = buses_.emplace(std::string(bus), Bus{}).first;
    it->second.mute = mute;
    refresh_all();
}

bool Audio::is_bus_muted(std::string_view bus) const {
    auto it = buses_.find(bus);
    return it != buses_.end() && it->second.mute;
}

double Audio::bus_gain(std::string_view bus) const {
    auto gain_of = [this](std::string_view name) {
        auto it = buses_.find(name);
        if (it == buses_.end()) return 1.0;
        return it->second.mute ? 0.0 : db_to_linear(it->second.db);
    };
    // Master is not multiplied by itself. With Master at 0.5 and Music at 0.1, Music gets 0.05; an
    // unknown bus counts as 1 and so gets Master's gain alone.
    return bus == "Master" ? gain_of("Master") : gain_of("Master") * gain_of(bus);
}

void Audio::refresh_all() {
    for (auto& [voice, v] : voices_)
        if (v.node.get()) v.owner->refresh_voice();
    if (music_owner_ && music_node_.get()) music_owner_->refresh_voice();
}

uint64_t Audio::play_sound(SoundOwner& owner, Node* node, const SoundRequest& request) {
    uint64_t voice = backend_->play_sound(request);
    // Nothing started, so there is no end to report and no entry to keep.
    if (voice == 0) return voice;
    if (auto* entry = find_voice(voice)) {
        entry->second = {&owner, Handle<Node>(node)};
    } else {
        voices_.emplace_back(voice, Voice{&owner, Handle<Node>(node)});
    }
    return voice;
}

// The pointer is good only until voices_ next grows or shrinks.
std::pair<uint64_t, Audio::Voice>* Audio::find_voice(uint64_t voice) {
    for (auto& entry : voices_) {
        if (entry.first == voice) return &entry;
    }
    return nullptr;
}

// The last entry takes the place of the removed one, so nothing is shifted and the order of the
// list is not kept.
void Audio::forget_voice(std::pair<uint64_t, Voice>* entry) {
    *entry = std::move(voices_.back());
    voices_.pop_back();
}

void Audio::stop(uint64_t voice) {
    auto* entry = find_voice(voice);
    if (!entry) return;
    // Forgotten before the backend stops it: a backend may still report a stopped voice as ended,
    // and update then finds no entry and skips it.
    forget_voice(entry);
    backend_->stop_voice(voice);
}

bool Audio::play_music(SoundOwner& owner, Node* node, const SoundRequest& request) {
    music_owner_ = &owner;
    music_node_ = Handle<Node>(node);
    return backend_->play_music(request);
}

void Audio::stop_music(const SoundOwner& owner) {
    // A player whose music was replaced by another's must not stop the new piece.
    if (music_owner_ != &owner) return;
    backend_->stop_music();
    music_owner_ = nullptr;
    music_node_.reset();
}

void Audio::update(double delta) {
    finished_.clear();
    bool music_ended = false;
    backend_->collect_finished(delta, finished_, music_ended);
    for (uint64_t voice : finished_) {
        auto* entry = find_voice(voice);
        if (!entry) continue;  // stopped by its player
        // Copied because forget_voice overwrites the entry, and the owner's handler may start
        // sounds that move the list.
        Voice v = entry->second;
        forget_voice(entry);
        if (v.node.get()) v.owner->sound_finished(voice);
    }
    if (music_ended && music_owner_ && music_node_.get()) {
        SoundOwner* owner = music_owner_;
        // The owner is cleared before the call, so that a handler which starts the next piece does
        // not have its new ownership wiped afterwards.
        music_owner_ = nullptr;
        music_node_.reset();
        owner->sound_finished(0);
    }
}

const std::vector<SilentAudio::Played>& Audio::played() const {
    static const std::vector<SilentAudio::Played> none;
    return silent_ ? silent_->played() : none;
}

void Audio::record_played(bool on) {
    if (silent_) silent_->set_recording(on);
}

void Audio::clear_played() {
    if (silent_) silent_->clear_played();
}

}  // namespace engine
