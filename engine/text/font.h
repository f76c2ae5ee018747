#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/resource.h"

namespace engine {

// A typeface as the interface uses it: font files tried in order for each character, so that a
// file without Chinese, Japanese or Korean letters can be followed by one that has them. A file
// is named by its file name, looked up at run time (see Fonts), or by a path ("res://fonts/...").
// Shared like any resource; the files are opened by the Fonts service, size by size.
class Font : public Resource {
public:
    static constexpr const char* DEFAULT_FILE = "DejaVuSans.ttf";
    static constexpr const char* CJK_FALLBACK_FILE = "DroidSansFallbackFull.ttf";

    Font() = default;
    explicit Font(std::vector<std::string> files) : files_(std::move(files)) {}

    const std::vector<std::string>& files() const { return files_; }
    void add_fallback(std::string file) { files_.push_back(std::move(file)); }

    // DejaVu Sans, with Droid Sans Fallback for the characters it lacks.
    static std::shared_ptr<Font> make_default() {
        return std::make_shared<Font>(std::vector<std::string>{DEFAULT_FILE, CJK_FALLBACK_FILE});
    }

private:
    std::vector<std::string> files_;
};

}  // namespace engine
