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

void Player::OyuncuSaldiriHiziVeMenzilGuncelle() {
  const int32_t n = LC1Gemi + MC1Gemi + LC2Gemi + LC3Gemi + LC4Gemi;
  if (n == 0) return;
  const float count = static_cast<float>(n);
  // The sums in single precision, in their fixed orders (4 x LC-1 formed as a whole number).
  float interval = 3.5f * static_cast<float>(MC1Gemi);
  interval += static_cast<float>(4 * LC1Gemi);
  interval += 3.5f * static_cast<float>(LC2Gemi);
  interval += 3.2f * static_cast<float>(LC3Gemi);
  interval += 3.2f * static_cast<float>(LC4Gemi);
  set_saldirihizi(interval / count - 0.1f * static_cast<float>(BeceriDoldurmaSuresi));
  float range = 8.3f * static_cast<float>(LC1Gemi);
  range += 11.0f * static_cast<float>(MC1Gemi);
  range += 9.0f * static_cast<float>(LC2Gemi);
  range += 11.0f * static_cast<float>(LC3Gemi);
  range += 11.0f * static_cast<float>(LC4Gemi);
  set_menzil(range / count);
}
