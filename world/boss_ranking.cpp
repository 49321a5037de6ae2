// The boss's damage ranking and its reward announcement, and the event boss sighting feed.

#include <algorithm>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/rich_text_escape.h"
#include "platform/ui/label.h"
#include "ui/log_book.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"
#include "world/world_entities.h"

namespace world {

namespace {

constexpr size_t kRankRows = 10;
constexpr size_t kFeedLines = 6;

void set_label(platform::GameObject* panel, const std::string& path, const std::string& text) {
  platform::GameObject* o = panel ? panel->find(path) : nullptr;
  if (auto* l = o ? o->get_component<platform::Label>() : nullptr) l->set_text(text);
}

}  // namespace

// One pair per name that has a damage (a short damage array ends the pairs there), sorted by
// damage, highest first, equal damages in arrival order. Every broadcast writes all ten rows and
// my damage afresh: rows beyond the pairs and a name not in the list show nothing, rather than
// an earlier broadcast's values.
void SiralamaGuncelle(const on::BaronKontrol::SiralamaGuncelle& e) {
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* panel = mm ? mm->DunyaBossSiralamaObjesi.get() : nullptr;
  if (!panel) return;
  const size_t pairs = std::min(e.donenOyuncuAdlari.size(), e.donenOyuncuHasarlari.size());
  std::vector<size_t> order(pairs);
  for (size_t i = 0; i < pairs; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return e.donenOyuncuHasarlari[a] > e.donenOyuncuHasarlari[b]; });
  for (size_t k = 1; k <= kRankRows; ++k) {
    const std::string row = "Oyuncu" + std::to_string(k);
    const bool filled = k <= pairs && e.donenOyuncuAdlari[order[k - 1]].has_value();
    const size_t i = filled ? order[k - 1] : 0;
    set_label(panel, row + "/OyuncuAdiText", filled ? std::to_string(k) + ". " + *e.donenOyuncuAdlari[i] : "");
    set_label(panel, row + "/VerdiginizZararText", filled ? std::to_string(e.donenOyuncuHasarlari[i]) : "");
  }
  const Player* me = model::my_ship();
  if (!me) return;
  std::string mine;
  for (size_t i = 0; i < pairs; ++i)
    if (e.donenOyuncuAdlari[i] && me->oyuncuadi && *e.donenOyuncuAdlari[i] == *me->oyuncuadi) {
      mine = std::to_string(e.donenOyuncuHasarlari[i]);
      break;
    }
  set_label(panel, "Hasariniz/VerdiginizZararText", mine);
}

void SiralamaOdulleriDagitildiBildirimi(const on::BaronKontrol::SiralamaOdulleriDagitildiBildirimi& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  const platform::net::NetString* names[] = {&e.siralama1Ad, &e.siralama2Ad, &e.siralama3Ad, &e.siralama4Ad,
                                             &e.siralama5Ad, &e.siralama6Ad, &e.siralama7Ad, &e.siralama8Ad,
                                             &e.siralama9Ad, &e.siralama10Ad};
  static constexpr const char* kAmounts[] = {" 2500 ", " 2000 ", " 1000 ", " 500 ", " 500 ",
                                             " 500 ",  " 500 ",  " 500 ",  " 500 ", " 500 "};
  static constexpr const char* kClosings[] = {" </color>", " </color>", " </color>", "  </color>", " </color>",
                                              " </color>", "  </color>", " </color>", " </color>", " </color>"};
  const std::string loot = shell_text("SubayGanimetiTopla5");
  gm->AddMessageToChat("", "<color=yellow>" + shell_text("DunyaBaronSiralama") + " </color>");
  for (size_t n = 0; n < 10; ++n)
    if (const auto& name = *names[n])
      gm->AddMessageToChat("", "<color=yellow>" + std::to_string(n + 1) + "." + platform::escape_rich_text(*name) +
                                   kAmounts[n] + loot + kClosings[n]);
  gm->AddMessageToChat("", "<color=yellow>" + shell_text("MiniEtkinlikBitisBildirimi") + " </color>");
}

// A new line on top of the six: the local date and time, the map and the event boss's name (a
// localised stand-in when the boss is not on this client).
void EtkinlikBaronuBildirimi(const on::GameManager::EtkinlikBaronuBildirimi& e) {
  GameManager& gm = e.self;
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  auto& lines = mm->EtkinlikBaronlariBildirimleri;
  const size_t n = std::min(lines.size(), kFeedLines);
  for (size_t i = n; i-- > 1;)
    if (platform::Label* to = lines[i].get())
      if (const platform::Label* from = lines[i - 1].get()) to->set_text(from->text());
  if (n == 0) return;
  platform::GameObject* boss_object = gm.HaritaBesBaronEtkinlik.get();
  const BaronKontrol* boss = boss_object ? boss_object->get_component<BaronKontrol>() : nullptr;
  const std::string boss_name = boss ? boss->geminame : shell_text("EtkinlikBaronuAdi");
  if (platform::Label* top = lines[0].get())
    top->set_text(log_book::date_time_text(gm.scene().clock().local_civil()) + ": " + shell_text("Harita") + " " +
                  std::to_string(e.harita) + " " + boss_name + " " + shell_text("goruldu"));
}

}  // namespace world
