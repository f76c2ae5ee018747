#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The platform's folder for an application's data (made when missing), or empty when the
// platform gives none.
std::filesystem::path app_data_folder(const std::string& organization,
                                      const std::string& application);

}  // namespace engine
