/*
 * Turns presses in the diplomacy tab into calls on my ship, and the server's events into notices
 * and list rows. A press only reads the typed short name and hands it to Player; the lists change
 * later, when a push arrives. rebuild() then clears one list and refills it through the public
 * AddItems functions, which both end in add_row.
 */
#include "social/fleet_diplomacy.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"

namespace social {

namespace {

// A null object, or one without an input field, gives an empty text, which the handlers still pass
// on.
std::string text_of(const platform::GameObject* field_object) {
  const platform::InputField* field = field_object ? field_object->get_component<platform::InputField>() : nullptr;
  return field ? field->text() : std::string();
}

// The notice of a war or alliance declared by my fleet, on the client whose object it is (the
// fleet id is pushed to the owning client only and stays -1 on every other copy).
void declared(const Player& on, int32_t fleet_id, const std::string& other_tag, const char* what) {
  // With fleet_id 7, a player object that holds 7 passes and a copy still at -1 does not, so the
  // notice is not repeated for other players' objects on the same client.
  if (!ui::fleet::in_fleet(on) || on.oyuncuFiloId != fleet_id) return;
  // Fixed Turkish texts, shown as they stand.
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur("Diplomasi", other_tag + what);
}

void add_row(platform::Handle<platform::GameObject>& content, const platform::Handle<platform::GameObject>& row_template,
             const std::string& tag, int32_t members) {
  platform::GameObject* box = content.get();
  platform::GameObject* row = box ? ui::make_row(*box, row_template) : nullptr;
  if (!row) return;
  // The index is read once the row has its place, so rows from one template get different names: a
  // row named Slot at index 2 becomes Slot2.
  row->set_name(row->name() + std::to_string(row->sibling_index()));  // a path names one row
  if (auto* name = ui::child<platform::Label>(*row, "FiloAdi")) name->set_text(tag);
  if (auto* count = ui::child<platform::Label>(*row, "FiloUyeSayisi")) count->set_text(std::to_string(members));
}

// Rebuilds the enemy or the ally list of the tab from my ship's stored pair: one row per index
// that both lists hold.
void rebuild(const Player& self, bool enemies) {
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  // The tab shows my own fleet's relations, so an event for another ship must not replace its
  // rows.
  if (!gm || !mm || !model::is_my_ship(self)) return;
  // The old rows go first, or each push would add the whole list again below them. If the content
  // is missing, add_row makes no rows either.
  if (platform::GameObject* box = (enemies ? mm->DusmanFilolarContent : mm->DostFilolarContent).get())
    ui::destroy_children(*box);
  const auto& tags = enemies ? self.DusmanFilolarKisaAdListesi : self.DostFilolarKisaAdListesi;
  const auto& counts = enemies ? self.DusmanFilolarUyeSayisiListesi : self.DostFilolarUyeSayisiListesi;
  const auto add = enemies ? &AddItemsDusmanFilolar : &AddItemsDostFilolar;
  // Three tags with two counts give two rows; the third tag is left out rather than paired with a
  // count that does not exist.
  for (size_t i = 0; i < std::min(tags.size(), counts.size()); ++i) add(*gm, tags[i], counts[i]);
}

}  // namespace

void FiloyaSavasAc(MenuManager&, platform::GameObject* savasAcilacakFilonunKisaltmasi) {
  if (Player* ship = model::my_ship()) ship->FiloyaSavasAc(text_of(savasAcilacakFilonunKisaltmasi));
}

void FiloyaDostAc(MenuManager&, platform::GameObject* dostAcilacakFilonunKisaltmasi) {
  if (Player* ship = model::my_ship()) ship->FiloylaDostOl(text_of(dostAcilacakFilonunKisaltmasi));
}

void FiloyuTarafsizOlarakIsaretle(MenuManager&, platform::GameObject* tarafsizOlarakIsaretlenecekFiloKisaltmasi) {
  if (Player* ship = model::my_ship())
    ship->FiloyuTarafsizOlarakIsaretle(text_of(tarafsizOlarakIsaretlenecekFiloKisaltmasi));
}

void AddItemsDusmanFilolar(GameManager&, const std::string& dusmanFiloAdi, int32_t dusmanFiloUyeSayisi) {
  if (MenuManager* mm = MenuManager::menuManager)
    add_row(mm->DusmanFilolarContent, mm->DusmanFilolarSlot, dusmanFiloAdi, dusmanFiloUyeSayisi);
}

void AddItemsDostFilolar(GameManager&, const std::string& dostFiloAdi, int32_t dostFiloUyeSayisi) {
  if (MenuManager* mm = MenuManager::menuManager)
    add_row(mm->DostFilolarContent, mm->DostFilolarSlot, dostFiloAdi, dostFiloUyeSayisi);
}

void ClientRpcFiloyaSavasAc(const on::Player::ClientRpcFiloyaSavasAc& e) {
  declared(e.self, e.savasAcanFiloId, e.savasAcilanFilonunKisaltmasi, " filosuna savaş açıldı");
}

void ClientRpcFiloylaDostOl(const on::Player::ClientRpcFiloylaDostOl& e) {
  declared(e.self, e.dostAcanFiloId, e.dostAcilanFilonunKisaltmasi, " filosuyla dost olundu");
}

// Only e.self is passed on: the rows come from the lists stored on the player, so the model must
// have stored the push before this runs.
void TargetDusmanFilolariYukle(const on::Player::TargetDusmanFilolariYukle& e) { rebuild(e.self, true); }

void TargetDostFilolariYukle(const on::Player::TargetDostFilolariYukle& e) { rebuild(e.self, false); }

}  // namespace social
