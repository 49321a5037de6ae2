#pragma once
// What the progression end-to-end tests share: the English text of a key, the sign-in steps of a
// client script, a client's nth report of a path, and the server's request lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resources.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "ui/languages_manager.h"

namespace e2e_client {

inline const std::string kHud = "/Canvas/OyunIciPanel/AndroidSurumUi";
inline const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";

// A fresh client's way into the game: the agreement accepted, the account signed in, the daily
// login page that a sign-in opens closed.
inline std::string sign_in_steps(const std::string& user, const std::string& password) {
  return "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
         "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
         "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
         "wait-active /Player 20\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField " + user + "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + password + "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-active /Canvas/OyunIciPanel 20\n"
         "wait-active /QuestCanvas/GunlukGirisOduluSayfasi 10\n"
         "click /QuestCanvas/GunlukGirisOduluSayfasi/Kapat\n"
         "wait-inactive /QuestCanvas/GunlukGirisOduluSayfasi 5\n";
}

// The text of the run's nth report of `path` (from 0), or a text that says there is none.
inline std::string text(const ClientRun& run, const std::string& path, size_t nth) {
  size_t seen = 0;
  for (const Report& r : run.reports)
    if (r.path == path && seen++ == nth) return r.text;
  return "(no report " + std::to_string(nth) + " of " + path + ")";
}

inline std::string all_lines(const ClientRun& run) {
  std::string all;
  for (const std::string& l : run.lines) all += l + "\n";
  return all;
}

// The server's "request ..." lines so far (reading what it printed since the last call).
inline std::vector<std::string> requests(ServerProcess& server, std::vector<std::string>& lines) {
  while (auto line = server.process->read_line(0.5)) lines.push_back(*line);
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind("request ", 0) == 0) out.push_back(l);
  return out;
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

}  // namespace e2e_client
