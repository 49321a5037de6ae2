/*
 * Draws the quest list, the detail pane and the in-game tracker from the fields of my ship, with
 * texts, targets and rewards taken from the quest version that fits the quest id and the ship's
 * level. GorevPaneliniYukle fills the list; GorevBilgileriniGenislet fills the pane and, for a
 * held quest, the tracker, and records the quest it drew. The accept, cancel and claim methods
 * only send calls through the ship. Their outcome becomes visible when later pushes call the
 * drawing methods again.
 */
#include "quests/quest_panel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/label.h"
#include "quests/quest_table.h"
#include "ui/feature_support.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

// Empty until start() assigns it, which is why the callers in quest_calls.cpp test it first.
platform::Handle<QuestManager> QuestManager::questManager;

namespace {

using quests::GoalLineForm;
using quests::QuestVersion;
using ui::set_text;
using ui::show;

// Quests 1 to 3: prefix, goal text, opener, progress, "/20)". A progress past the target shows as
// the target.
std::string count_line(GoalLineForm form, std::string_view goal, int32_t progress) {
  // The opener has to bring the opening bracket, because only the closing one is added here. With
  // a target of 20, a progress of 23 ends the line in "20/20)".
  std::string line(form.prefix);
  line += goal;
  line += form.opener;
  line += std::to_string(std::min(progress, quests::kCountTarget));
  line += "/" + std::to_string(quests::kCountTarget) + ")";
  return line;
}

// Matches the target exactly and gives the table's own spelling of the number; a target not in the
// table gives empty text.
std::string_view baron_digits(int32_t target) {
  for (const quests::BaronTarget& t : quests::kBaronTargets)
    if (t.target == target) return t.digits;
  return {};
}

// Quest 4: the target written out, the goal text, then the progress (or, once complete, the
// target again) against the target.
std::string baron_line(const QuestVersion& v, std::string_view goal, int32_t progress, bool complete) {
  // The same digits serve as the leading amount and as the right side of the fraction, so both are
  // spelled alike. Once complete they also replace the progress, which hides any overshoot.
  const std::string digits(baron_digits(v.target));
  std::string line = digits + " x ";
  line += goal;
  line += "(" + (complete ? digits : platform::format_number(progress, "N0")) + "/" + digits + ")";
  return line;
}

// Pane is the detail pane's wording, Tracker the in-game line of a held quest, and Complete that
// same line once the target is reached.
enum class Form { Pane, Tracker, Complete };

// Quest 4 has one layout for the pane and the tracker, so for it only Complete makes a difference.
// The other quests take their wording from goal_line_forms.
std::string goal_line(const QuestVersion& v, Form form, int32_t progress) {
  const std::string goal = shell_text(v.goal);
  if (v.gorevId == 4) return baron_line(v, goal, progress, form == Form::Complete);
  const quests::GoalLineVariant forms = quests::goal_line_forms(v);
  const GoalLineForm& f = form == Form::Pane ? forms.pane : form == Form::Tracker ? forms.tracker : forms.complete;
  return count_line(f, goal, progress);
}

}  // namespace

// The amount labels must be cached before the first draw at the end, which writes to them. Passing
// the ship's own held id lets that draw get past the check that turns away quests other than the
// held one.
void QuestManager::start() {
  questManager = this;
  const Object* badges[] = {&AltinOdul, &TecrubePuaniOdul, &InciOdul, &BuyuOdul};
  // badges and badge_amounts_ share one index, in the order gold, experience, pearl, bonus badge
  // as listed above; GorevBilgileriniGenislet relies on the same order.
  for (size_t i = 0; i < badge_amounts_.size(); ++i)
    if (platform::GameObject* badge = badges[i]->get()) badge_amounts_[i] = ui::child<platform::Label>(*badge, "OdulMiktari");
  // Pushes that came before the start only stored their values.
  if (const Player* ship = model::my_ship()) GorevBilgileriniGenislet(ship->AlinanGorevId);
}

