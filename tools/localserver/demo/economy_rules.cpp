// The demo world's economy: after a sign-in it pushes the account's counters, its cannon counts
// and slots; it sells the shop's products by the price table in shop_prices.json and moves
// cannons between the depot and the ship. Every rule checks the request itself.
//
// An account keeps its values under its own keys of its entry in accounts.json: "sayaclar" (the
// counters by Player field name, premium status included), "toplar" (the ten cannon counts and
// oyuncuMaksTopYuvasi). Gold and pearls are the account's "altin" and "inci". Changes stay in
// memory while the server runs.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/player.h"
#include "platform/device/console.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

using nlohmann::json;

// A counter's key in the account's data and the value push that carries it.
struct Counter {
  std::string_view key;
  std::string_view push;
};

// The counters under "sayaclar", pushed in this order (gold and pearls: the sign-in's pushes).
constexpr std::array<Counter, 17> kCounters = {{
    {"Kristal", "TargetSetOyuncuKristal"},
    {"oyuncuEtkinlikOzu", "TargetSetOyuncuEtkinlikOzu"},
    {"oyuncuBuyuKarisimi", "TargetSetBuyuKarisimi"},
    {"oyuncuGumusAnahtar", "TargetSetOyuncuGumusAnahtar"},
    {"oyuncuAlevGulle", "TargetSetOyuncuAlevGullesi"},
    {"oyuncuSifaGulle", "TargetSetOyuncuSifaGullesi"},
    {"oyuncuHavaiFisekGulle", "TargetSetOyuncuHavaiFisek"},
    {"oyuncuKabakGulle", "TargetSetOyuncuKabakGulle"},
    {"oyuncuGumusZipkin", "TargetSetOyuncuGumusZipkin"},
    {"oyuncuAltinZipkin", "TargetSetOyuncuAltinZipkin"},
    {"oyuncuYildirimRoket", "TargetOyuncuYildirimRoket"},
    {"oyuncuBarut", "TargetSetOyuncuBarut"},
    {"oyuncuKalkan", "TargetSetOyuncuKalkan"},
    {"oyuncuHizTasi", "TargetSetOyuncuHiztasi"},
    {"oyuncuIsikTilsimi", "TargetSetOyuncuIsikTilsimi"},
    {"oyuncuIsinlanmaTasi", "TargetSetOyuncuIsinlanmaTasi"},
    {"OyuncuPremiumDurumu", "TargetSetOyuncuPremiumDurumu"},
}};

// The cannon counts under "toplar", by cannon type (0 LC-1, 1 MC-1, 2 LC-2, 3 LC-3, 4 LC-4).
constexpr std::array<Counter, 5> kDepot = {{{"LC1Depo", "TargetSetLC1Depo"},
                                             {"MC1Depo", "TargetSetMC1Depo"},
                                             {"LC2Depo", "TargetSetLC2Depo"},
                                             {"LC3Depo", "TargetSetLC3Depo"},
                                             {"LC4Depo", "TargetSetLC4Depo"}}};
constexpr std::array<Counter, 5> kShip = {{{"LC1Gemi", "TargetSetLC1Gemi"},
                                            {"MC1Gemi", "TargetSetMC1Gemi"},
                                            {"LC2Gemi", "TargetSetLC2Gemi"},
                                            {"LC3Gemi", "TargetSetOtuzKilolukTopGemi"},
                                            {"LC4Gemi", "TargetSetLC4Gemi"}}};
constexpr std::string_view kSlots = "oyuncuMaksTopYuvasi";

// Refusal codes of TargetRpcHataBildirimi.
constexpr int32_t kInvalid = 1;
constexpr int32_t kNotEnoughGold = 0;

struct Product {
  std::string counter;  // a key of "sayaclar" or of "toplar"
  int32_t items = 1;    // items per unit bought
  bool pearls = false;  // paid in pearls, else gold
  int32_t price = 0, premium_price = 0;
};
using Prices = std::map<int32_t, Product>;

std::filesystem::path prices_file() { return NAVAL_DEMO_WORLD_DIR "/shop_prices.json"; }

Prices load_prices() {
  Prices prices;
  std::ifstream in(prices_file());
  const json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("urunler")) {
    platform::console::error("demo: cannot read " + prices_file().string());
    return prices;
  }
  for (const json& u : doc["urunler"])
    prices[u.value("id", -1)] = Product{u.value("sayac", ""), u.value("adet", 1), u.value("para", "") == "inci",
                                        u.value("fiyat", 0), u.value("premiumFiyat", 0)};
  return prices;
}

// The account's value under data[group][key] (0 when missing), as a reference to write.
json& value_of(Account& a, std::string_view group, std::string_view key) {
  json& g = a.data[std::string(group)];
  if (!g.is_object()) g = json::object();
  json& v = g[std::string(key)];
  if (!v.is_number_integer()) v = 0;
  return v;
}
int32_t get(Account& a, std::string_view group, std::string_view key) { return value_of(a, group, key).get<int32_t>(); }

