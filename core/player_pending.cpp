// Bodies of Player that later features fill, grouped by the feature area that owns them. Each
// is an empty hook for now: the call is registered, checked and decoded, and does nothing.

#include "core/player.h"

// ---- change handlers of the replicated fields ----
// Name plate and the fleet view title (oyuncuadi, OyuncuFiloKisaltma).
void Player::SyncOyuncuAdiYazdir(const NetString& /*oldvalue*/, const NetString& /*newvalue*/) {}
// Assistant captain marker.
void Player::SyncYardimciKaptanKafasiGoster(bool /*oldvalue*/, bool /*newvalue*/) {}
// Bot-watch marker over the ship.
void Player::BotTabibiFonk(int32_t /*oldvalue*/, int32_t /*newvalue*/) {}
// Health, death and respawn.
void Player::MaksCanKontrol(int32_t /*oldvalue*/, int32_t /*newvalue*/) {}
void Player::CanKontrol(int32_t /*oldvalue*/, int32_t /*newvalue*/) {}
// Deck level pips.
void Player::SyncGuverteSeviyesi(int32_t /*oldvalue*/, int32_t /*newvalue*/) {}
// Ship model sprite.
void Player::GemiKullan(int32_t /*oldvalue*/, int32_t /*newvalue*/) {}
// Click-to-move: the path follower's destination.
void Player::GemiHareketEttir(Vec3 /*oldvalue*/, Vec3 /*newvalue*/) {}
// Ship toggles and the speed stone.
void Player::HizKontrol(float /*oldvalue*/, float /*newvalue*/) {}
void Player::HizTasiAnimasyonAktiflikDurumu(bool /*oldvalue*/, bool /*newvalue*/) {}

// ---- Sea world ----
// Fire acknowledgements, volleys, map jumps, respawn, kill and boss rewards, the assistant
// captain, the player search.
void Player::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*gulleid*/, int32_t /*hasar*/,
                           bool /*kritikgelmedurumu*/, bool /*barutAktiflikDurumu*/,
                           bool /*kalkanAktiflikDurumu*/, bool /*kritikmi*/) {}
void Player::RpcZipkinYarat(platform::GameObject* /*Hedef*/, int32_t /*zipkinId*/,
                            int32_t /*hasar*/) {}
void Player::RpcRoketYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/) {}
void Player::OldurenKisiyeOdulVer(const std::string& /*donenOyuncuAdi*/,
                                  int32_t /*kazanilanSavasPuani*/) {}
void Player::OyuncuIsinla(platform::Vec2 /*konum*/, const std::string& /*oldurenOyuncuAdi*/) {}
void Player::HaritaAtlamaUyarisiGonder() {}
void Player::SavasYasakliBolgeUyarisi() {}
void Player::TargetGulleHasarver() {}
void Player::TargetZipkinYarat() {}
void Player::oyuncucephanesibittiZipkin() {}
void Player::RoketYaratildiktanSonrakiOlaylar() {}
void Player::TargetAtlamaIstegiSunucu(int32_t /*donenHarita*/, platform::Vec2 /*donenKonum*/) {}
void Player::TargetSunucuHizTasiKullan() {}
void Player::TargetSunucuOyuncuyuYenidenDogur(platform::Vec2 /*konum*/) {}
void Player::TargetOdulDonusuBaron(int32_t /*OdulTp*/, int32_t /*OdulAltin*/, int32_t /*OdulInci*/,
                                   int32_t /*OdulEtkinlikOzu*/) {}
void Player::TargetIsikHaritasiOdulDonusuAdmiral(int32_t /*OdulTp*/, int32_t /*OdulEp*/,
                                                 int32_t /*OdulInci*/) {}
void Player::TargetPoseidonHaritasiOdulDonus(int32_t /*OdulTp*/, int32_t /*OdulInci*/,
                                             int32_t /*OdulAltin*/) {}
void Player::TargetDunyaPatronuOdulDonus(int32_t /*donenOdulEtkinlikOzu*/,
                                         int32_t /*donenOdulInci*/, int32_t /*donenOdulAltin*/) {}
void Player::TargetIsikTilsimiSayacGuncelle(int32_t /*donenIsikTilsimiAdmiralSayac*/) {}
void Player::TargetSonVurusEkOdulu() {}
void Player::TargetSonVurusEtkinlikTasarimi() {}
void Player::TargetSonVurus30KAltinKazandin() {}
void Player::TargetYardimciKaptaniBaslat(bool /*donen*/) {}
void Player::SetOyuncuKonum(const std::string& /*deger*/) {}
void Player::HaritadanCikisYapmaBasarisiz() {}
void Player::TargetSunucuIsinlanmaKullan() {}
void Player::TargetOtoRoketDurumuDegistir(int32_t /*yeniOtoRoketDurumu*/) {}

