/*
 * Opens the ranking pages and fills the player and fleet lists from the server's replies. A page
 * handler chooses the visible page and requests its data; each list reply then clears the old
 * rows, limits its count to the arrays received and adds rows one by one. Both lists number their
 * places with the same counter, gm.Sira, which the adders raise and the replies set back to 0, so
 * the next list starts at place 1.
 */
#include "social/rankings.h"

#include <algorithm>
#include <optional>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/text/number_format.h"
#include "platform/text/parse.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/number_shortening.h"
#include "ui/scene_helpers.h"

namespace social {

namespace {

constexpr int32_t kPlayerRowLimit = 100;
// This id opens the rank page, which is separate from the list page used by ids 0 to 3.
constexpr int kRankPage = 4;

// Rows take their template's name followed by their index, so that a path names one row.
platform::GameObject* add_row(const platform::Handle<platform::GameObject>& content,
                              const platform::Handle<platform::GameObject>& row_template, size_t index) {
  platform::GameObject* box = content.get();
  platform::GameObject* row = box ? ui::make_row(*box, row_template) : nullptr;
  if (row) row->set_name(row->name() + std::to_string(index));
  return row;
}

void set_label(platform::GameObject& row, std::string_view child, std::string_view text) {
  if (auto* label = ui::child<platform::Label>(row, child)) label->set_text(text);
}

// The rows a reply builds: its count (a negative one is none), within the lists it indexes.
size_t reply_rows(int32_t count, size_t shortest_list) {
  // A count of 50 with a shortest list of 40 gives 40 rows. The negative count is raised to 0
  // before the cast, since -1 as a size_t would be huge and let the whole list through.
  return std::min(static_cast<size_t>(std::max<int32_t>(count, 0)), shortest_list);
}

// Destroys every row of a list and forgets them.
void clear_list(const platform::Handle<platform::GameObject>& content, std::vector<platform::Handle<platform::GameObject>>& rows) {
  // The handles are dropped even when the content object is missing, so the next row index starts
  // at 0 again.
  rows.clear();
  if (platform::GameObject* box = content.get()) ui::destroy_children(*box);
}

}  // namespace

void NormalSirlamaAc(GameManager& gm, int acilacakSiralamaId) {
  // The rank page only changes what is visible; no request is sent for it.
  if (acilacakSiralamaId == kRankPage) {
    RutbeSirlamasiAc(gm);
    return;
  }
  if (acilacakSiralamaId < 0 || acilacakSiralamaId > 3) return;
  // Only ranking 0 resets the chooser; for 1 to 3 it keeps its present value.
  if (acilacakSiralamaId == 0)
    if (platform::Dropdown* chooser = gm.SiralamaDropDown.get()) {
      // Set from code: the chooser's change event would send the request a second time.
      chooser->set_value_without_notify(0);
      chooser->refresh_shown_value();
    }
  ui::show(gm.NormalSiralama, true);
  ui::show(gm.RutbeSiralamsi, false);
  if (Player* p = model::my_ship()) p->SiralamaYukle(acilacakSiralamaId);
}

void RutbeSirlamasiAc(GameManager& gm) {
  ui::show(gm.RutbeSiralamsi, true);
  ui::show(gm.NormalSiralama, false);
}

// Returns false only for a score that is not a 32-bit whole number, which tells the caller to
// stop. The score is parsed before the counter moves, so a bad entry uses up no place. A row that
// cannot be built still returns true.
bool AddItemsMenuSiralama(GameManager& gm, const std::string& gelenoyuncuadi, const std::string& gelenPuan) {
  const std::optional<int32_t> score = platform::parse_int32(gelenPuan);
  if (!score) return false;
  // In a reply of 120 players, the first 100 get rows and the counter runs on to 120.
  if (++gm.Sira > kPlayerRowLimit) return true;  // places past 100 are counted, not shown
  platform::GameObject* row = add_row(gm.MenuSiralamacontent, gm.MenuSiralamaitemPrefab, gm.MenuSiralamaitemList.size());
  if (!row) return true;
  set_label(*row, "Ad", gelenoyuncuadi);
  set_label(*row, "TecrubePuaniTXT", ui::grouped(*score));
  set_label(*row, "Sira", ui::plain(gm.Sira));
  gm.MenuSiralamaitemList.push_back(row->handle());
  return true;
}

void AddItemsFiloSiralama(GameManager& gm, const std::string& gelenfiloadi, const std::string& gelenFiloKisaltma,
                          float gelenFiloTp) {
  // The place is counted before the row is made, so a row that fails leaves a gap in the places
  // shown. This list has no limit of 100.
  ++gm.Sira;
  platform::GameObject* row = add_row(gm.FiloSiralamasicontent, gm.FiloSiralamasiitemPrefab, gm.FiloSiralamasiitemList.size());
  if (!row) return;
  set_label(*row, "Sira", ui::plain(gm.Sira));
  set_label(*row, "Ad", gelenfiloadi + "   (" + gelenFiloKisaltma + ")");
  set_label(*row, "TecrupePuani", SayilariKisalt(gelenFiloTp));
  gm.FiloSiralamasiitemList.push_back(row->handle());
}

void TargetSiralamaYukle(const on::Player::TargetSiralamaYukle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  clear_list(gm->MenuSiralamacontent, gm->MenuSiralamaitemList);
  const size_t rows = reply_rows(e.donenUyeSayisi, std::min(e.donenKullaniciAdlari.size(), e.donenPuanlar.size()));
  // A score the server wrote wrong ends the list: the rows before it stay.
  for (size_t i = 0; i < rows; ++i)
    if (!AddItemsMenuSiralama(*gm, e.donenKullaniciAdlari[i], e.donenPuanlar[i])) break;
  // The reset also runs after a bad score has ended the loop early; without it the next list would
  // continue from the old place.
  gm->Sira = 0;
}

void KendiSiramiGoster(const on::Player::KendiSiramiGoster& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  ui::set_text(gm->kullaniciSiralamaText, ui::plain(e.kullaniciSiralamasi));
  ui::set_text(gm->kullaniciSiralamaadiText, e.kullaniciAdi);
  // "N0" writes the amount with digit grouping and no decimals.
  ui::set_text(gm->kullaniciSiralamamiktarText, platform::format_number(e.kullanicitpepbp, "N0"));
}

void TargetFiloSiralamaYukle(const on::Player::TargetFiloSiralamaYukle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  clear_list(gm->FiloSiralamasicontent, gm->FiloSiralamasiitemList);
  // Names, tags and points are read with one index, so the shortest of the three arrays sets the
  // limit.
  const size_t rows = reply_rows(
      e.donenUyeSayisi, std::min({e.donenFiloAdlari.size(), e.donenFiloKisaAdi.size(), e.donenFiloTp.size()}));
  for (size_t i = 0; i < rows; ++i) AddItemsFiloSiralama(*gm, e.donenFiloAdlari[i], e.donenFiloKisaAdi[i], e.donenFiloTp[i]);
  gm->Sira = 0;
}

}  // namespace social
