// The demo world's part for fleets and diplomacy: seeded fleets from fleets.json beside this file,
// membership (an account's "filoId" and "filoYetki" keys in accounts.json), and the answers to the
// fleet panel's requests. Every rule is checked here, whatever the client showed: a request from
// a player who may not make it is refused (a "demo: fleets refused ..." line) and changes nothing.
// Changes stay in memory while the server runs.
//
// Options: fleets.member_limit=N (members a fleet may have, 5 unless set).

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/player.h"
#include "platform/device/console.h"
#include "platform/text/parse.h"
#include "platform/text/utf.h"
#include "tools/localserver/calls/game_calls.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

// A lower number outranks a higher one: kick compares roles and member_list sorts by them. Role 3,
// the officer, has no constant here but comes from set_role, where index 2 is stored as 3.
constexpr int32_t kLeader = 1, kAssistant = 2, kMember = 4;
constexpr int32_t kDefaultMemberLimit = 5;
constexpr size_t kMaxDescription = 200;  // UTF-16 units

// The member list isn't kept here: Fleets::members is the one record of who belongs where, and
// counts are taken from it when needed.
struct Fleet {
  int32_t id = 0;
  std::string name, tag, description;
  int32_t gold = 0, pearls = 0;
  // diplomacy() keeps both sides in step, but load copies these sets as written, so a seeded war
  // has to be listed under both fleets.
  std::set<int32_t> enemies, allies;  // fleet ids; diplomacy holds both ways
  std::vector<int32_t> applicants;    // oyuncuId, in the order they applied
};

// The default value stands for "no fleet": of() returns it for a player without an entry.
struct Membership {
  int32_t fleet = 0;  // 0: none
  int32_t role = -1;
};

// Fleets sit in a std::map, whose nodes don't move when others are added, so a Fleet* or a pointer
// to its gold stays valid when create adds a fleet. Nothing erases a fleet once load has returned.
struct Fleets {
  std::map<int32_t, Fleet> fleets;
  std::map<int32_t, Membership> members;  // by oyuncuId
  int32_t member_limit = kDefaultMemberLimit;

  // Null for an unknown id. New ids start at 1, so the 0 of an empty Membership finds nothing as
  // long as no seeded fleet uses 0.
  Fleet* fleet(int32_t id) {
    auto it = fleets.find(id);
    return it == fleets.end() ? nullptr : &it->second;
  }
  // Compares exactly, case included. An empty tag never matches, so a blank request can't hit a
  // fleet that was seeded without one.
  Fleet* by_tag(const std::string& tag) {
    for (auto& [id, f] : fleets)
      if (!tag.empty() && f.tag == tag) return &f;
    return nullptr;
  }
  Membership of(int32_t player) const {
    auto it = members.find(player);
    return it == members.end() ? Membership{} : it->second;
  }
  // Scans every membership and returns a copy in ascending oyuncuId order, so a caller may change
  // `members` while it walks the result.
  std::vector<int32_t> member_ids(int32_t fleet_id) const {
    std::vector<int32_t> out;
    for (const auto& [player, m] : members)
      if (m.fleet == fleet_id) out.push_back(player);
    return out;
  }
};

// A request's sender: signed in, with the account and the membership it has now.
struct Sender {
  Account* account = nullptr;
  Membership m;
  // Null when the player has no membership or its fleet id is unknown; handlers test this rather
  // than m.fleet.
  Fleet* fleet = nullptr;
  bool manages() const { return fleet && (m.role == kLeader || m.role == kAssistant); }
};

// Writes the console line only. A handler whose client waits for a result has to send its own
// failure reply as well.
void refuse(const Request& r, const std::string& why) {
  platform::console::info("demo: fleets refused " + r.name + ": " + why);
}

NetValue strings(std::vector<std::string> v) {
  std::vector<net::NetString> out(v.begin(), v.end());
  return NetValue(net::NetArray<net::NetString>(std::move(out)));
}
NetValue ints(std::vector<int32_t> v) { return NetValue(net::NetArray<int32_t>(std::move(v))); }

// Holds the fleet state and the rules over it. A handler resolves the sender, checks everything,
// and only then changes s_ and tells the clients concerned, so a refused request leaves no partial
// change.
class FleetRules {
 public:
  explicit FleetRules(Fleets state) : s_(std::move(state)) {}

