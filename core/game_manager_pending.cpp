// Broadcast bodies of GameManager that later features fill, grouped by feature area; empty
// hooks for now.

#include "core/game_manager.h"

// ---- Sea world: the assistant captain's daily tick, event boss sightings ----
void GameManager::YardimciKaptanGunlukGuncelleme() {}
void GameManager::EtkinlikBaronuBildirimi(int32_t /*harita*/) {}

// ---- Auction ----
void GameManager::RpcSetIhaleOdul(const std::string& /*kullaniciAdi*/,
                                  const std::string& /*odulTuru*/) {}

// ---- Chat, fleet islands, moderation notices ----
void GameManager::ClienRpcFiloAdalariYukleEleDegistirenAda(
    const std::vector<std::string>& /*adaSahibiFiloKisaAdlari*/) {}
void GameManager::oyuncularadonensohbetveri(const std::string& /*message*/,
                                            const std::string& /*kullaniciadi*/,
                                            const std::string& /*oyuncufilokislaltma*/,
                                            int32_t /*oyuncuid*/) {}
void GameManager::Filodandonensohbetveri(const std::string& /*message*/,
                                         const std::string& /*kullaniciadi*/,
                                         const std::string& /*oyuncufilokislaltma*/,
                                         int32_t /*oyuncuid*/, int32_t /*filoId*/) {}
void GameManager::usttenmesajyaz(const std::string& /*message*/,
                                 const std::string& /*yollayanoyuncu*/) {}
void GameManager::Bandurumu(const std::string& /*banzamani*/, const std::string& /*gonderen*/) {}
void GameManager::OzelMesajYolla(const std::string& /*message*/, const std::string& /*gonderen*/,
                                 const std::string& /*alici*/) {}
void GameManager::SunucuBildirimleri(int32_t /*bildirimId*/, int32_t /*harita*/) {}
void GameManager::SunucuBildirimleriAdminPanelOyuncuYonetimi(int32_t /*bildirimId*/,
                                                             const std::string& /*oyuncuAdi*/) {}
void GameManager::SistemSohbetUyariYolla(const std::string& /*message*/,
                                         const std::string& /*kullaniciadi*/,
                                         const std::string& /*oyuncufilokislaltma*/) {}
void GameManager::SistemSohbetinGenelUyarilari() {}

// ---- Quests and events ----
void GameManager::GunlukGorevleriYenile() {}
void GameManager::EtkinlikSonaErdiBildirimiSohbet() {}
void GameManager::PoseidonHaritasinaGirislerAcildiBildirimi() {}
void GameManager::PiriltiEtkinligiAcildiBildirimi() {}
void GameManager::DunyaBossHaritasinaGirislerAcildiBildirimi() {}
void GameManager::PoseidonHaritasinaGirislerKapandiBildirimi() {}
void GameManager::PiriltiEtkinligiKapandiBildirimi() {}
void GameManager::DunyaPatronuHaritasinaGirislerKapandiBildirimi() {}
void GameManager::ClientRpcEtkinlikSync(bool /*donenEtkinlik*/) {}
