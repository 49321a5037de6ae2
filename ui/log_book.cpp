/*
 * Fans one line of text out to several displays from a single hook. The hook puts the line at the
 * front of two parallel lists, text and date, repaints the page's rows from them, hands the line
 * to MenuManager for the mini log and queues it for the ticker. The ticker is a coroutine that
 * drains the queue, and odulmesajlariisleniyormu keeps a second one from starting beside it. The
 * mini log appends instead, and each line it scrolls to also renews the time from which the
 * visibility component works out its fade.
 */
#include "ui/log_book.h"

#include <algorithm>
#include <cstdio>

#include "model/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "ui/menu_manager.h"

namespace {

// The mini log's time stamp: "HH:mm", 24-hour.
std::string hour_minute_text(const platform::CivilTime& t) {
  char buf[8];
  // The % 100 holds each number to two digits, so even "-99:-99" and its terminator fit the 8
  // bytes.
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour % 100, t.minute % 100);
  return buf;
}

platform::Label* label_of(platform::GameObject* obj) {
  return obj ? obj->get_component<platform::Label>() : nullptr;
}

}  // namespace

// The log book's date text: the local date and time to the second, "dd.MM.yyyy HH:mm:ss".
std::string log_book::date_time_text(const platform::CivilTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute, t.second);
  return buf;
}


// ---- GameManager: the log book and the reward ticker ----------------------------------------

namespace {

// The reward ticker: shows the queued lines one after another, 10 seconds each.
platform::Routine MobilOdulYazisiEkle(GameManager& gm) {
  // Stays true through the last line's wait, so a line queued in that time is picked up by this
  // loop.
  gm.odulmesajlariisleniyormu = true;
  while (!gm.odulmesajlari.empty()) {
    MenuManager* mm = MenuManager::menuManager;
    if (platform::Label* ticker = mm ? mm->MobilOdulYazisi.get() : nullptr)
      ticker->set_text(gm.odulmesajlari.front());
    // The line leaves the queue before the wait, and also when there is no ticker label, so the
    // queue drains either way.
    gm.odulmesajlari.erase(gm.odulmesajlari.begin());
    co_await platform::wait_seconds(log_book::kTickerSeconds);
    // Fetched again because the menu may have been destroyed or replaced during the wait.
    mm = MenuManager::menuManager;
    if (platform::Label* ticker = mm ? mm->MobilOdulYazisi.get() : nullptr) ticker->set_text("");
  }
  gm.odulmesajlariisleniyormu = false;
}

}  // namespace

void log_book::AddItemsSeyirDefteri(const on::GameManager::AddItemsSeyirDefteri& e) {
  GameManager& gm = e.self;
  const std::string& gelenVeriler = e.gelenVeriler;
  // Entry 0 is the newest. Text and date go in together, so index i means the same entry in both
  // lists.
  gm.SeyirDefteriliste.insert(gm.SeyirDefteriliste.begin(), gelenVeriler);
  gm.SeyirDefteriTarihlerliste.insert(gm.SeyirDefteriTarihlerliste.begin(),
                                      date_time_text(gm.scene().clock().local_civil()));
  // Resizing cuts from the back: a 20th entry pushes out the oldest.
  if (gm.SeyirDefteriliste.size() > kEntries) gm.SeyirDefteriliste.resize(kEntries);
  if (gm.SeyirDefteriTarihlerliste.size() > kEntries) gm.SeyirDefteriTarihlerliste.resize(kEntries);

  MenuManager* mm = MenuManager::menuManager;
  // Row i shows entry i; rows beyond the list keep what they show.
  if (platform::GameObject* table = mm ? mm->SeyirDefteriContent.get() : nullptr) {
    const size_t n = std::min(gm.SeyirDefteriliste.size(), gm.SeyirDefteriTarihlerliste.size());
    for (size_t i = 0; i < n && i < table->child_count(); ++i) {
      platform::GameObject* row = table->child(i);
      if (platform::Label* date = label_of(row->child(0))) date->set_text(gm.SeyirDefteriTarihlerliste[i]);
      if (platform::Label* text = label_of(row->child(1))) text->set_text(gm.SeyirDefteriliste[i]);
    }
  }
  if (mm) mm->SendMessageToSeyirDefteri(gelenVeriler);

  // Queued before the flag is tested, so a running ticker finds the line and an idle one starts
  // with it. Three lines in quick succession take 30 seconds to show.
  gm.odulmesajlari.push_back(gelenVeriler);
  if (!gm.odulmesajlariisleniyormu) gm.start_routine(MobilOdulYazisiEkle(gm));
}