int64_t fitted(Account& a) {
  int64_t n = 0;
  for (const Counter& c : kShip) n += get(a, "toplar", c.key);
  return n;
}

// The server's own copy of the two replicated slot values, so that its state agrees with the pushes.
void mirror_slots(World& w, LocalServer& s, ConnectionId c, Account& a) {
  if (Player* p = w.player_of(s, c)) {
    p->set_oyuncuMaksTopYuvasi(get(a, "toplar", kSlots));
    p->set_oyuncuDonanilmisTopSayisi(static_cast<int32_t>(fitted(a)));
  }
}

void push_counters(World& w, LocalServer& s, const Request& r, Account& a) {
  for (const Counter& c : kCounters) w.reply(s, r, c.push, {get(a, "sayaclar", c.key)});
  for (const Counter& c : kDepot) w.reply(s, r, c.push, {get(a, "toplar", c.key)});
  for (const Counter& c : kShip) w.reply(s, r, c.push, {get(a, "toplar", c.key)});
  w.reply(s, r, "TargetSetMaksTopYuvasi", {get(a, "toplar", kSlots)});
  mirror_slots(w, s, r.connection, a);
}

// The push of a counter key (a cannon count or a counter of "sayaclar"), and its group.
std::pair<std::string_view, std::string_view> push_of(std::string_view key) {
  for (const Counter& c : kDepot)
    if (c.key == key) return {"toplar", c.push};
  for (const Counter& c : kCounters)
    if (c.key == key) return {"sayaclar", c.push};
  return {};
}

void on_buy(World& w, LocalServer& s, const Request& r, const Prices& prices) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t id = arg_int(r, 0), count = arg_int(r, 1);
  const auto product = prices.find(id);
  const auto [group, push] = product == prices.end() ? std::pair<std::string_view, std::string_view>{} : push_of(product->second.counter);
  if (product == prices.end() || push.empty() || count < 1) {
    w.reply(s, r, "TargetRpcHataBildirimi", {kInvalid});
    return;
  }
  const Product& p = product->second;
  const bool premium = get(*a, "sayaclar", "OyuncuPremiumDurumu") == 1;
  const int64_t cost = int64_t{count} * (premium ? p.premium_price : p.price);
  int32_t& money = p.pearls ? a->inci : a->altin;
  json& held = value_of(*a, group, p.counter);
  const int64_t after = held.get<int64_t>() + int64_t{count} * p.items;
  if (cost > money) {
    // The reply knows no "not enough pearls": a purchase short of pearls is an invalid operation.
    w.reply(s, r, "TargetRpcHataBildirimi", {p.pearls ? kInvalid : kNotEnoughGold});
    return;
  }
  if (after > std::numeric_limits<int32_t>::max()) {
    w.reply(s, r, "TargetRpcHataBildirimi", {kInvalid});
    return;
  }
  money = static_cast<int32_t>(money - cost);
  held = after;
  w.reply(s, r, p.pearls ? "TargetSetOyuncuInci" : "TargetSetOyuncuAltin", {money});
  w.reply(s, r, push, {static_cast<int32_t>(after)});
  w.reply(s, r, "SatinAlmaBasariliBildirimi", {});
}

// Moves cannons of one type: to the ship (1) within the depot count and the free slots, or to the
// depot (0) within the ship count; anything else, or an amount below 1, changes nothing.
void on_move(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t type = arg_int(r, 0), to = arg_int(r, 1), amount = arg_int(r, 2);
  if (type < 0 || type >= static_cast<int32_t>(kDepot.size()) || amount < 1 || (to != 0 && to != 1)) return;
  json& depot = value_of(*a, "toplar", kDepot[static_cast<size_t>(type)].key);
  json& ship = value_of(*a, "toplar", kShip[static_cast<size_t>(type)].key);
  json& from = to == 1 ? depot : ship;
  json& into = to == 1 ? ship : depot;
  const int64_t free_slots = int64_t{get(*a, "toplar", kSlots)} - fitted(*a);
  if (amount > from.get<int64_t>() || (to == 1 && amount > free_slots)) return;
  from = from.get<int64_t>() - amount;
  into = into.get<int64_t>() + amount;
  w.reply(s, r, kDepot[static_cast<size_t>(type)].push, {depot.get<int32_t>()});
  w.reply(s, r, kShip[static_cast<size_t>(type)].push, {ship.get<int32_t>()});
  mirror_slots(w, s, r.connection, *a);
}

}  // namespace

void install_economy(World& w, LocalServer& s) {
  auto prices = std::make_shared<const Prices>(load_prices());
  w.after_login.push_back(push_counters);
  w.handle(s, "SunucuyaSatinAlmaIstegiYolla",
           [prices](World& w, LocalServer& s, const Request& r) { on_buy(w, s, r, *prices); });
  w.handle(s, "TopAktar", on_move);
}

}  // namespace localserver::demo
