#pragma once
// The ship-growth tests: the signed-in shipped game of progression_fixture.h, with the paths of
// the growth panels, another player's ship whose replicated fields change as the server's copy
// sends them (the real delta block read by the client's copy, so its change handlers run as they
// do for a message), and the sprites and colours the tests read.

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/codec.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "progression_fixture.h"

namespace progression_test {

inline const std::string kSkills = "/SkillCanvas/YetenekUstasiPanel";
inline const std::string kDetail = kSkills + "/BeceriYetenegiAciklamaAlani";
inline const std::string kLevelSkill = kSkills + "/SeviyeYetenegiAciklama";
inline const std::string kYard = "/ShipyardCanvas/TershanePanel";
inline const std::string kDeck = "/DeckCanvas/GuverteciPanel";
inline const std::string kRank = "/RankCanvas/RutbeSiralamsi";
inline const std::string kXpLabel = kHud + "/AndroidTecrubeSlider/BarHolder/Percentage";

struct GrowthFixture : ProgressionFixture {
  // The server's copy of `to` changes (set through its setters); the client's copy reads the
  // change as a state message brings it.
  void replicate(Player& to, const std::function<void(Player&)>& change) {
    platform::GameObject& o = ui.scene().create_object("ServerCopy");
    Player& server = o.add_component<Player>();
    change(server);
    platform::net::Writer w;
    server.serialize_state(w, false);
    platform::net::Reader r(w.bytes());
    to.deserialize_state(r, false);
    ui.scene().destroy(o);
  }
  // Another player's ship, signed in and afloat as the server replicates it.
  Player& signed_in_other_ship() {
    Player& p = other_ship();
    replicate(p, [](Player& s) {
      s.set_MaksCan(1000);
      s.set_Can(1000);
      s.set_OyunaGirisYapildimi(true);
    });
    return p;
  }

  // The sprite of a ship's body.
  static std::string body_sprite(Player& p) {
    return p.game_object().find("Gemi")->get_component<platform::SpriteRenderer>()->sprite();
  }
  std::string image_sprite(std::string_view path) {
    return ui.at(path).get_component<platform::Image>()->sprite();
  }
  // Lets the HUD's experience bar reach what it was set to.
  void settle() { ui.step(60); }
};

}  // namespace progression_test
