/*
 * Copies the server's profile reply into the labels of the profile page, taking the level from my
 * ship instead.
 */
#include "social/player_profile.h"

#include "model/game_manager.h"
#include "ui/feature_support.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace social {

namespace {
constexpr int32_t kNoFleet = -1;
}

void TargetProfilYukle(const on::Player::TargetProfilYukle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  ui::set_text(gm->KayitTarihi, e.kayitTarihi);
  ui::set_text(gm->ProfilOyuncuAdi, e.donenKullaniciAdi);
  ui::set_text(gm->ProfilTecrubePuani, ui::plain(e.donenTecrubePuan));
  ui::set_text(gm->SavasPuani, ui::plain(e.donenSavasPuani));
  // The level is my ship's, not a value of the reply.
  if (const Player* me = model::my_ship()) ui::set_text(gm->ProfilOyuncuSeviye, ui::plain(me->seviye));
  // A fleet id of -1 means no fleet: the page then shows a fixed text and ignores the fleet name
  // in the reply.
  ui::set_text(gm->ProfilOyuncuFiloAdi, e.donenfiloid == kNoFleet ? shell_text("filonbulunmamaktadir") : e.donenfiloAd);
}

}  // namespace social
