// Player's replicated state and the fields a ship template may set.

#include "core/player.h"

#include "platform/scene/fields.h"

using platform::net::SyncFieldTable;

// Built once, on the first call, and shared by every Player, since it holds member pointers and
// not values. A field's bit is its position in the chain, so inserting, removing or moving a line
// shifts each later bit. The number given to run_change_handler is written by hand and must equal
// that position: oyuncuadi follows the 19 fields of bits 0 to 18, so it passes 19.
// SyncOyuncuAdiYazdir serves both oyuncuadi and OyuncuFiloKisaltma, and only the numbers 19 and 30
// tell the two apart.
const SyncFieldTable<Player>& Player::sync_table() {
  // The 31 replicated fields in bit order (bit 0 first). A field with a change handler runs it
  // through run_change_handler, which also reports the bit to change_handler_probe.
  static const auto table =
      SyncFieldTable<Player>{}
          .field(&Player::oyuncuMaksTopYuvasi)        // 0
          .field(&Player::oyuncuDonanilmisTopSayisi)  // 1
          .field(&Player::saldirihizi)                // 2
          .field(&Player::zipkinSaldiriHizi)          // 3
          .field(&Player::roketSaldiriHizi)           // 4
          .field(&Player::menzil)                     // 5
          .field(&Player::zipkinMenzil)               // 6
          .field(&Player::roketMenzil)                // 7
          .field(&Player::tamirHizi)                  // 8
          .field(&Player::tamirMiktari)               // 9
          .field(&Player::hizTasiEtkiSuresi)          // 10
          .field(&Player::OyunaGirisYapildimi)        // 11
          .field(&Player::RutbeId)                    // 12
          .field(&Player::maksHiz)                    // 13
          .field(&Player::oyuncuBarutDurum)           // 14
          .field(&Player::oyuncuKalkanDurum)          // 15
          .field(&Player::oyuncuTamirDurumu)          // 16
          .field(&Player::gemiGorunmez)               // 17
          .field(&Player::oyuncuId)                   // 18
          .field(&Player::oyuncuadi,
                 &Player::run_change_handler<&Player::SyncOyuncuAdiYazdir, 19, NetString>)
          .field(&Player::YardimciKaptanAktifmi,
                 &Player::run_change_handler<&Player::SyncYardimciKaptanKafasiGoster, 20, bool>)
          .field(&Player::BotTakibi,
                 &Player::run_change_handler<&Player::BotTabibiFonk, 21, int32_t>)
          .field(&Player::MaksCan,
                 &Player::run_change_handler<&Player::MaksCanKontrol, 22, int32_t>)
          .field(&Player::Can, &Player::run_change_handler<&Player::CanKontrol, 23, int32_t>)
          .field(&Player::GuverteSeviyesi,
                 &Player::run_change_handler<&Player::SyncGuverteSeviyesi, 24, int32_t>)
          .field(&Player::oyuncuYelkenDurumu)  // 25
          .field(&Player::oyuncuKullanilanGemiId,
                 &Player::run_change_handler<&Player::GemiKullan, 26, int32_t>)
          .field(&Player::target, &Player::run_change_handler<&Player::GemiHareketEttir, 27, Vec3>)
          .field(&Player::hiz, &Player::run_change_handler<&Player::HizKontrol, 28, float>)
          .field(&Player::hizTasiAnimasyonDurumu,
                 &Player::run_change_handler<&Player::HizTasiAnimasyonAktiflikDurumu, 29, bool>)
          .field(&Player::OyuncuFiloKisaltma,
                 &Player::run_change_handler<&Player::SyncOyuncuAdiYazdir, 30, NetString>);
  return table;
}

// Writing and reading go through the same table, which is what keeps the two directions in one
// field order. A new replicated field therefore needs an entry in sync_table and no change here,
// but both ends must be built with the same table.
void Player::serialize_state(platform::net::Writer& w, bool initial) {
  sync_table().write(*this, w, initial);
}

// The values land directly in this Player's members. Those registered with a handler, such as Can
// or target, also have that handler as part of their table entry, so code reached from it can run
// while a state is being read.
void Player::deserialize_state(platform::net::Reader& r, bool initial) {
  sync_table().read(*this, r, initial);
}

