#pragma once
// Player: the networked component of every player ship. It holds the whole state of one player as
// the server pushes it. 31 fields are replicated to every client that sees the ship; all other
// fields are filled on the owning client only, by the server's owner calls, and keep their
// defaults on other players' ships.
//
// The fields are declared once, in model/player_fields.def, which gives their declarations,
// defaults, setters, change events, the replicated table and the template description. The calls
// are rows of model/call_table.def: requests leave through the sender named like the call (only
// my ship's Player sends them); broadcasts and owner calls arriving from the server are decoded,
// stored where their row says (the value pushes, model/player_values.cpp) and handed to the body
// a feature installed for the call's event (model/call_events.h, model/hooks.h).
//
// Replicated fields are written only through their guarded setters set_<field>: a setter runs
// the field's change handler itself only in a process that is server and client at once, so
// client code that needs the handler's effect calls the handler directly (Player::<handler>(old,
// new), which runs the installed body).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/call_args.h"
#include "model/call_events.h"
#include "model/call_macros.h"
#include "model/field_macros.h"
#include "model/field_types.h"
#include "model/hooks.h"
#include "model/local_hooks.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Camera;
class Fields;
class GameObject;
class Label;
class SpriteRenderer;
namespace nav {
class PathFollower;
}
}

// ---- events of Player's fields: on::Player::<handler> and on::Player::changed::<field> ----
namespace on::Player {
using namespace ::model::field_types;
#define HANDLER(name, type) MODEL_HANDLER_EVENT(Player, name, type)
#define FIELD(type, name, def, sync, scene)
#include "model/player_fields.def"
namespace changed {
#define HANDLER(name, type)
#define FIELD(type, name, def, sync, scene) MODEL_ON_SYNC(sync, MODEL_CHANGED_EVENT_)(Player, type, name)
#include "model/player_fields.def"
}  // namespace changed
}  // namespace on::Player

class Player final : public platform::ComponentOf<Player, platform::net::NetworkBehaviour> {
 public:
  using NetString = model::field_types::NetString;
  using Vec2 = model::field_types::Vec2;
  using Vec3 = model::field_types::Vec3;
  using ObjectHandle = model::field_types::ObjectHandle;
  using ComponentHandle = model::field_types::ComponentHandle;
  using Handles = model::field_types::Handles;
  using Strings = model::field_types::Strings;
  using Ints = model::field_types::Ints;

  using Self = Player;

  Player() = default;

  // ---- the fields (model/player_fields.def) ----
#define HANDLER(name, type)
#define FIELD(type, name, def, sync, scene) MODEL_FIELD_DECLARATION(type, name, def)
#include "model/player_fields.def"

  // ---- setters: set_<field> for the pushed and the replicated fields ----
#define HANDLER(name, type)
#define FIELD(type, name, def, sync, scene) MODEL_ON_SYNC(sync, MODEL_SETTER_)(Player, type, name)
#include "model/player_fields.def"

  // ---- change handlers: each runs the body a feature installed for on::Player::<handler> ----
#define HANDLER(name, type) MODEL_HANDLER_MEMBER(Player, name, type)
#define FIELD(type, name, def, sync, scene)
#include "model/player_fields.def"

  // ---- replicated state ----
  static const platform::net::SyncFieldTable<Player>& sync_table();
  static void register_calls(platform::net::CallRegistry& registry);
  void serialize_state(platform::net::Writer& w, bool initial) override;
  void deserialize_state(platform::net::Reader& r, bool initial) override;
  bool has_state() const override { return true; }

