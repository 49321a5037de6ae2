// The auto-rocket setting: the drop-down's choice is kept in the settings and sent to the
// server, which fires the rockets; its answer shows a notice, and the client's copy and the
// drop-down follow it without a second request.

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "ui/notices.h"
#include "world/shortcut_bar.h"

namespace world {

namespace {
constexpr const char* kOtoRoketDurumu = "otoRoketDurumu";
}  // namespace

void OtoRoketDurumuDegistir(GameManager& gm) {
  const platform::Dropdown* d = gm.otoRoketDropDown.get();
  if (!d) return;
  const int32_t v = d->value();
  if (platform::PrefsStore* p = shortcut_prefs()) p->set_int(kOtoRoketDurumu, v);
  if (Player* me = model::my_ship()) me->OtoRoketDurumuDegistir(v);
}

void TargetOtoRoketDurumuDegistir(const on::Player::TargetOtoRoketDurumuDegistir& e) {
  if (!model::is_my_ship(e.self)) return;
  const int32_t v = e.yeniOtoRoketDurumu;
  if (v == 1) notices::notice("HizliAyar", "OtomatikRoketAcikBildirim");
  else if (v == 0) notices::notice("HizliAyar", "OtomatikRoketKapaliBildirim");
  e.self.set_OtoRoketDurumu(v);
  // The drop-down shows the server's mode silently: telling the server again would only echo.
  GameManager* gm = GameManager::gm;
  platform::Dropdown* d = gm ? gm->otoRoketDropDown.get() : nullptr;
  if (!d || v < 0 || v >= d->option_count() || d->value() == v) return;
  d->set_value_without_notify(v);
  if (platform::PrefsStore* p = shortcut_prefs()) p->set_int(kOtoRoketDurumu, v);
}

}  // namespace world