  // Registers the request handlers and the sign-in pushes, which share the rules.
  static void install(const std::shared_ptr<FleetRules>& self, World& w, LocalServer& srv) {
    // The handler outlives this function, so it copies `self` and `fn`. Those copies of the shared
    // pointer keep the one state alive for the handlers, the sign-in push and the World hooks.
    auto on = [&](const char* name, void (FleetRules::*fn)(World&, LocalServer&, const Request&)) {
      w.handle(srv, name, [self, fn](World& w, LocalServer& s, const Request& r) { ((*self).*fn)(w, s, r); });
    };
    on("FiloKurmaIstegiYollaSunucuya", &FleetRules::create);
    on("FiloAramaIstegiYolla", &FleetRules::search);
    on("FiloBasvuruAtmaIstegiYolla", &FleetRules::apply);
    on("FiloBasvurulariniGoster", &FleetRules::applications);
    on("FiloUyeleriniGoster", &FleetRules::member_list);
    on("FiloyaBasvuranOyuncuyuFiloyaEkle", &FleetRules::accept);
    on("FiloyaBasvuranOyuncuyuReddet", &FleetRules::reject);
    on("FilodanOyuncuAt", &FleetRules::kick);
    on("FilodanCikma", &FleetRules::leave);
    on("YetkiVer", &FleetRules::set_role);
    on("FiloAciklamasiniDegistir", &FleetRules::describe);
    on("FiloyaBagisYap", &FleetRules::donate);
    on("FiloyaSavasAc", &FleetRules::war);
    on("FiloylaDostOl", &FleetRules::ally);
    on("FiloyuTarafsizOlarakIsaretle", &FleetRules::neutral);
    // Sign-in uses the same push as a membership change, so a player accepted or removed while
    // offline gets the current state here.
    w.after_login.push_back([self](World& w, LocalServer& s, const Request& r, Account& a) {
      self->push_membership(w, s, r.connection, a.oyuncuId);
    });
    w.fleets.of = [self](int32_t player) -> std::optional<World::FleetOf> {
      const Membership m = self->s_.of(player);
      const Fleet* f = self->s_.fleet(m.fleet);
      if (!f) return std::nullopt;
      return World::FleetOf{f->id, m.role, f->tag};
    };
    w.fleets.id_of_tag = [self](std::string_view tag) -> std::optional<int32_t> {
      const Fleet* f = self->s_.by_tag(std::string(tag));
      return f ? std::optional<int32_t>(f->id) : std::nullopt;
    };
    // Gives out the address of the fleet's own balance, so the caller changes it in place. Nothing
    // is range-checked or sent here: the caller keeps the value within bounds and then calls
    // push_treasury.
    w.fleets.treasury = [self](int32_t fleet, bool pearls) -> int32_t* {
      Fleet* f = self->s_.fleet(fleet);
      return !f ? nullptr : pearls ? &f->pearls : &f->gold;
    };
    // Sends both balances, since the caller doesn't say which one changed.
    w.fleets.push_treasury = [self](World& w, LocalServer& s, int32_t fleet) {
      const Fleet* f = self->s_.fleet(fleet);
      if (!f) return;
      self->each_online(w, fleet, [&](ConnectionId c, int32_t) {
        w.push(s, c, "TargetSetFiloAltin", {f->gold});
        w.push(s, c, "TargetSetFiloInci", {f->pearls});
      });
    };
  }

 private:
  // A fleet is looked up only after an account was found, so a non-null fleet, and hence
  // manages(), implies a non-null account. Handlers that test only those rely on this when they
  // read me.account.
  Sender sender(World& w, const Request& r) {
    Sender out;
    out.account = w.account_of(r.connection);
    if (!out.account) return out;
    out.m = s_.of(out.account->oyuncuId);
    out.fleet = s_.fleet(out.m.fleet);
    return out;
  }

  // Searches by player id, the reverse of the map's key. No value means the player is offline;
  // callers then skip the push and the change waits in s_.
  std::optional<ConnectionId> connection_of(const World& w, int32_t player) const {
    for (const auto& [c, id] : w.signed_in)
      if (id == player) return c;
    return std::nullopt;
  }

