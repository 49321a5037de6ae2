// The reader of the language files: any bytes as Languages/English.xml of an assets folder. It
// takes the file or refuses it with a console line; nothing may crash or read out of bounds, and a
// file it takes reads the same way again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_folder.h"
#include "platform/device/console.h"
#include "platform/res/resources.h"
#include "ui/languages_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::ConsoleCapture quiet;  // refused files are logged; keep stderr readable
  static const fuzz::FuzzFolder assets("naval-fuzz-language", {"Languages"});
  static const platform::Resources resources(assets.path());
  quiet.clear();
  assets.write("Languages/English.xml", data, size);
  const auto table = languages::read_language_file(resources, "English");
  if (!table) return 0;
  const auto again = languages::read_language_file(resources, "English");
  if (!again || *again != *table) std::abort();
  return 0;
}
