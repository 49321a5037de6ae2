/*
 * Draws the skill panel from one table whose rows tie a level field of Player to a panel entry and
 * its text keys, so a skill's id picks both what is read and what is written. A level push takes
 * the level from the ship, writes it into the skill's entry and, when that skill is selected, asks
 * the menu manager to draw the detail area again. Drawing the detail area records the selected id,
 * which the raise button later sends. The two point pushes redraw the usable count and the price
 * from the ship's counters.
 */
#include "progression/skills.h"

#include <array>
#include <string_view>

#include "model/player.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// One skill: its level field, its entry under "Beceriler/" in the panel, the detail area's four
// keys and how its total effect is written: the total key's text, a fixed piece, the level times
// a factor, then the text of an optional closing key.
struct Skill {
  // A pointer to member, so that one row can read its level from the ship of a push as well as
  // from my ship.
  int32_t Player::*level;
  std::string_view entry;
  std::string_view title, effect, story, total;
  // Stands between the looked-up text and the number. With "0." the number becomes the decimal
  // digit (level 3 reads "0.3"), which holds only while level times factor has one digit.
  std::string_view fixed;
  // 64 bits wide, so the product with a level is too: 5000 at level 5 gives 25000.
  int64_t factor;
  std::string_view closing;
};

constexpr std::string_view kSeconds = "GulleSuresiDoldurmaSaniye";

// By BeceriId - 1.
constexpr std::array<Skill, kSkillCount> kSkills = {{
    {&Player::BeceriDoldurmaSuresi, "DoldurmaSuresi", "GulleDoldurmaSuresi", "GulleSuresiDoldurmaAciklamasi",
     "GulleSuresiDoldurmaHikayesi", "GulleSuresiDoldurmaFullenince", "0.", 1, kSeconds},
    {&Player::BeceriKritikIsabetIhtimali, "KritikIsabetOlasiligi", "YetenekKritikBaslik", "YetenekKritikEtkisi",
     "YetenekKritikHikayesi", "YetenekKritikFullenince", " %", 1, {}},
    {&Player::BeceriTopYeri, "SilahYeri", "YetenekTopYeri1", "TopyeriEtkisi", "TopyeriHikayesi", "TopyeriFullenince",
     {}, 2, {}},
    {&Player::BeceriIsabetOlasiligiArtma, "IsabetOlasiligi", "IsabetOlasiligiBaslik", "IsabetOlasiligiAciklama",
     "IsabetOlasiligiHikaye", "IsabetOlasiligiFullenince", "%", 1, {}},
    {&Player::BeceriRoketHasari, "RoketHasari", "RoketHasar1", "RokethasarAciklamasi", "RokethasarHikayesi",
     "RokethasarFullenince", {}, 1000, {}},
    {&Player::BeceriTamir, "TamirMiktari", "TamirAyarlari", "TamirAciklamasi", "TamirHikayesi", "TamirFullenince", {},
     100, {}},
    {&Player::BeceriCan, "Can", "Can", "CanAciklamasi", "CanHikayesi", "CanFullenince", {}, 5000, {}},
    {&Player::BeceriHasarOnleme, "HasarOnleme", "HasarOnleme", "HasaronlemeAciklamasi", "HasaronlemeHikayesi",
     "HasaronlemeFullenince", {}, 1, {}},
    {&Player::BeceriKacinma, "Kacinma", "KacinmaIhtimaliBaslik", "KacinmaIhtimaliAciklamasi",
     "KacinmaIhtimaliHikayesi", "KacinmaIhtimaliFullenince", {}, 1, {}},
    {&Player::BeceriRoketHasariOnleme, "RoketHasariOnleme", "RoketHasarionlemeBaslik", "RoketHasarionlemeAciklamasi",
     "RoketHasarionlemeHikayesi", "RoketHasarionlemeFullenince", {}, 500, {}},
    {&Player::BeceriZipkinHasari, "ZipkinHasari", "ZipkinHasar", "ZipkinHasarAciklamasi", "ZipkinHasarHikayesi",
     "ZipkinHasarFullenince", {}, 20, {}},
    {&Player::BeceriZipkinDoldurmaSuresi, "ZipkinDoldurmaSuresi", "ZipkinDoldurma1", "ZipkinDoldurmaAciklamasi",
     "ZipkinDoldurmaHikayesi", "ZipkinHasarFullenince", {}, 1, kSeconds},
    {&Player::BeceriAltinKazanimi, "SistemGemilerindenAltinKazanimi", "AltinkazanimBaslik", "AltinkazanimAciklamasi",
     "AltinkazanimHikayesi", "AltinkazanimFullenince", {}, 1, {}},
    {&Player::BeceriSavasPuaniKazanimi, "SavasPuaniBonusu", "SavasPuanBaslik", "SavasPuanAciklamasi",
     "SavasPuanHikayesi", "SavasPuanFullenince", {}, 1, {}},
    {&Player::BeceriHiz, "Hiz", "Hiz", "HizAciklamasi", "HizHikayesi", "HizFullenince", {}, 1, {}},
}};

