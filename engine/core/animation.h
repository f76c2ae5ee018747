#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/interpolate.h"

namespace engine {

// A track of an animation. Value tracks set a value at every update; method tracks call
// functions when the playhead passes their keys.
class AnimationTrack {
public:
    virtual ~AnimationTrack() = default;
    const std::string& key() const { return key_; }

protected:
    explicit AnimationTrack(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
};

enum class KeyInterpolation { NEAREST, LINEAR };

template <class T>
class ValueTrack : public AnimationTrack {
public:
    using Key = std::pair<double, T>;  // time in seconds, value

    ValueTrack(std::string key, std::function<void(const T&)> setter, std::vector<Key> keys,
               KeyInterpolation interpolation)
        : AnimationTrack(std::move(key)),
          setter_(std::move(setter)),
          keys_(std::move(keys)),
          interpolation_(interpolation) {
        std::sort(keys_.begin(), keys_.end(),
                  [](const Key& a, const Key& b) { return a.first < b.first; });
    }

    bool empty() const { return keys_.empty(); }
    T sample(double time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().first) return keys_.front().second;
        if (time >= keys_.back().first) return keys_.back().second;
        size_t i = 1;
        while (keys_[i].first < time) ++i;
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (interpolation_ == KeyInterpolation::NEAREST)
            return time < b.first ? a.second : b.second;
        double span = b.first - a.first;
        return interpolate(a.second, b.second, span <= 0 ? 1.0 : (time - a.first) / span);
    }
    void set(const T& value) const { setter_(value); }

private:
    std::function<void(const T&)> setter_;
    std::vector<Key> keys_;
    KeyInterpolation interpolation_;
};

class MethodTrack : public AnimationTrack {
public:
    using Key = std::pair<double, std::function<void()>>;

    explicit MethodTrack(std::vector<Key> keys) : AnimationTrack(""), keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Key& a, const Key& b) { return a.first < b.first; });
    }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

// A named animation's data: its length, whether it loops, and its tracks. Shared by the players
// that hold it. The setters and calls must stay valid while a player plays it (they usually
// target nodes of the same scene as the player).
class Animation {
public:
    double length = 1.0;
    bool loop = false;

    // `key` names what the track drives ("Sprite:modulate"), so that a blend can mix the
    // tracks of two animations that drive the same thing.
    template <class T>
    Animation& add_value_track(std::string key, std::function<void(const T&)> setter,
                               std::vector<std::pair<double, T>> keys,
                               KeyInterpolation interpolation = KeyInterpolation::LINEAR) {
        value_tracks_.push_back(std::make_unique<ValueTrackApplier<T>>(
            ValueTrack<T>(std::move(key), std::move(setter), std::move(keys), interpolation)));
        return *this;
    }
    Animation& add_method_track(std::vector<MethodTrack::Key> keys) {
        method_tracks_.emplace_back(std::move(keys));
        return *this;
    }

    // Sets every value track to its value at `time`; with `blend_from` (another animation at
    // `from_time`), tracks of the same key and type are mixed, `weight` 1 being this one.
    void apply_values(double time, const Animation* blend_from = nullptr, double from_time = 0,
                      double weight = 1.0) const;
    // Calls the method keys between `lo` and `hi`, each end included when asked.
    void call_methods(double lo, double hi, bool include_lo, bool include_hi = true) const;

private:
    class Applier {
    public:
        virtual ~Applier() = default;
        virtual const AnimationTrack& track() const = 0;
        virtual void apply(double time, const Applier* other, double other_time,
                           double w) const = 0;
    };
    template <class T>
    class ValueTrackApplier : public Applier {
    public:
        explicit ValueTrackApplier(ValueTrack<T> t) : track_(std::move(t)) {}
        const AnimationTrack& track() const override { return track_; }
        void apply(double time, const Applier* other, double other_time, double w) const override {
            if (track_.empty()) return;
            T value = track_.sample(time);
            if (auto* o = dynamic_cast<const ValueTrackApplier<T>*>(other); o && w < 1.0) {
                value = interpolate(o->track_.sample(other_time), value, w);
            }
            track_.set(value);
        }

    private:
        ValueTrack<T> track_;
    };

    const Applier* find_value_track(const std::string& key) const;

    std::vector<std::unique_ptr<Applier>> value_tracks_;
    std::vector<MethodTrack> method_tracks_;
};

}  // namespace engine
