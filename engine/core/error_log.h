#pragma once

#include <string_view>

namespace engine {

// Where the tree and its nodes write a fault met while playing, one line each. The engine's log
// is one; the core needs no more of logging than this.
class ErrorLog {
public:
    virtual ~ErrorLog() = default;
    virtual void error(std::string_view line) = 0;
};

// For the rare line that has no log at hand (a node outside any tree): to the error stream.
void log_fallback(std::string_view line);

}  // namespace engine
