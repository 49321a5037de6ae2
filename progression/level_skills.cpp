#include "progression/level_skills.h"

#include <array>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "progression/level_skill_choice.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// A total: the text of `lead`, the points times `factor`, the text of `closing`.
struct Total {
  std::string_view lead;
  int64_t factor;
  std::string_view closing;
};

// One level skill, by id - 1: its points, its label on the panel, the description's title and
// story, and its total as written on opening and on a later push.
struct LevelSkill {
  int32_t Player::*points;
  MenuManager::Text MenuManager::*label;
  std::string_view title, story;
  Total on_opening, on_refresh;
};

constexpr std::array<LevelSkill, 3> kLevelSkills = {{
    {&Player::SeviyeYetenegiSaldiri, &MenuManager::SeviyeYetenegiSaldiriText, "YetenekSaldiriBaslik", "SaldiriBilgisi",
     {"SaldiriArtis", 1, "Artis"}, {"ToplamEtki", 1, "Artis"}},
    {&Player::SeviyeYetenegiSavunma, &MenuManager::SeviyeYetenegiSavunmaText, "YetenekSavunmaBaslik", "SavunmaBilgisi",
     {"SaldiriArtis", 1, "Azalma"}, {"ToplamAlinanHasar", 1, "Azalma"}},
    {&Player::SeviyeYetenegiEkonomi, &MenuManager::SeviyeYetenegiEkonomiText, "YetenekEkonomiBaslik", "EkonomiBilgisi",
     {"EkonomiArtis", 2, "Artis"}, {"ToplamEtki", 2, "Artis"}},
}};

std::string total_text(const Total& t, int32_t points) {
  return shell_text(t.lead) + ui::plain(t.factor * points) + shell_text(t.closing);
}

void write(platform::GameObject& parent, std::string_view path, const std::string& text) {
  if (auto* label = ui::child<platform::Label>(parent, path)) label->set_text(text);
}

// Opening level skill id (1 to 3): the choice, title, story, total and points, then the panel.
void open(MenuManager& mm, int32_t id) {
  platform::GameObject* panel = mm.SeviyeYetenegiAciklama.get();
  if (!panel) return;
  const LevelSkill& s = kLevelSkills[static_cast<size_t>(id - 1)];
  if (auto* choice = panel->get_component<SeciliSeviyeYetenegi>()) choice->SeciliSeviyeYetenegiId = id;
  const Player* ship = model::my_ship();
  const int32_t points = ship ? ship->*s.points : 0;
  write(*panel, "ArkaPlan/YetenekBaslik", shell_text(s.title));
  write(*panel, "ArkaPlan/HikayeTarziAciklama", shell_text(s.story));
  write(*panel, "ArkaPlan/ToplamEtki", total_text(s.on_opening, points));
  write(*panel, "ArkaPlan/HarcananPuan", ui::plain(points));
  panel->set_active(true);
}

// A level skill's push, for my ship: the free points and its own label, and the description
// panel when it is switched on and shows this level skill.
template <class Push>
void level_skill_pushed(const Push& e, int32_t id) {
  MenuManager* mm = MenuManager::menuManager;
  if (!ui::for_my_ship(e) || !mm) return;
  const LevelSkill& s = kLevelSkills[static_cast<size_t>(id - 1)];
  const int32_t points = e.self.*s.points;
  write_free_level_skill_points(*mm, e.self);
  ui::set_text(mm->*s.label, ui::plain(points));
  platform::GameObject* panel = mm->SeviyeYetenegiAciklama.get();
  const auto* choice = panel ? panel->get_component<SeciliSeviyeYetenegi>() : nullptr;
  if (!panel || !panel->active_self() || !choice || choice->SeciliSeviyeYetenegiId != id) return;
  write(*panel, "ArkaPlan/ToplamEtki", total_text(s.on_refresh, points));
  write(*panel, "ArkaPlan/HarcananPuan", ui::plain(points));
}

}  // namespace

int64_t free_level_skill_points(const Player& ship) {
  return int64_t{ship.seviye} - ship.SeviyeYetenegiSaldiri - ship.SeviyeYetenegiSavunma - ship.SeviyeYetenegiEkonomi;
}

void write_free_level_skill_points(MenuManager& mm, const Player& ship) {
  if (platform::GameObject* panel = mm.YetenekUstasiPanel.get())
    write(*panel, "KalanSeviyeYetenekPuani",
          shell_text("KalanSeviyePuani") + ": " + ui::plain(free_level_skill_points(ship)));
}

void SeviyeYetenegiSaldiriAc(MenuManager& mm) { open(mm, 1); }
void SeviyeYetenegiSavunmaAc(MenuManager& mm) { open(mm, 2); }
void SeviyeYetenegiEkonomiAc(MenuManager& mm) { open(mm, 3); }

void SeviyeYetenegiYukseltButton(MenuManager& mm) {
  platform::GameObject* panel = mm.SeviyeYetenegiAciklama.get();
  const auto* choice = panel ? panel->get_component<SeciliSeviyeYetenegi>() : nullptr;
  if (Player* ship = model::my_ship()) ship->SeviyeYetenegiYukset(choice ? choice->SeciliSeviyeYetenegiId : 0);
}

void TumYetenekleriSifirla(MenuManager&) {
  if (Player* ship = model::my_ship()) ship->TumYetenekleriSifirla();
}

void TargetSetSeviyeYetenegiSaldiri(const on::Player::TargetSetSeviyeYetenegiSaldiri& e) { level_skill_pushed(e, 1); }
void TargetSetSeviyeYetenegiSavunma(const on::Player::TargetSetSeviyeYetenegiSavunma& e) { level_skill_pushed(e, 2); }
void TargetSetSeviyeYetenegiEkonomi(const on::Player::TargetSetSeviyeYetenegiEkonomi& e) { level_skill_pushed(e, 3); }

}  // namespace progression