  // Everything the client keeps of its fleet, pushed to a player's connection, and the fleet tag
  // and id on the server's Player (the tag every client sees).
  void push_membership(World& w, LocalServer& s, ConnectionId c, int32_t player) {
    // Without a fleet every value is still sent, as 0, -1 or empty text, because that is what
    // overwrites the old fleet on the client of a player who left or was removed.
    const Membership m = s_.of(player);
    const Fleet* f = s_.fleet(m.fleet);
    w.push(s, c, "TargetSetOyuncufiloID", {f ? f->id : int32_t{0}});
    w.push(s, c, "TargetSetYetkiId", {f ? m.role : int32_t{-1}});
    w.push(s, c, "TargetSetOyuncuFiloAd", {text(f ? f->name : std::string())});
    w.push(s, c, "TargetSetOyuncuFiloAciklama", {text(f ? f->description : std::string())});
    w.push(s, c, "TargetSetFiloAltin", {f ? f->gold : int32_t{0}});
    w.push(s, c, "TargetSetFiloInci", {f ? f->pearls : int32_t{0}});
    push_diplomacy(w, s, c, f);
    if (Player* p = w.player_of(s, c)) {
      p->set_OyuncuFiloKisaltma(net::NetString(f ? f->tag : std::string()));
      p->oyuncuFiloId = f ? f->id : 0;  // the server's copy, which the chat's fleet lines follow
    }
  }

  // A null `f` gives lists with no fleets from s_, but the fleets of the other parts are still
  // added, so a player without a fleet sees those too.
  void push_diplomacy(World& w, LocalServer& s, ConnectionId c, const Fleet* f) {
    struct Lists {
      std::vector<std::string> tags;
      std::vector<int32_t> counts;
    };
    // Tags and counts are parallel: entry i of both describes the same fleet. An id with no fleet
    // behind it is therefore left out of both.
    auto lists = [&](const std::set<int32_t>& ids) {
      Lists out;
      for (int32_t id : ids)
        if (const Fleet* other = s_.fleet(id)) {
          out.tags.push_back(other->tag);
          out.counts.push_back(static_cast<int32_t>(s_.member_ids(id).size()));
        }
      return out;
    };
    Lists enemies = lists(f ? f->enemies : std::set<int32_t>{});
    Lists allies = lists(f ? f->allies : std::set<int32_t>{});
    // Then the fleets of the world's other parts (the sea's bots), toward every player alike.
    if (w.other_fleets)
      for (World::OtherFleet& o : w.other_fleets()) {
        Lists& to = o.enemy ? enemies : allies;
        to.tags.push_back(std::move(o.tag));
        to.counts.push_back(o.members);
      }
    w.push(s, c, "TargetDusmanFilolariYukle", {strings(std::move(enemies.tags)), ints(std::move(enemies.counts))});
    w.push(s, c, "TargetDostFilolariYukle", {strings(std::move(allies.tags)), ints(std::move(allies.counts))});
  }

  // Calls fn(connection, player) for every signed-in member of the fleet.
  template <class Fn>
  void each_online(const World& w, int32_t fleet_id, Fn fn) {
    // Offline members are skipped. The ids are a copy, so `fn` doesn't run over the live
    // membership map.
    for (int32_t player : s_.member_ids(fleet_id))
      if (auto c = connection_of(w, player)) fn(*c, player);
  }

  void push_member_of(World& w, LocalServer& s, int32_t player) {
    if (auto c = connection_of(w, player)) push_membership(w, s, *c, player);
  }

  // ---- requests ----