constexpr int32_t kTopLevel = 5;  // no upgrade offered from here on

// The range is checked before the subtraction, because id 0 would otherwise wrap to a huge index.
// Callers that take an id from outside must handle the null result.
const Skill* skill(int32_t id) { return id >= 1 && id <= kSkillCount ? &kSkills[static_cast<size_t>(id - 1)] : nullptr; }

// A path without a label is passed over, so one missing child does not stop the other texts from
// being written.
void write(platform::GameObject& parent, std::string_view path, const std::string& text) {
  if (auto* label = ui::child<platform::Label>(parent, path)) label->set_text(text);
}

// "KalanBeceriPuani" and the price, from my ship's two counts.
void write_usable_points(MenuManager& mm, const Player& ship) {
  if (platform::GameObject* panel = mm.YetenekUstasiPanel.get())
    write(*panel, "KalanBeceriPuani", shell_text("KullanilabilirBeceriPauni") + ui::plain(ship.KullanilabilirBeceriPuani));
}
// The price depends on both the spent and the usable count, so the pushes of both counts end here.
void write_price(MenuManager& mm, const Player& ship) {
  if (platform::GameObject* panel = mm.YetenekUstasiPanel.get())
    write(*panel, "BeceriPuaniSatinAlmaBedeliKristal/Ucret", ui::grouped(skill_point_price(ship)));
}

// A skill's level push, for my ship: its level label, and the detail area again when it shows
// this skill (open or not).
template <class Push>
void skill_pushed(const Push& e, int32_t id) {
  MenuManager* mm = MenuManager::menuManager;
  if (!ui::for_my_ship(e) || !mm) return;
  // Dereferenced without a check: the callers below pass fixed ids from 1 to 15, and each of those
  // has a row.
  const Skill& s = *skill(id);
  if (platform::GameObject* panel = mm->YetenekUstasiPanel.get())
    write(*panel, "Beceriler/" + std::string(s.entry) + "/YetenekHarcananPuan", ui::plain(e.self.*s.level));
  // Does not depend on the panel being found. The call selects the same id again, so the player's
  // selection stays as it was.
  if (mm->seciliBeceriId == id) mm->BeceriBilgileriniGenislet(id);
}

}  // namespace

// Skill 1 at level 3 gives its total text, "0.", "3" and the seconds text; skill 7 at level 3
// gives its total text and 15000.
std::string skill_total_text(int32_t beceri_id, int32_t level) {
  const Skill* s = skill(beceri_id);
  if (!s) return {};
  std::string text = shell_text(s->total) + std::string(s->fixed) + ui::plain(s->factor * level);
  if (!s->closing.empty()) text += shell_text(s->closing);
  return text;
}

int64_t skill_point_price(const Player& ship) {
  // With 12 points spent and 3 usable the price is 15 * 100 + 100 = 1600. Widening the first
  // operand makes the whole sum 64-bit. A point that moves from usable to spent leaves the price
  // unchanged.
  return (int64_t{ship.ToplamHarcananBeceriYetenegi} + ship.KullanilabilirBeceriPuani) * 100 + 100;
}

void BeceriBilgileriniGenislet(const on::MenuManager::BeceriBilgileriniGenislet& e) {
  const Skill* s = skill(e.BeceriId);
  if (!s) return;
  MenuManager& mm = e.self;
  // Stored before the area is looked up, so the raise button has its skill even when there is no
  // area to draw.
  mm.seciliBeceriId = e.BeceriId;
  platform::GameObject* area = mm.BeceriYetenegiAciklamaAlani.get();
  if (!area) return;
  const Player* ship = model::my_ship();
  // Without a ship the skill is drawn at level 0, which also leaves the upgrade button shown.
  const int32_t level = ship ? ship->*s->level : 0;
  write(*area, "BeceriBaslikText", shell_text(s->title));
  write(*area, "SeviyeBasinaEtki", shell_text(s->effect));
  // The sprite list is indexed from 0 and ids from 1. When the list has no entry for the skill,
  // the picture keeps its earlier sprite.
  if (auto* picture = ui::child<platform::Image>(*area, "BeceriResmi"))
    if (const std::string* sprite = ui::at(mm.BeceriResimleri, e.BeceriId - 1)) picture->set_sprite(*sprite);
  write(*area, "BeceriHikayeText", shell_text(s->story));
  write(*area, "BeceriToplamEtki", skill_total_text(e.BeceriId, level));
  // Level 4 still shows the button and level 5 hides it. It is set on each redraw, since the area
  // is shared by all skills.
  if (platform::GameObject* button = area->find("YukseltButton")) button->set_active(level < kTopLevel);
  else ui::report_missing_child(*area, "YukseltButton");
}

