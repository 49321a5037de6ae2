/*
 * Turns stored design flags into bonus totals on the player and shows them in the menu. Each
 * design's body names its flag, slot and bonus and hands them to design_pushed(), which recomputes
 * the totals and then calls show_owned(). That order matters, since show_owned() reads the total
 * back from the player. Totals are recomputed for whichever ship the push concerns, while the menu
 * is written for my ship alone.
 */
#include "progression/designs.h"

#include "model/player.h"
#include "platform/text/number_format.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"

namespace progression {

namespace {

// The seven bonuses the client works out, with their labels and how each reads.
enum class Bonus { Hiz, ZipkinHasari, KacinmaSansi, Can, Hasar, KritikHasar, HasarOnleme };

// Holds member pointers, not values, so one description fits whichever Player and MenuManager
// show_owned() applies it to.
struct BonusLabel {
  float Player::*value;
  MenuManager::Text MenuManager::*label;
  bool percent;  // "%" and a hundred times the bonus, else the bonus itself
};

BonusLabel label_of(Bonus b) {
  switch (b) {
    case Bonus::Hiz: return {&Player::koleksiyonTasarimlariHiz, &MenuManager::koleksiyonTasarimlariHizText, true};
    case Bonus::ZipkinHasari:
      return {&Player::koleksiyonTasarimlariZipkinHasari, &MenuManager::koleksiyonTasarimlariZipkinHasariText, false};
    case Bonus::KacinmaSansi:
      return {&Player::koleksiyonTasarimlariKacinmaSansi, &MenuManager::koleksiyonTasarimlariKacinmaSansiText, true};
    case Bonus::Can: return {&Player::koleksiyonTasarimlariCan, &MenuManager::koleksiyonTasarimlariCanText, false};
    case Bonus::Hasar: return {&Player::koleksiyonTasarimlariHasar, &MenuManager::koleksiyonTasarimlariHasarText, true};
    case Bonus::KritikHasar:
      return {&Player::koleksiyonTasarimlariKritikHasar, &MenuManager::koleksiyonTasarimlariKritikHasarText, true};
    case Bonus::HasarOnleme:
      return {&Player::koleksiyonTasarimlariHasarOnleme, &MenuManager::koleksiyonTasarimlariHasarOnlemeText, false};
  }
  // Reached only by a value outside the enumerators; a new bonus needs its own case above, or it
  // would be shown as Hiz.
  return {&Player::koleksiyonTasarimlariHiz, &MenuManager::koleksiyonTasarimlariHizText, true};
}

// For my ship: the design's slot shown and its bonus label written with the current total.
void show_owned(const Player& ship, int slot, Bonus bonus) {
  MenuManager* mm = MenuManager::menuManager;
  if (!model::is_my_ship(ship) || !mm) return;
  // A missing slot skips the picture, and the label is still written.
  if (const MenuManager::Object* o = ui::at(mm->OzelGemiler, slot)) ui::show(*o, true);
  const BonusLabel b = label_of(bonus);
  const float v = ship.*b.value;
  // A stored 0.02 with percent set is written as "%" and 2; a Can total of 2000 goes out unscaled.
  ui::set_text(mm->*b.label, b.percent ? "%" + platform::float_to_text(v * 100) : platform::float_to_text(v));
}

// A design push: the flag is stored; a 1 recomputes the bonuses and shows the design.
template <class Push>
void design_pushed(const Push& e, int32_t Player::*flag, int slot, Bonus bonus) {
  // Reads the flag from the player, so the pushed value must be stored there before this runs.
  if (e.self.*flag != 1) return;
  KoleksiyonTasarimlariIstatistikleriHesapla(e.self);
  show_owned(e.self, slot, bonus);
}

}  // namespace

// Rebuilds each total from the flags instead of adding to it, so running it twice gives the same
// numbers. It writes only to the player; the labels are left to show_owned().
void KoleksiyonTasarimlariIstatistikleriHesapla(Player& p) {
  // Whole-number sums in 64 bits (the flags are taken as stored), converted once.
  const auto f = [](int64_t v) { return static_cast<float>(v); };
  // Widening the first flag makes the whole left-to-right sum 64-bit. Two of the seven designs at
  // 1 give 2 * 1000 = 2000.
  p.koleksiyonTasarimlariCan = f((int64_t{p.ColumbusTasarimi} + p.InvisibleDragonTasarimi + p.KuruKafaliSiyaTasarimi +
                                  p.KurbanGemiTasarimi + p.CrusaderKingGemiTasarimi + p.SultanGemiTasarimi +
                                  p.ValorGemiTasarimi) *
                                 1000);
  p.koleksiyonTasarimlariHasar =
      f(int64_t{p.KuruKafaBombaliTasarimi} + p.ArcaGemiTasarimi + p.MacellanGemiTasarimi) * 0.01f;
  p.koleksiyonTasarimlariKritikHasar = f(p.PoisonHeartedTasarimi) * 0.01f;
  p.koleksiyonTasarimlariKacinmaSansi = f(int64_t{p.HayaletGemiTasarimi} + p.oyuncuOzelGemi3) * 0.01f;
  p.koleksiyonTasarimlariHasarOnleme = f(int64_t{p.JackTasarimi} + p.DarkTasarimi);
  // The two sources weigh differently: both flags at 1 give 25 + 50 = 75.
  p.koleksiyonTasarimlariZipkinHasari = f(int64_t{p.JesusTasarimi} * 25 + int64_t{p.oyuncuOzelGemi2} * 50);
  // Each source adds 0.02, so both flags at 1 give 0.04.
  p.koleksiyonTasarimlariHiz = f(p.ZapataTasarimi) * 0.02f + f(p.oyuncuOzelGemi1) * 0.02f;
}

// One push covers three flags, so it does its own loop instead of using design_pushed(), which
// takes a single flag.
void TargetSetOyuncuOzelGemi(const on::Player::TargetSetOyuncuOzelGemi& e) {
  Player& p = e.self;
  // Position ties the lists together: flag i, bonus i and menu slot i belong to the same ship.
  const int32_t flags[] = {p.oyuncuOzelGemi1, p.oyuncuOzelGemi2, p.oyuncuOzelGemi3};
  const Bonus bonuses[] = {Bonus::Hiz, Bonus::ZipkinHasari, Bonus::KacinmaSansi};
  // The totals are complete before the first label is written; a repeat for a second flag changes
  // nothing.
  for (int32_t flag : flags)
    if (flag == 1) KoleksiyonTasarimlariIstatistikleriHesapla(p);
  for (int i = 0; i < 3; ++i)
    if (flags[i] == 1) show_owned(p, i, bonuses[i]);
}

// Slots 0 to 2 belong to the special ships, so the designs start at 3 and run to 18 in the order
// of these bodies.
void TargetSetColumbusTasarimi(const on::Player::TargetSetColumbusTasarimi& e) {
  design_pushed(e, &Player::ColumbusTasarimi, 3, Bonus::Can);
}
void TargetSetKuruKafaBombaliTasarimi(const on::Player::TargetSetKuruKafaBombaliTasarimi& e) {
  design_pushed(e, &Player::KuruKafaBombaliTasarimi, 4, Bonus::Hasar);
}
// The push is spelled Siyah and the player's field Siya; both have to be used as declared.
void TargetSetKuruKafaliSiyahTasarimi(const on::Player::TargetSetKuruKafaliSiyahTasarimi& e) {
  design_pushed(e, &Player::KuruKafaliSiyaTasarimi, 5, Bonus::Can);
}
void TargetHayaletGemiTasarimi(const on::Player::TargetHayaletGemiTasarimi& e) {
  design_pushed(e, &Player::HayaletGemiTasarimi, 6, Bonus::KacinmaSansi);
}
void TargetKurbanGemiTasarimi(const on::Player::TargetKurbanGemiTasarimi& e) {
  design_pushed(e, &Player::KurbanGemiTasarimi, 7, Bonus::Can);
}
void TargetCrusaderKingGemiTasarimi(const on::Player::TargetCrusaderKingGemiTasarimi& e) {
  design_pushed(e, &Player::CrusaderKingGemiTasarimi, 8, Bonus::Can);
}
void TargetSetSetSultanGemiTasarimi(const on::Player::TargetSetSetSultanGemiTasarimi& e) {
  design_pushed(e, &Player::SultanGemiTasarimi, 9, Bonus::Can);
}
void TargetSetValorGemiTasarimi(const on::Player::TargetSetValorGemiTasarimi& e) {
  design_pushed(e, &Player::ValorGemiTasarimi, 10, Bonus::Can);
}
void TargetSetArcaTasarimi(const on::Player::TargetSetArcaTasarimi& e) {
  design_pushed(e, &Player::ArcaGemiTasarimi, 11, Bonus::Hasar);
}
void TargetSetMacellanTasarimi(const on::Player::TargetSetMacellanTasarimi& e) {
  design_pushed(e, &Player::MacellanGemiTasarimi, 12, Bonus::Hasar);
}
void TargetSetInvisibleDragonTasarimi(const on::Player::TargetSetInvisibleDragonTasarimi& e) {
  design_pushed(e, &Player::InvisibleDragonTasarimi, 13, Bonus::Can);
}
// PoisonHeartedTasarimi is the only flag that feeds KritikHasar.
void TargetSetPoisonHeartedTasarimi(const on::Player::TargetSetPoisonHeartedTasarimi& e) {
  design_pushed(e, &Player::PoisonHeartedTasarimi, 14, Bonus::KritikHasar);
}
// Shares its total with oyuncuOzelGemi1, so the label written here covers both.
void TargetSetZapataTasarimi(const on::Player::TargetSetZapataTasarimi& e) {
  design_pushed(e, &Player::ZapataTasarimi, 15, Bonus::Hiz);
}
// Shares its total with DarkTasarimi: with both flags at 1, either push writes 2.
void TargetSetJackTasarimi(const on::Player::TargetSetJackTasarimi& e) {
  design_pushed(e, &Player::JackTasarimi, 16, Bonus::HasarOnleme);
}
void TargetSetJesusTasarimi(const on::Player::TargetSetJesusTasarimi& e) {
  design_pushed(e, &Player::JesusTasarimi, 17, Bonus::ZipkinHasari);
}
void TargetSetDarkTasarimi(const on::Player::TargetSetDarkTasarimi& e) {
  design_pushed(e, &Player::DarkTasarimi, 18, Bonus::HasarOnleme);
}

}  // namespace progression
