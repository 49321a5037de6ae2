#include "world/draggable_item.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/widgets/cooldown_ui.h"
#include "world/inventory_slots.h"
#include "world/shortcut_bar.h"
#include "world/shortcut_slots.h"
#include "world/transition_countdown.h"

namespace world {

namespace {

using platform::GameObject;

// Maps below this id allow the light talisman and the teleport stone.
constexpr int32_t kFirstSpecialMap = 200;

// What a bar item shows under its picture: nothing, its label as it stands, or a stock of my ship.
struct StockRow {
  enum Kind { Empty, Unchanged, Count } kind;
  int32_t Player::*stock = nullptr;
};
constexpr StockRow kStocks[kShortcutItemCount] = {
    {StockRow::Empty},                                    // 1 plain cannonball
    {StockRow::Count, &Player::oyuncuAlevGulle},          // 2 fire cannonball
    {StockRow::Unchanged},                                // 3 healing cannonball
    {StockRow::Count, &Player::oyuncuHavaiFisekGulle},    // 4 firework cannonball
    {StockRow::Count, &Player::oyuncuAltinZipkin},        // 5 gold harpoon
    {StockRow::Count, &Player::oyuncuGumusZipkin},        // 6 silver harpoon
    {StockRow::Empty},                                    // 7 plain harpoon
    {StockRow::Count, &Player::oyuncuBarut},              // 8 gunpowder
    {StockRow::Count, &Player::oyuncuKalkan},             // 9 shield
    {StockRow::Count, &Player::oyuncuYildirimRoket},      // 10 rocket
    {StockRow::Count, &Player::oyuncuHizTasi},            // 11 speed stone
    {StockRow::Unchanged},                                // 12 light talisman
    {StockRow::Unchanged},                                // 13 teleport stone
    {StockRow::Count, &Player::oyuncuKabakGulle},         // 14 pumpkin cannonball
};

bool valid_id(int id) { return id >= 1 && id <= kShortcutItemCount; }

CooldownUI* cooldown_of(const GameObject& item) {
  GameObject* widget = item.find("Cooldown");
  return widget ? widget->get_component<CooldownUI>() : nullptr;
}

// The bar slot number of an object (its InventorySlots with slotTuru 1), else 0.
int bar_slot_of(const GameObject* o) {
  const InventorySlots* s = o ? o->get_component<InventorySlots>() : nullptr;
  return s && s->slotTuru == 1 ? s->slotID : 0;
}

void use_light_talisman(const GameObject& item, Player& me, GameManager& gm) {
  if (me.harita >= kFirstSpecialMap || gm.Etkinlik || item_cooldown_running(item) || me.oyuncuIsikTilsimi <= 0)
    return;
  gm.SayaciBaslat(1);
}

void use_teleport_stone(const GameObject& item, const Player& me) {
  MenuManager* mm = MenuManager::menuManager;
  GameObject* big = mm ? mm->BuyukHarita.get() : nullptr;
  if (!big || me.harita >= kFirstSpecialMap || item_cooldown_running(item) || me.oyuncuIsinlanmaTasi <= 0) return;
  big->set_active(true);
  if (auto* pick = big->get_component<BuyukHaritaNasilAcildi>()) pick->BuyukHaritaIsinlanmaIleAcildi = true;
}

}  // namespace

bool item_cooldown_running(const GameObject& item) {
  const CooldownUI* c = cooldown_of(item);
  return c && c->isCooldown;
}

void DraggableItem::describe(platform::Fields& f) {
  f.ref("bagliOlduguPanel", bagliOlduguPanel, platform::Optional);
  f.integer("slotTuru", slotTuru);
  f.integer("itemID", itemID);
  f.ref("image", image, platform::Optional);
  f.boolean("Kaydirilabilir", Kaydirilabilir);
}

void DraggableItem::start() {
  // Fetched here, so that a copy finds its own.
  count_frame_ = game_object().find("AltCerceve");
  count_ = nullptr;
  if (GameObject* adet = game_object().find("AltCerceve/Adet")) count_ = adet->get_component<platform::Label>();
  shown_.reset();
}

void DraggableItem::Tiklandi() {
  if (!valid_id(itemID)) return;
  Player* me = model::my_ship();
  GameManager* gm = GameManager::gm;
  if (me && gm) {
    switch (itemID) {
      case 1: gm->GulleDegistir(0); break;
      case 2: gm->GulleDegistir(1); break;
      case 3: gm->GulleDegistir(2); break;
      case 4: gm->GulleDegistir(3); break;
      case 5: gm->ZipkinDegistir(2); break;
      case 6: gm->ZipkinDegistir(1); break;
      case 7: gm->ZipkinDegistir(0); break;
      case 8: me->OyuncuBarutAcKapat(); break;
      case 9: me->OyuncuKalkanAcKapat(); break;
      case 10: me->RoketYarat(gm->hedefgemi.get()); break;
      // The stone's item cooldowns start when the server takes it (start_speed_stone_cooldowns).
      case 11: me->SunucuHizTasiKullan(); break;
      case 12: use_light_talisman(game_object(), *me, *gm); break;
      case 13: use_teleport_stone(game_object(), *me); break;
      case 14: gm->GulleDegistir(4); break;
    }
  }
  if (slotTuru == 0) ui::show(bagliOlduguPanel, false);
}

void DraggableItem::on_pointer_click(platform::PointerEventData& /*e*/) { Tiklandi(); }

void DraggableItem::dropped_on(GameObject& slot) {
  objeninEbeveyini = &slot;
  slotTuru = 1;
  dropped_ = true;
}

void DraggableItem::on_begin_drag(platform::PointerEventData& /*e*/) {
  if (!Kaydirilabilir) return;
  GameObject& self = game_object();
  GameObject* parent = self.parent();
  if (Player* me = model::my_ship()) me->GemiHareketEtsin = false;
  objeninEskiEbeveyini = parent;
  if (slotTuru == 0 && parent) {
    // The inventory keeps an item in the same place; a rocket or speed stone copy shows the same
    // remaining cooldown, and none when the dragged one is not cooling down (started from a start
    // time of 0 it would show a wait that no use began).
    GameObject& copy = scene().instantiate(self, parent);
    copy.set_sibling_index(self.sibling_index());
    copy.set_local_scale({1, 1, 1});
    CooldownUI* mine = cooldown_of(self);
    CooldownUI* theirs = cooldown_of(copy);
    if ((itemID == 10 || itemID == 11) && mine && theirs && mine->isCooldown) {
      theirs->Kullan();
      theirs->startTime = mine->startTime;
    }
  }
  objeninEbeveyini = parent;
  dragging_ = true;  // after the copy, which stays an item at rest
  dropped_ = false;
  if (platform::Canvas* root = platform::root_canvas_of(self)) {
    self.set_parent(&root->game_object());
    self.set_as_last_sibling();
  }
  if (platform::Image* i = image.get()) i->set_raycast_target(false);
}

void DraggableItem::on_drag(platform::PointerEventData& e) {
  if (Kaydirilabilir && dragging_) platform::set_screen_position(game_object(), e.position);
}

void DraggableItem::on_end_drag(platform::PointerEventData& /*e*/) {
  if (!Kaydirilabilir || !dragging_) return;
  dragging_ = false;
  if (Player* me = model::my_ship()) me->GemiHareketEtsin = true;
  const int old_slot = bar_slot_of(objeninEskiEbeveyini.get());
  GameObject* target = objeninEbeveyini.get();
  const int new_slot = dropped_ ? bar_slot_of(target) : 0;
  dropped_ = false;
  platform::PrefsStore* prefs = shortcut_prefs();
  const DragEnd end = prefs ? finish_bar_drag(*prefs, old_slot, new_slot) : (new_slot ? DragEnd::Keep : DragEnd::Destroy);
  if (end == DragEnd::Destroy || !target) {
    scene().destroy(game_object());
    return;
  }
  GameObject& self = game_object();
  self.set_parent(target, false);
  self.rect().anchored_position = {0, 0};
  if (platform::Image* i = image.get()) i->set_raycast_target(true);
}

void DraggableItem::update() {
  const Player* me = model::my_ship();
  if (!me || !me->GemiHareketEtsin) return;
  show_stock(*me);
}

void DraggableItem::show_stock(const Player& me) {
  GameObject* frame = count_frame_.get();
  if (slotTuru != 1) {
    if (frame && frame->active_self()) frame->set_active(false);
    return;
  }
  if (frame && !frame->active_self()) frame->set_active(true);
  platform::Label* label = count_.get();
  if (!label || !valid_id(itemID)) return;
  const StockRow& row = kStocks[itemID - 1];
  if (row.kind == StockRow::Unchanged) return;
  // The label is written only when its number changes (an empty text counts as one value).
  const int64_t value = row.kind == StockRow::Count ? int64_t{me.*row.stock} : INT64_MIN;
  if (shown_ == value) return;
  shown_ = value;
  label->set_text(row.kind == StockRow::Count ? ui::grouped(value) : std::string());
}

}  // namespace world
