#pragma once
// Combat at sea: the fire gates of my ship's frame step and the fire acknowledgements
// (world/fire_control.cpp), the volleys every client shows (world/volleys.cpp), the combat HUD
// and the wreck presentation (world/combat_hud.cpp), health, death and respawn
// (world/ship_health.cpp), and the ship toggles with the speed stone (world/ship_toggles.cpp).
//
// The server decides every shot, hit and death; the client asks, shows and counts down.

#include <cstdint>
#include <optional>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "model/player.h"

class GameManager;

namespace platform {
class GameObject;
}

namespace world {

// ---- shared by the parts ----
// The replicated health (Can) of a player ship or world entity, by its component; nullopt for an
// object of any other kind.
std::optional<int32_t> health_of(const platform::GameObject& o);
// The wreck presentation of a ship whose health has run out: an explosion, the plate, health bar
// and minimap icon hidden and the body sprite transparent. The object itself stays.
void GemiYokEt(platform::GameObject& hedef);
// Both bars of a ValueBar's object (its number view's maximum, the bar's value and maximum).
void set_bar(platform::GameObject* bar_object, float value, float max);

// ---- fire control (world/fire_control.cpp) ----
void frame_target_drop(const on::Player::frame_target_drop& e);
void frame_double_tap(const on::Player::frame_double_tap& e);
void frame_combat(const on::Player::frame_combat& e);
void TargetGulleHasarver(const on::Player::TargetGulleHasarver& e);
void TargetZipkinYarat(const on::Player::TargetZipkinYarat& e);
void RoketYaratildiktanSonrakiOlaylar(const on::Player::RoketYaratildiktanSonrakiOlaylar& e);
void oyuncucephanesibittiZipkin(const on::Player::oyuncucephanesibittiZipkin& e);
void SavasYasakliBolgeUyarisi(const on::Player::SavasYasakliBolgeUyarisi& e);
// The HUD cooldowns: one step each (the frame step), and their starts (scene handlers).
void ApplyCooldownHiz(GameManager& gm);
void ApplyCooldownSaldiri(GameManager& gm);
void UseSpellHiz(GameManager& gm);
void UseSpellSaldiri(GameManager& gm);
// The fire gate's decisions, for my ship now (time `now`): cannon, harpoon, or nothing.
enum class FireGate { None, Cannon, Harpoon, FleetMate, OutOfAmmo };
FireGate cannon_gate(const Player& me, const platform::GameObject* target, float now);
bool harpoon_gate(const Player& me, const platform::GameObject* target, float now);

// ---- volleys (world/volleys.cpp) ----
void RpcGulleYarat(const on::Player::RpcGulleYarat& e);
void RpcZipkinYarat(const on::Player::RpcZipkinYarat& e);
void RpcRoketYarat(const on::Player::RpcRoketYarat& e);

// ---- the combat HUD (world/combat_hud.cpp) ----
void SoldakiSaldiriBilgiMenusu(const on::GameManager::SoldakiSaldiriBilgiMenusu& e);
void BanasaldiranBilgiMenusu(const on::GameManager::BanasaldiranBilgiMenusu& e);
void GulleDegistir(const on::GameManager::GulleDegistir& e);
void ZipkinDegistir(const on::GameManager::ZipkinDegistir& e);
void SaldiriDurdur(const on::GameManager::SaldiriDurdur& e);
void CephaneSpriteDegistir(int32_t donenSayi);
void CephaneZipkinSpriteDegistir(int32_t donenSayi);
void Saldir(GameManager& gm);
void BanaSaldiraniIsaretle(GameManager& gm);
void YenidenDog(GameManager& gm);

// ---- health, death and respawn (world/ship_health.cpp) ----
void CanKontrol(const on::Player::CanKontrol& e);
void MaksCanKontrol(const on::Player::MaksCanKontrol& e);
void frame_death_countdown(const on::Player::frame_death_countdown& e);
void TargetSunucuOyuncuyuYenidenDogur(const on::Player::TargetSunucuOyuncuyuYenidenDogur& e);
void OyuncuIsinla(const on::Player::OyuncuIsinla& e);
void OldurenKisiyeOdulVer(const on::Player::OldurenKisiyeOdulVer& e);

// ---- ship toggles and the speed stone (world/ship_toggles.cpp) ----
void TargetSetOyuncuBarutDurum(const on::Player::TargetSetOyuncuBarutDurum& e);
void TargetSetOyuncuKalkanDurum(const on::Player::TargetSetOyuncuKalkanDurum& e);
void TargetSunucuHizTasiKullan(const on::Player::TargetSunucuHizTasiKullan& e);
void HizTasiAnimasyonAktiflikDurumu(const on::Player::HizTasiAnimasyonAktiflikDurumu& e);
void BarutAcKapatButton(GameManager& gm);
void KalkanAcKapatButton(GameManager& gm);
void HizTasiButton(GameManager& gm);
void tamirButton(GameManager& gm);
void GullnonACtive(GameManager& gm);
void WindowsGullnonACtive(GameManager& gm);
void WindowsZipkinnonACtive(GameManager& gm);

}  // namespace world
