#pragma once

#include <functional>

namespace engine {

// Holds a window's loop to the display's frame rate where showing a frame returns at once:
// drivers that do not wait for the display (software, remote and virtual ones) would otherwise
// draw as fast as they can and burn a core, and a frame that is not drawn at all (the screen
// unchanged) shows nothing to wait for. After each frame it sleeps out what is left of the
// frame's time. A late frame is not made up for: the next one gets a whole frame again, so a
// stall never turns into a burst.
class FramePacer {
public:
    using Clock = std::function<double()>;      // seconds on a steady clock
    using Sleep = std::function<void(double)>;  // sleeps about that many seconds

    // The frame time starts counting now.
    FramePacer(double frame_seconds, Clock clock, Sleep sleep);
    // On the system's steady clock.
    explicit FramePacer(double frame_seconds);

    // Called once a frame is done, drawn or not: returns when the next one is due.
    void frame_done();
    double frame_seconds() const { return frame_seconds_; }

    // The frame time of a display that refreshes `refresh_hz` times a second, or of 60 a
    // second when it does not say.
    static double frame_seconds_for(int refresh_hz);

private:
    double frame_seconds_;
    Clock clock_;
    Sleep sleep_;
    double due_;
};

}  // namespace engine