  void create(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    const std::string name = arg_text(r, 0), tag = arg_text(r, 1);
    // Lengths count UTF-16 units, not bytes: a three-letter tag with one "ş" is 3 here although it
    // takes 4 bytes in UTF-8.
    const size_t length = platform::utf16_length(name);
    // Names clash without regard to ASCII case, so "Kara" blocks "KARA". Tags are compared
    // exactly, so "ABC" and "abc" can both exist.
    const auto same_name = [&](const auto& e) { return platform::ascii_lower(e.second.name) == platform::ascii_lower(name); };
    std::string why;
    // The first failing check gives the reason. The name and tag searches come last and run only
    // for a well-formed request.
    if (!me.account) why = "not signed in";
    else if (me.fleet) why = "already in a fleet";
    else if (length < 3 || length > 25 || platform::utf16_length(tag) != 3) why = "name or tag length";
    else if (std::any_of(s_.fleets.begin(), s_.fleets.end(), same_name) || s_.by_tag(tag)) why = "name or tag taken";
    if (!why.empty()) {
      refuse(r, why);
      // Without an account there is only the console line; a signed-in player gets 0 so that the
      // client learns of the failure.
      if (me.account) w.reply(s, r, "TargetFiloKurmaDenemesiDonus", {int32_t{0}});
      return;
    }
    // One above the highest id, which is the last key of the ordered map: with fleets 1, 2 and 7
    // the new one is 8.
    const int32_t id = s_.fleets.empty() ? 1 : s_.fleets.rbegin()->first + 1;
    Fleet& f = s_.fleets[id];
    f.id = id;
    f.name = name;
    f.tag = tag;
    s_.members[me.account->oyuncuId] = {id, kLeader};
    // Applications to other fleets end here, or their leaders would go on seeing a player whom
    // accept must turn down.
    drop_applications(me.account->oyuncuId);
    push_membership(w, s, r.connection, me.account->oyuncuId);
    w.reply(s, r, "TargetFiloKurmaDenemesiDonus", {int32_t{1}});
  }

  // Exact tag (type 0) or a part of the name without ASCII case (type 1).
  void search(World& w, LocalServer& s, const Request& r) {
    if (!w.account_of(r.connection)) return refuse(r, "not signed in");
    const std::string what = arg_text(r, 0);
    const int32_t type = arg_int(r, 1);
    std::vector<int32_t> ids;
    std::vector<std::string> names, tags, counts;
    for (const auto& [id, f] : s_.fleets) {
      // An empty text would be found inside every name, hence the test before the name search. A
      // type other than 0 or 1 hits nothing and gets an empty answer.
      const bool hit = type == 0 ? f.tag == what
                     : type == 1 ? !what.empty() && platform::ascii_lower(f.name).find(platform::ascii_lower(what)) != std::string::npos
                                 : false;
      if (!hit) continue;
      ids.push_back(id);
      names.push_back(f.name);
      tags.push_back(f.tag);
      counts.push_back(std::to_string(s_.member_ids(id).size()));
    }
    // Taken before the vectors are moved into the reply, as the size of `ids` could no longer be
    // relied on afterwards.
    const auto n = static_cast<int32_t>(ids.size());
    w.reply(s, r, "TargetArananFilolar", {ints(std::move(ids)), strings(std::move(names)), strings(std::move(tags)),
                                          strings(std::move(counts)), n});
  }

  void apply(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    Fleet* f = s_.fleet(arg_int(r, 0));
    const int32_t player = me.account->oyuncuId;
    // The null test on `f` has to come before its applicants are read. A player may apply to
    // several fleets at once, but only once to each.
    const bool ok = !me.fleet && f && std::find(f->applicants.begin(), f->applicants.end(), player) == f->applicants.end();
    if (ok) f->applicants.push_back(player);
    else refuse(r, "in a fleet, no such fleet or applied already");
    w.reply(s, r, "TargetFiloBasvuruAtmaIslemiTamamlandi", {int32_t{ok ? 1 : 0}});
  }

