/*
 * Turns a resource name into a file under the root and reads it. Both find() and read_text() go
 * through locate(), which checks the name as text, tries the exact path and then the extensions,
 * and last checks where the resolved path lies. Refusals are logged in locate(), so its callers
 * have only the missing file left to report.
 */
#include "platform/res/resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include "platform/device/console.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtensions[] = {".xml", ".txt", ".json"};

// Why the name may not be used as a path under the root, or null when it may.
const char* unsafe_reason(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.front() == '/') return "the name is absolute";
  if (name.find('\0') != std::string_view::npos) return "the name holds a NUL character";
  size_t start = 0;
  // Compares whole parts: "a/../b" is refused, "a..b" passes. For "a/" the last round sees an
  // empty part at start 2, then start becomes 3 and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "the name leaves the assets folder";
    start = end + 1;
  }
  return nullptr;
}

// Compares part by part, not by characters, so "/a/bc" is not inside "/a/b". The folder itself
// does not count as inside: a part must be left over after the prefix.
bool inside(const fs::path& folder, const fs::path& file) {
  auto f = folder.begin();
  auto p = file.begin();
  for (; f != folder.end(); ++f, ++p)
    if (p == file.end() || *f != *p) return false;
  return p != file.end();
}

}  // namespace

Resources::Resources(fs::path root) {
  std::error_code ec;
  // locate() compares this root with canonical file paths, so links in the root must be resolved
  // too, or files within it would seem to lie outside.
  fs::path canonical = fs::canonical(root, ec);
  root_ = ec ? fs::absolute(root, ec).lexically_normal() : canonical;
}

Resources::Lookup Resources::locate(std::string_view name, fs::path& file) const {
  const auto refuse = [&](const char* reason) {
    console::warning("resource \"" + std::string(name) + "\" refused: " + reason);
    return Lookup::Refused;
  };
  if (const char* reason = unsafe_reason(name)) return refuse(reason);
  const fs::path base = root_ / fs::path(name);
  std::error_code ec;
  fs::path candidate = base;
  bool found = fs::exists(candidate, ec);
  for (size_t i = 0; !found && i < std::size(kExtensions); ++i) {
    // Starts again from the bare name, since += appends in place and the second try would
    // otherwise look for "name.xml.txt".
    candidate = base;
    candidate += kExtensions[i];
    found = fs::exists(candidate, ec);
  }
  if (!found) return Lookup::Missing;
  // Symbolic links are followed, and the place they reach must still be inside the root.
  file = fs::canonical(candidate, ec);
  if (ec || !inside(root_, file)) return refuse("it leads outside the assets folder");
  if (!fs::is_regular_file(file, ec)) return refuse("it is not a regular file");
  return Lookup::Found;
}

std::optional<fs::path> Resources::find(std::string_view name) const {
  fs::path file;
  if (locate(name, file) != Lookup::Found) return std::nullopt;
  return file;
}

std::optional<std::string> Resources::read_text(std::string_view name) const {
  fs::path file;
  switch (locate(name, file)) {
    case Lookup::Refused: return std::nullopt;
    case Lookup::Missing:
      console::error("resource \"" + std::string(name) + "\" not found under " + root_.string());
      return std::nullopt;
    case Lookup::Found: break;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::string text;
  bool ok = fd >= 0;
  char buf[16384];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    // A signal can interrupt a read before it delivers a byte; the loop tries again instead of
    // failing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    else text.append(buf, static_cast<size_t>(n));
  }
  // Saved before close(), which may overwrite errno.
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) {
    console::error("resource \"" + std::string(name) + "\" could not be read (" + std::strerror(err) + ")");
    return std::nullopt;
  }
  return text;
}

}  // namespace platform
