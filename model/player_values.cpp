// The model's store of the value pushes: the owner calls by which the server sends the owning
// client the values of Player's non-replicated fields (and of a few replicated ones). Each hands
// its value to the plain setter of the same stem, which stores it through the field's setter
// (raising the field's change event). The receiver already dropped the push where this process is
// also the server (rows marked Push), since the server's own copy is the truth there; afterwards it
// runs the body a feature installed for the call, which owes my ship its screen refresh.

#include <initializer_list>

#include "model/player.h"

// ---- the stores, named after the calls ----
void Player::TargetSetLC1Depo(int32_t donenVeri) { SetLC1Depo(donenVeri); }
// The Depo calls end in a single store; unlike the Gemi calls below, their setters leave the
// mounted total alone.
void Player::TargetSetMC1Depo(int32_t donenVeri) { SetMC1Depo(donenVeri); }
void Player::TargetSetLC2Depo(int32_t donenVeri) { SetLC2Depo(donenVeri); }
void Player::TargetSetLC3Depo(int32_t donenVeri) { SetLC3Depo(donenVeri); }
void Player::TargetSetLC4Depo(int32_t donenVeri) { SetLC4Depo(donenVeri); }
// The five Gemi calls reach setters that also recount the mounted total. When several counts are
// pushed one after another, the total is rewritten after each, so it passes through intermediate
// sums: with all five at 0, pushing LC1Gemi 10 gives 10, and then MC1Gemi 5 gives 15.
void Player::TargetSetLC1Gemi(int32_t donenVeri) { SetLC1Gemi(donenVeri); }
void Player::TargetSetMC1Gemi(int32_t donenVeri) { SetMC1Gemi(donenVeri); }
void Player::TargetSetLC2Gemi(int32_t donenVeri) { SetLC2Gemi(donenVeri); }
// This call carries LC3Gemi, although its name does not say so. It has to go through SetLC3Gemi so
// that the mounted total takes in the new count.
void Player::TargetSetOtuzKilolukTopGemi(int32_t donenVeri) { SetLC3Gemi(donenVeri); }
void Player::TargetSetLC4Gemi(int32_t donenVeri) { SetLC4Gemi(donenVeri); }
void Player::TargetSetEtkinlikKalanLC4(int32_t donenVeri) { SetEtkinlikKalanLC4(donenVeri); }
void Player::TargetSetMaksTopYuvasi(int32_t donenVeri) { SetMaksTopYuvasi(donenVeri); }
// Writes the mounted total directly, into the same field that recount_mounted_cannons fills from
// the five Gemi counts. The last writer wins: a total of 40 pushed here is replaced by the sum of
// the counts as soon as the next Gemi push arrives.
void Player::TargetSetDonanilmisTopsayisi(int32_t donenVeri) { SetDonanilmisTopSayisi(donenVeri); }
void Player::TargetSetOyuncuRutbePuan(int32_t donenVeri) { SetOyuncuRutbePuan(donenVeri); }
// The spelling Terube runs through the call and the plain setter, while the field behind them is
// oyuncuTecrubePuan; a search for one spelling misses the other.
void Player::TargetSetOyuncuTerubePuani(int32_t donenVeri) { SetOyuncuTerubePuani(donenVeri); }
void Player::TargetSetBuyuKarisimi(int32_t donenVeri) { SetBuyuKarisimi(donenVeri); }
void Player::TargetSetElitPuani(int32_t donenElitPuan) { SetElitPuani(donenElitPuan); }
void Player::TargetSetOyuncuSifaGullesi(int32_t donenVeri) { SetOyuncuSifaGullesi(donenVeri); }
void Player::TargetSetOyuncuAlevGullesi(int32_t donenVeri) { SetOyuncuAlevGullesi(donenVeri); }
void Player::TargetSetOyuncuHavaiFisek(int32_t donenVeri) { SetOyuncuHavaiFisek(donenVeri); }
void Player::TargetSetOyuncuKabakGulle(int32_t donenVeri) { SetOyuncuKabakGulle(donenVeri); }
void Player::TargetOyuncuYildirimRoket(int32_t donenVeri) { SetOyuncuYildirimRoket(donenVeri); }
void Player::TargetSetOyuncuBarut(int32_t donenVeri) { SetOyuncuBarut(donenVeri); }
void Player::TargetSetOyuncuKalkan(int32_t donenVeri) { SetOyuncuKalkan(donenVeri); }
void Player::TargetSetOyuncuAltin(int32_t donenVeri) { SetOyuncuAltin(donenVeri); }
void Player::TargetSetReferansId(int32_t donenVeri) { SetReferansId(donenVeri); }
void Player::TargetSetHBKitabi(int32_t donenVeri) { SetHBKitabi(donenVeri); }
void Player::TargetSetOyuncuGumusAnahtar(int32_t donenVeri) { SetOyuncuGumusAnahtar(donenVeri); }
// The three SeviyeYetenegi calls are independent: each replaces its own field, and nothing here
// adds them up or compares them with the point totals pushed below.
void Player::TargetSetSeviyeYetenegiSaldiri(int32_t donenVeri) {
  SetSeviyeYetenegiSaldiri(donenVeri);
}
void Player::TargetSetSeviyeYetenegiSavunma(int32_t donenVeri) {
  SetSeviyeYetenegiSavunma(donenVeri);
}
void Player::TargetSetSeviyeYetenegiEkonomi(int32_t donenVeri) {
  SetSeviyeYetenegiEkonomi(donenVeri);
}
// This figure and ToplamKullanilabilirBeceriPuani arrive in separate calls. Storing one does not
// derive or adjust the other, so between the two pushes a reader can see one new and one old
// figure.
void Player::TargetSetToplamHarcananBeceriPuani(int32_t donenVeri) {
  SetToplamHarcananBeceriPuani(donenVeri);
}
void Player::TargetSetToplamKullanilabilirBeceriPuani(int32_t donenVeri) {
  SetToplamKullanilabilirBeceriPuani(donenVeri);
}
void Player::TargetSetOyuncuEtkinlikOzu(int32_t donenVeri) { SetOyuncuEtkinlikOzu(donenVeri); }
void Player::TargetSetGuverteSeviyesi(int32_t donenVeri) { SetGuverteSeviyesi(donenVeri); }
void Player::TargetSetOyuncuEtkinlikGemilerineVerilenZarar(float donenVeri) {
  SetOyuncuEtkinlikGemilerineVerilenZarar(donenVeri);
}
void Player::TargetSetOyuncuInci(int32_t donenVeri) { SetOyuncuInci(donenVeri); }
void Player::TargetSetOyuncuPremiumDurumu(int32_t donenVeri) { SetOyuncuPremiumDurumu(donenVeri); }
void Player::TargetSetOyunYetkisiDurum(int32_t donenVeri) { SetOyunYetkisiDurum(donenVeri); }
void Player::TargetSetOyuncuSavasPuani(int32_t donenVeri) { SetOyuncuSavasPuani(donenVeri); }
void Player::TargetSetOyuncuHiztasi(int32_t donenVeri) { SetOyuncuHiztasi(donenVeri); }
void Player::TargetSetOyuncuIsikTilsimi(int32_t donenVeri) { SetOyuncuIsikTilsimi(donenVeri); }
void Player::TargetSetOyuncuIsinlanmaTasi(int32_t donenVeri) { SetOyuncuIsinlanmaTasi(donenVeri); }
void Player::TargetSetOyuncuKristal(int32_t donenVeri) { SetOyuncuKristal(donenVeri); }
void Player::TargetSetOyuncuGumusZipkin(int32_t donenVeri) { SetOyuncuGumusZipkin(donenVeri); }
void Player::TargetSetOyuncuAltinZipkin(int32_t donenVeri) { SetOyuncuAltinZipkin(donenVeri); }
// The Durum flags are separate from the counts with a similar stem: TargetSetOyuncuBarut stores
// oyuncuBarut, this call stores oyuncuBarutDurum, and neither changes the other.
void Player::TargetSetOyuncuBarutDurum(bool donenVeri) { SetOyuncuBarutDurum(donenVeri); }
void Player::TargetSetOyuncuKalkanDurum(bool donenVeri) { SetOyuncuKalkanDurum(donenVeri); }
void Player::TargetSetOyuncuTamirDurum(bool donenVeri) { SetOyuncuTamirDurum(donenVeri); }
// The text is passed on as it came, with no parsing or format check, so whoever shows it must cope
// with whatever the server sent.
void Player::TargetSetOyuncuKayitTarihi(const std::string& donenVeri) {
  SetOyuncuKayitTarihi(donenVeri);
}
void Player::TargetSetOyuncuFiloAd(const std::string& donenVeri) { SetOyuncuFiloAd(donenVeri); }
void Player::TargetSetOyuncuFiloAciklama(const std::string& donenVeri) {
  SetOyuncuFiloAciklamasi(donenVeri);
}
void Player::TargetSetFiloAltin(int32_t donenVeri) { SetFiloAltin(donenVeri); }
void Player::TargetSetFiloInci(int32_t donenVeri) { SetFiloInci(donenVeri); }
void Player::TargetSetOyuncufiloID(int32_t donenVeri) { SetOyuncuFiloId(donenVeri); }
// The plain setter has a lower-case o after Set (SetoyuncuYetkiId). C++ names are case-sensitive,
// so the spelling used by the neighbouring setters would not find it.
void Player::TargetSetYetkiId(int32_t donenVeri) { SetoyuncuYetkiId(donenVeri); }
void Player::TargetSetOyuncuId(int32_t donenVeri) { SetOyuncuId(donenVeri); }
void Player::TargetSetOyuncuSeviye(int32_t donenVeri) { SetOyuncuSeviye(donenVeri); }
// Each Tasarimi call fills one field of its own. No table or index links them, so a further design
// needs its own call, plain setter and field.
void Player::TargetSetColumbusTasarimi(int32_t donenveri) { SetColumbusTasarimi(donenveri); }
void Player::TargetSetKuruKafaBombaliTasarimi(int32_t donenveri) {
  SetKuruKafaBombaliTasarimi(donenveri);
}
void Player::TargetSetArcaTasarimi(int32_t donenveri) { SetArcaTasarimi(donenveri); }
void Player::TargetSetMacellanTasarimi(int32_t donenveri) { SetMacellanTasarimi(donenveri); }
void Player::TargetSetInvisibleDragonTasarimi(int32_t donenveri) {
  SetInvisibleDragonTasarimi(donenveri);
}
void Player::TargetSetPoisonHeartedTasarimi(int32_t donenveri) {
  SetPoisonHeartedTasarimi(donenveri);
}
void Player::TargetSetZapataTasarimi(int32_t donenveri) { SetZapataTasarimi(donenveri); }
void Player::TargetSetJackTasarimi(int32_t donenveri) { SetJackTasarimi(donenveri); }
void Player::TargetSetJesusTasarimi(int32_t donenveri) { SetJesusTasarimi(donenveri); }
void Player::TargetSetDarkTasarimi(int32_t donenveri) { SetDarkTasarimi(donenveri); }
void Player::TargetSetKuruKafaliSiyahTasarimi(int32_t donenveri) {
  SetKuruKafaliSiyahTasarimi(donenveri);
}
// The Duruyormu values are kept as int32_t, not bool, so a number other than 0 or 1 is handed on
// unchanged.
void Player::TargetSetGunlukSistemGemisiBatirmaGoreviDuruyormu(int32_t donenveri) {
  SetGunlukSistemGemisiBatirmaGoreviDuruyormu(donenveri);
}
void Player::TargetSetGunlukDenizYaratigiKesmeGoreviDuruyormu(int32_t donenveri) {
  SetGunlukDenizYaratigiKesmeGoreviDuruyormu(donenveri);
}
// The name is shorter than the field it fills, GunlukPiriltiToplamaGoreviDuruyormu. The next call
// likewise ends in GunlukBaronaHasarverGoreviDuruyormu, so all four Gunluk values share the same
// field ending.
void Player::TargetSetGunlukPiriltiToplama(int32_t donenveri) {
  SetGunlukPiriltiToplama(donenveri);
}
void Player::TargetSetGunlukBaronaHasarver(int32_t donenveri) {
  SetGunlukBaronaHasarver(donenveri);
}
// Storing a new AlinanGorevId does not reset GorevIlerlemeSayisi; the old number stays until its
// own push arrives through the next call.
void Player::TargetSetAlinanGorevId(int32_t donenveri) { SetAlinanGorevId(donenveri); }
void Player::TargetSetGorevIlerlemeSayisi(int32_t donenveri) { SetGorevIlerlemeSayisi(donenveri); }
// This call and the next two have no Set after Target, and the Sultan call has it twice. The plain
// setters behind them keep the regular pattern, so look them up by the rest of the name.
void Player::TargetHayaletGemiTasarimi(int32_t donenveri) { SetHayaletGemiTasarimi(donenveri); }
void Player::TargetKurbanGemiTasarimi(int32_t donenveri) { SetKurbanGemiTasarimi(donenveri); }
void Player::TargetCrusaderKingGemiTasarimi(int32_t donenveri) {
  SetCrusaderKingGemiTasarimi(donenveri);
}
void Player::TargetSetSetSultanGemiTasarimi(int32_t donenveri) { SetSultanGemiTasarimi(donenveri); }
void Player::TargetSetValorGemiTasarimi(int32_t donenveri) { SetValorGemiTasarimi(donenveri); }
void Player::TargetSetBeceriDoldurmaSuresi(int32_t donenVeri) {
  SetBeceriDoldurmaSuresi(donenVeri);
}
void Player::TargetSetBeceriKritikIsabetIhtimali(int32_t donenVeri) {
  SetBeceriKritikIsabetIhtimali(donenVeri);
}
void Player::TargetSetBeceriTopYeri(int32_t donenVeri) { SetBeceriTopYeri(donenVeri); }
void Player::TargetSetBeceriIsabetOlasiligi(int32_t donenVeri) {
  SetBeceriIsabetOlasiligi(donenVeri);
}
void Player::TargetSetBeceriRoketHasari(int32_t donenVeri) { SetBeceriRoketHasari(donenVeri); }
void Player::TargetSetBeceriTamir(int32_t donenVeri) { SetBeceriTamir(donenVeri); }
void Player::TargetSetBeceriCan(int32_t donenVeri) { SetBeceriCan(donenVeri); }
void Player::TargetSetBeceriHasarOnleme(int32_t donenVeri) { SetBeceriHasarOnleme(donenVeri); }
void Player::TargetSetBeceriKacinma(int32_t donenVeri) { SetBeceriKacinma(donenVeri); }
void Player::TargetSetBeceriRoketHasariOnleme(int32_t donenVeri) {
  SetBeceriRoketHasariOnleme(donenVeri);
}
void Player::TargetSetBeceriZipkinHasari(int32_t donenVeri) { SetBeceriZipkinHasari(donenVeri); }
// This push changes two fields, because the setter also recomputes zipkinSaldiriHizi. Writing
// BeceriZipkinDoldurmaSuresi by another route would leave the derived value stale.
void Player::TargetSetBeceriZipkinDoldurmaSuresi(int32_t donenVeri) {
  SetBeceriZipkinDoldurmaSuresi(donenVeri);
}
void Player::TargetSetBeceriAltinKazanimi(int32_t donenVeri) { SetBeceriAltinKazanimi(donenVeri); }
void Player::TargetSetBeceriSavasPuaniKazanimi(int32_t donenVeri) {
  SetBeceriSavasPuaniKazanimi(donenVeri);
}
void Player::TargetSetBeceriHiz(int32_t donenVeri) { SetBeceriHiz(donenVeri); }
// Both values come in one call, so the pair stems from the same push and neither can be updated
// alone through it.
void Player::TargetSetOyuncuYardimciKaptanDurumu(int32_t donenVeri, int32_t donenKalanDakika) {
  SetOyuncuYardimciKaptanDurumu(donenVeri, donenKalanDakika);
}
// All three values are replaced each time. There is no way to leave one unchanged, so the sender
// must supply the current values of the other two as well.
void Player::TargetSetOyuncuOzelGemi(int32_t donenVeri1, int32_t donenVeri2, int32_t donenVeri3) {
  SetOyuncuOzelGemi(donenVeri1, donenVeri2, donenVeri3);
}
// Despite its name, this call carries four pairs, for Vega, Sirius, Capella and Regulus, each as
// HaritaParcasi followed by Haritasi. All eight are int32_t, so the compiler cannot catch two
// swapped arguments; the order must match the parameters of SetOyuncuHaritalarVeParcalari.
void Player::TargetSetOyuncuVegaHaritaParcasi(
    int32_t donenVegaHaritaParcasi, int32_t donenVegaHaritasi, int32_t donenSiriusHaritaParcasi,
    int32_t donenSiriusHaritasi, int32_t donenCapellaHaritaParcasi, int32_t donenCapellaHaritasi,
    int32_t donenRegulusHaritaParcasi, int32_t donenRegulusHaritasi) {
  SetOyuncuHaritalarVeParcalari(donenVegaHaritaParcasi, donenVegaHaritasi, donenSiriusHaritaParcasi,
                                donenSiriusHaritasi, donenCapellaHaritaParcasi,
                                donenCapellaHaritasi, donenRegulusHaritaParcasi,
                                donenRegulusHaritasi);
}
// The second argument travels as far as the setter, which does not store it, so only donenVeri
// ends up in a field. The same holds for the Sirius, Capella and Regulus calls.
void Player::TargetSetOyuncuVegaGovdesi(int32_t donenVeri, const std::string& donenBitisTarihi) {
  SetOyuncuVegaGovdesi(donenVeri, donenBitisTarihi);
}
void Player::TargetSetOyuncuSiriusGovdesi(int32_t donenVeri, const std::string& donenBitisTarihi) {
  SetOyuncuSiriusGovdesi(donenVeri, donenBitisTarihi);
}
void Player::TargetSetOyuncuCapellaGovdesi(int32_t donenVeri, const std::string& donenBitisTarihi) {
  SetOyuncuCapellaGovdesi(donenVeri, donenBitisTarihi);
}
void Player::TargetSetOyuncuRegulusGovdesi(int32_t donenVeri, const std::string& donenBitisTarihi) {
  SetOyuncuRegulusGovdesi(donenVeri, donenBitisTarihi);
}

