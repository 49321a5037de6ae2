/*
 * Sends each console line to the innermost capture, to stderr, or to both. A ConsoleCapture
 * remembers the previous g_capture when it is built and puts it back when destroyed, so nested
 * captures must end in reverse order of creation.
 */
#include "platform/device/console.h"

#include <cstdio>

namespace platform {
namespace {
ConsoleCapture* g_capture = nullptr;  // innermost capture; single-threaded by design

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

namespace console {
void log(LogLevel level, std::string_view text) {
  bool print = true;
  if (g_capture) {
    g_capture->lines_.push_back({level, std::string(text)});
    // Only the innermost capture decides about printing; outer ones neither record the line nor
    // have a say.
    print = g_capture->also_print_;
  }
  if (print) {
    // A string_view need not end in a null character, so the precision limits how much is read.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  }
}
void info(std::string_view text) { log(LogLevel::Info, text); }
void warning(std::string_view text) { log(LogLevel::Warning, text); }
void error(std::string_view text) { log(LogLevel::Error, text); }
}  // namespace console

ConsoleCapture::ConsoleCapture(bool also_print) : also_print_(also_print), previous_(g_capture) {
  g_capture = this;
}
ConsoleCapture::~ConsoleCapture() { g_capture = previous_; }

bool ConsoleCapture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text == text) return true;
  return false;
}
bool ConsoleCapture::contains_part(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}
size_t ConsoleCapture::count(LogLevel level) const {
  size_t n = 0;
  for (const auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

}  // namespace platform
