#pragma once
// Player: the networked component of every player ship. It holds the whole state of one player as
// the server pushes it. 31 fields are replicated to every client that sees the ship (bit order
// below); all other fields are filled on the owning client only, by the server's owner calls,
// and keep their defaults on other players' ships.
//
// The class is declared once here. Its methods are defined in the files of the features that own
// them: core/player.cpp (state, template fields), core/player_values.cpp (value pushes and their
// plain setters), core/player_server.cpp (request bodies that run on a server), the generated
// senders and receivers (core/call_senders.cpp, core/call_registration.cpp), and
// core/player_pending.cpp for the change handlers and call bodies whose features come later.
//
// Requests leave only through my ship's Player: each request is a method named like the call that
// writes its arguments and sends them. Broadcasts and owner calls arriving from the server run the
// method named like the call (the body). Replicated fields are written only through their guarded
// setters set_<field>; a setter runs the field's change handler itself only in a process that is
// server and client at once, so client code that needs the handler's effect calls it directly.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/call_args.h"
#include "core/call_macros.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Fields;
}

class Player final : public platform::ComponentOf<Player, platform::net::NetworkBehaviour> {
 public:
  using NetString = platform::net::NetString;
  using Vec3 = platform::Vec3;
  using ObjectHandle = platform::Handle<platform::GameObject>;

  Player() = default;

  // ---- Group 1: identity, sign-in and access ----
  int32_t oyuncuId = -1;                 // replicated bit 18
  NetString oyuncuadi = std::string();   // replicated bit 19, SyncOyuncuAdiYazdir
  NetString RutbeId = std::string();     // replicated bit 12: "Rutbe" + rank number
  bool OyunaGirisYapildimi = false;      // replicated bit 11: signed in
  int32_t harita = 0;                    // current map (HaritaId)
  int32_t oyunYetkisiDurum = 0;          // game authority; 99 = administrator
  int32_t referansId = 0;
  int32_t BotTakibi = 0;                 // replicated bit 21, BotTabibiFonk
  int32_t OyuncuPremiumDurumu = 0;

  // ---- Group 2: ship status and combat stats (replicated unless noted) ----
  int32_t oyuncuMaksTopYuvasi = 0;        // bit 0
  int32_t oyuncuDonanilmisTopSayisi = 0;  // bit 1: sum of the five mounted cannon counts
  float saldirihizi = 6;                  // bit 2: cannon attack interval, seconds
  float zipkinSaldiriHizi = 5;            // bit 3
  float roketSaldiriHizi = 10;            // bit 4
  float menzil = 10;                      // bit 5: cannon range, world units
  float zipkinMenzil = 4;                 // bit 6
  float roketMenzil = 15;                 // bit 7
  float tamirHizi = 5;                    // bit 8
  float tamirMiktari = 300;               // bit 9
  float hizTasiEtkiSuresi = 5;            // bit 10
  float maksHiz = 0;                      // bit 13
  bool oyuncuBarutDurum = false;          // bit 14
  bool oyuncuKalkanDurum = false;         // bit 15
  bool oyuncuTamirDurumu = false;         // bit 16
  bool gemiGorunmez = false;              // bit 17
  bool YardimciKaptanAktifmi = false;     // bit 20, SyncYardimciKaptanKafasiGoster
  int32_t MaksCan = 0;                    // bit 22, MaksCanKontrol
  int32_t Can = 0;                        // bit 23, CanKontrol; 0 or less is a sunk ship
  int32_t GuverteSeviyesi = 1;            // bit 24, SyncGuverteSeviyesi
  bool oyuncuYelkenDurumu = false;        // bit 25
  int32_t oyuncuKullanilanGemiId = -1;    // bit 26, GemiKullan
  Vec3 target{};                          // bit 27, GemiHareketEttir
  float hiz = 0;                          // bit 28, HizKontrol
  bool hizTasiAnimasyonDurumu = false;    // bit 29, HizTasiAnimasyonAktiflikDurumu
  NetString OyuncuFiloKisaltma = std::string();  // bit 30, SyncOyuncuAdiYazdir

