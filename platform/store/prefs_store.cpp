/*
 * Holds typed settings in a sorted map and mirrors them to a JSON file. Construction loads the
 * file, moving an unusable one aside; after that, reads and changes touch only the map. Changes
 * set a dirty flag, which the per-frame save and the destructor consult, and which only a
 * completed save clears. Saving rebuilds the whole document from the map, so entries dropped while
 * loading disappear from the file at the next save.
 */
#include "platform/store/prefs_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/device/console.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string errno_text(int err) { return std::strerror(err); }

// Appends the whole file to out. err is set only when the result is false, and out may then hold a
// partial read.
bool read_file(const fs::path& path, std::string& out, int& err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      ::close(fd);
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// write may accept only part of the data, so the rest is sent again until nothing remains. On
// false, errno still describes the failure for the caller.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The float as the double of its shortest text, so that the file reads -0.4 rather than
// -0.4000000059604645; falls back to the exact value if that text would not read back.
double float_for_json(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  // Preset to the exact value because from_chars leaves its output unchanged when it fails.
  double d = value;
  std::from_chars(buf, r.ptr, d);
  return static_cast<float>(d) == value ? d : static_cast<double>(value);
}

std::string utc_stamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

// With an empty path the store works in memory only, and each save reports failure.
PrefsStore::PrefsStore(fs::path file) : path_(std::move(file)) {
  if (!path_.empty()) load();
}

PrefsStore::~PrefsStore() { save_if_dirty(); }

fs::path PrefsStore::default_path(std::string_view app_folder, std::string_view file_name) {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    std::string home_dir = home && home[0] == '/' ? home : "";
    if (home_dir.empty()) {
      passwd pw{};
      passwd* found = nullptr;
      char buf[4096];
      // getpwuid_r returns 0 even when there is no entry for the user, so found must be checked as
      // well.
      if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir &&
          found->pw_dir[0] == '/')
        home_dir = found->pw_dir;
    }
    if (home_dir.empty()) return {};
    base = fs::path(home_dir) / ".config";
  }
  return base / app_folder / file_name;
}

void PrefsStore::load() {
  std::string text;
  int err = 0;
  if (!read_file(path_, text, err)) {
    // A missing file is the normal first run and stays silent.
    if (err != ENOENT) set_aside("cannot be read (" + errno_text(err) + ")");
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    set_aside("is not valid JSON");
    return;
  }
  if (!doc.is_object()) {
    set_aside("does not hold a JSON object");
    return;
  }
  size_t dropped = 0;
  for (auto& [key, v] : doc.items()) {
    // The JSON spelling decides the type: 2 loads as an int32 and 2.0 as a float, so get_float on
    // a hand-written 2 gives the default.
    if (v.is_number_integer()) {
      // Unsigned values above INT64_MAX read as unsigned; both must fit int32.
      const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                                               : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
      // For example, 2147483648 parses as unsigned, exceeds INT32_MAX and is dropped, while
      // -2147483648 takes the signed branch and is kept.
      if (fits)
        values_.emplace(key, static_cast<int32_t>(v.get<int64_t>()));
      else
        ++dropped;
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      // Converting a double beyond the float range is undefined, so 1e39 is dropped before the
      // cast.
      if (std::fabs(d) <= FLT_MAX)
        values_.emplace(key, static_cast<float>(d));
      else
        ++dropped;
    } else if (v.is_string()) {
      values_.emplace(key, v.get<std::string>());
    } else {
      ++dropped;
    }
  }
  if (dropped > 0)
    console::warning("settings file " + path_.string() + ": ignored " + std::to_string(dropped) +
                     " entries that are not an int32, a float or a string");
}

void PrefsStore::set_aside(std::string_view reason) {
  values_.clear();
  std::string target = path_.string() + ".corrupt-" + utc_stamp();
  std::error_code ec;
  // rename would replace an existing target, so a second file set aside within the same second
  // gets the suffix "-1", then "-2", up to "-99".
  for (int n = 1; fs::exists(target, ec) && n < 100; ++n)
    target = path_.string() + ".corrupt-" + utc_stamp() + "-" + std::to_string(n);
  if (::rename(path_.c_str(), target.c_str()) == 0) {
    console::warning("settings file " + path_.string() + " " + std::string(reason) + "; moved to " + target +
                     ", using defaults");
  } else {
    console::warning("settings file " + path_.string() + " " + std::string(reason) +
                     "; could not be moved aside (" + errno_text(errno) + "), using defaults");
  }
}

template <class T>
const T* PrefsStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  // get_if yields null when the variant holds another type, so a wrong type looks like a missing
  // key to the getters.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PrefsStore::get_int(std::string_view key, int32_t def) const {
  const auto* v = find<int32_t>(key);
  return v ? *v : def;
}

float PrefsStore::get_float(std::string_view key, float def) const {
  const auto* v = find<float>(key);
  return v ? *v : def;
}

std::string PrefsStore::get_string(std::string_view key, std::string_view def) const {
  const auto* v = find<std::string>(key);
  return v ? *v : std::string(def);
}

void PrefsStore::set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // Setting an equal value leaves the store clean, which avoids a disk write each frame. The
    // variant compares its type too, so replacing int 1 with float 1 counts as a change.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

void PrefsStore::set_int(std::string_view key, int32_t value) { set(key, value); }
void PrefsStore::set_float(std::string_view key, float value) { set(key, value); }
void PrefsStore::set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool PrefsStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::delete_key(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefsStore::delete_all() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PrefsStore::save_if_dirty() { return dirty_ ? save() : true; }

bool PrefsStore::save() {
  if (path_.empty()) {
    console::error("settings: no settings file is known (no home folder); settings are not saved");
    return false;
  }
  // Starting from an explicit object makes an empty store write "{}" rather than "null", which
  // load would reject.
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      doc[key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      doc[key] = float_for_json(*f);
    else
      doc[key] = std::get<std::string>(value);
  }
  // Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole save.
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  const fs::path folder = path_.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  const std::string temp = path_.string() + ".tmp-" + std::to_string(::getpid());
  // The error number arrives as an argument, read before unlink can overwrite errno.
  const auto fail = [&](const char* step, int err) {
    ::unlink(temp.c_str());
    console::error("settings file " + path_.string() + ": " + step + " failed (" + errno_text(err) +
                   "); settings kept in memory");
    return false;
  };
  ::unlink(temp.c_str());  // a leftover of this process id from an earlier crash
  // O_EXCL refuses a file that already exists under this name. Mode 0600 limits access to the
  // owner, and the settings file inherits it through the rename.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return fail("creating the temporary file", errno);
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (!write_all(fd, text) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("writing", err);
  }
  if (::close(fd) != 0) return fail("closing", errno);
  if (::rename(temp.c_str(), path_.c_str()) != 0) return fail("replacing the file", errno);
  // Make the rename itself durable.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open the folder does not fail the save, since the new file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  dirty_ = false;
  return true;
}

}  // namespace platform
