#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/error_log.h"

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

// A named logger: lines go out exactly as given (no time stamp, no prefix), warnings and errors
// to the error stream.
class Logger {
public:
    Logger(std::string name, class Log& owner) : name_(std::move(name)), owner_(owner) {}
    const std::string& name() const { return name_; }
    void debug(std::string_view line) const;
    void info(std::string_view line) const;
    void warn(std::string_view line) const;
    void error(std::string_view line) const;

private:
    std::string name_;
    Log& owner_;
};

// The engine's logging: named loggers over spdlog printing plain lines. The engine root owns
// one, and the tree writes its faults to it. Tests can capture every line, and quiet the console.
class Log : public ErrorLog {
public:
    struct Line {
        std::string logger;
        LogLevel level;
        std::string text;
    };
    using Listener = std::function<void(const Line&)>;

    Log();
    ~Log() override;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // The logger of that name, made on first use.
    Logger& get(std::string_view name);
    // The console: where the game's own plain lines go.
    void print(std::string_view line) { get("console").info(line); }
    void debug(std::string_view line) { get("console").debug(line); }
    void warn(std::string_view line) { get("console").warn(line); }
    void error(std::string_view line) override { get("console").error(line); }

    void set_level(LogLevel level) { level_ = level; }
    void set_console_enabled(bool enabled) { console_ = enabled; }
    // Keeps every line in `lines()` from now on.
    void set_capture(bool capture) { capture_ = capture; }
    const std::vector<Line>& lines() const { return captured_; }
    void clear_lines() { captured_.clear(); }
    // Whether any captured line contains `text`.
    bool captured(std::string_view text) const;

private:
    friend class Logger;
    void write(const std::string& logger, LogLevel level, std::string_view line);

    struct Sinks;
    std::unique_ptr<Sinks> sinks_;
    std::unordered_map<std::string, std::unique_ptr<Logger>> loggers_;
    LogLevel level_ = LogLevel::INFO;
    bool console_ = true;
    bool capture_ = false;
    std::vector<Line> captured_;
};

}  // namespace engine