  // ---- Group 3: client-side control state of my ship ----
  bool saldiridurumu = false;  // attack mode (auto-fire) on
  int32_t seciligulleid = 0;   // selected cannonball kind (GulleTuru)
  int32_t seciliZipkinId = 0;  // selected harpoon kind (ZipkinTuru)
  int32_t _kullanilanCephaneId = 1;
  int32_t OtoRoketDurumu = 0;
  float sonsaldirilanzaman = 0;   // game time of the last acknowledged attack
  ObjectHandle sonsaldiranoyuncu;  // the ship that last fired at my ship
  bool GemiHareketEtsin = true;    // false while a shortcut item is dragged
  float hizTasiKullanmaIcinGerekliSure = 10;

  // ---- Group 4: templates and sprites (from the ship template; only read) ----
  platform::Handle<platform::Component> aiLerp;  // the ship's path follower
  std::vector<ObjectHandle> gulleler;            // cannonball templates by GulleTuru
  std::vector<ObjectHandle> havaiGulleleri;      // firework-ball templates
  std::vector<ObjectHandle> zipkinlar;           // harpoon templates by ZipkinTuru
  ObjectHandle roket;                            // rocket template
  std::vector<std::string> GemiAnimasyon;        // sprites: two per ship model id, 2·id and 2·id+1
  std::vector<std::string> DusukYelkenGemianimasyon;  // the same with lowered sails

  // ---- Group 5: cannons by TopTuru ----
  int32_t LC1Depo = 0, MC1Depo = 0, LC2Depo = 0, LC3Depo = 0, LC4Depo = 0;
  int32_t LC1Gemi = 0, MC1Gemi = 0, LC2Gemi = 0, LC3Gemi = 0, LC4Gemi = 0;
  int32_t etkinlikKalanLC4 = 0;
  bool OyuncuTopSecmeDUrumu = false;
  int32_t OyuncuTopSatisFiyati = 0;
  int32_t Oyuncutoplamsatisfiyati = 0;
  int32_t OyuncuSatilacakTopID = -1;

  // ---- Group 6: progress, currencies and stocks ----
  int32_t seviye = 0;
  int32_t oyuncuTecrubePuan = 0;
  int32_t oyuncuElitPuan = 0;
  int32_t oyuncuSavasPuani = 0;
  int32_t oyuncuAltin = 0;
  int32_t oyuncuInci = 0;
  int32_t Kristal = 0;
  int32_t hbKitabi = 0;
  int32_t oyuncuGumusAnahtar = 0;
  int32_t oyuncuEtkinlikOzu = 0;
  int32_t oyuncuBuyuKarisimi = 0;
  int32_t oyuncuSifaGulle = 0;        // GulleTuru 2
  int32_t oyuncuAlevGulle = 0;        // GulleTuru 1
  int32_t oyuncuHavaiFisekGulle = 0;  // GulleTuru 3
  int32_t oyuncuKabakGulle = 0;       // GulleTuru 4
  int32_t oyuncuGumusZipkin = 0;      // ZipkinTuru 1
  int32_t oyuncuAltinZipkin = 0;      // ZipkinTuru 2
  int32_t oyuncuYildirimRoket = 0;
  int32_t oyuncuBarut = 0;
  int32_t oyuncuKalkan = 0;
  int32_t oyuncuHizTasi = 0;
  int32_t oyuncuIsikTilsimi = 0;
  int32_t oyuncuIsinlanmaTasi = 0;
  float oyuncuEtkinlikGemilerineVerilenZarar = 0;

  // ---- Group 7: skills ----
  int32_t SeviyeYetenegiSaldiri = 0, SeviyeYetenegiSavunma = 0, SeviyeYetenegiEkonomi = 0;
  int32_t ToplamHarcananBeceriYetenegi = 0;
  int32_t KullanilabilirBeceriPuani = 0;
  int32_t BeceriDoldurmaSuresi = 0;
  int32_t BeceriKritikIsabetIhtimali = 0;
  int32_t BeceriTopYeri = 0;
  int32_t BeceriIsabetOlasiligiArtma = 0;
  int32_t BeceriRoketHasari = 0;
  int32_t BeceriTamir = 0;
  int32_t BeceriCan = 0;
  int32_t BeceriHasarOnleme = 0;
  int32_t BeceriKacinma = 0;
  int32_t BeceriRoketHasariOnleme = 0;
  int32_t BeceriZipkinHasari = 0;
  int32_t BeceriZipkinDoldurmaSuresi = 0;
  int32_t BeceriAltinKazanimi = 0;
  int32_t BeceriSavasPuaniKazanimi = 0;
  int32_t BeceriHiz = 0;

