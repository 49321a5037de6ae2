/*
 * Keeps a player ship's sprite and name plate in step with its fields. GemiAnimasyonu picks the
 * frame list by health and the frame by heading, while the plate handlers go through write_plate
 * and plate_text. A fleet tag's colour depends on my own ship's lists, so a change to those
 * rewrites the plates of all player ships, whereas a name or rank change rewrites one. No plate is
 * written until my ship is known.
 */
#include "world/ship_presentation.h"

#include <algorithm>
#include <random>
#include <string>

#include "model/game_manager.h"
#include "platform/device/console.h"
#include "platform/nav/path_follower.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "ui/rich_text_safety.h"
#include "ui/scene_helpers.h"

namespace world {

namespace {

// An unset string reads as empty. The static object gives the returned reference something that
// outlives the call.
const std::string& str(const Player::NetString& s) {
  static const std::string none;
  return s ? *s : none;
}

bool contains(const std::vector<std::string>& list, const std::string& tag) {
  return std::find(list.begin(), list.end(), tag) != list.end();
}

// "Rutbe" followed by 0 .. 14 exactly.
bool rank_badge(std::string_view id) {
  constexpr std::string_view kPrefix = "Rutbe";
  // One or two characters must follow the prefix, which also keeps n below at 99 or less.
  if (id.size() <= kPrefix.size() || id.size() > kPrefix.size() + 2 || id.substr(0, kPrefix.size()) != kPrefix)
    return false;
  int n = 0;
  for (char c : id.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // The second test refuses a leading zero: "Rutbe7" and "Rutbe14" pass, "Rutbe07" and "Rutbe15"
  // do not.
  return n <= 14 && !(id.size() == kPrefix.size() + 2 && id[kPrefix.size()] == '0');
}

void write_plate(Player& ship, const Player* mine) {
  if (platform::GameObject* plate = ship.game_object().find("OyuncuRutbe/OyuncuAdi"))
    if (auto* label = plate->get_component<platform::Label>()) label->set_text(plate_text(ship, mine));
  if (platform::GameObject* id = ship.game_object().find("OyuncuID/Numara"))
    if (auto* label = id->get_component<platform::Label>()) label->set_text(std::to_string(ship.oyuncuId));
}

void rebuild_all_plates() {
  Player* mine = model::my_ship();
  if (!mine) return;
  for (platform::GameObject* o : mine->scene().find_with_tag("Oyuncu"))
    if (Player* p = o->get_component<Player>(); p && p->is_client()) write_plate(*p, mine);
}

}  // namespace

// Each model has two neighbouring frames. For ship_id 3, headings 0 and 3 give frame 6, plain and
// mirrored, and headings 1 and 2 give frame 7 likewise. Other headings fall back to frame 6,
// plain. The caller must check the index against its list.
SpriteFrame frame_for(int32_t yon_id, int32_t ship_id) {
  switch (yon_id) {
    case 0: return {2 * ship_id, false};
    case 1: return {2 * ship_id + 1, false};
    case 2: return {2 * ship_id + 1, true};
    case 3: return {2 * ship_id, true};
  }
  return {2 * ship_id, false};
}

std::string plate_text(const Player& ship, const Player* mine) {
  const std::string& rank_id = str(ship.RutbeId);
  // The id enters the sprite tag unescaped, so it has to be one of the exact badge names;
  // otherwise the badge is left out.
  const std::string rank = rank_badge(rank_id) ? "<sprite name=" + rank_id + ">" : std::string();
  const std::string name = ui::rich_text_safe(str(ship.oyuncuadi));
  const std::string& tag = str(ship.OyuncuFiloKisaltma);
  if (tag.empty()) return rank + name;
  const char* colour = "#ffff00";
  // Enemies are tested first, so a tag in both lists gets the enemy colour. The lists are compared
  // with the raw tag; escaping happens only on output.
  if (mine && contains(mine->DusmanFilolarKisaAdListesi, tag)) colour = "#fc0303";
  else if (mine && contains(mine->DostFilolarKisaAdListesi, tag)) colour = "#86C67C";
  return rank + "<color=" + colour + ">[" + ui::rich_text_safe(tag) + "]</color>" + name;
}

void GemiAnimasyonu(const on::Player::GemiAnimasyonu& e) {
  Player& ship = e.self;
  // Exactly 30 percent is already low: with MaksCan 1000, Can 300 gives false and 301 gives true.
  const bool healthy = static_cast<double>(ship.Can) > 0.3 * static_cast<double>(ship.MaksCan);
  if (platform::GameObject* burning = ship.burning_animation())
    if (burning->active_self() == healthy) burning->set_active(!healthy);
  platform::SpriteRenderer* body = ship.ship_sprite();
  if (!body) return;
  const std::vector<std::string>& frames = healthy ? ship.GemiAnimasyon : ship.DusukYelkenGemianimasyon;
  const int32_t id = ship.oyuncuKullanilanGemiId;
  // The pair of the model, worked out in 64 bits (a model id from the server may be any int32).
  if (id < 0 || static_cast<uint64_t>(2 * int64_t{id} + 1) >= frames.size()) return;
  // The first sprite is one of the model's two frames at random, 6 or 7 for id 3, whatever the
  // heading. A later call picks by heading and sets the mirroring.
  if (!body->has_sprite()) {
    static std::minstd_rand random{std::random_device{}()};
    const int index = 2 * id + static_cast<int>(random() % 2);
    body->set_sprite(frames[static_cast<size_t>(index)]);
    if (healthy) platform::console::info("spriteIndex: " + std::to_string(index));
    return;
  }
  const platform::nav::PathFollower* f = ship.follower();
  // A ship without a follower is drawn as heading 2, the odd frame mirrored.
  const SpriteFrame frame = frame_for(f ? f->YonId : 2, id);
  const std::string& sprite = frames[static_cast<size_t>(frame.index)];
  if (body->sprite() != sprite) body->set_sprite(sprite);
  body->set_flip_x(frame.flip);
}

void SyncOyuncuAdiYazdir(const on::Player::SyncOyuncuAdiYazdir& e) {
  Player& ship = e.self;
  // Stands before the checks below, so the object is renamed even while my ship is still unknown.
  ship.game_object().set_name(str(ship.oyuncuadi));
  Player* mine = model::my_ship();
  if (!ship.is_client() || !mine) return;
  if (&ship == mine && !str(ship.OyuncuFiloKisaltma).empty())
    if (GameManager* gm = GameManager::gm)
      ui::set_text(gm->FiloIciFiloAdTXT, ship.OyuncuFiloAd + " [" + str(ship.OyuncuFiloKisaltma) + "]");
  write_plate(ship, mine);
}

void on_rank(const on::Player::changed::RutbeId& e) {
  Player* mine = model::my_ship();
  if (mine && e.self.is_client()) write_plate(e.self, mine);
}

void on_enemies(const on::Player::changed::DusmanFilolarKisaAdListesi& e) {
  if (model::is_my_ship(e.self)) rebuild_all_plates();
}

void on_allies(const on::Player::changed::DostFilolarKisaAdListesi& e) {
  if (model::is_my_ship(e.self)) rebuild_all_plates();
}

// Names and ranks that arrived while my_ship() was null wrote no plate; this catches up on them.
void on_started(const on::Player::Started& e) {
  if (model::is_my_ship(e.self)) rebuild_all_plates();
}

void SetOyuncuKonum(const on::Player::SetOyuncuKonum& e) {
  if (GameManager* gm = GameManager::gm) ui::set_text(gm->kordinatText, e.deger);
}

}  // namespace world