// All three buttons are set from one value, so no more than one is visible, and None hides them
// all.
void QuestManager::show_only(Button b) {
  show(GoreviKabulEtButton, b == Button::Accept);
  show(GoreviIptalEtButton, b == Button::Cancel);
  show(GorevOdulunuAlButton, b == Button::Claim);
}

// Clears the tracker along with the pane and forgets the selected quest. The quest list is left as
// it is.
void QuestManager::GorevAciklamaAlaniniResetle() {
  for (const Text* t : {&GunlukSistemGemisiBatirmaGorevBasligiText, &GunlukSistemGemisiBatirmaGorevAciklamasiText,
                        &OyunIciGorevMiniBaslikText, &OyunIciGorevMiniAciklamaText, &GorevHikayesiText, &HedeflerText})
    set_text(*t, "");
  for (const Text& amount : badge_amounts_) set_text(amount, "");
  for (const Object* badge : {&AltinOdul, &TecrubePuaniOdul, &InciOdul, &BuyuOdul}) show(*badge, false);
  SeciliGorevId = 0;
  show_only(Button::None);
}

// Serves both a tap on a list entry and the server's pushes. With no quest held, id 2 is drawn as
// an offer with the accept button. With quest 3 held, id 2 changes nothing, while id 3 redraws the
// pane and the tracker. Without a ship, held, level and progress all count as 0.
void QuestManager::GorevBilgileriniGenislet(int gorevId) {
  const Player* ship = model::my_ship();
  const int32_t held = ship ? ship->AlinanGorevId : 0;
  const int32_t seviye = ship ? ship->seviye : 0;
  const int32_t progress = ship ? ship->GorevIlerlemeSayisi : 0;

  // Runs before the lookup, so an id without a version leaves an empty pane and not the previous
  // quest. It also empties the tracker once the held id has gone back to 0.
  if (held == 0) GorevAciklamaAlaniniResetle();
  // Only the held quest is drawn while one is held.
  if (held != 0 && held != gorevId) return;
  const QuestVersion* v = quests::find_version(gorevId, seviye);
  // While a quest is held nothing was reset above, so a failed lookup here keeps the earlier
  // drawing and selection.
  if (!v) return;

  set_text(GunlukSistemGemisiBatirmaGorevBasligiText, shell_text(v->title));
  set_text(GunlukSistemGemisiBatirmaGorevAciklamasiText, goal_line(*v, Form::Pane, progress));
  // The version's badges show their amounts; the others are hidden and emptied, so that no badge
  // of an earlier quest stays.
  const Object* badges[] = {&AltinOdul, &TecrubePuaniOdul, &InciOdul, &BuyuOdul};
  // Must stay in the order of badges, since one index picks the amount, its label and its badge.
  // With amounts of 500, 0, 20 and 0, the first and third badges show and the other two are
  // hidden.
  const int32_t amounts[] = {v->altin, v->tecrube, v->inci, v->buyu};
  for (size_t i = 0; i < badge_amounts_.size(); ++i) {
    set_text(badge_amounts_[i], amounts[i] > 0 ? std::to_string(amounts[i]) : std::string());
    show(*badges[i], amounts[i] > 0);
  }
  set_text(GorevHikayesiText, shell_text(v->story));
  set_text(HedeflerText, shell_text("Hedefler"));

  // The tracker is written only in the held branch; for an offer it stays empty from the reset.
  if (held == 0) {
    show_only(Button::Accept);
  } else {
    // Complete at the target or past it (two sinks may land in one push).
    const bool complete = progress >= v->target;
    // Quest 4 has its own short title in the tracker, while the pane keeps the version's title.
    set_text(OyunIciGorevMiniBaslikText, v->gorevId == 4 ? std::string(quests::kBaronTrackerTitle) : shell_text(v->title));
    set_text(OyunIciGorevMiniAciklamaText, goal_line(*v, complete ? Form::Complete : Form::Tracker, progress));
    set_text(OdulunuAlButtonText, shell_text("GorevOdulunuAl"));
    // For a target of 20, a progress of 19 offers cancel, and 20 or 21 offers claim. Both the
    // line's form and the button come from the same flag, so they cannot disagree.
    show_only(complete ? Button::Claim : Button::Cancel);
  }
  // Set last, after the early returns, so the id that GoreviKabulEt sends is that of a quest
  // actually drawn.
  SeciliGorevId = gorevId;
}