  // ---- plain setters of the value pushes (model/player_values.cpp): they store the value ----
  void SetOyuncuKayitTarihi(const std::string& deger);
  void SetLC1Depo(int32_t deger);
  void SetMC1Depo(int32_t deger);
  void SetLC2Depo(int32_t deger);
  void SetLC3Depo(int32_t deger);
  void SetLC4Depo(int32_t deger);
  // The mounted counts also set oyuncuDonanilmisTopSayisi to the sum of the five.
  void SetLC1Gemi(int32_t deger);
  void SetMC1Gemi(int32_t deger);
  void SetLC2Gemi(int32_t deger);
  void SetLC3Gemi(int32_t deger);
  void SetLC4Gemi(int32_t deger);
  void SetEtkinlikKalanLC4(int32_t deger);
  void SetMaksTopYuvasi(int32_t donenVeri);
  void SetDonanilmisTopSayisi(int32_t donenVeri);
  void SetOyuncuRutbePuan(int32_t deger);
  void SetOyuncuTerubePuani(int32_t deger);
  void SetBuyuKarisimi(int32_t deger);
  void SetElitPuani(int32_t deger);
  void SetOyuncuSifaGullesi(int32_t deger);
  void SetOyuncuAlevGullesi(int32_t deger);
  void SetOyuncuHavaiFisek(int32_t deger);
  void SetOyuncuKabakGulle(int32_t deger);
  void SetOyuncuYildirimRoket(int32_t deger);
  void SetOyuncuBarut(int32_t deger);
  void SetOyuncuKalkan(int32_t deger);
  void SetOyuncuAltin(int32_t deger);
  void SetReferansId(int32_t deger);
  void SetHBKitabi(int32_t deger);
  void SetOyuncuGumusAnahtar(int32_t deger);
  void SetSeviyeYetenegiSaldiri(int32_t deger);
  void SetSeviyeYetenegiSavunma(int32_t deger);
  void SetSeviyeYetenegiEkonomi(int32_t deger);
  void SetToplamHarcananBeceriPuani(int32_t deger);
  void SetToplamKullanilabilirBeceriPuani(int32_t deger);
  void SetOyuncuEtkinlikOzu(int32_t deger);
  void SetGuverteSeviyesi(int32_t deger);
  void SetOyuncuEtkinlikGemilerineVerilenZarar(float deger);
  void SetOyuncuInci(int32_t deger);
  void SetOyuncuPremiumDurumu(int32_t deger);
  void SetOyuncuYardimciKaptanDurumu(int32_t deger, int32_t kalanDakika);
  void SetOyunYetkisiDurum(int32_t deger);
  void SetOyuncuSavasPuani(int32_t deger);
  void SetOyuncuHiztasi(int32_t deger);
  void SetOyuncuIsikTilsimi(int32_t deger);
  void SetOyuncuIsinlanmaTasi(int32_t deger);
  void SetOyuncuKristal(int32_t deger);
  void SetOyuncuGumusZipkin(int32_t deger);
  void SetOyuncuAltinZipkin(int32_t deger);
  void SetOyuncuBarutDurum(bool deger);
  void SetOyuncuKalkanDurum(bool deger);
  void SetOyuncuTamirDurum(bool deger);
  void SetOyuncuFiloAd(const std::string& deger);
  void SetOyuncuFiloAciklamasi(const std::string& deger);
  void SetFiloAltin(int32_t deger);
  void SetFiloInci(int32_t deger);
  void SetOyuncuFiloId(int32_t deger);
  void SetoyuncuYetkiId(int32_t deger);
  void SetOyuncuId(int32_t deger);
  void SetOyuncuSeviye(int32_t deger);
  void SetColumbusTasarimi(int32_t deger);
  void SetKuruKafaBombaliTasarimi(int32_t deger);
  void SetKuruKafaliSiyahTasarimi(int32_t deger);
  void SetHayaletGemiTasarimi(int32_t deger);
  void SetKurbanGemiTasarimi(int32_t deger);
  void SetCrusaderKingGemiTasarimi(int32_t deger);
  void SetSultanGemiTasarimi(int32_t deger);
  void SetValorGemiTasarimi(int32_t deger);
  void SetArcaTasarimi(int32_t deger);
  void SetMacellanTasarimi(int32_t deger);
  void SetInvisibleDragonTasarimi(int32_t deger);
  void SetPoisonHeartedTasarimi(int32_t deger);
  void SetZapataTasarimi(int32_t deger);
  void SetJackTasarimi(int32_t deger);
  void SetJesusTasarimi(int32_t deger);
  void SetDarkTasarimi(int32_t deger);
  void SetGunlukSistemGemisiBatirmaGoreviDuruyormu(int32_t deger);
  void SetGunlukDenizYaratigiKesmeGoreviDuruyormu(int32_t deger);
  void SetGunlukPiriltiToplama(int32_t deger);
  void SetGunlukBaronaHasarver(int32_t deger);
  void SetAlinanGorevId(int32_t deger);
  void SetGorevIlerlemeSayisi(int32_t deger);
  void SetOyuncuOzelGemi(int32_t deger1, int32_t deger2, int32_t deger3);
  // Eight values in the order Vega piece, Vega map, Sirius piece, Sirius map, Capella ..., Regulus.
  void SetOyuncuHaritalarVeParcalari(int32_t vegaParca, int32_t vega, int32_t siriusParca,
                                     int32_t sirius, int32_t capellaParca, int32_t capella,
                                     int32_t regulusParca, int32_t regulus);
  // The end date is shown in the hull's tooltip and not stored.
  void SetOyuncuVegaGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuSiriusGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuCapellaGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetOyuncuRegulusGovdesi(int32_t deger, const std::string& bitisTarihi);
  void SetBeceriDoldurmaSuresi(int32_t deger);
  void SetBeceriKritikIsabetIhtimali(int32_t deger);
  void SetBeceriTopYeri(int32_t deger);
  void SetBeceriIsabetOlasiligi(int32_t deger);
  void SetBeceriRoketHasari(int32_t deger);
  void SetBeceriTamir(int32_t deger);
  void SetBeceriCan(int32_t deger);
  void SetBeceriHasarOnleme(int32_t deger);
  void SetBeceriKacinma(int32_t deger);
  void SetBeceriRoketHasariOnleme(int32_t deger);
  void SetBeceriZipkinHasari(int32_t deger);
  // Also sets the harpoon interval zipkinSaldiriHizi to 5 - 0.1 per level.
  void SetBeceriZipkinDoldurmaSuresi(int32_t deger);
  void SetBeceriAltinKazanimi(int32_t deger);
  void SetBeceriSavasPuaniKazanimi(int32_t deger);
  void SetBeceriHiz(int32_t deger);

