/*
 * Keeps the global and fleet chat lines, draws each list into its label, and sends what the player
 * typed. Both lists share append and show_lines through a Window, a short-lived bundle of
 * references to one list's fields. Before start, append only stores lines; start measures the
 * content, scrolls to the bottom and draws what has gathered. The page that is shown decides where
 * a typed text goes. Separately, note_ship collects the ships that ship_named searches for the
 * over-ship text.
 */
#include "social/chat_window.h"

#include <algorithm>
#include <random>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/text/rich_text_escape.h"
#include "platform/text/utf.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "ui/rich_text_safety.h"
#include "ui/scene_helpers.h"

namespace {

bool shown(const platform::Handle<platform::GameObject>& o) {
  const platform::GameObject* obj = o.get();
  return obj && obj->active_self();
}

// The object's height: as laid out, or, for an object not shown yet, its rect's own size.
float height_of(const platform::GameObject* obj) {
  // A null object has height 0, so in start a missing input field takes nothing off the window's
  // height.
  platform::Rect r;
  if (!obj) return 0;
  return platform::local_rect(*obj, r) ? r.h : obj->rect().size.y;
}

// The link's id as the label's mark-up reads it back: a name that the parser would take for a
// quoted value ("x") keeps its own quotes inside a pair of quotes of the tag.
std::string link_tag(std::string_view name) {
  std::string id = ui::rich_text_safe(name);
  // The length test keeps a name that is one single quote from counting as both the opening and
  // the closing one.
  if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = '"' + id + '"';
  return "<link=" + id + ">";
}

}  // namespace

std::string Chat::EscapeHTML(std::string_view input) { return platform::escape_rich_text(input); }

void Chat::start() {
  // Copying the Window is harmless here: its label is a reference, so the assignment below reaches
  // contentText or FilocontentText. A label that is already set stays.
  for (Window w : {global_window(), fleet_window()}) {
    platform::GameObject* content = w.content.get();
    if (content && !w.label) w.label = content->get_component<platform::Label>();
  }
  // The height left for lines is the window minus its input field: 400 and 60 give 340. A negative
  // result becomes 0 in fix.
  const float empty = height_of(&game_object()) - height_of(WindowschatBox ? &WindowschatBox->game_object() : nullptr);
  auto fix = [](platform::GameObject* content, float& width, float& empty_height, float height) {
    if (!content) return;
    width = content->rect().size.x;
    empty_height = std::max(height, 0.0f);
    content->rect().size = {width, empty_height};
  };
  fix(WindowscontentTransform.get(), WindowscontentWidth, emptyContentSize, empty);
  fix(WindowsFilocontentTransform.get(), WindowsFilocontentWidth, filoemptyContentSize, empty);
  // Both views start at the bottom, once their content has its height.
  for (platform::ScrollView* v : {WindowschatView.get(), WindowsFilochatview.get()})
    if (v) v->set_vertical_normalized_position(0);
  // From here on append draws at once. The windows below must be fetched anew after fix has run,
  // because a Window copies its width and empty height; those made for the loop above still hold
  // the values from before the measuring.
  started_ = true;
  // Lines that came before the start show now.
  show_lines(global_window());
  show_lines(fleet_window());
}

void Chat::AddMessageToChat(std::string_view gonderenOyuncuNick, std::string_view message) {
  std::string line = link_tag(gonderenOyuncuNick);
  line += message;
  line += "</link>";
  append(global_window(), std::move(line));
}

void Chat::AddMessageToFiloChat(std::string_view message) { append(fleet_window(), std::string(message)); }

void Chat::append(Window w, std::string line) {
  w.items.push_back(std::move(line));
  // Each call adds one line, so removing one is enough: with a limit of 50 the 51st line pushes
  // out the first. A negative limit counts as 0 and keeps the list empty; cast directly, it would
  // become a huge number and lift the limit.
  if (w.items.size() > static_cast<size_t>(std::max(maxMessagesCount, 0))) w.items.erase(w.items.begin());
  if (started_) show_lines(w);
}

