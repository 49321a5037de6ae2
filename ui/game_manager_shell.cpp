// GameManager's shell: its scene fields, the start sequence, the game clock with the auction
// label, the per-frame tick and the shell's handlers. Added to GameManager as a feature by
// register_shell_components().

#include <chrono>
#include <string>

#include "core/game_manager.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/render/audio.h"
#include "platform/render/audio_source.h"
#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/game_manager_shell.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace {

using platform::Optional;
using platform::Required;

constexpr std::chrono::hours kGameClockOffset{3};  // the game clock is UTC + 3 hours
constexpr size_t kFleetIslands = 10;

// Field names of the numbered scene references.
constexpr const char* kBuyukMapSt[] = {
    "BuyukMapSt1GemiIcon",  "BuyukMapSt2GemiIcon",  "BuyukMapSt3GemiIcon",  "BuyukMapSt4GemiIcon",
    "BuyukMapSt5GemiIcon",  "BuyukMapSt6GemiIcon",  "BuyukMapSt7GemiIcon",  "BuyukMapSt8GemiIcon",
    "BuyukMapSt9GemiIcon",  "BuyukMapSt10GemiIcon", "BuyukMapSt11GemiIcon", "BuyukMapSt12GemiIcon",
    "BuyukMapSt13GemiIcon", "BuyukMapSt14GemiIcon"};
constexpr const char* kBuyukMapSH[] = {"BuyukMapSH1GemiIcon", "BuyukMapSH2GemiIcon", "BuyukMapSH3GemiIcon"};
constexpr const char* kSeviyeMiniHarita[] = {
    "Seviye2MiniHaritaSrite",  "Seviye3MiniHaritaSrite",  "Seviye4MiniHaritaSrite",
    "Seviye5MiniHaritaSrite",  "Seviye6MiniHaritaSrite",  "Seviye7MiniHaritaSrite",
    "Seviye8MiniHaritaSrite",  "Seviye9MiniHaritaSrite",  "Seviye10MiniHaritaSrite",
    "Seviye11MiniHaritaSrite", "Seviye12MiniHaritaSrite", "Seviye13MiniHaritaSrite",
    "Seviye14MiniHaritaSrite"};

// A list of objects described as one optional reference per name.
template <size_t N>
void numbered_refs(platform::Fields& f, const char* const (&names)[N], std::vector<GameManager::Object>& refs) {
  refs.resize(N);
  for (size_t i = 0; i < N; ++i) f.ref(names[i], refs[i], Optional);
}

int civil_hour(const platform::CivilTime& t) { return t.hour; }
int civil_minute(const platform::CivilTime& t) { return t.minute; }