  // ---- Group 8: ships, designs, hulls and collection bonuses ----
  int32_t oyuncuOzelGemi1 = 0, oyuncuOzelGemi2 = 0, oyuncuOzelGemi3 = 0;
  int32_t ColumbusTasarimi = 0;
  int32_t KuruKafaBombaliTasarimi = 0;
  int32_t KuruKafaliSiyaTasarimi = 0;
  int32_t HayaletGemiTasarimi = 0;
  int32_t KurbanGemiTasarimi = 0;
  int32_t CrusaderKingGemiTasarimi = 0;
  int32_t SultanGemiTasarimi = 0;
  int32_t ValorGemiTasarimi = 0;
  int32_t ArcaGemiTasarimi = 0;
  int32_t MacellanGemiTasarimi = 0;
  int32_t InvisibleDragonTasarimi = 0;
  int32_t PoisonHeartedTasarimi = 0;
  int32_t ZapataTasarimi = 0;
  int32_t JackTasarimi = 0;
  int32_t JesusTasarimi = 0;
  int32_t DarkTasarimi = 0;
  float koleksiyonTasarimlariKacinmaSansi = 0;
  float koleksiyonTasarimlariHasar = 0;
  float koleksiyonTasarimlariHasarOnleme = 0;
  float koleksiyonTasarimlariKritikHasar = 0;
  float koleksiyonTasarimlariZipkinHasari = 0;
  float koleksiyonTasarimlariHiz = 0;
  float koleksiyonTasarimlariCan = 0;

  // ---- Group 9: fleet ----
  int32_t oyuncuFiloId = -1;  // 0 or -1: no fleet
  std::string OyuncuFiloAd;
  std::string OyuncuFiloAciklama;
  int32_t FiloAltin = 0;
  int32_t FiloInci = 0;
  int32_t OyuncuYetkiID = -1;  // FiloYetkiSeviyesi
  int32_t filoUyeSayisi = 0;
  int32_t maxFiloUyeSayisi = 75;
  std::vector<std::string> DusmanFilolarKisaAdListesi;
  std::vector<int32_t> DusmanFilolarUyeSayisiListesi;
  std::vector<std::string> DostFilolarKisaAdListesi;
  std::vector<int32_t> DostFilolarUyeSayisiListesi;

  // ---- Group 10: quests, star maps, officers and the assistant captain ----
  int32_t GunlukSistemGemisiBatirmaGoreviDuruyormu = 0;
  int32_t GunlukDenizYaratigiKesmeGoreviDuruyormu = 0;
  int32_t GunlukPiriltiToplamaGoreviDuruyormu = 0;
  int32_t GunlukBaronaHasarverGoreviDuruyormu = 0;
  int32_t AlinanGorevId = 0;
  int32_t GorevIlerlemeSayisi = 0;
  int32_t VegaHaritaParcasi = 0, VegaHaritasi = 0;
  int32_t SiriusHaritaParcasi = 0, SiriusHaritasi = 0;
  int32_t CapellaHaritaParcasi = 0, CapellaHaritasi = 0;
  int32_t RegulusHaritaParcasi = 0, RegulusHaritasi = 0;
  int32_t OyuncuYardimciKaptanDurumu = 0;
  int32_t yardimciKaptanKalanDakika = 0;
  int32_t yardimciKaptanNeYapiyor = 0;  // one of the five YARDIMCIKAPTAN codes

