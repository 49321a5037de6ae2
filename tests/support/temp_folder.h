#pragma once
// A fresh folder under the system's temporary folder, unique per process and per instance (tests
// run in parallel processes), removed with everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "naval-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
