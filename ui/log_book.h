#pragma once
// The log book: one call, GameManager::AddItemsSeyirDefteri(text), records a finished, localised
// line into three views at once:
//   - the log-book page (MenuManager::SeyirDefteriContent): the 19 newest lines with their dates;
//   - the mini log on the sea view (MenuManager::SendMessageToSeyirDefteri): time-stamped lines in
//     a scroll view that fades in when a line arrives and out 20 seconds after the last one;
//   - the reward ticker (MenuManager::MobilOdulYazisi): the queued lines one after another, 10
//     seconds each.
// The shell installs log_book::AddItemsSeyirDefteri as the body of that hook; MenuManager's mini
// log is beside it in ui/log_book.cpp.

#include <string>

#include "model/local_hooks.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
struct CivilTime;
class CanvasGroup;
class Fields;
class Label;
}  // namespace platform

namespace log_book {

// The log book keeps this many newest entries (19, not 20).
inline constexpr size_t kEntries = 19;
// The mini log keeps at most this many lines; older ones are destroyed.
inline constexpr size_t kMiniLogLines = 50;
// The mini log stays visible this long after its last line.
inline constexpr float kMiniLogVisibleSeconds = 20;
// Each ticker line shows this long.
inline constexpr float kTickerSeconds = 10;

// The log book's date text of a local time, "dd.MM.yyyy HH:mm:ss" (also the boss sighting feed's).
std::string date_time_text(const platform::CivilTime& t);

// The body of GameManager::AddItemsSeyirDefteri.
void AddItemsSeyirDefteri(const on::GameManager::AddItemsSeyirDefteri& e);

}  // namespace log_book

// One mini-log line: the text as shown and the label made for it.
struct Message {
  std::string text;
  platform::Handle<platform::Label> textObject;
};

// The mini log's visibility: on the scroll view, next to its canvas group. The log shows while a
// line arrived within the last 20 seconds of game time (also during the first 20 seconds after
// start) and fades towards hidden otherwise, at a rate of one frame time per frame.
class MiniSeyirDefteriGorunurlukKontrolu
    : public platform::ComponentOf<MiniSeyirDefteriGorunurlukKontrolu> {
 public:
  float enSonGorunurlukZamani = 0;  // game time of the last line, seconds

  // A line arrived now.
  void GorunurlukZamaniGuncelle();

  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Handle<platform::CanvasGroup> group_;  // found once, on this object
};
