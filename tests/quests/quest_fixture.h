#pragma once
// The quest tests run on the shipped game (tests/support/shipped_game.h) with my ship, in a
// language where every key shows as "[key]": a label then says which key it shows, and a fixed
// text stands out as unbracketed.
//
//   QuestGame f;
//   f.level(6);
//   f.pick(4);                       // the list entry's button of quest 4
//   EXPECT_EQ(f.pane("GorevBasligi"), "[GunluksistembarongorevBaslik]");

#include <string>
#include <string_view>

#include "platform/net/network_identity.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "quests/quest_panel.h"
#include "tests/support/handlers.h"
#include "tests/support/shipped_game.h"
#include "ui/languages_manager.h"

namespace quests_test {

inline const std::string kPanel = "/QuestCanvas/SH1GunlukGorevlerPanel";
inline const std::string kPane = kPanel + "/GorevAciklamaAlani";
inline const std::string kList = kPanel + "/GorevListesi";
inline const std::string kTracker = "/Canvas/OyunIciPanel/AndroidSurumUi/GorevlerObjesi";
inline const std::string kPage = "/QuestCanvas/GunlukGirisOduluSayfasi";
inline const char* const kEntries[4] = {"GunlukSistemGemisiBatirmaGorev", "GunlukDenizYaratigiBatirmaGorevi",
                                        "GunlukPiriltiToplamaGorevi", "GunlukBaronaHasarverGorevi"};

// Every key of the English file, mapped to "[key]".
inline void use_bracketed_language() {
  LanguagesManager* lm = LanguagesManager::Instance;
  ASSERT_TRUE(lm);
  languages::TextTable bracketed;
  for (const auto& [key, text] : lm->texts) bracketed.emplace(key, "[" + key + "]");
  ASSERT_FALSE(bracketed.empty());
  lm->texts = std::move(bracketed);
}

struct QuestGame : test_support::ShippedGame {
  explicit QuestGame(test_support::GameOptions o = {}) : ShippedGame(std::move(o)) { use_bracketed_language(); }

  // ---- the server's pushes and calls, through the receivers ----
  // The login's answer: the login screen gives way to the sea and the HUD.
  void signed_in() { login_reply(true, {104.4f, 276.4f}, 3); }
  void level(int32_t v) { deliver("TargetSetOyuncuSeviye", {v}); }
  void held(int32_t v) { deliver("TargetSetAlinanGorevId", {v}); }
  void progress(int32_t v) { deliver("TargetSetGorevIlerlemeSayisi", {v}); }
  void offers(int32_t q1, int32_t q2, int32_t q3, int32_t q4) {
    deliver("TargetSetGunlukSistemGemisiBatirmaGoreviDuruyormu", {q1});
    deliver("TargetSetGunlukDenizYaratigiKesmeGoreviDuruyormu", {q2});
    deliver("TargetSetGunlukPiriltiToplama", {q3});
    deliver("TargetSetGunlukBaronaHasarver", {q4});
  }
  // A broadcast of the game manager, which shares my ship's session.
  void broadcast(std::string_view name) {
    auto* id = gm().game_object().get_component<platform::net::NetworkIdentity>();
    ASSERT_TRUE(id);
    id->set_context(&session);
    deliver_to(gm(), "GameManager", name, {});
  }

  QuestManager& quest_manager() {
    QuestManager* q = QuestManager::questManager.get();
    EXPECT_TRUE(q) << "the quest manager has not registered";
    return *q;
  }
  // What a list entry's button does.
  void pick(int gorevId) {
    test_support::call_handler(quest_manager(), "GorevBilgileriniGenislet", platform::HandlerArg::of(gorevId));
  }

  // ---- what is shown ----
  std::string pane(std::string_view child) { return ui.text(kPane + "/" + std::string(child)); }
  std::string tracker_title() { return ui.text(kTracker + "/OyunIciGorevMiniBaslikText"); }
  std::string tracker_line() { return ui.text(kTracker + "/OyunIciGorevMiniAciklamaText"); }
  // The shown badges with their amounts ("AltinOdul 900, TecrubePuaniOdul 1000"); a hidden badge
  // that still holds an amount shows up as "InciOdul hidden 2000".
  std::string badges() {
    std::string out;
    for (const char* name : {"AltinOdul", "TecrubePuaniOdul", "InciOdul", "BuyuOdul"}) {
      const std::string path = kPane + "/Oduller/" + name;
      const std::string amount = ui.text(path + "/OdulMiktari");
      const bool on = ui.at(path).active_self();
      if (!on && amount.empty()) continue;
      if (!out.empty()) out += ", ";
      out += std::string(name) + (on ? " " : " hidden ") + amount;
    }
    return out;
  }
  // The pane's shown buttons: "accept", "cancel", "claim", joined by "+"; "" for none.
  std::string buttons() {
    std::string out;
    const std::pair<const char*, const char*> all[] = {
        {"GoreviKabulEtButton", "accept"}, {"GoreviIptalEtButton", "cancel"}, {"GorevOdulunuAlButton", "claim"}};
    for (const auto& [name, word] : all)
      if (ui.at(kPane + "/" + name).active_self()) out += (out.empty() ? "" : "+") + std::string(word);
    return out;
  }
  // The shown list entries as "title / sub-line", one per line.
  std::string list() {
    std::string out;
    for (const char* e : kEntries)
      if (ui.at(kList + "/" + e).active_self())
        out += ui.text(kList + "/" + e + "/MiniBaslik") + " / " + ui.text(kList + "/" + e + "/MiniAciklama") + "\n";
    return out;
  }
  // The newest log-book line, or "".
  std::string last_log() { return gm().SeyirDefteriliste.empty() ? std::string() : gm().SeyirDefteriliste.front(); }
  size_t log_lines() { return gm().SeyirDefteriliste.size(); }
};

}  // namespace quests_test