  void applications(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.manages()) return refuse(r, "not the leader or the assistant");
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    // An applicant without an account is dropped from both lists, which keeps names and levels
    // aligned.
    for (int32_t player : me.fleet->applicants)
      if (const Account* a = w.accounts.find_by_id(player)) {
        names.push_back(a->kullaniciAdi);
        levels.push_back(a->seviye);
      }
    w.reply(s, r, "TargetFiloBasvurulariniGoster", {strings(std::move(names)), ints(std::move(levels))});
  }

  void member_list(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    // Without a fleet the list is empty, which clears what the panel showed.
    std::vector<int32_t> ids = me.fleet ? s_.member_ids(me.fleet->id) : std::vector<int32_t>{};
    // The stable sort puts the leader first and keeps id order within a role: players 3 (role 4),
    // 5 (role 1) and 9 (role 4) come out as 5, 3, 9.
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return s_.of(a).role < s_.of(b).role; });
    std::vector<std::string> names;
    std::vector<int32_t> roles, levels, online;
    for (int32_t player : ids) {
      // A member without an account keeps a row with an empty name and level 0, so the four lists
      // stay the same length.
      const Account* a = w.accounts.find_by_id(player);
      names.push_back(a ? a->kullaniciAdi : std::string());
      roles.push_back(s_.of(player).role);
      levels.push_back(a ? a->seviye : 0);
      online.push_back(connection_of(w, player) ? 1 : 0);
    }
    w.reply(s, r, "TargetFiloUyeleriniGoster",
            {strings(std::move(names)), ints(std::move(roles)), ints(std::move(levels)), ints(std::move(online))});
  }

  // The reply tells the outcomes apart: 0 for a sender who may not accept, 1 for success, 2 for a
  // full fleet and 3 for no valid application.
  void accept(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    if (!me.manages()) {
      refuse(r, "not the leader or the assistant");
      return w.reply(s, r, "TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{0}});
    }
    const Account* applicant = w.accounts.find_by_name(arg_text(r, 0));
    // The 0 is only a filler: the test below checks `applicant` first, so it is never looked up.
    const int32_t player = applicant ? applicant->oyuncuId : 0;
    auto& list = me.fleet->applicants;
    if (!applicant || std::find(list.begin(), list.end(), player) == list.end() || s_.of(player).fleet != 0) {
      refuse(r, "no such application");
      return w.reply(s, r, "TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{3}});
    }
    // The limit counts the leader too. With a limit of 5, a fleet of 4 takes one more and a fleet
    // of 5 is refused, its applicant staying on the list.
    if (static_cast<int32_t>(s_.member_ids(me.fleet->id).size()) >= s_.member_limit) {
      refuse(r, "the fleet is full");
      return w.reply(s, r, "TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{2}});
    }
    s_.members[player] = {me.fleet->id, kMember};
    // Clears the player from every fleet's list, this one included, so `list` has changed after
    // this call.
    drop_applications(player);
    push_member_of(w, s, player);
    w.reply(s, r, "TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{1}});
  }

  void reject(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.manages()) return refuse(r, "not the leader or the assistant");
    const Account* applicant = w.accounts.find_by_name(arg_text(r, 0));
    auto& list = me.fleet->applicants;
    // A name that never applied removes nothing and gets the same reply. The applicant isn't told.
    if (applicant) list.erase(std::remove(list.begin(), list.end(), applicant->oyuncuId), list.end());
    w.reply(s, r, "TargetFiloyaBasvuranOyuncuyuReddet", {});
  }

  void kick(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    const Account* target = w.accounts.find_by_name(arg_text(r, 0));
    // Taken by value, with role -1 for a player without a fleet. An assistant (2) may remove an
    // officer (3) since 3 > 2, but not another assistant, since 2 > 2 fails.
    const Membership t = target ? s_.of(target->oyuncuId) : Membership{};
    // The leader removes anyone else, the assistant officers and members.
    const bool ok = me.manages() && target && target->oyuncuId != me.account->oyuncuId && t.fleet == me.fleet->id &&
                    t.role > me.m.role && (me.m.role == kLeader || t.role > kAssistant);
    if (!ok) {
      refuse(r, "not allowed to remove that player");
      return w.reply(s, r, "TargetFilodanOyuncuAt", {int32_t{0}});
    }
    // Erasing the entry makes of() return the empty membership, so the push that follows clears
    // the fleet on the removed player's client. It must come first.
    s_.members.erase(target->oyuncuId);
    push_member_of(w, s, target->oyuncuId);
    w.reply(s, r, "TargetFilodanOyuncuAt", {int32_t{1}});
  }

  void leave(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    if (!me.fleet) {
      refuse(r, "not in a fleet");
      return w.reply(s, r, "TargetFilodanCikma", {int32_t{0}});
    }
    // The leader is turned away with 2: no request hands over the lead or dissolves a fleet, so
    // leaving would strand the remaining members.
    if (me.m.role == kLeader) return w.reply(s, r, "TargetFilodanCikma", {int32_t{2}});
    s_.members.erase(me.account->oyuncuId);
    push_membership(w, s, r.connection, me.account->oyuncuId);
    w.reply(s, r, "TargetFilodanCikma", {int32_t{1}});
  }

  // The option index 1 to 3 (assistant, officer, member), from the leader only; handing over the
  // lead (index 0) is not part of the demo. The leader gets the fresh member list.
  void set_role(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    const int32_t index = arg_int(r, 0);
    const Account* target = w.accounts.find_by_name(arg_text(r, 1));
    const bool ok = me.fleet && me.m.role == kLeader && target && target->oyuncuId != me.account->oyuncuId &&
                    s_.of(target->oyuncuId).fleet == me.fleet->id && index >= 1 && index <= 3;
    if (!ok) return refuse(r, "not the leader, not a member, or no such role");
    // Index 1 becomes role 2, 2 becomes 3 and 3 becomes 4, so this path can't make a second
    // leader. The membership check above guarantees that the entry exists.
    s_.members[target->oyuncuId].role = index + 1;
    if (auto c = connection_of(w, target->oyuncuId)) w.push(s, *c, "TargetSetYetkiId", {index + 1});
    // Works with this request because member_list reads only its connection, not its arguments.
    member_list(w, s, r);
  }

  void describe(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    const std::string description = arg_text(r, 0);
    if (!me.manages()) return refuse(r, "not the leader or the assistant");
    // Exactly 200 units pass and 201 are refused. Empty text is accepted and clears the
    // description.
    if (platform::utf16_length(description) > kMaxDescription) return refuse(r, "too long");
    me.fleet->description = description;
    each_online(w, me.fleet->id, [&](ConnectionId c, int32_t) {
      w.push(s, c, "TargetSetOyuncuFiloAciklama", {text(description)});
    });
  }

  // Within the sender's own stock, and only while the treasury stays within 32 bits.
  void donate(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, r);
    if (!me.account) return refuse(r, "not signed in");
    const int32_t amount = arg_int(r, 0), type = arg_int(r, 1);
    // A type other than 0 or 1 leaves `stock` null, which fails the check below, so the pearls
    // chosen by the next line are then never touched.
    int32_t* stock = type == 0 ? &me.account->altin : type == 1 ? &me.account->inci : nullptr;
    int32_t* treasury = !me.fleet ? nullptr : type == 0 ? &me.fleet->gold : &me.fleet->pearls;
    // Requiring a positive amount stops a negative gift from drawing on the treasury. The sum is
    // made in 64 bits: 2147483000 + 1000 gives 2147484000, above the 32-bit limit of 2147483647,
    // and is refused instead of overflowing.
    const bool ok = stock && treasury && amount > 0 && amount <= *stock &&
                    int64_t{*treasury} + amount <= std::numeric_limits<int32_t>::max();
    if (!ok) {
      refuse(r, "no fleet, a wrong type, or more than the stock or the treasury holds");
      return w.reply(s, r, "TargetFiloyaBagisYap", {int32_t{0}});
    }
    *stock -= amount;
    *treasury += amount;
    w.reply(s, r, type == 0 ? "TargetSetOyuncuAltin" : "TargetSetOyuncuInci", {*stock});
    const int32_t now = *treasury;
    // The donor is a member too, so this also refreshes the treasury on the donor's own client.
    each_online(w, me.fleet->id, [&](ConnectionId c, int32_t) {
      w.push(s, c, type == 0 ? "TargetSetFiloAltin" : "TargetSetFiloInci", {now});
    });
    w.reply(s, r, "TargetFiloyaBagisYap", {int32_t{1}});
  }

  enum class Stance { War, Ally, Neutral };

  void war(World& w, LocalServer& s, const Request& r) { diplomacy(w, s, r, Stance::War); }
  void ally(World& w, LocalServer& s, const Request& r) { diplomacy(w, s, r, Stance::Ally); }
  void neutral(World& w, LocalServer& s, const Request& r) { diplomacy(w, s, r, Stance::Neutral); }

  // Both fleets take the new stance toward each other; both fleets' online members get their
  // lists, and a war or an alliance is announced once on each online member's object of the
  // declaring fleet (the notice shows on that member's own client only).
  void diplomacy(World& w, LocalServer& s, const Request& r, Stance stance) {
    const Sender me = sender(w, r);
    // Looks only among the fleets held here, so the tag of a fleet from World::other_fleets can't
    // be chosen unless a fleet here has it as well.
    Fleet* other = s_.by_tag(arg_text(r, 0));
    if (!me.manages() || !other || other == me.fleet) return refuse(r, "not the leader or the assistant, or no other fleet");
    // The second pass swaps the two fleets, which is what keeps the stance mutual. The pairs hold
    // pointers, so the real fleets change. The other fleet isn't asked, not even for an alliance.
    for (auto [a, b] : {std::pair{me.fleet, other}, std::pair{other, me.fleet}}) {
      // Both old entries go before a new one is added, so a fleet is never enemy and ally at once.
      // Neutral is simply having neither.
      a->enemies.erase(b->id);
      a->allies.erase(b->id);
      if (stance == Stance::War) a->enemies.insert(b->id);
      if (stance == Stance::Ally) a->allies.insert(b->id);
    }
    // Runs after both fleets are updated, so each member's lists already show the new stance.
    for (const Fleet* f : {me.fleet, other})
      each_online(w, f->id, [&](ConnectionId c, int32_t) { push_diplomacy(w, s, c, f); });
    if (stance == Stance::Neutral) return;
    const char* call = stance == Stance::War ? "ClientRpcFiloyaSavasAc" : "ClientRpcFiloylaDostOl";
    each_online(w, me.fleet->id, [&](ConnectionId c, int32_t) {
      std::string error;
      Player* p = w.player_of(s, c);
      if (!p || !send_game_call(*p, call, {me.fleet->id, text(other->tag)}, std::nullopt, error))
        platform::console::error("demo: " + error);
    });
  }

  void drop_applications(int32_t player) {
    for (auto& [id, f] : s_.fleets) f.applicants.erase(std::remove(f.applicants.begin(), f.applicants.end(), player), f.applicants.end());
  }

  Fleets s_;
};

// The seeded fleets and the accounts' memberships; an unreadable file leaves no fleets.
Fleets load(const World& w) {
  Fleets out;
  const std::string file = NAVAL_DEMO_WORLD_DIR "/fleets.json";
  // A file that can't be opened also ends in the catch below, because parsing the failed stream
  // throws.
  try {
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& f : doc.at("fleets")) {
      Fleet fleet;
      // Id, name and tag are required, and a fleet lacking one fails the whole file. The later
      // keys fall back to empty or 0. A repeated id replaces the earlier fleet.
      fleet.id = f.at("filoId").get<int32_t>();
      fleet.name = f.at("filoAdi").get<std::string>();
      fleet.tag = f.at("kisaltma").get<std::string>();
      fleet.description = f.value("aciklama", "");
      fleet.gold = f.value("altin", 0);
      fleet.pearls = f.value("inci", 0);
      for (int32_t id : f.value("dusmanlar", std::vector<int32_t>{})) fleet.enemies.insert(id);
      for (int32_t id : f.value("dostlar", std::vector<int32_t>{})) fleet.allies.insert(id);
      out.fleets[fleet.id] = std::move(fleet);
    }
  } catch (const std::exception& e) {
    platform::console::error("demo: " + file + ": " + e.what());
    // Drops the fleets read before the error, so a half-read file isn't used. The loop below then
    // finds no fleet and records no members.
    out.fleets.clear();
  }
  for (const Account& a : w.accounts.accounts()) {
    const int32_t fleet = a.data.value("filoId", 0);
    // An account naming an unknown fleet starts without one, and one without a role starts as a
    // plain member. The member limit isn't applied to seeded members.
    if (out.fleet(fleet)) out.members[a.oyuncuId] = {fleet, a.data.value("filoYetki", kMember)};
  }
  if (auto limit = w.option("fleets.member_limit")) {
    // A value that isn't a number, or is 0 or less, is reported and leaves the default limit in
    // place.
    if (auto n = platform::parse_int32(*limit); n && *n > 0) out.member_limit = *n;
    else platform::console::error("demo: fleets.member_limit takes a whole number above 0");
  }
  return out;
}

}  // namespace

// Memberships are read from the accounts once, at this call, so the accounts must be loaded first;
// a "filoId" set later has no effect here.
void install_fleets(World& w, LocalServer& s) {
  FleetRules::install(std::make_shared<FleetRules>(load(w)), w, s);
}

}  // namespace localserver::demo