// Values that run on every client, the host included.
void Player::TargetSetSaldiriDurumu(bool donen) { set_saldiridurumu(donen); }
// Like the call above, this one goes straight to the field's setter. There is no plain setter in
// between, so work added to the plain setters does not reach these two.
void Player::TargetyardimciKaptanNeYapiyor(int32_t donen) { set_yardimciKaptanNeYapiyor(donen); }

// The fleets at war with and allied to my fleet, each replaced whole.
void Player::TargetDusmanFilolariYukle(const std::vector<std::string>& dusmanFilokisaAdlari,
                                       const std::vector<int32_t>& dusmanFiloUyeSayilari) {
  // The names are stored before the member counts, as two separate fields. Whatever reacts to the
  // change of the first list still sees the previous counts, so code that pairs entries by
  // position should wait for the second store. Going from two fleets to three, for example, there
  // are briefly three names beside two counts.
  set_DusmanFilolarKisaAdListesi(dusmanFilokisaAdlari);
  set_DusmanFilolarUyeSayisiListesi(dusmanFiloUyeSayilari);
}
void Player::TargetDostFilolariYukle(const std::vector<std::string>& dostFilokisaAdlari,
                                     const std::vector<int32_t>& dostFiloUyeSayilari) {
  // Names first and counts second, as for the Dusman lists. Nothing is appended or merged, so a
  // fleet that is no longer allied disappears simply by being absent from the next push.
  set_DostFilolarKisaAdListesi(dostFilokisaAdlari);
  set_DostFilolarUyeSayisiListesi(dostFiloUyeSayilari);
}