// ---- Ship progression and economy ----
// Silver case, rank, shop, black market, auction, promotion codes, cauldron, officer, deck.
void Player::TargetGumusKasaAc(bool /*donen*/,
                               const std::array<int32_t, 60>& /*donenRastgeleOdulIhtimali*/,
                               const std::array<int32_t, 60>& /*donenNesneRengi*/,
                               const std::array<int32_t, 60>& /*donenRastgeleNesne*/,
                               const std::array<int32_t, 60>& /*donenRastgeleAdet*/,
                               int32_t /*donenKazanilanOdulSirasi*/) {}
void Player::TargetRutbeSinirlariniOyuncuyaGonder(
    const std::array<int32_t, 29>& /*donenRutbeSinirlari*/) {}
void Player::SatinAlmaBasariliBildirimi() {}
void Player::TargetRpcHataBildirimi(int32_t /*donenBildirim*/) {}
void Player::TargetCommandKaraBorsaYukle(
    const std::vector<int32_t>& /*donenKaraborsaId*/,
    const std::vector<int32_t>& /*donenKaraborsaItemId*/,
    const std::vector<int32_t>& /*donenKaraborsaItemAdet*/,
    const std::vector<int32_t>& /*donenKaraborsaItemFiyat*/,
    const std::vector<int32_t>& /*donenKaraborsaItemParaBirimi*/, int32_t /*donenVeriSayisi*/) {}
void Player::KaraborsaSatinAlmaUyarisi(int32_t /*donenUyariId*/) {}
void Player::TargetPromosyonKoduSunucuyaYolla(int32_t /*odulAdet*/, int32_t /*odulId*/) {}
void Player::TargetSetOyuncuEnYuksekTeklif(const std::string& /*donenVeri*/, int32_t /*itemId*/) {}
void Player::TargetSetOyuncuIhaleZaman(float /*donenIhaleninBitmesineKalanZaman*/) {}
void Player::TargetCmdRitueliBaslat(const std::array<int32_t, 13>& /*gelenOduller*/) {}
void Player::TargetSetHaritaciSubayVerileri(int32_t /*donenSubaySeviyesi*/,
                                            int32_t /*donenSubayTecrubePuani*/,
                                            int32_t /*donenDurum*/,
                                            const std::string& /*kalanSure*/) {}
void Player::TargetHaritaciSubayiGoreveGonder() {}
void Player::TargetHaritaciSubayGanimetiTopla(int32_t /*haritaId*/,
                                              const std::array<int32_t, 14>& /*donenOduller*/) {}
void Player::TargetReferansBagla(int32_t /*donenDurum*/) {}
void Player::TargetCmdGuverteSeviyesiYukselt(int32_t /*donen*/) {}

// ---- Fleets, chat, rankings, profile and moderation ----
void Player::ClientRpcFiloyaSavasAc(int32_t /*savasAcanFiloId*/,
                                    const std::string& /*savasAcilanFilonunKisaltmasi*/) {}
void Player::ClientRpcFiloylaDostOl(int32_t /*dostAcanFiloId*/,
                                    const std::string& /*dostAcilanFilonunKisaltmasi*/) {}
void Player::SohbetLevelYetersizBildirmi() {}
void Player::TargetFiloSiralamaYukle(const std::vector<std::string>& /*donenFiloAdlari*/,
                                     const std::vector<std::string>& /*donenFiloKisaAdi*/,
                                     const std::vector<float>& /*donenFiloTp*/,
                                     int32_t /*donenUyeSayisi*/) {}
void Player::TargetSiralamaYukle(const std::vector<std::string>& /*donenKullaniciAdlari*/,
                                 const std::vector<std::string>& /*donenPuanlar*/,
                                 int32_t /*donenUyeSayisi*/) {}
void Player::KendiSiramiGoster(const std::string& /*kullaniciAdi*/, int32_t /*kullaniciSiralamasi*/,
                               float /*kullanicitpepbp*/) {}
void Player::TargetProfilYukle(const std::string& /*donenKullaniciAdi*/,
                               int32_t /*donenTecrubePuan*/, int32_t /*donenSavasPuani*/,
                               const std::string& /*donenfiloAd*/, int32_t /*donenfiloid*/,
                               const std::string& /*kayitTarihi*/) {}
