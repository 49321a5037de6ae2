/*
 * Shows my ship's stored counters in their labels. Every handler follows one path: menu_for or
 * game_for turns the push into the manager that holds the labels, or null, and then the value is
 * written or, for the premium state, an icon is switched. The value is read from e.self and not
 * from the push's own fields, so the model must have stored it before these bodies run. A push for
 * another ship, or one that comes while the manager is missing, changes nothing.
 */
#include "progression/counters.h"

#include <initializer_list>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

using Text = platform::Handle<platform::Label>;

// Where the crystal count sits under MenuManager.TumVarliklarim (looked up on every push).
constexpr std::string_view kKristalText = "KristalPaneli/KristalImage/KristalText";

// Writes the text into each label, in order.
void write(std::initializer_list<const Text*> labels, const std::string& text) {
  // The list holds pointers to the managers' own handles, so no handle is copied; they need to
  // stay valid only for this call.
  for (const Text* label : labels) ui::set_text(*label, text);
}

// The menu manager when the push is my ship's and the shell is there, else nullptr.
template <class Push>
MenuManager* menu_for(const Push& e) {
  // Null covers both cases, another ship and no shell, so callers need a single test before they
  // take the address of a label member.
  return ui::for_my_ship(e) ? MenuManager::menuManager : nullptr;
}
// The same gate for labels held by the game manager, used by the oyuncuAltin and oyuncuInci
// pushes.
template <class Push>
GameManager* game_for(const Push& e) {
  return ui::for_my_ship(e) ? GameManager::gm : nullptr;
}

}  // namespace

void TargetSetOyuncuAltin(const on::Player::TargetSetOyuncuAltin& e) {
  if (GameManager* gm = game_for(e)) write({&gm->WinAltinTXT}, ui::grouped(e.self.oyuncuAltin));
}

void TargetSetOyuncuInci(const on::Player::TargetSetOyuncuInci& e) {
  // One stored value feeds two labels, so both show the same number after a push.
  if (GameManager* gm = game_for(e))
    write({&gm->WindowsInciText, &gm->OyuncuInciMiktariCadiKazani}, ui::grouped(e.self.oyuncuInci));
}

void TargetSetOyuncuKristal(const on::Player::TargetSetOyuncuKristal& e) {
  MenuManager* mm = menu_for(e);
  if (!mm) return;
  // This label has no handle of its own and is found by its path under the panel; if the panel or
  // the child is missing, nothing is written.
  if (platform::GameObject* all = mm->TumVarliklarim.get())
    if (auto* label = ui::child<platform::Label>(*all, kKristalText)) label->set_text(ui::grouped(e.self.Kristal));
}

void TargetSetOyuncuEtkinlikOzu(const on::Player::TargetSetOyuncuEtkinlikOzu& e) {
  // With 1500 stored, the label reads the caption, a line break, then the grouped 1500.
  if (MenuManager* mm = menu_for(e))
    write({&mm->EtkinlikOzu}, shell_text("EtkinlikOzu") + "\n" + ui::grouped(e.self.oyuncuEtkinlikOzu));
}

void TargetSetBuyuKarisimi(const on::Player::TargetSetBuyuKarisimi& e) {
  // Uses ui::plain, unlike the other counters here, so 12000 appears without a separator.
  if (MenuManager* mm = menu_for(e)) write({&mm->CadiKazaniBuyuKarisimiAdetText}, ui::plain(e.self.oyuncuBuyuKarisimi));
}

void TargetSetOyuncuGumusAnahtar(const on::Player::TargetSetOyuncuGumusAnahtar& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->GumusAnahtarAdetText}, ui::grouped(e.self.oyuncuGumusAnahtar));
}

void TargetSetOyuncuAlevGullesi(const on::Player::TargetSetOyuncuAlevGullesi& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->WindowsAlevGulleSlot}, ui::grouped(e.self.oyuncuAlevGulle));
}

void TargetSetOyuncuHavaiFisek(const on::Player::TargetSetOyuncuHavaiFisek& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->WindowsHavaiGulleSlot}, ui::grouped(e.self.oyuncuHavaiFisekGulle));
}

void TargetSetOyuncuKabakGulle(const on::Player::TargetSetOyuncuKabakGulle& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->WindowsKabakGulleSlot}, ui::grouped(e.self.oyuncuKabakGulle));
}

// Either harpoon push also writes the selected-harpoon count, whichever harpoon is selected.
void TargetSetOyuncuGumusZipkin(const on::Player::TargetSetOyuncuGumusZipkin& e) {
  if (MenuManager* mm = menu_for(e))
    write({&mm->WindowsGumusZipkinSlot, &mm->WindowsSeciliZipkinText}, ui::grouped(e.self.oyuncuGumusZipkin));
}

void TargetSetOyuncuAltinZipkin(const on::Player::TargetSetOyuncuAltinZipkin& e) {
  // Shares WindowsSeciliZipkinText with the handler above, so the later push wins: 40 there and
  // then 7 here leaves 7 in it.
  if (MenuManager* mm = menu_for(e))
    write({&mm->WindowsAltinZipkinSlot, &mm->WindowsSeciliZipkinText}, ui::grouped(e.self.oyuncuAltinZipkin));
}

void TargetOyuncuYildirimRoket(const on::Player::TargetOyuncuYildirimRoket& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->YildirimRoketiSlot}, ui::grouped(e.self.oyuncuYildirimRoket));
}

void TargetSetOyuncuBarut(const on::Player::TargetSetOyuncuBarut& e) {
  // Both labels are written with no test of the platform, so neither is left with an old count.
  if (MenuManager* mm = menu_for(e)) write({&mm->BarutSlot, &mm->AndroidBarutText}, ui::grouped(e.self.oyuncuBarut));
}

void TargetSetOyuncuKalkan(const on::Player::TargetSetOyuncuKalkan& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->KalkanSlot, &mm->AndroidKalkanText}, ui::grouped(e.self.oyuncuKalkan));
}

void TargetSetOyuncuHiztasi(const on::Player::TargetSetOyuncuHiztasi& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->HizTasiSlot, &mm->AndroidHizTasiText}, ui::grouped(e.self.oyuncuHizTasi));
}

void TargetSetOyuncuIsikTilsimi(const on::Player::TargetSetOyuncuIsikTilsimi& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->IsikTilsimiSlot}, ui::grouped(e.self.oyuncuIsikTilsimi));
}

void TargetSetOyuncuIsinlanmaTasi(const on::Player::TargetSetOyuncuIsinlanmaTasi& e) {
  if (MenuManager* mm = menu_for(e)) write({&mm->IsinlanmaTasiSlot}, ui::grouped(e.self.oyuncuIsinlanmaTasi));
}

// 1 is premium, every other value is not. The shop's prices follow the state in the shell
// (ui/shell.cpp).
void TargetSetOyuncuPremiumDurumu(const on::Player::TargetSetOyuncuPremiumDurumu& e) {
  // The icon is set on every push, not just on 1, so a change from 1 to 0 hides it again.
  if (MenuManager* mm = menu_for(e)) ui::show(mm->PremiumBuff, e.self.OyuncuPremiumDurumu == 1);
}

}  // namespace progression