  // The experience each level's bar runs to (entry seviye - 1), or nullopt for levels outside
  // 1 to 14, whose bar is left as it is.
  std::optional<int32_t> gerekliTecrubePuan(int32_t level) const;

  // The server's rule for the cannon interval and range: the means of the fitted cannons' weights
  // (LC-1 4 s and 8.3, MC-1 3.5 s and 11, LC-2 3.5 s and 9, LC-3 and LC-4 3.2 s and 11) by their
  // counts, the interval less 0.1 s per reload-skill level; written through the replicated
  // setters. A ship without cannons keeps both values.
  void OyuncuSaldiriHiziVeMenzilGuncelle();

  // ---- local hooks that one feature owns and others call (model/local_hooks.def) ----
#define HOOK(cls, name, ...) MODEL_IF(MODEL_SAME_CLASS(cls, Player))(MODEL_HOOK_MEMBER(cls, name, __VA_ARGS__))
#include "model/local_hooks.def"

  // ---- remote calls, generated from model/call_table.def ----
  // Requests: void <Name>(arguments) sends the request from my ship.
  // Requests with a server-side body: void serve_<Name>(arguments).
  // Broadcasts and owner calls: bool send_<Name>(arguments) sends it from a server (owner calls of
  // Player go to the object's owner); void <Name>(arguments) is the model's store for the rows
  // that store.
#define CALL(kind, cls, name, id, flag, ...) \
  MODEL_IF(MODEL_SAME_CLASS(cls, Player))(MODEL_CAT(MODEL_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "model/call_table.def"

  // The fields a ship template may set.
  void describe(platform::Fields& f) override;

  // My ship's path follower (aiLerp) puts the ship at p now, dropping its path; without a
  // follower the object is moved. For the placements at sign-in and respawn. A place that is not
  // finite (the server's) is dropped with a console line.
  void teleport(platform::Vec3 p);
  // The follower (aiLerp), or nullptr.
  platform::nav::PathFollower* follower() const;
  // The template's children that change every frame, found once: the body sprite "Gemi" and the
  // burning animation "Gemi/YanmaAnim" (nullptr when the template has none).
  platform::SpriteRenderer* ship_sprite() const { return gemi_.get(); }
  platform::GameObject* burning_animation() const { return yanma_anim_.get(); }

 protected:
  // The local player's object registers as my ship (GameManager::BenimGemim) when it starts and
  // raises on::Player::Started; on_destroy raises on::Player::Destroyed (model/player_start.cpp).
  // The ship's follower becomes aiLerp, its children for the frame step are found, and the
  // server's placements (its NetworkTransform) go through the follower.
  void awake() override;
  void start() override;
  void on_destroy() override;
  // The frame step (model/player_frame.cpp): for my ship while afloat the map-jump check and
  // combat's target steps; then, on a client once this ship's player is signed in, the name
  // plate's size, the death countdown, the presses, the sprite by heading, the repair
  // animation and combat's cooldowns and auto-fire, in that order.
  void update() override;

 private:
  friend class PlayerTestPeer;

  void recount_mounted_cannons();
  void name_plate_size();
  void repair_animation();

  // Children the frame step touches, found once.
  platform::Handle<platform::Label> ustten_;
  platform::Handle<platform::GameObject> tamir_animasyon_;
  platform::Handle<platform::SpriteRenderer> gemi_;
  platform::Handle<platform::GameObject> yanma_anim_;
  mutable platform::Handle<platform::Camera> camera_;

  // The experience each level needs, for levels 1 to 14.
  std::array<int32_t, 14> SeviyelerIcinGerekliTecrubePuan = {
      10000,    30000,    70000,    160000,   640000,   1280000,   2560000,
      5120000,  10240000, 20480000, 40960000, 81920000, 120000000, 160000000};
  // What the assistant captain can be doing (values of yardimciKaptanNeYapiyor).
  int32_t YARDIMCIKAPTANDURUYOR = 0;
  int32_t YARDIMCIKAPTANDOLASIYOR = 1;
  int32_t YARDIMCIKAPTANHEDEFINEYAKLASIYOR = 2;
  int32_t YARDIMCIKAPTANSAVASTA = 3;
  int32_t YARDIMCIKAPTANPIRILTITOPLAMAYAGIDIYOR = 4;
};

// Lifecycle events of a Player (subscribers): its start, and its destruction.
namespace on::Player {
struct Started {
  ::Player& self;
};
struct Destroyed {
  ::Player& self;
};
}  // namespace on::Player

namespace model {

// The call id of a request sender (&Player::KullaniciGiris), for Installer::sends.
template <auto Sender>
struct request_id;
#define MODEL_REQUEST_ID_Request(cls, name, id) \
  template <>                                  \
  struct request_id<&::cls::name> {            \
    static constexpr uint16_t value = id;      \
  };
#define MODEL_REQUEST_ID_Broadcast(cls, name, id)
#define MODEL_REQUEST_ID_OwnerCall(cls, name, id)
#define CALL(kind, cls, name, id, flag, ...) MODEL_REQUEST_ID_##kind(cls, name, id)
#include "model/call_table.def"
#undef MODEL_REQUEST_ID_Request
#undef MODEL_REQUEST_ID_Broadcast
#undef MODEL_REQUEST_ID_OwnerCall

}  // namespace model
