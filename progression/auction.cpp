/*
 * Connects the auction's bid fields, labels and end time on GameManager with the server's calls.
 * TeklifVer() sends a bid out through my ship; the other three functions take pushes in and write
 * a label, the time left or a log-book line. No bid is kept or compared here, so a label changes
 * only when a push arrives.
 */
#include "progression/auction.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "ui/feature_support.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// The prize kinds of the win broadcast and the keys of their log-book lines.
struct Prize {
  // kind is matched against the broadcast's odulTuru; key is what shell_text() turns into the log
  // line.
  std::string_view kind;
  std::string_view key;
};
constexpr Prize kPrizes[] = {
    {"Kalkan", "ihaleKalkan"}, {"Havai", "ihaleHavai"}, {"Alev", "ihaleAlev"},   {"HizTasi", "ihaleHizTasi"},
    {"LC3", "ihaleLc3"},       {"Barut", "ihaleBarut"}, {"Roket", "ihaleRoket"}, {"AltinZipkin", "ihaleZipkin"},
};

// The highest-bid label of item 1 to 8, or nullptr.
const GameManager::Text* highest_bid_label(const GameManager& gm, int32_t itemId) {
  // The order must be item order, because item n is read at index n - 1.
  const GameManager::Text* labels[kIhaleEsyalari] = {
      &gm.EnYuksekTeklifVerenKullaniciItem1, &gm.EnYuksekTeklifVerenKullaniciItem2,
      &gm.EnYuksekTeklifVerenKullaniciItem3, &gm.EnYuksekTeklifVerenKullaniciItem4,
      &gm.EnYuksekTeklifVerenKullaniciItem5, &gm.EnYuksekTeklifVerenKullaniciItem6,
      &gm.EnYuksekTeklifVerenKullaniciItem7, &gm.EnYuksekTeklifVerenKullaniciItem8};
  return itemId >= 1 && itemId <= kIhaleEsyalari ? labels[itemId - 1] : nullptr;
}

}  // namespace

void TeklifVer(GameManager& gm, int itemId) {
  // Widened before the subtraction, so that even the smallest int can't overflow.
  const GameManager::Input* holder = ui::at(gm.teklifInputFields, int64_t{itemId} - 1);
  platform::InputField* field = holder ? holder->get() : nullptr;
  // The field is used below without a null test of its own, so a missing field must give no number
  // here.
  const std::optional<int32_t> altin = ui::whole_number(field);
  if (!altin) return;
  if (Player* ship = model::my_ship()) ship->SunucuAltinBasIhale(*altin, itemId);
  field->set_text("");
}

void TargetSetOyuncuEnYuksekTeklif(const on::Player::TargetSetOyuncuEnYuksekTeklif& e) {
  const GameManager* gm = GameManager::gm;
  if (const GameManager::Text* label = gm ? highest_bid_label(*gm, e.itemId) : nullptr)
    ui::set_text(*label, e.donenVeri);
}

void TargetSetOyuncuIhaleZaman(const on::Player::TargetSetOyuncuIhaleZaman& e) {
  GameManager* gm = GameManager::gm;
  const float seconds = e.donenIhaleninBitmesineKalanZaman;
  if (!gm) return;
  // NaN would pass both range comparisons, so isfinite() has to be tested as well. A refused push
  // returns before either stored time is touched, which keeps the two in step.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > kIhaleEnUzunSure) {
    platform::console::warning("auction: a time left of " + std::to_string(seconds) + " seconds is ignored");
    return;
  }
  gm->ihaleninBitmesineKalanZamanFloat = seconds;
  // The end is kept as a point in local time: 90 seconds received at 12:00:00 gives 12:01:30.
  gm->IhaleninBitecegiZaman =
      gm->scene().clock().local_now() +
      std::chrono::duration_cast<platform::SystemTime::duration>(std::chrono::duration<double>(seconds));
}

void RpcSetIhaleOdul(const on::GameManager::RpcSetIhaleOdul& e) {
  const Player* ship = model::my_ship();
  // The broadcast names one winner, so any other client leaves here.
  if (!ship || ship->oyuncuadi != e.kullaniciAdi) return;
  for (const Prize& p : kPrizes)
    if (p.kind == e.odulTuru) e.self.AddItemsSeyirDefteri(shell_text(p.key));
}

}  // namespace progression