  // ---- Group 11: server-side state; a client keeps the defaults ----
  int32_t ihalebaslangiczaman = 0;
  float ihaleninBitmesineKalanZaman = 0;
  std::string EnYuksekTeklifVerenOyuncu;
  bool gorevyapildimi = false;
  ObjectHandle obje;
  std::string verificationcode;
  std::string MailVerificationCode;
  std::string NewMailVerificationCode;
  int32_t oyuncuKayik = 0;
  int32_t GemiAnimasyonuSonGirilenId = -1;
  float sonRoketAtilanZaman = 0;
  float sonHasarAlinanZaman = 0;
  float sonTamirEdilenZaman = 0;
  float sonaktiflikzamani = 0;
  float sonHizTasiKullanilanZaman = 0;
  float sonIsikTilsimiKullanilanZaman = 0;
  float isikTilsimiKullanmaIcinGerekliSure = 300;
  int32_t kickDurumu = 0;
  int32_t YardimciKaptaninAcikKaldigiSaniye = 0;
  bool yardimciKaptanSistemGemisiKesecekmi = false;
  bool yardimciKaptanPiriltiToplayacakmi = false;
  bool yardimciKaptanDenizYaratigiKesecekmi = false;
  bool yardimciKaptanTentakelKesecekmi = false;
  ObjectHandle YardimciKaptaninHedefGemisi;
  float YardimciKaptanDusunmeSuresi = 1;
  float koleksiyonTasarimlariIsabetOlasiligi = 0;
  float koleksiyonTasarimlariSaldiriHizi = 0;
  float koleksiyonTasarimlariKritikIsabetOnleme = 0;
  float koleksiyonTasarimlariKritikIsabetOlasiligi = 0;
  int32_t haritaciSubaySeviyesi = 1;
  int32_t haritaciSubayTecrubePuani = 0;
  int32_t haritaciSubayVurulanHaritaId = -1;
  std::string haritaciSubayGorevBitisSuresi;
  std::string VegaGovdesiBitisTarihi;
  std::string SiriusGovdesiBitisTarihi;
  std::string CapellaGovdesiBitisTarihi;
  std::string RegulusGovdesiBitisTarihi;
  ObjectHandle sunucudakiHedefi;

  // ---- replicated state ----
  static const platform::net::SyncFieldTable<Player>& sync_table();
  static void register_calls(platform::net::CallRegistry& registry);
  void serialize_state(platform::net::Writer& w, bool initial) override;
  void deserialize_state(platform::net::Reader& r, bool initial) override;
  bool has_state() const override { return true; }

  // Guarded setters of the replicated fields: compare, store, mark the dirty bit, and run the
  // change handler only where this process is server and client at once.
  void set_oyuncuMaksTopYuvasi(int32_t v) { sync_table().set<&Player::oyuncuMaksTopYuvasi>(*this, v); }
  void set_oyuncuDonanilmisTopSayisi(int32_t v) { sync_table().set<&Player::oyuncuDonanilmisTopSayisi>(*this, v); }
  void set_saldirihizi(float v) { sync_table().set<&Player::saldirihizi>(*this, v); }
  void set_zipkinSaldiriHizi(float v) { sync_table().set<&Player::zipkinSaldiriHizi>(*this, v); }
  void set_roketSaldiriHizi(float v) { sync_table().set<&Player::roketSaldiriHizi>(*this, v); }
  void set_menzil(float v) { sync_table().set<&Player::menzil>(*this, v); }
  void set_zipkinMenzil(float v) { sync_table().set<&Player::zipkinMenzil>(*this, v); }
  void set_roketMenzil(float v) { sync_table().set<&Player::roketMenzil>(*this, v); }
  void set_tamirHizi(float v) { sync_table().set<&Player::tamirHizi>(*this, v); }
  void set_tamirMiktari(float v) { sync_table().set<&Player::tamirMiktari>(*this, v); }
  void set_hizTasiEtkiSuresi(float v) { sync_table().set<&Player::hizTasiEtkiSuresi>(*this, v); }
  void set_OyunaGirisYapildimi(bool v) { sync_table().set<&Player::OyunaGirisYapildimi>(*this, v); }
  void set_RutbeId(NetString v) { sync_table().set<&Player::RutbeId>(*this, std::move(v)); }
  void set_maksHiz(float v) { sync_table().set<&Player::maksHiz>(*this, v); }
  void set_oyuncuBarutDurum(bool v) { sync_table().set<&Player::oyuncuBarutDurum>(*this, v); }
  void set_oyuncuKalkanDurum(bool v) { sync_table().set<&Player::oyuncuKalkanDurum>(*this, v); }
  void set_oyuncuTamirDurumu(bool v) { sync_table().set<&Player::oyuncuTamirDurumu>(*this, v); }
  void set_gemiGorunmez(bool v) { sync_table().set<&Player::gemiGorunmez>(*this, v); }
  void set_oyuncuId(int32_t v) { sync_table().set<&Player::oyuncuId>(*this, v); }
  void set_oyuncuadi(NetString v) { sync_table().set<&Player::oyuncuadi>(*this, std::move(v)); }
  void set_YardimciKaptanAktifmi(bool v) { sync_table().set<&Player::YardimciKaptanAktifmi>(*this, v); }
  void set_BotTakibi(int32_t v) { sync_table().set<&Player::BotTakibi>(*this, v); }
  void set_MaksCan(int32_t v) { sync_table().set<&Player::MaksCan>(*this, v); }
  void set_Can(int32_t v) { sync_table().set<&Player::Can>(*this, v); }
  void set_GuverteSeviyesi(int32_t v) { sync_table().set<&Player::GuverteSeviyesi>(*this, v); }
  void set_oyuncuYelkenDurumu(bool v) { sync_table().set<&Player::oyuncuYelkenDurumu>(*this, v); }
  void set_oyuncuKullanilanGemiId(int32_t v) { sync_table().set<&Player::oyuncuKullanilanGemiId>(*this, v); }
  void set_target(Vec3 v) { sync_table().set<&Player::target>(*this, v); }
  void set_hiz(float v) { sync_table().set<&Player::hiz>(*this, v); }
  void set_hizTasiAnimasyonDurumu(bool v) { sync_table().set<&Player::hizTasiAnimasyonDurumu>(*this, v); }
  void set_OyuncuFiloKisaltma(NetString v) { sync_table().set<&Player::OyuncuFiloKisaltma>(*this, std::move(v)); }