void Player::TargetFiloKurmaDenemesiDonus(int32_t /*donenVeri*/) {}
void Player::TargetArananFilolar(const std::vector<int32_t>& /*donenFiloId*/,
                                 const std::vector<std::string>& /*donenFiloAd*/,
                                 const std::vector<std::string>& /*donenFiloKisaltma*/,
                                 const std::vector<std::string>& /*filoUyeSayisi*/,
                                 int32_t /*gelenVeriSayisi*/) {}
void Player::TargetFiloBasvuruAtmaIslemiTamamlandi(int32_t /*donenBasvuruSonucu*/) {}
void Player::TargetFiloBasvurulariGoster(
    const std::vector<platform::net::NetString>& /*donenBasvuranOyuncuAdlari*/) {}
void Player::TargetFilodanOyuncuAt(int32_t /*sonuc*/) {}
void Player::TargetFilodanCikma(int32_t /*donenId*/) {}
void Player::TargetFiloyaBasvuranOyuncuyuFiloyaEkle(int32_t /*donen*/) {}
void Player::TargetFiloyaBasvuranOyuncuyuReddet() {}
void Player::TargetFiloUyeleriniGoster(const std::vector<std::string>& /*donenFiloUyeleri*/,
                                       const std::vector<int32_t>& /*donenyetkiID*/,
                                       const std::vector<int32_t>& /*donenFiloSeviye*/,
                                       const std::vector<int32_t>& /*donenFiloAktiflik*/) {}
void Player::TargetFiloBasvurulariniGoster(
    const std::vector<std::string>& /*donenFiloBasvuralariOyuncuAdi*/,
    const std::vector<int32_t>& /*donenFiloBasvuruSeviye*/) {}
void Player::TargetFiloSiralamaYukle(const std::vector<std::string>& /*donenKullaniciAdlari*/,
                                     const std::vector<std::string>& /*donentecrubePuanlari*/,
                                     const std::vector<std::string>& /*donenfilokisaltmasi*/,
                                     const std::vector<std::string>& /*donenfiloUyeSayisi*/) {}
void Player::TargetAdaninKulelerininBilgileriniCekSunucu(
    const std::vector<int8_t>& /*donenAdaKuleleri*/,
    const std::vector<bool>& /*adaKuleleriTamirButonlari*/) {}
void Player::TargetFiloAltiniYetersiz() {}
void Player::TargetFiloInciYetersiz() {}
void Player::TargetKuleDik(int32_t /*donenDurum*/) {}
void Player::TargetKuleTamiret(int32_t /*donenDurum*/) {}
void Player::TargetFiloIciAdalariYukle(
    const std::vector<int32_t>& /*donenFilonunAdalari*/,
    const std::vector<int32_t>& /*donenHarita5*/, const std::vector<int32_t>& /*donenHarita6*/,
    const std::vector<int32_t>& /*donenHarita7*/, const std::vector<int32_t>& /*donenHarita8*/,
    const std::vector<int32_t>& /*donenHarita9*/, const std::vector<int32_t>& /*donenHarita10*/,
    const std::vector<int32_t>& /*donenHarita11*/, const std::vector<int32_t>& /*donenHarita12*/,
    const std::vector<int32_t>& /*donenHarita13*/, const std::vector<int32_t>& /*donenHarita14*/,
    const std::vector<int32_t>& /*donenHarita5KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita5KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita6KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita6KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita7KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita7KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita8KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita8KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita9KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita9KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita10KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita10KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita11KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita11KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita12KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita12KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita13KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita13KulelerCan*/,
    const std::vector<int32_t>& /*donenHarita14KulelerMaxCan*/,
    const std::vector<int32_t>& /*donenHarita14KulelerCan*/) {}
void Player::TargetCommandKaraborsayaItemEkle() {}
void Player::TargetCommandOyuncuyaIslemYap() {}
void Player::TargetFiloyaBagisYap(int32_t /*donensonuc*/) {}

// ---- Quests and events: daily login, quest rewards, event ranking, event maps ----
void Player::TargetGunlukGiris(int32_t /*donenSayi*/) {}
void Player::TargetSunucuIsikTilsimiKullan() {}
void Player::TargetEtkinlikSiralamasiYukle(const std::vector<std::string>& /*OyuncuAdlari*/,
                                           const std::vector<float>& /*oyuncuEtkinlikPuanlari*/) {}
void Player::GorevOdulMesaji(int32_t /*gorevId*/) {}
void Player::TargetEtkinlikHaritalariGirisPanelYukle(bool /*donenPoseidonEtkinlikHaritasi*/,
                                                     bool /*donenDunyaPatronuEtkinlikHaritasi*/) {}