// Sends whichever id the detail area last recorded. Nothing is raised here; the new level appears
// when its push runs skill_pushed.
void BeceriSeviyesiniYukselt(MenuManager& mm) {
  if (Player* ship = model::my_ship()) ship->BeceriSeviyesiYukselt(mm.seciliBeceriId);
}

void BeceriPuaniSatinAl(MenuManager&) {
  if (Player* ship = model::my_ship()) ship->BeceriPuaniSatinAl();
}

void TusAcKapatFonksiyonu(MenuManager&, platform::GameObject* tuslanacakObje) {
  // Reads the object's own flag, so a hidden parent does not change which way the toggle goes. A
  // null object is ignored.
  if (tuslanacakObje) tuslanacakObje->set_active(!tuslanacakObje->active_self());
}

void TargetSetToplamKullanilabilirBeceriPuani(const on::Player::TargetSetToplamKullanilabilirBeceriPuani& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!ui::for_my_ship(e) || !mm) return;
  // The usable count appears in its own label and is also part of the price, so both are written.
  write_usable_points(*mm, e.self);
  write_price(*mm, e.self);
}

void TargetSetToplamHarcananBeceriPuani(const on::Player::TargetSetToplamHarcananBeceriPuani& e) {
  MenuManager* mm = MenuManager::menuManager;
  // The spent count has no label here; only the price follows from it.
  if (ui::for_my_ship(e) && mm) write_price(*mm, e.self);
}

// In this and the following pushes the number is the skill's id and must match its row in kSkills;
// a wrong one would write another skill's level into another entry.
void TargetSetBeceriDoldurmaSuresi(const on::Player::TargetSetBeceriDoldurmaSuresi& e) { skill_pushed(e, 1); }
void TargetSetBeceriKritikIsabetIhtimali(const on::Player::TargetSetBeceriKritikIsabetIhtimali& e) {
  skill_pushed(e, 2);
}
void TargetSetBeceriTopYeri(const on::Player::TargetSetBeceriTopYeri& e) { skill_pushed(e, 3); }
void TargetSetBeceriIsabetOlasiligi(const on::Player::TargetSetBeceriIsabetOlasiligi& e) { skill_pushed(e, 4); }
void TargetSetBeceriRoketHasari(const on::Player::TargetSetBeceriRoketHasari& e) { skill_pushed(e, 5); }
void TargetSetBeceriTamir(const on::Player::TargetSetBeceriTamir& e) { skill_pushed(e, 6); }
void TargetSetBeceriCan(const on::Player::TargetSetBeceriCan& e) { skill_pushed(e, 7); }
void TargetSetBeceriHasarOnleme(const on::Player::TargetSetBeceriHasarOnleme& e) { skill_pushed(e, 8); }
void TargetSetBeceriKacinma(const on::Player::TargetSetBeceriKacinma& e) { skill_pushed(e, 9); }
void TargetSetBeceriRoketHasariOnleme(const on::Player::TargetSetBeceriRoketHasariOnleme& e) { skill_pushed(e, 10); }
void TargetSetBeceriZipkinHasari(const on::Player::TargetSetBeceriZipkinHasari& e) { skill_pushed(e, 11); }
void TargetSetBeceriZipkinDoldurmaSuresi(const on::Player::TargetSetBeceriZipkinDoldurmaSuresi& e) {
  skill_pushed(e, 12);
}
void TargetSetBeceriAltinKazanimi(const on::Player::TargetSetBeceriAltinKazanimi& e) { skill_pushed(e, 13); }
void TargetSetBeceriSavasPuaniKazanimi(const on::Player::TargetSetBeceriSavasPuaniKazanimi& e) {
  skill_pushed(e, 14);
}
// The last id equals kSkillCount. A further skill needs its row at the end of the table, a higher
// count and a push with the new id.
void TargetSetBeceriHiz(const on::Player::TargetSetBeceriHiz& e) { skill_pushed(e, 15); }

}  // namespace progression
