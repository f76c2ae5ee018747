/*
 * Makes a uniquely named directory and removes it, contents included, on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace test_support {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kelb-test-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With ec, a failed removal is ignored, not thrown.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace test_support
