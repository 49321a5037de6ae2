#pragma once
// The platform console: info, warning and error lines. Lines go to stderr unless a capture is
// installed, which tests use to check what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace console {

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void log(LogLevel level, std::string_view text);

}  // namespace console

// While alive, every console line is recorded here instead of (or as well as) printed.
// Captures nest; the innermost one receives the lines.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(bool also_print = false);
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;      // any line equal to text
  bool contains_part(std::string_view part) const;  // any line containing part
  size_t count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  friend void console::log(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  bool also_print_;
  ConsoleCapture* previous_;
};

}  // namespace platform