// ---- MenuManager: the mini log --------------------------------------------------------------

void MenuManager::SendMessageToSeyirDefteri(const std::string& text) {
  platform::GameObject* line_template = seyirDefteriTextObject.get();
  platform::GameObject* content = seyirDefteriPanel.get();
  if (!line_template || !content) return;

  Message message;
  message.text = hour_minute_text(scene().clock().local_civil()) + ": " + text;
  platform::GameObject& line = scene().instantiate(*line_template, content);
  message.textObject = line.get_component_in_children<platform::Label>(true);
  if (message.textObject) message.textObject->set_text(message.text);
  seyirDefteriMessageList.push_back(std::move(message));
  trim_mini_log();

  // The scroll view includes the new line in this frame and shows it (the newest line is at the
  // bottom).
  platform::LayoutRebuilder::force_rebuild(*content);
  platform::GameObject* view = seyirDefteriScrollView.get();
  if (!view) return;
  // Position 0 is the bottom. It is set after the rebuild, as the position is relative to the
  // content's height.
  if (auto* scroll = view->get_component<platform::ScrollView>()) scroll->set_vertical_normalized_position(0);
  if (auto* visibility = view->get_component<MiniSeyirDefteriGorunurlukKontrolu>()) visibility->GorunurlukZamaniGuncelle();
}

void MenuManager::trim_mini_log() {
  if (seyirDefteriMessageList.size() <= log_book::kMiniLogLines) return;
  // With 51 lines the excess is 1, and the front of the list, the oldest line, goes.
  const size_t excess = seyirDefteriMessageList.size() - log_book::kMiniLogLines;
  for (size_t i = 0; i < excess; ++i) {
    if (platform::Label* l = seyirDefteriMessageList[i].textObject.get()) scene().destroy(l->game_object());
  }
  seyirDefteriMessageList.erase(seyirDefteriMessageList.begin(),
                                seyirDefteriMessageList.begin() + static_cast<std::ptrdiff_t>(excess));
}

// ---- the mini log's visibility --------------------------------------------------------------

void MiniSeyirDefteriGorunurlukKontrolu::GorunurlukZamaniGuncelle() {
  enSonGorunurlukZamani = static_cast<float>(scene().time().time);
}

void MiniSeyirDefteriGorunurlukKontrolu::awake() {
  group_ = game_object().get_component<platform::CanvasGroup>();
}

void MiniSeyirDefteriGorunurlukKontrolu::update() {
  platform::CanvasGroup* group = group_.get();
  if (!group) return;
  const float now = static_cast<float>(scene().time().time);
  // After a line at 100 s the target is 1 up to and including 120 s, then 0.
  const float target = now - enSonGorunurlukZamani <= log_book::kMiniLogVisibleSeconds ? 1.0f : 0.0f;
  float step = scene().time().delta_time;
  // Held to 0..1 so that a frame longer than a second lands on the target instead of overshooting
  // it.
  step = step < 0 ? 0 : (step > 1 ? 1 : step);
  // Moves by a share of the remaining gap, so the fade slows as it nears the target: at 60 frames
  // a second about 37% of the gap is left after one second.
  group->alpha += (target - group->alpha) * step;
}

void MiniSeyirDefteriGorunurlukKontrolu::describe(platform::Fields& f) {
  f.number("enSonGorunurlukZamani", enSonGorunurlukZamani);
}