// Sends the quest last drawn, or 0 after a reset. Nothing is redrawn here; the panel changes when
// the held-quest push arrives.
void QuestManager::GoreviKabulEt() {
  if (Player* p = model::my_ship()) p->GoreviKabulEt(SeciliGorevId);
}

// Needs no id, since the ship itself carries the held quest; claiming works the same way.
void QuestManager::GoreviIptalEt() {
  if (Player* p = model::my_ship()) p->GoreviIptalEt();
}

void QuestManager::OdulunuAl() {
  if (Player* p = model::my_ship()) p->GorevOdulunuAl();
}

// Rebuilds the list alone: the pane, the tracker and the selection are not touched, so it can run
// while a quest is open.
void QuestManager::GorevPaneliniYukle() {
  const Player* ship = model::my_ship();
  const int32_t seviye = ship ? ship->seviye : 0;
  // Holds references to the panel's own members, so an entry is only meant to live within this
  // call.
  struct Entry {
    const Object& entry;
    const Text& title;
    const Text& line;
    int32_t offered;
  };
  // The position is the quest id less one, which the loop below depends on. Without a ship each
  // offer reads 0, so the whole list stays hidden.
  const Entry entries[] = {
      {GunlukSistemGemisiBatirmaGorev, GunlukSistemGemisiBatirmaGorevMiniBasligiText,
       GunlukSistemGemisiBatirmaGorevMiniAciklamasiText, ship ? ship->GunlukSistemGemisiBatirmaGoreviDuruyormu : 0},
      {GunlukDenizYaratigiBatirmaGorevi, GunlukDenizYaratigiKesmeGorevMiniBasligiText,
       GunlukDenizYaratigiKesmeGorevMiniAciklamasiText, ship ? ship->GunlukDenizYaratigiKesmeGoreviDuruyormu : 0},
      {GunlukPiriltiToplamaGorevi, GunlukPiriltiToplamaGorevMiniBasligiText, GunlukPiriltiToplamaGorevMiniAciklamasiText,
       ship ? ship->GunlukPiriltiToplamaGoreviDuruyormu : 0},
      {GunlukBaronaHasarverGorevi, GunlukBaronaHasarverGorevMiniBasligiText, GunlukBaronaHasarverGorevMiniAciklamasiText,
       ship ? ship->GunlukBaronaHasarverGoreviDuruyormu : 0},
  };
  // Hiding everything first removes entries that were offered earlier and are not any more.
  for (const Entry& e : entries) show(e.entry, false);
  for (int32_t gorevId = 1; gorevId <= 4; ++gorevId) {
    const Entry& e = entries[gorevId - 1];
    // Only the value 1 offers a quest; quests 1 and 2 need a level of 1 to 14.
    const QuestVersion* v = e.offered == 1 ? quests::find_version(gorevId, seviye) : nullptr;
    // Skips a quest that is not offered as well as one with no version for this level; its entry
    // stays hidden with its old texts.
    if (!v) continue;
    set_text(e.title, shell_text(v->entry_title));
    set_text(e.line, shell_text(v->entry_line));
    show(e.entry, true);
  }
}

