#include "engine/platform/frame_pacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int DEFAULT_REFRESH_HZ = 60;

double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleep_seconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer(double frame_seconds, Clock clock, Sleep sleep)
    : frame_seconds_(frame_seconds), clock_(std::move(clock)), sleep_(std::move(sleep)) {
    due_ = clock_() + frame_seconds_;
}

FramePacer::FramePacer(double frame_seconds)
    : FramePacer(frame_seconds, steady_seconds, sleep_seconds) {}

void FramePacer::frame_done() {
    const double now = clock_();
    if (now < due_) {
        sleep_(due_ - now);
        // Counted from when the frame was due rather than from the wake-up, so that a sleep
        // that overshoots a little does not slow the rate down.
        due_ += frame_seconds_;
    } else {
        due_ = now + frame_seconds_;
    }
}

double FramePacer::frame_seconds_for(int refresh_hz) {
    return 1.0 / (refresh_hz > 0 ? refresh_hz : DEFAULT_REFRESH_HZ);
}

}  // namespace engine
