#pragma once
// Read-only resources under one assets folder, named by relative paths with '/' separators.
//
// A name may leave out the file's extension: "Languages/English" is the file "Languages/English"
// when it exists, else the first of "Languages/English.xml", ".txt" and ".json". A name that could
// point outside the folder is refused with a console warning: empty, absolute, containing a ".."
// part or a NUL, or leading through a symbolic link to a place outside the folder. Only regular
// files are read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // The whole file as bytes; none (with a console line) when refused, missing or unreadable.
  std::optional<std::string> read_text(std::string_view name) const;
  // The file that `name` stands for, or none when refused or missing. Refusals are logged; a
  // missing file is not.
  std::optional<std::filesystem::path> find(std::string_view name) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  enum class Lookup { Found, Missing, Refused };
  Lookup locate(std::string_view name, std::filesystem::path& file) const;

  std::filesystem::path root_;  // canonical when the folder exists
};

}  // namespace platform