// Levels count from 1 while the table counts from 0, so level 1 reads entry 0 and the last valid
// level equals the table's size. Callers must handle the empty result, which is how a level past
// the end of the table shows up.
std::optional<int32_t> Player::gerekliTecrubePuan(int32_t level) const {
  // The lower bound must be tested before the subtraction below: level 0 would become -1 and turn
  // into a huge index when cast to size_t. The size is cast to int32_t so that the comparison
  // stays signed. With an empty table every level is refused.
  if (level < 1 || level > static_cast<int32_t>(SeviyelerIcinGerekliTecrubePuan.size()))
    return std::nullopt;
  return SeviyelerIcinGerekliTecrubePuan[static_cast<size_t>(level - 1)];
}

// Each line ties a key to a member, and the key is spelled exactly like the member. The order here
// is independent of the bit order in sync_table: oyuncuId comes first here but is bit 18. Of the
// 31 replicated fields 28 are described, all of them in groups 1 and 2.
void Player::describe(platform::Fields& f) {
  using platform::Optional;
  // Group 1. The replicated strings (oyuncuadi, RutbeId, OyuncuFiloKisaltma) may be null and are
  // not template fields.
  f.integer("oyuncuId", oyuncuId);
  // This is the ship's own replicated flag, bit 11. GameManager has a member of the same name that
  // is not replicated, and setting one does not set the other.
  f.boolean("OyunaGirisYapildimi", OyunaGirisYapildimi);
  // harita, oyunYetkisiDurum, referansId and OyuncuPremiumDurumu are the members of this group
  // that sync_table leaves out.
  f.integer("harita", harita);
  // The ending Durum does not tell the type: this one is an integer, while oyuncuBarutDurum and
  // oyuncuKalkanDurum in group 2 are booleans.
  f.integer("oyunYetkisiDurum", oyunYetkisiDurum);
  f.integer("referansId", referansId);
  // Replicated as bit 21. Its change handler is spelled BotTabibiFonk, so a search for the field's
  // name does not find the method's definition.
  f.integer("BotTakibi", BotTakibi);
  f.integer("OyuncuPremiumDurumu", OyuncuPremiumDurumu);
  // Group 2.
  f.integer("oyuncuMaksTopYuvasi", oyuncuMaksTopYuvasi);
  f.integer("oyuncuDonanilmisTopSayisi", oyuncuDonanilmisTopSayisi);
  f.number("saldirihizi", saldirihizi);
  f.number("zipkinSaldiriHizi", zipkinSaldiriHizi);
  f.number("roketSaldiriHizi", roketSaldiriHizi);
  f.number("menzil", menzil);
  f.number("zipkinMenzil", zipkinMenzil);
  f.number("roketMenzil", roketMenzil);
  f.number("tamirHizi", tamirHizi);
  f.number("tamirMiktari", tamirMiktari);
  f.number("hizTasiEtkiSuresi", hizTasiEtkiSuresi);
  // maksHiz and hiz are replicated separately, as bits 13 and 28. Only hiz has a change handler,
  // so a new maksHiz does not by itself run HizKontrol.
  f.number("maksHiz", maksHiz);
  f.boolean("oyuncuBarutDurum", oyuncuBarutDurum);
  f.boolean("oyuncuKalkanDurum", oyuncuKalkanDurum);
  f.boolean("oyuncuTamirDurumu", oyuncuTamirDurumu);
  f.boolean("gemiGorunmez", gemiGorunmez);
  f.boolean("YardimciKaptanAktifmi", YardimciKaptanAktifmi);
  // The lines of this method name the bare member and no handler; MaksCanKontrol and CanKontrol
  // are tied to these two only in sync_table.
  f.integer("MaksCan", MaksCan);
  f.integer("Can", Can);
  f.integer("GuverteSeviyesi", GuverteSeviyesi);
  f.boolean("oyuncuYelkenDurumu", oyuncuYelkenDurumu);
  f.integer("oyuncuKullanilanGemiId", oyuncuKullanilanGemiId);
  // A Vec3, not a reference to an object; the object reference is sunucudakiHedefi in group 11. As
  // bit 27 it runs GemiHareketEttir when replicated.
  f.vec3("target", target);
  f.number("hiz", hiz);
  f.boolean("hizTasiAnimasyonDurumu", hizTasiAnimasyonDurumu);
  // Group 3.
  f.boolean("saldiridurumu", saldiridurumu);
  // From group 3 to the end no described field is in sync_table, so serialize_state does not carry
  // a change to any of them. Such a value needs its own call to reach the other side, or a new
  // entry in the table.
  f.integer("seciligulleid", seciligulleid);
  f.integer("seciliZipkinId", seciliZipkinId);
  f.integer("_kullanilanCephaneId", _kullanilanCephaneId);
  f.integer("OtoRoketDurumu", OtoRoketDurumu);
  f.number("sonsaldirilanzaman", sonsaldirilanzaman);
  // Every object or template reference in this method is marked Optional, so a template may leave
  // it out. Code that uses one has to allow for it being empty.
  f.ref("sonsaldiranoyuncu", sonsaldiranoyuncu, Optional);
  f.boolean("GemiHareketEtsin", GemiHareketEtsin);
  f.number("hizTasiKullanmaIcinGerekliSure", hizTasiKullanmaIcinGerekliSure);
  // Group 4. The path follower and the template arrays are set up by their features.
  f.template_ref("roket", roket, Optional);
  f.strings("GemiAnimasyon", GemiAnimasyon);
  f.strings("DusukYelkenGemianimasyon", DusukYelkenGemianimasyon);
  // Group 5.
  f.integer("LC1Depo", LC1Depo);
  f.integer("MC1Depo", MC1Depo);
  f.integer("LC2Depo", LC2Depo);
  f.integer("LC3Depo", LC3Depo);
  f.integer("LC4Depo", LC4Depo);
  // The Gemi keys repeat the five Depo keys in the same order, with MC1 between LC1 and LC2. A new
  // kind needs a member and a line in both sets. etkinlikKalanLC4 stands alone, with no partner.
  f.integer("LC1Gemi", LC1Gemi);
  f.integer("MC1Gemi", MC1Gemi);
  f.integer("LC2Gemi", LC2Gemi);
  f.integer("LC3Gemi", LC3Gemi);
  f.integer("LC4Gemi", LC4Gemi);
  f.integer("etkinlikKalanLC4", etkinlikKalanLC4);
  f.boolean("OyuncuTopSecmeDUrumu", OyuncuTopSecmeDUrumu);
  f.integer("OyuncuTopSatisFiyati", OyuncuTopSatisFiyati);
  f.integer("Oyuncutoplamsatisfiyati", Oyuncutoplamsatisfiyati);
  f.integer("OyuncuSatilacakTopID", OyuncuSatilacakTopID);
  // Group 6.
  f.integer("seviye", seviye);
  // gerekliTecrubePuan reads neither this nor seviye; the caller passes the level in. The table it
  // looks in is not described here, so a template cannot change the thresholds.
  f.integer("oyuncuTecrubePuan", oyuncuTecrubePuan);
  f.integer("oyuncuElitPuan", oyuncuElitPuan);
  f.integer("oyuncuSavasPuani", oyuncuSavasPuani);
  f.integer("oyuncuAltin", oyuncuAltin);
  f.integer("oyuncuInci", oyuncuInci);
  f.integer("Kristal", Kristal);
  f.integer("hbKitabi", hbKitabi);
  f.integer("oyuncuGumusAnahtar", oyuncuGumusAnahtar);
  f.integer("oyuncuEtkinlikOzu", oyuncuEtkinlikOzu);
  f.integer("oyuncuBuyuKarisimi", oyuncuBuyuKarisimi);
  f.integer("oyuncuSifaGulle", oyuncuSifaGulle);
  f.integer("oyuncuAlevGulle", oyuncuAlevGulle);
  f.integer("oyuncuHavaiFisekGulle", oyuncuHavaiFisekGulle);
  f.integer("oyuncuKabakGulle", oyuncuKabakGulle);
  f.integer("oyuncuGumusZipkin", oyuncuGumusZipkin);
  f.integer("oyuncuAltinZipkin", oyuncuAltinZipkin);
  f.integer("oyuncuYildirimRoket", oyuncuYildirimRoket);
  f.integer("oyuncuBarut", oyuncuBarut);
  f.integer("oyuncuKalkan", oyuncuKalkan);
  f.integer("oyuncuHizTasi", oyuncuHizTasi);
  f.integer("oyuncuIsikTilsimi", oyuncuIsikTilsimi);
  f.integer("oyuncuIsinlanmaTasi", oyuncuIsinlanmaTasi);
  // The only number in group 6; the other fields of the group are integers.
  f.number("oyuncuEtkinlikGemilerineVerilenZarar", oyuncuEtkinlikGemilerineVerilenZarar);
  // Group 7.
  f.integer("SeviyeYetenegiSaldiri", SeviyeYetenegiSaldiri);
  f.integer("SeviyeYetenegiSavunma", SeviyeYetenegiSavunma);
  f.integer("SeviyeYetenegiEkonomi", SeviyeYetenegiEkonomi);
  f.integer("ToplamHarcananBeceriYetenegi", ToplamHarcananBeceriYetenegi);
  f.integer("KullanilabilirBeceriPuani", KullanilabilirBeceriPuani);
  f.integer("BeceriDoldurmaSuresi", BeceriDoldurmaSuresi);
  f.integer("BeceriKritikIsabetIhtimali", BeceriKritikIsabetIhtimali);
  f.integer("BeceriTopYeri", BeceriTopYeri);
  f.integer("BeceriIsabetOlasiligiArtma", BeceriIsabetOlasiligiArtma);
  f.integer("BeceriRoketHasari", BeceriRoketHasari);
  f.integer("BeceriTamir", BeceriTamir);
  f.integer("BeceriCan", BeceriCan);
  f.integer("BeceriHasarOnleme", BeceriHasarOnleme);
  f.integer("BeceriKacinma", BeceriKacinma);
  f.integer("BeceriRoketHasariOnleme", BeceriRoketHasariOnleme);
  f.integer("BeceriZipkinHasari", BeceriZipkinHasari);
  f.integer("BeceriZipkinDoldurmaSuresi", BeceriZipkinDoldurmaSuresi);
  f.integer("BeceriAltinKazanimi", BeceriAltinKazanimi);
  f.integer("BeceriSavasPuaniKazanimi", BeceriSavasPuaniKazanimi);
  f.integer("BeceriHiz", BeceriHiz);
  // Group 8.
  f.integer("oyuncuOzelGemi1", oyuncuOzelGemi1);
  f.integer("oyuncuOzelGemi2", oyuncuOzelGemi2);
  f.integer("oyuncuOzelGemi3", oyuncuOzelGemi3);
  // Each design has a member and key of its own instead of an entry in a list, so adding a design
  // means adding a member and a line here.
  f.integer("ColumbusTasarimi", ColumbusTasarimi);
  f.integer("KuruKafaBombaliTasarimi", KuruKafaBombaliTasarimi);
  f.integer("KuruKafaliSiyaTasarimi", KuruKafaliSiyaTasarimi);
  f.integer("HayaletGemiTasarimi", HayaletGemiTasarimi);
  f.integer("KurbanGemiTasarimi", KurbanGemiTasarimi);
  f.integer("CrusaderKingGemiTasarimi", CrusaderKingGemiTasarimi);
  f.integer("SultanGemiTasarimi", SultanGemiTasarimi);
  f.integer("ValorGemiTasarimi", ValorGemiTasarimi);
  f.integer("ArcaGemiTasarimi", ArcaGemiTasarimi);
  f.integer("MacellanGemiTasarimi", MacellanGemiTasarimi);
  f.integer("InvisibleDragonTasarimi", InvisibleDragonTasarimi);
  f.integer("PoisonHeartedTasarimi", PoisonHeartedTasarimi);
  f.integer("ZapataTasarimi", ZapataTasarimi);
  f.integer("JackTasarimi", JackTasarimi);
  f.integer("JesusTasarimi", JesusTasarimi);
  f.integer("DarkTasarimi", DarkTasarimi);
  // Seven of the eleven koleksiyonTasarimlari values are here; the other four, from
  // koleksiyonTasarimlariIsabetOlasiligi on, are in group 11. A change to the whole set has to
  // touch both places.
  f.number("koleksiyonTasarimlariKacinmaSansi", koleksiyonTasarimlariKacinmaSansi);
  f.number("koleksiyonTasarimlariHasar", koleksiyonTasarimlariHasar);
  f.number("koleksiyonTasarimlariHasarOnleme", koleksiyonTasarimlariHasarOnleme);
  f.number("koleksiyonTasarimlariKritikHasar", koleksiyonTasarimlariKritikHasar);
  f.number("koleksiyonTasarimlariZipkinHasari", koleksiyonTasarimlariZipkinHasari);
  f.number("koleksiyonTasarimlariHiz", koleksiyonTasarimlariHiz);
  f.number("koleksiyonTasarimlariCan", koleksiyonTasarimlariCan);
  // Group 9.
  f.integer("oyuncuFiloId", oyuncuFiloId);
  // The fleet's name is a plain string and can be set here, unlike its short tag
  // OyuncuFiloKisaltma, which is a nullable replicated string.
  f.string("OyuncuFiloAd", OyuncuFiloAd);
  f.string("OyuncuFiloAciklama", OyuncuFiloAciklama);
  f.integer("FiloAltin", FiloAltin);
  f.integer("FiloInci", FiloInci);
  f.integer("OyuncuYetkiID", OyuncuYetkiID);
  f.integer("filoUyeSayisi", filoUyeSayisi);
  f.integer("maxFiloUyeSayisi", maxFiloUyeSayisi);
  // Names and member counts are described as separate lists, so nothing in this method ties their
  // lengths together.
  f.strings("DusmanFilolarKisaAdListesi", DusmanFilolarKisaAdListesi);
  f.integers("DusmanFilolarUyeSayisiListesi", DusmanFilolarUyeSayisiListesi);
  f.strings("DostFilolarKisaAdListesi", DostFilolarKisaAdListesi);
  f.integers("DostFilolarUyeSayisiListesi", DostFilolarUyeSayisiListesi);
  // Group 10.
  f.integer("GunlukSistemGemisiBatirmaGoreviDuruyormu", GunlukSistemGemisiBatirmaGoreviDuruyormu);
  // The four Duruyormu fields are integers although their names read like yes-or-no questions;
  // gorevyapildimi and the Kesecekmi fields in group 11 are booleans.
  f.integer("GunlukDenizYaratigiKesmeGoreviDuruyormu", GunlukDenizYaratigiKesmeGoreviDuruyormu);
  f.integer("GunlukPiriltiToplamaGoreviDuruyormu", GunlukPiriltiToplamaGoreviDuruyormu);
  f.integer("GunlukBaronaHasarverGoreviDuruyormu", GunlukBaronaHasarverGoreviDuruyormu);
  f.integer("AlinanGorevId", AlinanGorevId);
  f.integer("GorevIlerlemeSayisi", GorevIlerlemeSayisi);
  // Each of the four names has a HaritaParcasi and a Haritasi counter here, and a matching
  // GovdesiBitisTarihi string in group 11.
  f.integer("VegaHaritaParcasi", VegaHaritaParcasi);
  f.integer("VegaHaritasi", VegaHaritasi);
  f.integer("SiriusHaritaParcasi", SiriusHaritaParcasi);
  f.integer("SiriusHaritasi", SiriusHaritasi);
  f.integer("CapellaHaritaParcasi", CapellaHaritaParcasi);
  f.integer("CapellaHaritasi", CapellaHaritasi);
  f.integer("RegulusHaritaParcasi", RegulusHaritaParcasi);
  f.integer("RegulusHaritasi", RegulusHaritasi);
  // Not the same as YardimciKaptanAktifmi, the replicated boolean of bit 20: this one is an
  // integer and is not in sync_table.
  f.integer("OyuncuYardimciKaptanDurumu", OyuncuYardimciKaptanDurumu);
  f.integer("yardimciKaptanKalanDakika", yardimciKaptanKalanDakika);
  f.integer("yardimciKaptanNeYapiyor", yardimciKaptanNeYapiyor);
  // Group 11.
  f.integer("ihalebaslangiczaman", ihalebaslangiczaman);
  f.number("ihaleninBitmesineKalanZaman", ihaleninBitmesineKalanZaman);
  f.string("EnYuksekTeklifVerenOyuncu", EnYuksekTeklifVerenOyuncu);
  f.boolean("gorevyapildimi", gorevyapildimi);
  f.ref("obje", obje, Optional);
  f.string("verificationcode", verificationcode);
  f.string("MailVerificationCode", MailVerificationCode);
  f.string("NewMailVerificationCode", NewMailVerificationCode);
  f.integer("oyuncuKayik", oyuncuKayik);
  f.integer("GemiAnimasyonuSonGirilenId", GemiAnimasyonuSonGirilenId);
  f.number("sonRoketAtilanZaman", sonRoketAtilanZaman);
  f.number("sonHasarAlinanZaman", sonHasarAlinanZaman);
  f.number("sonTamirEdilenZaman", sonTamirEdilenZaman);
  f.number("sonaktiflikzamani", sonaktiflikzamani);
  // The required interval that goes with this time, hizTasiKullanmaIcinGerekliSure, is in group 3,
  // whereas the one for sonIsikTilsimiKullanilanZaman follows directly below.
  f.number("sonHizTasiKullanilanZaman", sonHizTasiKullanilanZaman);
  f.number("sonIsikTilsimiKullanilanZaman", sonIsikTilsimiKullanilanZaman);
  f.number("isikTilsimiKullanmaIcinGerekliSure", isikTilsimiKullanmaIcinGerekliSure);
  f.integer("kickDurumu", kickDurumu);
  f.integer("YardimciKaptaninAcikKaldigiSaniye", YardimciKaptaninAcikKaldigiSaniye);
  f.boolean("yardimciKaptanSistemGemisiKesecekmi", yardimciKaptanSistemGemisiKesecekmi);
  f.boolean("yardimciKaptanPiriltiToplayacakmi", yardimciKaptanPiriltiToplayacakmi);
  f.boolean("yardimciKaptanDenizYaratigiKesecekmi", yardimciKaptanDenizYaratigiKesecekmi);
  f.boolean("yardimciKaptanTentakelKesecekmi", yardimciKaptanTentakelKesecekmi);
  f.ref("YardimciKaptaninHedefGemisi", YardimciKaptaninHedefGemisi, Optional);
  f.number("YardimciKaptanDusunmeSuresi", YardimciKaptanDusunmeSuresi);
  f.number("koleksiyonTasarimlariIsabetOlasiligi", koleksiyonTasarimlariIsabetOlasiligi);
  f.number("koleksiyonTasarimlariSaldiriHizi", koleksiyonTasarimlariSaldiriHizi);
  f.number("koleksiyonTasarimlariKritikIsabetOnleme", koleksiyonTasarimlariKritikIsabetOnleme);
  f.number("koleksiyonTasarimlariKritikIsabetOlasiligi",
           koleksiyonTasarimlariKritikIsabetOlasiligi);
  f.integer("haritaciSubaySeviyesi", haritaciSubaySeviyesi);
  f.integer("haritaciSubayTecrubePuani", haritaciSubayTecrubePuani);
  f.integer("haritaciSubayVurulanHaritaId", haritaciSubayVurulanHaritaId);
  // This and the four BitisTarihi fields are taken as text; nothing here parses them or checks
  // their format.
  f.string("haritaciSubayGorevBitisSuresi", haritaciSubayGorevBitisSuresi);
  f.string("VegaGovdesiBitisTarihi", VegaGovdesiBitisTarihi);
  f.string("SiriusGovdesiBitisTarihi", SiriusGovdesiBitisTarihi);
  f.string("CapellaGovdesiBitisTarihi", CapellaGovdesiBitisTarihi);
  f.string("RegulusGovdesiBitisTarihi", RegulusGovdesiBitisTarihi);
  f.ref("sunucudakiHedefi", sunucudakiHedefi, Optional);
}