void Chat::show_lines(Window w) {
  platform::Label* label = w.label.get();
  if (!label) return;
  platform::ScrollView* view = w.view.get();
  // Read before the text and height change, and put back at the end. A view at the bottom (0) thus
  // stays there and shows the new line, while a view scrolled up keeps its relative position.
  const float position = view ? view->vertical_normalized_position() : 0;
  std::string text;
  for (size_t i = 0; i < w.items.size(); ++i) {
    if (i) text += '\n';
    text += w.items[i];
  }
  // Must come before the height is asked for, as that is measured from the label's current text.
  // With an empty height of 340, text 120 high gives content of 340 and text 900 high gives 900.
  label->set_text(text);
  if (platform::GameObject* content = w.content.get())
    content->rect().size = {w.width, std::max(label->preferred_height(w.width), w.empty_height)};
  if (view) view->set_vertical_normalized_position(position);
}

// The result points into the input field's own text, so it must be used before sent() clears the
// field. A character outside the basic plane, such as most emoji, counts as two units.
const std::string* Chat::sendable_text() const {
  const platform::InputField* box = WindowschatBox.get();
  if (!box) return nullptr;
  const size_t units = platform::utf16_length(box->text());
  return units >= 1 && units <= kMaxMessageUnits ? &box->text() : nullptr;
}

void Chat::sent() {
  if (platform::InputField* box = WindowschatBox.get()) {
    box->set_text("");
    box->deactivate();
  }
}

bool Chat::global_shown() const { return shown(windowsGlobalChat); }
bool Chat::fleet_shown() const { return shown(windowsFiloChat); }

void Chat::GlobalMesaJyolla() {
  const std::string* text = sendable_text();
  Player* ship = model::my_ship();
  if (!text || !ship) return;
  // The global page wins if both are active. With neither shown the function returns before
  // sent(), so the typed text stays in the field.
  if (global_shown()) ship->SendMessageGlobal(*text);
  else if (fleet_shown()) ship->SendMessageFilo(*text);
  else return;
  sent();
}

void Chat::UsttenMesaJyolla() {
  const std::string* text = sendable_text();
  Player* ship = model::my_ship();
  // The over-ship text can be sent only from the global page; on the fleet page the button leaves
  // the field as it is.
  if (!text || !ship || !global_shown()) return;
  ship->usttenyaz(*text);
  sent();
}

void Chat::chatAc() {
  ui::show(ChatButton, false);
  ui::show(Panel, true);
  ui::show(AnayuzChatMenu, false);
}

void Chat::chatKapa() {
  ui::show(ChatButton, true);
  ui::show(Panel, false);
  ui::show(AnayuzChatMenu, true);
  // chatAc does not touch this object, so closing the chat shows it even if something else had
  // hidden it.
  ui::show(OyuniciUI, true);
}

// Besides switching pages this clears the unread mark of the page now in view. The other page's
// mark stays until that page is opened.
void Chat::windowsGlobalMesajAc() {
  ui::show(windowsFiloChat, false);
  ui::show(windowsGlobalChat, true);
  ui::show(GenelSohbetBildirimResmi, false);
}

void Chat::windowsFiloMesajAc() {
  ui::show(windowsFiloChat, true);
  ui::show(windowsGlobalChat, false);
  ui::show(FiloSohbetiBildirimResmi, false);
}

// This and the two functions after it set the same six objects in full, so the result does not
// depend on which was called before.
void Chat::LocalButtonActive() {
  ui::show(LocalButonAcik, true);
  ui::show(LocalButonKpali, false);
  ui::show(ServerButonKapali, true);
  ui::show(ServerButtonAcik, false);
  ui::show(LocalText, true);
  ui::show(ServerText, false);
}

void Chat::ServerButtonActive() {
  ui::show(LocalButonAcik, false);
  ui::show(LocalButonKpali, true);
  ui::show(ServerButonKapali, false);
  ui::show(ServerButtonAcik, true);
  ui::show(LocalText, false);
  ui::show(ServerText, true);
}

