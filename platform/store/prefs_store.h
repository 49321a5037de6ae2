#pragma once
// Typed key-value settings kept in one JSON file (an object of key -> number or string).
//
// Writes: set_* and delete_* change the values in memory and mark the store dirty; save() writes
// the file now, and save_if_dirty() writes it only when something changed. The application calls
// save_if_dirty() after every frame, so a crash loses at most the changes of that frame; the
// destructor saves pending changes too. A write is atomic: a temporary file in the same folder is
// written and flushed to disk, then renamed over the old file and the folder is flushed, so the
// file on disk is always either the previous or the new complete version.
//
// Reads: a get with a key that is missing or holds another type (get_int on a string, get_float
// on an int) returns the default. A file that cannot be read or parsed is renamed aside to
// "<file>.corrupt-<UTC time>" with a console warning, and the store starts empty.
//
// An int is stored as a JSON integer, a float as a JSON number with a decimal point (its shortest
// single-precision text, so -0.4f is written -0.4), a string as a JSON string. Entries of other
// JSON types (from a hand-edited file) are dropped with a console warning.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PrefsStore {
 public:
  // Loads `file` when it exists. The folder is created at the first save.
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // "$XDG_CONFIG_HOME/<app_folder>/<file_name>", or "~/.config/..." when XDG_CONFIG_HOME is unset or
  // not absolute. Empty when no home folder is known.
  static std::filesystem::path default_path(std::string_view app_folder,
                                            std::string_view file_name = "prefs.json");

  int32_t get_int(std::string_view key, int32_t def = 0) const;
  float get_float(std::string_view key, float def = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view def = {}) const;

  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();

  // Writes the file now. False (with a console error) when it could not be written; the values
  // stay in memory and the store stays dirty, so a later save_if_dirty() tries again.
  bool save();
  bool save_if_dirty();
  bool dirty() const { return dirty_; }

  const std::filesystem::path& path() const { return path_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void load();
  void set_aside(std::string_view reason);
  template <class T>
  const T* find(std::string_view key) const;
  void set(std::string_view key, Value value);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace platform
