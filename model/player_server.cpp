// Bodies of the requests that run when this process is the server (the local server, or a host
// that is server and client at once). Every other request is the game server's business.

#include "model/game_manager.h"
#include "model/player.h"

void Player::serve_OyuncuBarutAcKapat() { SetOyuncuBarutDurum(!oyuncuBarutDurum); }

void Player::serve_OyuncuKalkanAcKapat() { SetOyuncuKalkanDurum(!oyuncuKalkanDurum); }

void Player::serve_OtoRoketDurumuDegistir(int32_t yeniOtoRoketDurumu) {
  // Only a change is stored and confirmed; choosing the mode already held gets no answer.
  if (yeniOtoRoketDurumu == OtoRoketDurumu) return;
  OtoRoketDurumu = yeniOtoRoketDurumu;
  send_TargetOtoRoketDurumuDegistir(yeniOtoRoketDurumu);
}

void Player::serve_EtkinlikHaritalariGirisPanelYukle() {
  // Without a game controller in the scene both event maps count as closed.
  const GameManager* gm = GameManager::gm;
  send_TargetEtkinlikHaritalariGirisPanelYukle(gm && gm->PoseidonEtkinlikHaritasi,
                                               gm && gm->DunyaBossEtkinlikHaritasi);
}

// The password-reset mail is the game server's business: here the request does nothing.
void Player::serve_MailYollaSunucu(const std::string& /*epostagonderilen*/) {}