  // Change handlers of the replicated fields, called with (old, new) once the field holds the new
  // value. Their bodies belong to the features named beside them (core/player_pending.cpp until
  // those land).
  void SyncOyuncuAdiYazdir(const NetString& oldvalue, const NetString& newvalue);  // name plate
  void SyncYardimciKaptanKafasiGoster(bool oldvalue, bool newvalue);  // assistant captain
  void BotTabibiFonk(int32_t oldvalue, int32_t newvalue);             // bot-watch marker
  void MaksCanKontrol(int32_t oldvalue, int32_t newvalue);            // health
  void CanKontrol(int32_t oldvalue, int32_t newvalue);                // health, death
  void SyncGuverteSeviyesi(int32_t oldvalue, int32_t newvalue);       // deck pips
  void GemiKullan(int32_t oldvalue, int32_t newvalue);                // ship model sprite
  void GemiHareketEttir(Vec3 oldvalue, Vec3 newvalue);                // click-to-move
  void HizKontrol(float oldvalue, float newvalue);                    // speed
  void HizTasiAnimasyonAktiflikDurumu(bool oldvalue, bool newvalue);  // speed-stone effect

  // Observes change handlers: when set, called with the field's bit right after each handler
  // that the replicated state or a guarded setter ran. Empty in the game; tests and tools use it.
  std::function<void(int bit)> change_handler_probe;