// Binds the fields by name. Some names differ between an entry and its texts, as in
// "GunlukDenizYaratigiBatirmaGorevi" and "GunlukDenizYaratigiKesmeGorevMiniBasligiText", so they
// must be kept letter for letter.
void QuestManager::describe(platform::Fields& f) {
  using platform::Required;
  f.ref("GunlukSistemGemisiBatirmaGorev", GunlukSistemGemisiBatirmaGorev, Required);
  f.ref("GunlukDenizYaratigiBatirmaGorevi", GunlukDenizYaratigiBatirmaGorevi, Required);
  f.ref("GunlukPiriltiToplamaGorevi", GunlukPiriltiToplamaGorevi, Required);
  f.ref("GunlukBaronaHasarverGorevi", GunlukBaronaHasarverGorevi, Required);
  f.ref("GunlukSistemGemisiBatirmaGorevMiniBasligiText", GunlukSistemGemisiBatirmaGorevMiniBasligiText, Required);
  f.ref("GunlukSistemGemisiBatirmaGorevMiniAciklamasiText", GunlukSistemGemisiBatirmaGorevMiniAciklamasiText, Required);
  f.ref("GunlukDenizYaratigiKesmeGorevMiniBasligiText", GunlukDenizYaratigiKesmeGorevMiniBasligiText, Required);
  f.ref("GunlukDenizYaratigiKesmeGorevMiniAciklamasiText", GunlukDenizYaratigiKesmeGorevMiniAciklamasiText, Required);
  f.ref("GunlukPiriltiToplamaGorevMiniBasligiText", GunlukPiriltiToplamaGorevMiniBasligiText, Required);
  f.ref("GunlukPiriltiToplamaGorevMiniAciklamasiText", GunlukPiriltiToplamaGorevMiniAciklamasiText, Required);
  f.ref("GunlukBaronaHasarverGorevMiniBasligiText", GunlukBaronaHasarverGorevMiniBasligiText, Required);
  f.ref("GunlukBaronaHasarverGorevMiniAciklamasiText", GunlukBaronaHasarverGorevMiniAciklamasiText, Required);
  f.ref("GoreviKabulEtButton", GoreviKabulEtButton, Required);
  f.ref("GoreviIptalEtButton", GoreviIptalEtButton, Required);
  f.ref("GorevOdulunuAlButton", GorevOdulunuAlButton, Required);
  f.ref("OdulunuAlButtonText", OdulunuAlButtonText, Required);
  f.ref("GunlukSistemGemisiBatirmaGorevBasligiText", GunlukSistemGemisiBatirmaGorevBasligiText, Required);
  f.ref("GunlukSistemGemisiBatirmaGorevAciklamasiText", GunlukSistemGemisiBatirmaGorevAciklamasiText, Required);
  f.ref("GorevHikayesiText", GorevHikayesiText, Required);
  f.ref("HedeflerText", HedeflerText, Required);
  f.ref("AltinOdul", AltinOdul, Required);
  f.ref("TecrubePuaniOdul", TecrubePuaniOdul, Required);
  f.ref("InciOdul", InciOdul, Required);
  f.ref("BuyuOdul", BuyuOdul, Required);
  f.ref("OyunIciGorevMiniBaslikText", OyunIciGorevMiniBaslikText, Required);
  f.ref("OyunIciGorevMiniAciklamaText", OyunIciGorevMiniAciklamaText, Required);

  // The methods that can be called by name; GorevBilgileriniGenislet is the one that takes an
  // argument, the quest id.
  f.handler("GorevBilgileriniGenislet", &QuestManager::GorevBilgileriniGenislet);
  f.handler("GorevAciklamaAlaniniResetle", &QuestManager::GorevAciklamaAlaniniResetle);
  f.handler("GoreviKabulEt", &QuestManager::GoreviKabulEt);
  f.handler("GoreviIptalEt", &QuestManager::GoreviIptalEt);
  f.handler("OdulunuAl", &QuestManager::OdulunuAl);
  f.handler("GorevPaneliniYukle", &QuestManager::GorevPaneliniYukle);
}