// ---- plain setters ----
void Player::SetLC1Depo(int32_t deger) { set_LC1Depo(deger); }
void Player::SetMC1Depo(int32_t deger) { set_MC1Depo(deger); }
void Player::SetLC2Depo(int32_t deger) { set_LC2Depo(deger); }
void Player::SetLC3Depo(int32_t deger) { set_LC3Depo(deger); }
void Player::SetLC4Depo(int32_t deger) { set_LC4Depo(deger); }
// The store must come before the recount, because recount_mounted_cannons reads the five fields
// and not the argument. With MC1Gemi 5 and the other three 0, changing LC1Gemi from 10 to 12 turns
// the total from 15 into 17; in the reverse order it would stay at 15 until another recount.
void Player::SetLC1Gemi(int32_t deger) {
  set_LC1Gemi(deger);
  recount_mounted_cannons();
}
void Player::SetMC1Gemi(int32_t deger) {
  set_MC1Gemi(deger);
  recount_mounted_cannons();
}
void Player::SetLC2Gemi(int32_t deger) {
  set_LC2Gemi(deger);
  recount_mounted_cannons();
}
void Player::SetLC3Gemi(int32_t deger) {
  set_LC3Gemi(deger);
  recount_mounted_cannons();
}
// The last of the five counts in the sum. A further mounted kind would need the same recount call
// in its setter and an entry in the list inside recount_mounted_cannons.
void Player::SetLC4Gemi(int32_t deger) {
  set_LC4Gemi(deger);
  recount_mounted_cannons();
}
// EtkinlikKalanLC4 is not part of the mounted sum, so no recount follows, despite the LC4 in its
// name.
void Player::SetEtkinlikKalanLC4(int32_t deger) { set_etkinlikKalanLC4(deger); }
void Player::SetMaksTopYuvasi(int32_t donenVeri) { set_oyuncuMaksTopYuvasi(donenVeri); }
void Player::SetDonanilmisTopSayisi(int32_t donenVeri) { set_oyuncuDonanilmisTopSayisi(donenVeri); }
void Player::SetOyuncuRutbePuan(int32_t deger) { set_oyuncuRutbePuan(deger); }
void Player::SetOyuncuTerubePuani(int32_t deger) { set_oyuncuTecrubePuan(deger); }
void Player::SetBuyuKarisimi(int32_t deger) { set_oyuncuBuyuKarisimi(deger); }
void Player::SetElitPuani(int32_t deger) { set_oyuncuElitPuan(deger); }
// The ammunition fields do not follow the setter names exactly: SifaGullesi goes to
// oyuncuSifaGulle, AlevGullesi to oyuncuAlevGulle and HavaiFisek to oyuncuHavaiFisekGulle. Code
// that listens for changes has to use the field names.
void Player::SetOyuncuSifaGullesi(int32_t deger) { set_oyuncuSifaGulle(deger); }
void Player::SetOyuncuAlevGullesi(int32_t deger) { set_oyuncuAlevGulle(deger); }
void Player::SetOyuncuHavaiFisek(int32_t deger) { set_oyuncuHavaiFisekGulle(deger); }
void Player::SetOyuncuKabakGulle(int32_t deger) { set_oyuncuKabakGulle(deger); }
void Player::SetOyuncuYildirimRoket(int32_t deger) { set_oyuncuYildirimRoket(deger); }
void Player::SetOyuncuBarut(int32_t deger) { set_oyuncuBarut(deger); }
void Player::SetOyuncuKalkan(int32_t deger) { set_oyuncuKalkan(deger); }
void Player::SetOyuncuAltin(int32_t deger) { set_oyuncuAltin(deger); }
void Player::SetOyuncuGumusAnahtar(int32_t deger) { set_oyuncuGumusAnahtar(deger); }
void Player::SetSeviyeYetenegiSaldiri(int32_t deger) { set_SeviyeYetenegiSaldiri(deger); }
void Player::SetSeviyeYetenegiSavunma(int32_t deger) { set_SeviyeYetenegiSavunma(deger); }
void Player::SetSeviyeYetenegiEkonomi(int32_t deger) { set_SeviyeYetenegiEkonomi(deger); }
// The field ends in BeceriYetenegi, not BeceriPuani, and the field of the next setter drops
// Toplam.
void Player::SetToplamHarcananBeceriPuani(int32_t deger) { set_ToplamHarcananBeceriYetenegi(deger); }
void Player::SetToplamKullanilabilirBeceriPuani(int32_t deger) {
  set_KullanilabilirBeceriPuani(deger);
}
void Player::SetOyuncuEtkinlikOzu(int32_t deger) { set_oyuncuEtkinlikOzu(deger); }
void Player::SetGuverteSeviyesi(int32_t deger) { set_GuverteSeviyesi(deger); }
void Player::SetOyuncuEtkinlikGemilerineVerilenZarar(float deger) {
  set_oyuncuEtkinlikGemilerineVerilenZarar(deger);
}
void Player::SetOyuncuInci(int32_t deger) { set_oyuncuInci(deger); }
void Player::SetOyuncuPremiumDurumu(int32_t deger) { set_OyuncuPremiumDurumu(deger); }
void Player::SetOyunYetkisiDurum(int32_t deger) { set_oyunYetkisiDurum(deger); }
void Player::SetOyuncuSavasPuani(int32_t deger) { set_oyuncuSavasPuani(deger); }
void Player::SetOyuncuHiztasi(int32_t deger) { set_oyuncuHizTasi(deger); }
void Player::SetOyuncuIsikTilsimi(int32_t deger) { set_oyuncuIsikTilsimi(deger); }
void Player::SetOyuncuIsinlanmaTasi(int32_t deger) { set_oyuncuIsinlanmaTasi(deger); }
void Player::SetOyuncuKristal(int32_t deger) { set_Kristal(deger); }
void Player::SetOyuncuGumusZipkin(int32_t deger) { set_oyuncuGumusZipkin(deger); }
void Player::SetOyuncuAltinZipkin(int32_t deger) { set_oyuncuAltinZipkin(deger); }
void Player::SetOyuncuBarutDurum(bool deger) { set_oyuncuBarutDurum(deger); }
void Player::SetOyuncuKalkanDurum(bool deger) { set_oyuncuKalkanDurum(deger); }
void Player::SetOyuncuTamirDurum(bool deger) { set_oyuncuTamirDurumu(deger); }
void Player::SetOyuncuKayitTarihi(const std::string& deger) { set_oyuncuKayitTarihi(deger); }
void Player::SetOyuncuFiloAd(const std::string& deger) { set_OyuncuFiloAd(deger); }
void Player::SetOyuncuFiloAciklamasi(const std::string& deger) { set_OyuncuFiloAciklama(deger); }
void Player::SetFiloAltin(int32_t deger) { set_FiloAltin(deger); }
void Player::SetFiloInci(int32_t deger) { set_FiloInci(deger); }
void Player::SetOyuncuFiloId(int32_t deger) { set_oyuncuFiloId(deger); }
void Player::SetoyuncuYetkiId(int32_t deger) { set_OyuncuYetkiID(deger); }
void Player::SetOyuncuSeviye(int32_t deger) { set_seviye(deger); }
void Player::SetColumbusTasarimi(int32_t deger) { set_ColumbusTasarimi(deger); }
void Player::SetKuruKafaBombaliTasarimi(int32_t deger) { set_KuruKafaBombaliTasarimi(deger); }
void Player::SetArcaTasarimi(int32_t deger) { set_ArcaGemiTasarimi(deger); }
void Player::SetMacellanTasarimi(int32_t deger) { set_MacellanGemiTasarimi(deger); }
void Player::SetInvisibleDragonTasarimi(int32_t deger) { set_InvisibleDragonTasarimi(deger); }
void Player::SetPoisonHeartedTasarimi(int32_t deger) { set_PoisonHeartedTasarimi(deger); }
void Player::SetZapataTasarimi(int32_t deger) { set_ZapataTasarimi(deger); }
void Player::SetJackTasarimi(int32_t deger) { set_JackTasarimi(deger); }
void Player::SetJesusTasarimi(int32_t deger) { set_JesusTasarimi(deger); }
void Player::SetDarkTasarimi(int32_t deger) { set_DarkTasarimi(deger); }
// The field is spelled KuruKafaliSiyaTasarimi, without the h of the setter's Siyah, so a rename
// has to cover both spellings.
void Player::SetKuruKafaliSiyahTasarimi(int32_t deger) { set_KuruKafaliSiyaTasarimi(deger); }
void Player::SetGunlukSistemGemisiBatirmaGoreviDuruyormu(int32_t deger) {
  set_GunlukSistemGemisiBatirmaGoreviDuruyormu(deger);
}
void Player::SetGunlukDenizYaratigiKesmeGoreviDuruyormu(int32_t deger) {
  set_GunlukDenizYaratigiKesmeGoreviDuruyormu(deger);
}
void Player::SetGunlukPiriltiToplama(int32_t deger) { set_GunlukPiriltiToplamaGoreviDuruyormu(deger); }
void Player::SetGunlukBaronaHasarver(int32_t deger) { set_GunlukBaronaHasarverGoreviDuruyormu(deger); }
void Player::SetAlinanGorevId(int32_t deger) { set_AlinanGorevId(deger); }
void Player::SetGorevIlerlemeSayisi(int32_t deger) { set_GorevIlerlemeSayisi(deger); }
void Player::SetHayaletGemiTasarimi(int32_t deger) { set_HayaletGemiTasarimi(deger); }
void Player::SetKurbanGemiTasarimi(int32_t deger) { set_KurbanGemiTasarimi(deger); }
void Player::SetCrusaderKingGemiTasarimi(int32_t deger) { set_CrusaderKingGemiTasarimi(deger); }
void Player::SetSultanGemiTasarimi(int32_t deger) { set_SultanGemiTasarimi(deger); }
void Player::SetValorGemiTasarimi(int32_t deger) { set_ValorGemiTasarimi(deger); }
void Player::SetBeceriDoldurmaSuresi(int32_t deger) { set_BeceriDoldurmaSuresi(deger); }
void Player::SetBeceriKritikIsabetIhtimali(int32_t deger) { set_BeceriKritikIsabetIhtimali(deger); }
void Player::SetBeceriTopYeri(int32_t deger) { set_BeceriTopYeri(deger); }
void Player::SetBeceriIsabetOlasiligi(int32_t deger) { set_BeceriIsabetOlasiligiArtma(deger); }
void Player::SetBeceriRoketHasari(int32_t deger) { set_BeceriRoketHasari(deger); }
void Player::SetBeceriTamir(int32_t deger) { set_BeceriTamir(deger); }
void Player::SetBeceriCan(int32_t deger) { set_BeceriCan(deger); }
void Player::SetBeceriHasarOnleme(int32_t deger) { set_BeceriHasarOnleme(deger); }
void Player::SetBeceriKacinma(int32_t deger) { set_BeceriKacinma(deger); }
void Player::SetBeceriRoketHasariOnleme(int32_t deger) { set_BeceriRoketHasariOnleme(deger); }
void Player::SetBeceriZipkinHasari(int32_t deger) { set_BeceriZipkinHasari(deger); }
void Player::SetBeceriZipkinDoldurmaSuresi(int32_t deger) {
  set_BeceriZipkinDoldurmaSuresi(deger);
  // The value is worked out from the fixed base 5.0 on each store, not from its previous value, so
  // pushing the same number twice does not lower it twice. Each point takes off 0.1: 0 gives 5.0,
  // 10 gives 4.0 and 20 gives 3.0.
  set_zipkinSaldiriHizi(5.0f - 0.1f * static_cast<float>(deger));
}
void Player::SetBeceriAltinKazanimi(int32_t deger) { set_BeceriAltinKazanimi(deger); }
void Player::SetBeceriSavasPuaniKazanimi(int32_t deger) { set_BeceriSavasPuaniKazanimi(deger); }
void Player::SetBeceriHiz(int32_t deger) { set_BeceriHiz(deger); }
void Player::SetOyuncuYardimciKaptanDurumu(int32_t deger, int32_t kalanDakika) {
  // The state is stored before the minutes, so a reaction to this first change still reads the old
  // yardimciKaptanKalanDakika.
  set_OyuncuYardimciKaptanDurumu(deger);
  set_yardimciKaptanKalanDakika(kalanDakika);
}
void Player::SetOyuncuOzelGemi(int32_t deger1, int32_t deger2, int32_t deger3) {
  // One store per field: a reaction to the change of oyuncuOzelGemi1 still finds the previous
  // second and third values.
  set_oyuncuOzelGemi1(deger1);
  set_oyuncuOzelGemi2(deger2);
  set_oyuncuOzelGemi3(deger3);
}
void Player::SetOyuncuHaritalarVeParcalari(int32_t vegaParca, int32_t vega, int32_t siriusParca,
                                           int32_t sirius, int32_t capellaParca, int32_t capella,
                                           int32_t regulusParca, int32_t regulus) {
  // Eight separate stores in parameter order. A reaction to an early one reads old values for
  // those still to come; the set is complete only after set_RegulusHaritasi.
  set_VegaHaritaParcasi(vegaParca);
  set_VegaHaritasi(vega);
  set_SiriusHaritaParcasi(siriusParca);
  set_SiriusHaritasi(sirius);
  set_CapellaHaritaParcasi(capellaParca);
  set_CapellaHaritasi(capella);
  set_RegulusHaritaParcasi(regulusParca);
  set_RegulusHaritasi(regulus);
}
// The second parameter has no name because the body does not use it, which avoids an
// unused-parameter warning while the signature still accepts what the call hands over. The other
// three Govdesi setters do the same.
void Player::SetOyuncuVegaGovdesi(int32_t deger, const std::string& /*bitisTarihi*/) {
  set_VegaGovdesi(deger);
}
void Player::SetOyuncuSiriusGovdesi(int32_t deger, const std::string& /*bitisTarihi*/) {
  set_SiriusGovdesi(deger);
}
void Player::SetOyuncuCapellaGovdesi(int32_t deger, const std::string& /*bitisTarihi*/) {
  set_CapellaGovdesi(deger);
}
void Player::SetOyuncuRegulusGovdesi(int32_t deger, const std::string& /*bitisTarihi*/) {
  set_RegulusGovdesi(deger);
}

// The pushed counts are outside input: they add with two's-complement wrap-around rather than
// overflow.
void Player::recount_mounted_cannons() {
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps modulo 2^32. A negative
  // count still adds up properly in this form: 10 and -3 give 7.
  uint32_t sum = 0;
  // All five fields are read afresh instead of adding a difference, so a repeated push cannot make
  // the total drift. With 10, 5, 0, 20 and 3 the sum is 38.
  for (int32_t n : {LC1Gemi, MC1Gemi, LC2Gemi, LC3Gemi, LC4Gemi}) sum += static_cast<uint32_t>(n);
  // The cast keeps the same bits: 2147483647 and 1 add up to 2147483648, which is stored as
  // -2147483648. The total goes through its field setter, so its change event follows that of the
  // count that caused the recount.
  set_oyuncuDonanilmisTopSayisi(static_cast<int32_t>(sum));
}

void Player::SetOyuncuId(int32_t deger) { set_oyuncuId(deger); }
void Player::SetHBKitabi(int32_t deger) { set_hbKitabi(deger); }
void Player::SetReferansId(int32_t deger) { set_referansId(deger); }