  // ---- plain setters of the value pushes: store the value (for my ship the screen follows
  //      with each feature) ----
  void SetOyuncuKayitTarihi(const std::string& deger);
  void SetLC1Depo(int32_t deger);
  void SetMC1Depo(int32_t deger);
  void SetLC2Depo(int32_t deger);
  void SetLC3Depo(int32_t deger);
  void SetLC4Depo(int32_t deger);
  // The mounted counts also set oyuncuDonanilmisTopSayisi to the sum of the five.
  void SetLC1Gemi(int32_t deger);
  void SetMC1Gemi(int32_t deger);
  void SetLC2Gemi(int32_t deger);
  void SetLC3Gemi(int32_t deger);
  void SetLC4Gemi(int32_t deger);
  void SetEtkinlikKalanLC4(int32_t deger);
  void SetMaksTopYuvasi(int32_t donenVeri);
  void SetDonanilmisTopSayisi(int32_t donenVeri);
  void SetOyuncuRutbePuan(int32_t deger);
  void SetOyuncuTerubePuani(int32_t deger);
  void SetBuyuKarisimi(int32_t deger);
  void SetElitPuani(int32_t deger);
  void SetOyuncuSifaGullesi(int32_t deger);
  void SetOyuncuAlevGullesi(int32_t deger);
  void SetOyuncuHavaiFisek(int32_t deger);
  void SetOyuncuKabakGulle(int32_t deger);
  void SetOyuncuYildirimRoket(int32_t deger);
  void SetOyuncuBarut(int32_t deger);
  void SetOyuncuKalkan(int32_t deger);
  void SetOyuncuAltin(int32_t deger);
  void SetReferansId(int32_t deger);
  void SetHBKitabi(int32_t deger);
  void SetOyuncuGumusAnahtar(int32_t deger);
  void SetSeviyeYetenegiSaldiri(int32_t deger);
  void SetSeviyeYetenegiSavunma(int32_t deger);
  void SetSeviyeYetenegiEkonomi(int32_t deger);
  void SetToplamHarcananBeceriPuani(int32_t deger);
  void SetToplamKullanilabilirBeceriPuani(int32_t deger);
  void SetOyuncuEtkinlikOzu(int32_t deger);
  void SetGuverteSeviyesi(int32_t deger);
  void SetOyuncuEtkinlikGemilerineVerilenZarar(float deger);
  void SetOyuncuInci(int32_t deger);
  void SetOyuncuPremiumDurumu(int32_t deger);
  void SetOyuncuYardimciKaptanDurumu(int32_t deger, int32_t kalanDakika);
  void SetOyunYetkisiDurum(int32_t deger);
  void SetOyuncuSavasPuani(int32_t deger);
  void SetOyuncuHiztasi(int32_t deger);
  void SetOyuncuIsikTilsimi(int32_t deger);
  void SetOyuncuIsinlanmaTasi(int32_t deger);
  void SetOyuncuKristal(int32_t deger);
  void SetOyuncuGumusZipkin(int32_t deger);
  void SetOyuncuAltinZipkin(int32_t deger);
  void SetOyuncuBarutDurum(bool deger);
  void SetOyuncuKalkanDurum(bool deger);
  void SetOyuncuTamirDurum(bool deger);
  void SetOyuncuFiloAd(const std::string& deger);
  void SetOyuncuFiloAciklamasi(const std::string& deger);
  void SetFiloAltin(int32_t deger);
  void SetFiloInci(int32_t deger);
  void SetOyuncuFiloId(int32_t deger);
  void SetoyuncuYetkiId(int32_t deger);
  void SetOyuncuId(int32_t deger);
  void SetOyuncuSeviye(int32_t deger);
  void SetColumbusTasarimi(int32_t deger);
  void SetKuruKafaBombaliTasarimi(int32_t deger);
  void SetKuruKafaliSiyahTasarimi(int32_t deger);
  void SetHayaletGemiTasarimi(int32_t deger);
  void SetKurbanGemiTasarimi(int32_t deger);
  void SetCrusaderKingGemiTasarimi(int32_t deger);
  void SetSultanGemiTasarimi(int32_t deger);
  void SetValorGemiTasarimi(int32_t deger);
  void SetArcaTasarimi(int32_t deger);
  void SetMacellanTasarimi(int32_t deger);
  void SetInvisibleDragonTasarimi(int32_t deger);
  void SetPoisonHeartedTasarimi(int32_t deger);
  void SetZapataTasarimi(int32_t deger);
  void SetJackTasarimi(int32_t deger);
  void SetJesusTasarimi(int32_t deger);
  void SetDarkTasarimi(int32_t deger);
  void SetGunlukSistemGemisiBatirmaGoreviDuruyormu(int32_t deger);
  void SetGunlukDenizYaratigiKesmeGoreviDuruyormu(int32_t deger);
  void SetGunlukPiriltiToplama(int32_t deger);
  void SetGunlukBaronaHasarver(int32_t deger);
  void SetAlinanGorevId(int32_t deger);
  void SetGorevIlerlemeSayisi(int32_t deger);
  void SetOyuncuOzelGemi(int32_t deger1, int32_t deger2, int32_t deger3);
  // Eight values in the order Vega piece, Vega map, Sirius piece, Sirius map, Capella ..., Regulus.
  void SetOyuncuHaritalarVeParcalari(int32_t vegaParca, int32_t vega, int32_t siriusParca,
                                     int32_t sirius, int32_t capellaParca, int32_t capella,
                                     int32_t regulusParca, int32_t regulus);
  // The end date is shown in the hull's tooltip and not stored.
  void SetOyuncuVegaGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuSiriusGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuCapellaGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuRegulusGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetBeceriDoldurmaSuresi(int32_t deger);
  void SetBeceriKritikIsabetIhtimali(int32_t deger);
  void SetBeceriTopYeri(int32_t deger);
  void SetBeceriIsabetOlasiligi(int32_t deger);
  void SetBeceriRoketHasari(int32_t deger);
  void SetBeceriTamir(int32_t deger);
  void SetBeceriCan(int32_t deger);
  void SetBeceriHasarOnleme(int32_t deger);
  void SetBeceriKacinma(int32_t deger);
  void SetBeceriRoketHasariOnleme(int32_t deger);
  void SetBeceriZipkinHasari(int32_t deger);
  // Also sets the harpoon interval zipkinSaldiriHizi to 5 - 0.1 per level.
  void SetBeceriZipkinDoldurmaSuresi(int32_t deger);
  void SetBeceriAltinKazanimi(int32_t deger);
  void SetBeceriSavasPuaniKazanimi(int32_t deger);
  void SetBeceriHiz(int32_t deger);