void describe_shell(GameManager& g, platform::Fields& f) {
  // The shell's own objects.
  f.ref("zamanText", g.zamanText, Required);
  f.ref("AndroidSurumUi", g.AndroidSurumUi, Required);
  f.ref("WindowsSurumUi", g.WindowsSurumUi, Required);
  f.ref("BildirimPaneli", g.BildirimPaneli, Required);
  f.ref("BildirimPaneliBaslikText", g.BildirimPaneliBaslikText, Required);
  f.ref("BildirimPaneliMesajText", g.BildirimPaneliMesajText, Required);
  f.ref("GemiGulleAtmaSesi", g.GemiGulleAtmaSesi, Required);
  f.ref("GemiZipkinAtmaSesi", g.GemiZipkinAtmaSesi, Required);
  f.ref("ProfilOyuncuId", g.ProfilOyuncuId, Required);
  f.ref("KayitTarihi", g.KayitTarihi, Required);
  f.ref("FiloAna", g.FiloAna, Required);
  f.ref("FiloIci", g.FiloIci, Required);
  f.ref("FiloKurulacakKisim", g.FiloKurulacakKisim, Required);
  f.ref("FiloBaslangic", g.FiloBaslangic, Required);
  f.ref("FiloArama", g.FiloArama, Required);
  f.ref("SunucuTahtasiObje", g.SunucuTahtasiObje, Required);
  f.string("Version", g.Version);

  // Objects of the other areas' scene files.
  f.ref("FiloOfisi", g.FiloOfisi, Optional);
  f.ref("SunucuTahtasi", g.SunucuTahtasi, Optional);
  f.ref("Kamera", g.Kamera, Optional);
  f.ref("MainCamera", g.MainCamera, Optional);
  f.ref("MiniMapCamera", g.MiniMapCamera, Optional);
  f.ref("WinMiniMapArkaPlan", g.WinMiniMapArkaPlan, Optional);
  f.strings("miniMapArkaPlanlar", g.miniMapArkaPlanlar);
  f.strings("miniMapSHArkaPlanlar", g.miniMapSHArkaPlanlar);
  f.strings("miniMapTilsimArkaPlanlar", g.miniMapTilsimArkaPlanlar);
  f.strings("miniMapEtkinlikHaritalariArkaPlanlar", g.miniMapEtkinlikHaritalariArkaPlanlar);
  numbered_refs(f, kBuyukMapSt, g.BuyukMapStGemiIcon);
  numbered_refs(f, kBuyukMapSH, g.BuyukMapSHGemiIcon);
  numbered_refs(f, kSeviyeMiniHarita, g.SeviyeMiniHaritaSrite);
  f.refs("miniHaritaFiloKisaAdlari", g.miniHaritaFiloKisaAdlari);
  f.refs("kameraLimitleri", g.kameraLimitleri);
  f.refs("SHkameraLimitleri", g.SHkameraLimitleri);
  f.refs("TilsimKameraLimitleri", g.TilsimKameraLimitleri);
  f.refs("EtkinlikHaritalariKameraLimitleri", g.EtkinlikHaritalariKameraLimitleri);
  f.ref("SesSlider", g.SesSlider, Optional);
  f.ref("AyarlarGrafik", g.AyarlarGrafik, Optional);
  f.ref("AyarlarDil", g.AyarlarDil, Optional);
  f.ref("AyarlarSes", g.AyarlarSes, Optional);
  f.ref("AyarlarKontrol", g.AyarlarKontrol, Optional);
  f.ref("AyarlarDestek", g.AyarlarDestek, Optional);
  f.ref("AyarlarHesapAyarlari", g.AyarlarHesapAyarlari, Optional);
  f.ref("otoRoketDropDown", g.otoRoketDropDown, Optional);
  f.ref("AyarlarIsimDegistirYeniNickTXT", g.AyarlarIsimDegistirYeniNickTXT, Optional);
  f.ref("AyarlarIsimDegistirMailText", g.AyarlarIsimDegistirMailText, Optional);
  f.ref("AyarlarMailDegistirmeEskiMail", g.AyarlarMailDegistirmeEskiMail, Optional);
  f.ref("AyarlarMailDegistirmeYeniMail", g.AyarlarMailDegistirmeYeniMail, Optional);
  f.ref("SifreDegistirSifre", g.SifreDegistirSifre, Optional);
  f.ref("SifreDegistirTekrarSifre", g.SifreDegistirTekrarSifre, Optional);
  f.ref("AyarlarSifreDegistirMail", g.AyarlarSifreDegistirMail, Optional);
  f.ref("AyarlarHesapSilMailText", g.AyarlarHesapSilMailText, Optional);
  f.ref("SinifGemileri", g.SinifGemileri, Optional);
  f.ref("OzelGemiler", g.OzelGemiler, Optional);
  f.ref("oyuncuOlduPanel", g.oyuncuOlduPanel, Optional);
  f.ref("dogmaSaniye", g.dogmaSaniye, Optional);
  f.ref("YenidenisinlanTXT", g.YenidenisinlanTXT, Optional);
  f.ref("YenidenisinlanBTN", g.YenidenisinlanBTN, Optional);
  f.ref("YardimciKaptanSistemGemilerineSaldir", g.YardimciKaptanSistemGemilerineSaldir, Optional);
  f.ref("YardimciKaptanTentakellereSaldir", g.YardimciKaptanTentakellereSaldir, Optional);
  f.ref("YardimciKaptanDenizYaratiklarinaSaldir", g.YardimciKaptanDenizYaratiklarinaSaldir, Optional);
  f.ref("YardimciKaptanPiriltiTopla", g.YardimciKaptanPiriltiTopla, Optional);
  f.ref("GullePanel", g.GullePanel, Optional);
  f.ref("WindowsGullePanel", g.WindowsGullePanel, Optional);
  f.ref("WindowsZipkinPanel", g.WindowsZipkinPanel, Optional);
  f.ref("Chat", g.Chat, Optional);
  f.ref("winchatinputfield", g.winchatinputfield, Optional);
  f.ref("casusInputFields", g.casusInputFields, Optional);

  f.handler("OpenWebsite", &GameManager::OpenWebsite);
  f.handler("SetSuncuTahtasi", &GameManager::SetSuncuTahtasi);
}

void start_shell(GameManager& g) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) {
    // The scene's start order puts the menu manager first; without it nothing below can run.
    platform::console::error("GameManager started before MenuManager; start sequence skipped");
    return;
  }
  if (platform::Label* version = mm->GirisYapVersionText.get()) version->set_text("Version : " + g.Version);
  g.FiloAdalariSahibiKisaAdlari.assign(kFleetIslands, platform::net::NetString());
  if (platform::GameObject* phone = g.AndroidSurumUi.get()) phone->set_active(true);
  platform::RenderSystem::of(g.scene()).audio().set_paused(true);

  g.turkeyTime = g.GetTurkeyTime();
  const platform::CivilTime now = platform::to_civil(g.turkeyTime);
  g.lastCheckedHour = civil_hour(now);
  g.lastCheckedMinute = civil_minute(now);
  g.OnMinuteChanged(g.lastCheckedMinute);
}

void update_shell(GameManager& g) {
  g.turkeyTime = g.GetTurkeyTime();
  const platform::CivilTime now = platform::to_civil(g.turkeyTime);
  if (civil_hour(now) != g.lastCheckedHour) {
    g.lastCheckedHour = civil_hour(now);
    g.OnHourChanged(g.lastCheckedHour);
  }
  if (civil_minute(now) != g.lastCheckedMinute) {
    g.lastCheckedMinute = civil_minute(now);
    g.OnMinuteChanged(g.lastCheckedMinute);
  }
  if (g.OyunaGirisYapildimi) {
    g.SoldakiSaldiriBilgiMenusu();
    g.BanasaldiranBilgiMenusu();
  }
}

}  // namespace

void add_game_manager_shell() { GameManager::add_feature({&describe_shell, &start_shell, &update_shell}); }

platform::SystemTime GameManager::GetTurkeyTime() const { return scene().clock().utc_now() + kGameClockOffset; }

void GameManager::OnMinuteChanged(int32_t currentMinute) {
  if (is_server_only()) return;
  if (platform::Label* label = zamanText.get())
    label->set_text(shell_text("Ihalekalanzaman") + std::to_string(59 - currentMinute));
}

void GameManager::OnHourChanged(int32_t /*currentHour*/) {}

void GameManager::OpenWebsite() {
  if (services && services->device && !services->site_url.empty()) services->device->open_url(services->site_url);
}

void GameManager::SetSuncuTahtasi() {
  platform::GameObject* board = SunucuTahtasiObje.get();
  if (board && SunucuTahtasi) board->set_active(SunucuTahtasi->is_on());
}
