/*
 * Routes lines from named loggers to two spdlog loggers, one on standard output and one on
 * standard error. A Logger only adds its name and a level, then hands the line to its owning Log.
 * Log::write first stores the line if capture is on, then applies the console switch and the
 * level, so captured lines do not depend on either.
 */
#include "engine/io/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

struct Log::Sinks {
    std::shared_ptr<spdlog::logger> out;
    std::shared_ptr<spdlog::logger> err;
};

Log::Log() : sinks_(std::make_unique<Sinks>()) {
    // Loggers of our own, not in spdlog's global registry, so every engine has its own.
    sinks_->out =
        std::make_shared<spdlog::logger>("out", std::make_shared<spdlog::sinks::stdout_sink_mt>());
    sinks_->err =
        std::make_shared<spdlog::logger>("err", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    for (auto* l : {&sinks_->out, &sinks_->err}) {
        (*l)->set_pattern("%v");
        (*l)->set_level(spdlog::level::trace);
        (*l)->flush_on(spdlog::level::trace);
    }
}

// Defined here because Sinks is complete only in this file, and the unique_ptr needs the full type
// to delete it.
Log::~Log() = default;

Logger& Log::get(std::string_view name) {
    std::string key(name);
    auto it = loggers_.find(key);
    // Loggers sit behind unique_ptr, so a reference handed out earlier stays valid when the map
    // grows and rehashes.
    if (it == loggers_.end())
        it = loggers_.emplace(key, std::make_unique<Logger>(key, *this)).first;
    return *it->second;
}

bool Log::captured(std::string_view text) const {
    for (const auto& l : captured_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::write(const std::string& logger, LogLevel level, std::string_view line) {
    // Captured lines are for tests, which read debug lines too; the level is the console's.
    if (capture_) captured_.push_back(Line{logger, level, std::string(line)});
    if (!console_ || level < level_) return;
    auto& sink = level >= LogLevel::WARNING ? sinks_->err : sinks_->out;
    // Passing the line as an argument keeps braces in it from being read as format fields. The
    // spdlog level is info for every line, since the pattern prints no level.
    sink->info("{}", line);
}

void Logger::debug(std::string_view line) const { owner_.write(name_, LogLevel::DEBUG, line); }
void Logger::info(std::string_view line) const { owner_.write(name_, LogLevel::INFO, line); }
void Logger::warn(std::string_view line) const { owner_.write(name_, LogLevel::WARNING, line); }
void Logger::error(std::string_view line) const { owner_.write(name_, LogLevel::ERROR, line); }

}  // namespace engine
