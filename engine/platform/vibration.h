#pragma once

namespace engine {

class Log;

// Makes the phone vibrate. Off a phone it does nothing; in headless runs each call is logged
// ("vibrate 50 ms"), so tests and scripted runs can see it.
class Vibration {
public:
    explicit Vibration(Log& log) : log_(log) {}

    void vibrate(int duration_ms);
    static bool is_phone();
    void set_log_calls(bool log_calls) { log_calls_ = log_calls; }
    int call_count() const { return calls_; }

private:
    Log& log_;
    int calls_ = 0;
    bool log_calls_ = true;
};

}  // namespace engine
