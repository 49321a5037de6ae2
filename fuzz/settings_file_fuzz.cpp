// The settings store's reader: any bytes as the settings file. The store takes what it can (a
// file that does not read is set aside and the store starts empty) and never crashes; what it
// keeps it writes as a file that reads back without a complaint and writes the same bytes again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "platform/device/console.h"
#include "platform/store/prefs_store.h"

namespace {

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads the file into a store, writes the store back (even when nothing changed) and returns
// the bytes written.
std::string load_and_save(const std::filesystem::path& file) {
  platform::PrefsStore store(file);
  if (!store.save()) std::abort();
  return read_all(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::ConsoleCapture quiet;  // set-aside files and dropped entries are logged
  static const fuzz::FuzzFolder folder("naval-fuzz-settings", {"config"});
  quiet.clear();
  // A file that does not read is renamed aside; those copies go before the next input.
  std::filesystem::remove_all(folder / "config");
  std::filesystem::create_directories(folder / "config");
  const std::filesystem::path file = folder / "config/prefs.json";
  folder.write("config/prefs.json", data, size);

  const std::string first = load_and_save(file);
  quiet.clear();
  const std::string second = load_and_save(file);
  if (!quiet.lines().empty()) std::abort();  // its own file reads without a complaint
  if (second != first) std::abort();
  return 0;
}
