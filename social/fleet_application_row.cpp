/*
 * Passes the accept and reject presses of an application row on to the fleet membership functions.
 * The applicant is identified by nothing but the label's text, read at the moment of the press, so
 * that label must hold the exact player name. describe() publishes the handlers under the names
 * the template binds.
 */
#include "social/fleet_application_row.h"

#include "model/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/label.h"
#include "social/fleet_membership.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace {

// An empty handle gives an empty name, and the press is still passed on with it.
std::string name_of(const platform::Handle<platform::Label>& label) {
  const platform::Label* l = label.get();
  return l ? l->text() : std::string();
}

}  // namespace

void FiloAramaListeleme::awake() {
  ui::set_text(kabulText, shell_text("Filoyakabulet"));
  ui::set_text(RedText, shell_text("filoyareddet"));
}

void FiloAramaListeleme::filoOyuncuBasvurusuKabulEt() {
  if (GameManager* gm = GameManager::gm) social::FiloyaBasvuranOyuncuyuKabulEt(*gm, name_of(OyuncuAd));
}

void FiloAramaListeleme::filoOyuncuBasvurusuRedEt() {
  if (GameManager* gm = GameManager::gm) social::FiloyaBasvuranOyuncuRedEt(*gm, name_of(OyuncuAd));
}

void FiloAramaListeleme::describe(platform::Fields& f) {
  f.ref("OyuncuAd", OyuncuAd, platform::Optional);
  f.ref("kabulText", kabulText, platform::Optional);
  f.ref("RedText", RedText, platform::Optional);
  f.ref("profilText", profilText, platform::Optional);
  f.handler("filoOyuncuBasvurusuKabulEt", &FiloAramaListeleme::filoOyuncuBasvurusuKabulEt);
  f.handler("filoOyuncuBasvurusuRedEt", &FiloAramaListeleme::filoOyuncuBasvurusuRedEt);
}