// Leaves the local and server buttons both in their unselected state and hides both texts.
void Chat::GuildButtonActive() {
  ui::show(LocalButonAcik, false);
  ui::show(LocalButonKpali, true);
  ui::show(ServerButonKapali, true);
  ui::show(ServerButtonAcik, false);
  ui::show(LocalText, false);
  ui::show(ServerText, false);
}

int Chat::draw_tip() {
  // A source given through set_tip_source earlier is kept, and no generator is made then.
  if (!tip_source_) {
    // One generator per window, seeded once; each client draws for itself.
    tip_source_ = [engine = std::minstd_rand(std::random_device{}())]() mutable {
      // Both bounds are inclusive, hence the minus one: four tips give 0 to 3.
      return std::uniform_int_distribution<int>(0, kTipCount - 1)(engine);
    };
  }
  return tip_source_();
}

// A ship whose name changes is noted again but stays in the list once, as the handle and not the
// name is stored.
void Chat::note_ship(Player& ship) {
  for (const auto& h : ships_)
    if (h.get() == &ship) return;
  // Handles of ships that are gone read as null. Sweeping them before each addition keeps the list
  // from growing as ships come and go.
  std::erase_if(ships_, [](const platform::Handle<Player>& h) { return !h; });
  ships_.push_back(platform::Handle<Player>(&ship));
}

Player* Chat::ship_named(std::string_view name) {
  std::erase_if(ships_, [](const platform::Handle<Player>& h) { return !h; });
  // Names are read from the ships at each search, so a rename needs no update here. If two ships
  // share a name, the one noted first is returned.
  for (const auto& h : ships_)
    if (Player* p = h.get(); p && p->oyuncuadi.value_or("") == name) return p;
  return nullptr;
}

// The strings are the keys the scene data uses and must match it. The two labels are not listed
// because start finds them on the content objects. The references are optional, which is why the
// methods test each one before use.
void Chat::describe(platform::Fields& f) {
  using platform::Optional;
  f.integer("maxMessagesCount", maxMessagesCount);
  f.integer("WindowsmaxMessages", WindowsmaxMessages);
  f.ref("WindowschatBox", WindowschatBox, Optional);
  f.ref("windowsGlobalChat", windowsGlobalChat, Optional);
  f.ref("windowsFiloChat", windowsFiloChat, Optional);
  f.ref("WindowschatView", WindowschatView, Optional);
  f.ref("WindowsFilochatview", WindowsFilochatview, Optional);
  f.ref("WindowscontentTransform", WindowscontentTransform, Optional);
  f.ref("WindowsFilocontentTransform", WindowsFilocontentTransform, Optional);
  f.ref("GenelSohbetBildirimResmi", GenelSohbetBildirimResmi, Optional);
  f.ref("FiloSohbetiBildirimResmi", FiloSohbetiBildirimResmi, Optional);
  f.ref("Panel", Panel, Optional);
  f.ref("ChatButton", ChatButton, Optional);
  f.ref("AnayuzChatMenu", AnayuzChatMenu, Optional);
  f.ref("OyuniciUI", OyuniciUI, Optional);
  f.ref("LocalButonAcik", LocalButonAcik, Optional);
  f.ref("LocalButonKpali", LocalButonKpali, Optional);
  f.ref("ServerButtonAcik", ServerButtonAcik, Optional);
  f.ref("ServerButonKapali", ServerButonKapali, Optional);
  f.ref("LocalText", LocalText, Optional);
  f.ref("ServerText", ServerText, Optional);
  f.handler("GlobalMesaJyolla", &Chat::GlobalMesaJyolla);
  f.handler("UsttenMesaJyolla", &Chat::UsttenMesaJyolla);
  f.handler("chatAc", &Chat::chatAc);
  f.handler("chatKapa", &Chat::chatKapa);
  f.handler("windowsGlobalMesajAc", &Chat::windowsGlobalMesajAc);
  f.handler("windowsFiloMesajAc", &Chat::windowsFiloMesajAc);
  f.handler("LocalButtonActive", &Chat::LocalButtonActive);
  f.handler("ServerButtonActive", &Chat::ServerButtonActive);
  f.handler("GuildButtonActive", &Chat::GuildButtonActive);
}
