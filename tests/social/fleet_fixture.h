#pragma once
// The fleet tests run on the shipped game (tests/support/shipped_game.h): my ship is spawned and
// the fleet panel is the shipped one. The paths name the panel's objects; member(...) and the
// deliver helpers are the server's side of a test.

#include <string>
#include <vector>

#include "platform/net/value.h"
#include "platform/ui/input_field.h"
#include "tests/support/handlers.h"
#include "tests/support/shipped_game.h"

namespace social_test {

using test_support::call_handler;
using test_support::text;
namespace net = platform::net;

inline const std::string kPanel = "/FiloCanvas/FiloPanel";
inline const std::string kIci = kPanel + "/FiloAna/FiloIci";
inline const std::string kGenel = kIci + "/FiloiciGenel";
inline const std::string kUyeler = kIci + "/FiloiciUyeler";
inline const std::string kDiplomasi = kIci + "/FiloIciDiplomasi";
inline const std::string kBaslangic = kPanel + "/FiloAna/FiloKurulacakKisim/FiloBaslangic";
inline const std::string kArama = kPanel + "/FiloAna/FiloKurulacakKisim/FiloArama";
inline const std::string kMembers = kUyeler + "/FiloUyeListesi/Viewport/FiloiciUyelercontent";
inline const std::string kApplications = kUyeler + "/FiloBasvuruListesi/Viewport/FiloiciBasvurularcontent";
inline const std::string kFound = kArama + "/FiloAramaListesi/Viewport/FiloArananFilolar";
inline const std::string kEnemies = kDiplomasi + "/DusmanFiloListesi/Viewport/DusmanFilolarContent";
inline const std::string kAllies = kDiplomasi + "/DostFiloListesi/Viewport/DostFilolarContent";

inline net::NetValue strings(const std::vector<std::string>& v) {
  return net::NetValue(net::NetArray<net::NetString>(std::vector<net::NetString>(v.begin(), v.end())));
}
inline net::NetValue ints(const std::vector<int32_t>& v) { return net::NetValue(net::NetArray<int32_t>(v)); }

struct FleetGame : test_support::ShippedGame {
  // My ship in fleet 7 with this role, as the server pushes it (a role of -1: no role).
  void member(int32_t role, int32_t fleet = 7) {
    deliver("TargetSetOyuncufiloID", {fleet});
    deliver("TargetSetYetkiId", {role});
  }
  // The names of the requests sent since the last call.
  std::vector<std::string> take_requests() {
    std::vector<std::string> out = session.names();
    session.sent.clear();
    return out;
  }
  platform::InputField& field(const std::string& path) { return *ui.at(path).get_component<platform::InputField>(); }
  // The child label's text of row i of a list.
  std::string row_text(const std::string& list, size_t i, const std::string& child) {
    platform::GameObject* row = ui.at(list).child(i);
    platform::GameObject* o = row ? row->find(child) : nullptr;
    const platform::Label* l = o ? o->get_component<platform::Label>() : nullptr;
    return l ? l->text() : "(none)";
  }
  size_t rows(const std::string& list) { return ui.at(list).child_count(); }
  // The notice on screen as "title / text", or "" when none shows; closes it.
  std::string take_notice() {
    if (!shown("/PopupCanvas/MobilBildirimPaneli")) return "";
    const std::string n = notice_title() + " / " + notice_text();
    dismiss_notice();
    return n;
  }
};

}  // namespace social_test