  // The experience each level's bar runs to (entry seviye - 1), or nullopt for levels outside
  // 1 to 14, whose bar is left as it is.
  std::optional<int32_t> gerekliTecrubePuan(int32_t level) const;

  // ---- notices (ui/notices.cpp) ----
  // The throttled notice: shows MenuManager's notice and holds bildirimGosteriliyor for 5
  // seconds. Callers start it as a routine on my ship, and only while bildirimGosteriliyor is
  // false, so they show at most one notice every 5 seconds.
  platform::Routine GosterBildirim(std::string baslik, std::string icerik);

  // ---- maps (world/minimap_setup.cpp) ----
  // The minimap background and camera, the big-map ship marks and the HUD objects of my ship's
  // map (harita).
  void MiniMapKameraAyarla();
  // The level-lock marks of the map pictures for my ship's level (seviye).
  void SeviyeKacSpriteAcKapat();

  // ---- account (core/account_settings.cpp) ----
  // The account-deletion page's action. No request reaches the server for it: the player is told
  // that accounts are deleted through support.
  void AyarlarHesapSil(const std::string& email);

  // ---- remote calls, generated from core/call_table.def ----
  // Requests: void <Name>(arguments) sends the request from my ship.
  // Requests with a server-side body: void serve_<Name>(arguments).
  // Broadcasts and owner calls: void <Name>(arguments) is the body; bool send_<Name>(arguments)
  // sends it from a server (owner calls of Player go to the object's owner).
#define CALL(kind, cls, name, id, flag, ...) \
  CORE_IF(CORE_SAME_CLASS(cls, Player))(CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"

  // The fields a ship template may set (the public fields of the data model).
  void describe(platform::Fields& f) override;

 protected:
  // The local player's object registers as my ship (GameManager::BenimGemim) when it starts;
  // its destruction, once signed in, quits the application (core/player_start.cpp).
  void start() override;
  void on_destroy() override;

 private:
  friend class PlayerTestPeer;

  template <auto Handler, int Bit, class T>
  void run_change_handler(const T& oldvalue, const T& newvalue) {
    (this->*Handler)(oldvalue, newvalue);
    if (change_handler_probe) change_handler_probe(Bit);
  }
  void recount_mounted_cannons();

  // Fields that always start at their defaults (never set from a template).
  std::string oyuncuKayitTarihi;
  bool bildirimGosteriliyor = false;  // a throttled notice is on screen
  float olmeTimer = 10;               // death countdown, seconds
  float lastClickTime = 0;
  float doubleClickDelay = 0.3f;
  int32_t oyuncuRutbePuan = 0;
  // The experience each level needs, for levels 1 to 14.
  std::array<int32_t, 14> SeviyelerIcinGerekliTecrubePuan = {
      10000,    30000,    70000,    160000,   640000,   1280000,   2560000,
      5120000,  10240000, 20480000, 40960000, 81920000, 120000000, 160000000};
  int32_t VegaGovdesi = 0, SiriusGovdesi = 0, CapellaGovdesi = 0, RegulusGovdesi = 0;
  // What the assistant captain can be doing (values of yardimciKaptanNeYapiyor).
  int32_t YARDIMCIKAPTANDURUYOR = 0;
  int32_t YARDIMCIKAPTANDOLASIYOR = 1;
  int32_t YARDIMCIKAPTANHEDEFINEYAKLASIYOR = 2;
  int32_t YARDIMCIKAPTANSAVASTA = 3;
  int32_t YARDIMCIKAPTANPIRILTITOPLAMAYAGIDIYOR = 4;
  float gemiOlmeLobiyeIsinlamaTimer = 2;
  int32_t kritikIsabetIhtimali = 1;
};
