// The demo world's economy: after a sign-in it pushes the account's counters, its cannon counts
// and slots; it sells the shop's products by the price table in shop_prices.json and moves
// cannons between the depot and the ship. Every rule checks the request itself.
//
// An account keeps its values under its own keys of its entry in accounts.json: "sayaclar" (the
// counters by Player field name, premium status included), "toplar" (the ten cannon counts and
// oyuncuMaksTopYuvasi). Gold and pearls are the account's "altin" and "inci". Changes stay in
// memory while the server runs.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/game_manager.h"
#include "model/player.h"
#include "model/ranks.h"
#include "platform/device/console.h"
#include "platform/device/random.h"
#include "platform/text/parse.h"
#include "platform/text/utf.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

using nlohmann::json;
namespace net = platform::net;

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

// ---- the markets: the black market, the auction, promotion codes ----
//
// The black market's offers are the world's, seeded below: each sells one item kind (the client's
// table: 0 LC-1, 1 LC-2, 2 MC-1, 3 LC-3 cannons, 4 and 5 100 firework or fire balls, 6 rocket,
// 7 gunpowder, 8 shield, 9 and 10 silver and gold harpoons, 11 speed stone) at a unit price in gold
// (currency 1) or pearls (2), from a stock that purchases use up. The auction holds eight items;
// a bid is recorded when it is above the item's highest and within the bidder's gold, and each new
// highest-bid text goes to every signed-in player. An administrator (an account whose
// "oyunYetkisiDurum" is 99, pushed at sign-in) closes it, or the option ihale.close_seconds=N does
// every N seconds: each winner who still has the gold pays it and gets the prize. Promotion codes
// are kept per account ("kullanilanPromosyonKodlari"): a code works once.

namespace {

constexpr int32_t kAdmin = 99;
constexpr std::string_view kAuthority = "oyunYetkisiDurum";
constexpr std::string_view kUsedCodes = "kullanilanPromosyonKodlari";

// What one unit of an item kind adds: a counter of "toplar" or "sayaclar" and how many.
struct Goods {
  std::string_view counter;
  int32_t items;
};
constexpr std::array<Goods, 12> kBlackMarketGoods = {{{"LC1Depo", 1},
                                                      {"LC2Depo", 1},
                                                      {"MC1Depo", 1},
                                                      {"LC3Depo", 1},
                                                      {"oyuncuHavaiFisekGulle", 100},
                                                      {"oyuncuAlevGulle", 100},
                                                      {"oyuncuYildirimRoket", 1},
                                                      {"oyuncuBarut", 1},
                                                      {"oyuncuKalkan", 1},
                                                      {"oyuncuGumusZipkin", 1},
                                                      {"oyuncuAltinZipkin", 1},
                                                      {"oyuncuHizTasi", 1}}};

struct Offer {
  int32_t id, kind, stock, price, currency;  // currency 1 gold, 2 pearls
};
// Purchase results of KaraborsaSatinAlmaUyarisi; 0 (shown as nothing) answers a quantity outside
// 1 to 9999 or a purchase that would take a counter past int32.
enum : int32_t { kSoldOut = 1, kNoMoney = 2, kBought = 3, kShortStock = 4, kRefused = 0 };

struct AuctionItem {
  std::string_view prize;  // the win broadcast's prize kind
  Goods goods;
};
constexpr std::array<AuctionItem, 8> kAuctionItems = {{{"Havai", {"oyuncuHavaiFisekGulle", 500}},
                                                      {"Alev", {"oyuncuAlevGulle", 500}},
                                                      {"AltinZipkin", {"oyuncuAltinZipkin", 50}},
                                                      {"Roket", {"oyuncuYildirimRoket", 10}},
                                                      {"HizTasi", {"oyuncuHizTasi", 5}},
                                                      {"Barut", {"oyuncuBarut", 5}},
                                                      {"Kalkan", {"oyuncuKalkan", 5}},
                                                      {"LC3", {"LC3Depo", 1}}}};
struct Bid {
  int32_t oyuncuId = 0;  // 0: no bid
  std::string name;
  int32_t altin = 0;
};

// The promotion codes (compared without ASCII case) and their replies; the demo keeps the gold,
// pearls, premium status and account-information books that ids 9, 1, 2 and 13 give, and only
// answers the others.
struct PromotionCode {
  std::string_view code;
  int32_t odulId, odulAdet;
};
constexpr PromotionCode kPromotionCodes[] = {
    {"inci250", 1, 250},  {"premium", 2, 0},    {"deadlus", 3, 0},    {"redbaron", 4, 0},
    {"lanet", 5, 0},      {"yardimci", 6, 0},   {"golge", 7, 0},      {"kralice", 8, 0},
    {"altin5000", 9, 5000}, {"hediye", 10, 0},  {"zapata", 11, 0},    {"jesus", 12, 0},
    {"kitap", 13, 1},
};
constexpr int32_t kInvalidCode = -1, kUsedCode = 0;

struct Markets {
  std::vector<Offer> offers = {{1, 3, 5, 15000, 1}, {2, 4, 20, 40, 2}, {3, 11, 10, 2500, 1},
                               {4, 10, 0, 30, 2},   {5, 8, 3, 900, 2},  {6, 0, 50, 4000, 1}};
  std::array<Bid, 8> bids{};
};

int32_t& money_of(Account& a, int32_t currency) { return currency == 2 ? a.inci : a.altin; }
std::string_view money_push(int32_t currency) { return currency == 2 ? "TargetSetOyuncuInci" : "TargetSetOyuncuAltin"; }

// Adds `count` units of goods to the account; the counter's push and new value, or nothing when it
// would pass int32.
std::optional<std::pair<std::string_view, int32_t>> add_goods(Account& a, const Goods& g, int64_t count) {
  const auto [group, push] = push_of(g.counter);
  json& held = value_of(a, group, g.counter);
  const int64_t after = held.get<int64_t>() + count * g.items;
  if (after > std::numeric_limits<int32_t>::max()) return std::nullopt;
  held = after;
  return std::pair{push, static_cast<int32_t>(after)};
}

void send_offers(World& w, LocalServer& s, const Request& r, const Markets& m) {
  std::vector<int32_t> ids, kinds, stocks, prices, currencies;
  for (const Offer& o : m.offers) {
    ids.push_back(o.id), kinds.push_back(o.kind), stocks.push_back(o.stock), prices.push_back(o.price);
    currencies.push_back(o.currency);
  }
  const auto count = static_cast<int32_t>(m.offers.size());
  w.reply(s, r, "TargetCommandKaraBorsaYukle",
          {net::NetArray<int32_t>(ids), net::NetArray<int32_t>(kinds), net::NetArray<int32_t>(stocks),
           net::NetArray<int32_t>(prices), net::NetArray<int32_t>(currencies), count});
}

void on_black_market_buy(World& w, LocalServer& s, const Request& r, Markets& m) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t id = arg_int(r, 0), adet = arg_int(r, 1);
  auto answer = [&](int32_t code) { w.reply(s, r, "KaraborsaSatinAlmaUyarisi", {code}); };
  if (adet < 1 || adet > 9999) return answer(kRefused);
  const auto offer = std::ranges::find(m.offers, id, &Offer::id);
  if (offer == m.offers.end() || offer->stock <= 0) return answer(kSoldOut);
  if (adet > offer->stock) return answer(kShortStock);
  const int64_t cost = int64_t{adet} * offer->price;
  int32_t& money = money_of(*a, offer->currency);
  if (cost > money) return answer(kNoMoney);
  const auto added = add_goods(*a, kBlackMarketGoods[static_cast<size_t>(offer->kind)], adet);
  if (!added) return answer(kRefused);
  money = static_cast<int32_t>(money - cost);
  offer->stock -= adet;
  w.reply(s, r, money_push(offer->currency), {money});
  w.reply(s, r, added->first, {added->second});
  answer(kBought);
}

std::string bid_text(const Bid& b) { return b.oyuncuId == 0 ? std::string("-") : b.name + ": " + std::to_string(b.altin); }

// Seconds to the next full hour of the game clock (UTC + 3 hours: whole hours, so UTC's).
float seconds_to_full_hour(LocalServer& s) {
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(s.scene().clock().utc_now().time_since_epoch());
  return static_cast<float>(3600 - since.count() % 3600);
}

void send_auction(World& w, LocalServer& s, ConnectionId c, const Markets& m) {
  for (size_t i = 0; i < m.bids.size(); ++i)
    w.push(s, c, "TargetSetOyuncuEnYuksekTeklif", {text(bid_text(m.bids[i])), static_cast<int32_t>(i + 1)});
  w.push(s, c, "TargetSetOyuncuIhaleZaman", {seconds_to_full_hour(s)});
}

void on_bid(World& w, LocalServer& s, const Request& r, Markets& m) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t altin = arg_int(r, 0), item = arg_int(r, 1);
  if (item < 1 || item > static_cast<int32_t>(m.bids.size())) return;
  Bid& highest = m.bids[static_cast<size_t>(item - 1)];
  if (altin < 1 || altin <= highest.altin || altin > a->altin) {
    platform::console::info("demo: bid of " + std::to_string(altin) + " on item " + std::to_string(item) + " refused");
    return;
  }
  highest = Bid{a->oyuncuId, a->kullaniciAdi, altin};
  for (ConnectionId c : w.signed_in_connections())
    w.push(s, c, "TargetSetOyuncuEnYuksekTeklif", {text(bid_text(highest)), item});
}

// Hands out the prizes and starts a new auction.
void close_auction(World& w, LocalServer& s, Markets& m) {
  std::printf("auction closed\n");
  for (size_t i = 0; i < m.bids.size(); ++i) {
    const Bid bid = std::exchange(m.bids[i], Bid{});
    Account* winner = bid.oyuncuId ? w.accounts.find_by_id(bid.oyuncuId) : nullptr;
    if (!winner || winner->altin < bid.altin) continue;
    const auto added = add_goods(*winner, kAuctionItems[i].goods, 1);
    if (!added) continue;
    winner->altin -= bid.altin;
    w.broadcast(s, "RpcSetIhaleOdul", {text(bid.name), text(std::string(kAuctionItems[i].prize))});
    for (const auto& [c, id] : w.signed_in)
      if (id == bid.oyuncuId) {
        w.push(s, c, "TargetSetOyuncuAltin", {winner->altin});
        w.push(s, c, added->first, {added->second});
      }
  }
  std::fflush(stdout);
  for (ConnectionId c : w.signed_in_connections()) send_auction(w, s, c, m);
}

void on_promotion_code(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const std::string code = platform::ascii_lower(arg_text(r, 0));
  const auto known = std::ranges::find(kPromotionCodes, code, &PromotionCode::code);
  if (known == std::end(kPromotionCodes)) return w.reply(s, r, "TargetPromosyonKoduSunucuyaYolla", {0, kInvalidCode});
  json& used = a->data[std::string(kUsedCodes)];
  if (!used.is_array()) used = json::array();
  if (std::find(used.begin(), used.end(), json(code)) != used.end())
    return w.reply(s, r, "TargetPromosyonKoduSunucuyaYolla", {0, kUsedCode});
  used.push_back(code);
  switch (known->odulId) {
    case 1:
      a->inci = static_cast<int32_t>(std::min<int64_t>(int64_t{a->inci} + known->odulAdet, std::numeric_limits<int32_t>::max()));
      w.reply(s, r, "TargetSetOyuncuInci", {a->inci});
      break;
    case 2:
      value_of(*a, "sayaclar", "OyuncuPremiumDurumu") = 1;
      w.reply(s, r, "TargetSetOyuncuPremiumDurumu", {int32_t{1}});
      break;
    case 9:
      a->altin = static_cast<int32_t>(std::min<int64_t>(int64_t{a->altin} + known->odulAdet, std::numeric_limits<int32_t>::max()));
      w.reply(s, r, "TargetSetOyuncuAltin", {a->altin});
      break;
    case 13:
      a->hbKitabi = static_cast<int32_t>(std::min<int64_t>(int64_t{a->hbKitabi} + known->odulAdet, std::numeric_limits<int32_t>::max()));
      w.reply(s, r, "TargetSetHBKitabi", {a->hbKitabi});
      break;
    default:
      break;
  }
  w.reply(s, r, "TargetPromosyonKoduSunucuyaYolla", {known->odulAdet, known->odulId});
}

int32_t authority(const Account& a) {
  const auto it = a.data.find(std::string(kAuthority));
  return it != a.data.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

void install_markets(World& w, LocalServer& s) {
  auto m = std::make_shared<Markets>();
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    if (a.data.contains(std::string(kAuthority))) w.reply(s, r, "TargetSetOyunYetkisiDurum", {authority(a)});
  });
  w.handle(s, "CommandKaraBorsaYukle", [m](World& w, LocalServer& s, const Request& r) {
    if (w.account_of(r.connection)) send_offers(w, s, r, *m);
  });
  w.handle(s, "CommandKaraborsaEsyaSatinAl",
           [m](World& w, LocalServer& s, const Request& r) { on_black_market_buy(w, s, r, *m); });
  w.handle(s, "CmdIhaleEnyuksekTeklifVereniGoster", [m](World& w, LocalServer& s, const Request& r) {
    if (w.account_of(r.connection)) send_auction(w, s, r.connection, *m);
  });
  w.handle(s, "SunucuAltinBasIhale", [m](World& w, LocalServer& s, const Request& r) { on_bid(w, s, r, *m); });
  w.handle(s, "CmdIhaleyiKapat", [m](World& w, LocalServer& s, const Request& r) {
    const Account* a = w.account_of(r.connection);
    if (a && authority(*a) == kAdmin) close_auction(w, s, *m);
    else platform::console::info("demo: CmdIhaleyiKapat refused: not an administrator");
  });
  w.handle(s, "PromosyonKoduSunucuyaYolla", &on_promotion_code);
  w.add_black_market_offer = [m](int32_t kind, int32_t stock, int32_t price, int32_t currency) {
    if (kind < 0 || kind > 11 || stock < 1 || price < 1 || (currency != 1 && currency != 2)) return false;
    const int32_t id = m->offers.empty() ? 1 : m->offers.back().id + 1;
    m->offers.push_back({id, kind, stock, price, currency});
    return true;
  };

  // ihale.close_seconds=N: the auction closes every N seconds (1 to 86400).
  if (const auto text = w.option("ihale.close_seconds")) {
    const auto n = platform::parse_int32(*text, false);
    GameManager* gm = w.game_manager();
    if (!n || *n < 1 || *n > 86400 || !gm) {
      platform::console::error("demo: ihale.close_seconds takes whole seconds from 1 to 86400");
      return;
    }
    const float t = static_cast<float>(*n);
    gm->invoke_repeating(t, t, [world = w.shared_from_this(), m, &s] { close_auction(*world, s, *m); });
  }
}

}  // namespace

void install_loot(World& w, LocalServer& s);  // loot and reels, at the end of this file
void install_growth(World& w, LocalServer& s);  // ship growth, below

void install_economy(World& w, LocalServer& s) {
  install_loot(w, s);
  auto prices = std::make_shared<const Prices>(load_prices());
  w.after_login.push_back(push_counters);
  w.handle(s, "SunucuyaSatinAlmaIstegiYolla",
           [prices](World& w, LocalServer& s, const Request& r) { on_buy(w, s, r, *prices); });
  w.handle(s, "TopAktar", on_move);
  install_markets(w, s);
  install_growth(w, s);
}

}  // namespace localserver::demo

// ---- Ship growth ----------------------------------------------------------------------------
// Skills and skill points, level skills, experience, elite, war and rank points with the ranking
// place, owned designs, the deck level and the ship model. An account keeps them under its own
// key "gelisim" (experience under the quests' "oyuncuTecrubePuan", crystals under the counters'
// "sayaclar"); the deck prices are the demo table deck_prices.json. A server-spawned ship of
// another player sails on map 3 so that another ship's deck pips and model show.

namespace localserver::demo {

namespace {

// The 15 skills by BeceriId - 1: the key under "gelisim/beceriler" and the push of its level.
constexpr std::array<Counter, 15> kSkills = {{
    {"BeceriDoldurmaSuresi", "TargetSetBeceriDoldurmaSuresi"},
    {"BeceriKritikIsabetIhtimali", "TargetSetBeceriKritikIsabetIhtimali"},
    {"BeceriTopYeri", "TargetSetBeceriTopYeri"},
    {"BeceriIsabetOlasiligiArtma", "TargetSetBeceriIsabetOlasiligi"},
    {"BeceriRoketHasari", "TargetSetBeceriRoketHasari"},
    {"BeceriTamir", "TargetSetBeceriTamir"},
    {"BeceriCan", "TargetSetBeceriCan"},
    {"BeceriHasarOnleme", "TargetSetBeceriHasarOnleme"},
    {"BeceriKacinma", "TargetSetBeceriKacinma"},
    {"BeceriRoketHasariOnleme", "TargetSetBeceriRoketHasariOnleme"},
    {"BeceriZipkinHasari", "TargetSetBeceriZipkinHasari"},
    {"BeceriZipkinDoldurmaSuresi", "TargetSetBeceriZipkinDoldurmaSuresi"},
    {"BeceriAltinKazanimi", "TargetSetBeceriAltinKazanimi"},
    {"BeceriSavasPuaniKazanimi", "TargetSetBeceriSavasPuaniKazanimi"},
    {"BeceriHiz", "TargetSetBeceriHiz"},
}};
constexpr std::array<std::string_view, 3> kLevelSkillPushes = {
    "TargetSetSeviyeYetenegiSaldiri", "TargetSetSeviyeYetenegiSavunma", "TargetSetSeviyeYetenegiEkonomi"};

// The 16 designs: the key under "gelisim/tasarimlar", the push, and the ship model it lets the
// player sail (the special ships 1 to 3 are the models 13 to 15).
struct Design {
  std::string_view key, push;
  int32_t model;
};
constexpr std::array<Design, 16> kDesigns = {{
    {"ColumbusTasarimi", "TargetSetColumbusTasarimi", 16},
    {"KuruKafaBombaliTasarimi", "TargetSetKuruKafaBombaliTasarimi", 17},
    {"KuruKafaliSiyaTasarimi", "TargetSetKuruKafaliSiyahTasarimi", 18},
    {"HayaletGemiTasarimi", "TargetHayaletGemiTasarimi", 19},
    {"KurbanGemiTasarimi", "TargetKurbanGemiTasarimi", 20},
    {"CrusaderKingGemiTasarimi", "TargetCrusaderKingGemiTasarimi", 21},
    {"SultanGemiTasarimi", "TargetSetSetSultanGemiTasarimi", 22},
    {"ValorGemiTasarimi", "TargetSetValorGemiTasarimi", 23},
    {"ArcaGemiTasarimi", "TargetSetArcaTasarimi", 24},
    {"MacellanGemiTasarimi", "TargetSetMacellanTasarimi", 25},
    {"InvisibleDragonTasarimi", "TargetSetInvisibleDragonTasarimi", 26},
    {"PoisonHeartedTasarimi", "TargetSetPoisonHeartedTasarimi", 27},
    {"ZapataTasarimi", "TargetSetZapataTasarimi", 28},
    {"JackTasarimi", "TargetSetJackTasarimi", 29},
    {"JesusTasarimi", "TargetSetJesusTasarimi", 30},
    {"DarkTasarimi", "TargetSetDarkTasarimi", 31},
}};
constexpr std::array<std::string_view, 3> kSpecialShips = {"oyuncuOzelGemi1", "oyuncuOzelGemi2", "oyuncuOzelGemi3"};
constexpr int32_t kFirstSpecialModel = 13;

// The elite points each class ship (models 0 to 12) takes, as the shipyard's locks show them.
constexpr std::array<int64_t, 13> kClassShipElite = {8000,     20000,    40000,    100000,   300000,    900000,   2500000,
                                                     7000000,  20000000, 40000000, 80000000, 120000000, 160000000};

// The points each rank k takes (rank 0 none); the rank bounds array pairs, for each boundary k,
// what rank k takes (entry 29 - 2k) with the points of rank k - 1 (entry 30 - 2k).
constexpr std::array<int32_t, 15> kRankPoints = {0,     100,   250,   500,   1000,  2000,  4000, 7000,
                                                 11000, 16000, 22000, 30000, 40000, 55000, 75000};

constexpr int32_t kSkillTop = 5;
constexpr int32_t kDeckTop = 50;
// Refusal code of TargetCmdGuverteSeviyesiYukselt (the client shows "not enough" for any code but 1).
constexpr int32_t kDeckRefused = 2;

struct DeckPrices {
  std::vector<int32_t> gold, pearls;
};

std::filesystem::path deck_prices_file() { return NAVAL_DEMO_WORLD_DIR "/deck_prices.json"; }

DeckPrices load_deck_prices() {
  std::ifstream in(deck_prices_file());
  const json doc = json::parse(in, nullptr, false);
  DeckPrices p;
  if (doc.is_discarded() || !doc.contains("GuverteAltinBedeli") || !doc.contains("GuverteInciBedeli")) {
    platform::console::error("demo: cannot read " + deck_prices_file().string());
    return p;
  }
  p.gold = doc["GuverteAltinBedeli"].get<std::vector<int32_t>>();
  p.pearls = doc["GuverteInciBedeli"].get<std::vector<int32_t>>();
  return p;
}

constexpr std::string_view kGrowth = "gelisim";

// The growth value `key` of the account (0 when missing), as a reference to write.
json& growth(Account& a, std::string_view key) { return value_of(a, kGrowth, key); }
int32_t growth_of(Account& a, std::string_view key) { return growth(a, key).get<int32_t>(); }
// A value of an object under "gelisim" (the skills, the designs).
json& growth_in(Account& a, std::string_view group, std::string_view key) {
  json& g = a.data[std::string(kGrowth)];
  if (!g.is_object()) g = json::object();
  json& o = g[std::string(group)];
  if (!o.is_object()) o = json::object();
  json& v = o[std::string(key)];
  if (!v.is_number_integer()) v = 0;
  return v;
}
int32_t level_skill(Account& a, size_t i) {
  json& g = a.data[std::string(kGrowth)];
  const json* list = g.is_object() && g.contains("seviyeYetenekleri") ? &g["seviyeYetenekleri"] : nullptr;
  return list && list->is_array() && i < list->size() && (*list)[i].is_number_integer() ? (*list)[i].get<int32_t>() : 0;
}
void set_level_skill(Account& a, size_t i, int32_t v) {
  json& list = a.data[std::string(kGrowth)]["seviyeYetenekleri"];
  if (!list.is_array()) list = json::array({0, 0, 0});
  while (list.size() < 3) list.push_back(0);
  list[i] = v;
}
int32_t experience(Account& a) {
  const json& v = a.data["oyuncuTecrubePuan"];
  return v.is_number_integer() ? v.get<int32_t>() : 0;
}

std::array<int32_t, 29> rank_bounds(int32_t place) {
  std::array<int32_t, 29> b{};
  b[0] = place;
  for (int k = 1; k <= model::kTopRank; ++k) {
    b[static_cast<size_t>(29 - 2 * k)] = kRankPoints[static_cast<size_t>(k)];
    b[static_cast<size_t>(30 - 2 * k)] = kRankPoints[static_cast<size_t>(k - 1)];
  }
  return b;
}

void refuse(std::string_view request, std::string_view why) {
  platform::console::info("demo: " + std::string(request) + " refused: " + std::string(why));
}

void push_points(World& w, LocalServer& s, const Request& r, Account& a) {
  w.reply(s, r, "TargetSetToplamKullanilabilirBeceriPuani", {growth_of(a, "kullanilabilirBeceriPuani")});
  w.reply(s, r, "TargetSetToplamHarcananBeceriPuani", {growth_of(a, "harcananBeceriPuani")});
}

// At sign-in: the skills, the level skills, the growth figures and the rank, the owned designs
// and the deck level; the server's own copy of the player gets the replicated rank, deck level
// and ship model, which every client sees.
void push_growth(World& w, LocalServer& s, const Request& r, Account& a) {
  for (const Counter& c : kSkills) w.reply(s, r, c.push, {growth_in(a, "beceriler", c.key).get<int32_t>()});
  push_points(w, s, r, a);
  for (size_t i = 0; i < kLevelSkillPushes.size(); ++i) w.reply(s, r, kLevelSkillPushes[i], {level_skill(a, i)});
  w.reply(s, r, "TargetSetOyuncuTerubePuani", {experience(a)});
  w.reply(s, r, "TargetSetElitPuani", {growth_of(a, "elitPuan")});
  w.reply(s, r, "TargetSetOyuncuSavasPuani", {growth_of(a, "savasPuani")});
  w.reply(s, r, "TargetSetOyuncuRutbePuan", {growth_of(a, "rutbePuan")});
  const int32_t place = growth_of(a, "siralama");
  const std::array<int32_t, 29> bounds = rank_bounds(place);
  w.reply(s, r, "TargetRutbeSinirlariniOyuncuyaGonder",
          {platform::net::NetValue(platform::net::NetArray<int32_t>(std::vector<int32_t>(bounds.begin(), bounds.end())))});
  for (const Design& d : kDesigns) w.reply(s, r, d.push, {growth_in(a, "tasarimlar", d.key).get<int32_t>()});
  w.reply(s, r, "TargetSetOyuncuOzelGemi",
          {growth_in(a, "tasarimlar", kSpecialShips[0]).get<int32_t>(), growth_in(a, "tasarimlar", kSpecialShips[1]).get<int32_t>(),
           growth_in(a, "tasarimlar", kSpecialShips[2]).get<int32_t>()});
  const int32_t deck = std::max(1, growth_of(a, "guverteSeviyesi"));
  w.reply(s, r, "TargetSetGuverteSeviyesi", {deck});
  if (Player* p = w.player_of(s, r.connection)) {
    p->set_RutbeId(model::rank_id(model::rank_for_place(place)));
    p->set_GuverteSeviyesi(deck);
    p->set_oyuncuKullanilanGemiId(growth_of(a, "gemiId"));
  }
}

void on_raise_skill(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t id = arg_int(r, 0);
  if (id < 1 || id > static_cast<int32_t>(kSkills.size())) return refuse("BeceriSeviyesiYukselt", "no such skill");
  json& level = growth_in(*a, "beceriler", kSkills[static_cast<size_t>(id - 1)].key);
  json& usable = growth(*a, "kullanilabilirBeceriPuani");
  if (level.get<int32_t>() >= kSkillTop) return refuse("BeceriSeviyesiYukselt", "the skill is at its top level");
  if (usable.get<int32_t>() < 1) return refuse("BeceriSeviyesiYukselt", "no usable point");
  level = level.get<int32_t>() + 1;
  usable = usable.get<int32_t>() - 1;
  json& spent = growth(*a, "harcananBeceriPuani");
  spent = spent.get<int32_t>() + 1;
  w.reply(s, r, kSkills[static_cast<size_t>(id - 1)].push, {level.get<int32_t>()});
  push_points(w, s, r, *a);
}

// A point costs 100 crystals for each point owned, plus 100.
void on_buy_point(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  json& usable = growth(*a, "kullanilabilirBeceriPuani");
  const int64_t price = (int64_t{growth_of(*a, "harcananBeceriPuani")} + usable.get<int32_t>()) * 100 + 100;
  json& crystals = value_of(*a, "sayaclar", "Kristal");
  if (crystals.get<int64_t>() < price) return refuse("BeceriPuaniSatinAl", "not enough crystals");
  crystals = crystals.get<int64_t>() - price;
  usable = usable.get<int32_t>() + 1;
  w.reply(s, r, "TargetSetOyuncuKristal", {crystals.get<int32_t>()});
  push_points(w, s, r, *a);
}

void on_raise_level_skill(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t id = arg_int(r, 0);
  if (id < 1 || id > 3) return refuse("SeviyeYetenegiYukset", "no such level skill");
  const int64_t free = int64_t{a->seviye} - level_skill(*a, 0) - level_skill(*a, 1) - level_skill(*a, 2);
  if (free < 1) return refuse("SeviyeYetenegiYukset", "no free level point");
  const size_t i = static_cast<size_t>(id - 1);
  set_level_skill(*a, i, level_skill(*a, i) + 1);
  w.reply(s, r, kLevelSkillPushes[i], {level_skill(*a, i)});
}

void on_reset_level_skills(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  for (size_t i = 0; i < kLevelSkillPushes.size(); ++i) {
    set_level_skill(*a, i, 0);
    w.reply(s, r, kLevelSkillPushes[i], {0});
  }
}

// Whether the account may sail the model: a class ship within its elite points, a special ship or
// design that it owns.
bool may_sail(Account& a, int32_t model) {
  if (model >= 0 && model < static_cast<int32_t>(kClassShipElite.size()))
    return growth_of(a, "elitPuan") >= kClassShipElite[static_cast<size_t>(model)];
  const int32_t special = model - kFirstSpecialModel;
  if (special >= 0 && special < static_cast<int32_t>(kSpecialShips.size()))
    return growth_in(a, "tasarimlar", kSpecialShips[static_cast<size_t>(special)]).get<int32_t>() == 1;
  for (const Design& d : kDesigns)
    if (d.model == model) return growth_in(a, "tasarimlar", d.key).get<int32_t>() == 1;
  return false;
}

// The answer is the replicated model of the server's copy of the player, which every client sees.
void on_change_ship(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  Player* p = w.player_of(s, r.connection);
  if (!a || !p) return;
  const int32_t model = arg_int(r, 0);
  if (!may_sail(*a, model)) return refuse("SunucudaGemiDegistir", "the model is not open to this account");
  growth(*a, "gemiId") = model;
  p->set_oyuncuKullanilanGemiId(model);
}

void on_raise_deck(World& w, LocalServer& s, const Request& r, const DeckPrices& prices) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  json& deck = growth(*a, "guverteSeviyesi");
  const int32_t level = std::max(1, deck.get<int32_t>());
  const size_t next = static_cast<size_t>(level) + 1;
  if (level >= kDeckTop || next >= prices.gold.size() || next >= prices.pearls.size()) {
    w.reply(s, r, "TargetCmdGuverteSeviyesiYukselt", {kDeckRefused});
    return;
  }
  const int32_t gold = prices.gold[next], pearls = prices.pearls[next];
  if (a->altin < gold || a->inci < pearls) {
    w.reply(s, r, "TargetCmdGuverteSeviyesiYukselt", {kDeckRefused});
    return;
  }
  a->altin -= gold;
  a->inci -= pearls;
  deck = level + 1;
  w.reply(s, r, "TargetCmdGuverteSeviyesiYukselt", {int32_t{1}});
  if (gold > 0) w.reply(s, r, "TargetSetOyuncuAltin", {a->altin});
  if (pearls > 0) w.reply(s, r, "TargetSetOyuncuInci", {a->inci});
  w.reply(s, r, "TargetSetGuverteSeviyesi", {level + 1});
  if (Player* p = w.player_of(s, r.connection)) p->set_GuverteSeviyesi(level + 1);
}

// Another player's ship that the server sails on map 3, near the harbour masters.
void spawn_demo_ship(LocalServer& s) {
  GameObject* o = s.spawn("Player");
  Player* p = o ? o->get_component<Player>() : nullptr;
  if (!p) return;
  p->set_oyuncuadi(std::string("Denizkurdu"));
  p->set_oyuncuId(2001);
  p->set_RutbeId(model::rank_id(7));
  p->set_MaksCan(1000);
  p->set_Can(1000);
  p->set_GuverteSeviyesi(30);
  p->set_oyuncuKullanilanGemiId(5);
  p->set_OyunaGirisYapildimi(true);
  p->harita = 3;
  o->set_position({108.4f, 273.4f, 0});
}

}  // namespace

void install_growth(World& w, LocalServer& s) {
  auto prices = std::make_shared<const DeckPrices>(load_deck_prices());
  w.after_login.push_back(push_growth);
  w.handle(s, "BeceriSeviyesiYukselt", on_raise_skill);
  w.handle(s, "BeceriPuaniSatinAl", on_buy_point);
  w.handle(s, "SeviyeYetenegiYukset", on_raise_level_skill);
  w.handle(s, "TumYetenekleriSifirla", on_reset_level_skills);
  w.handle(s, "SunucudaGemiDegistir", on_change_ship);
  w.handle(s, "CmdGuverteSeviyesiYukselt",
           [prices](World& w, LocalServer& s, const Request& r) { on_raise_deck(w, s, r, *prices); });
  // Spawned once the server runs (its first frame).
  if (GameManager* gm = w.game_manager()) gm->invoke(0, [&s] { spawn_demo_ship(s); });
}

// ---- loot and reels: the witch's cauldron, star maps and hulls, the cartographer officer and the
// silver case ------------------------------------------------------------------------------------
//
// An account keeps these under its own keys: "yildizHaritalari" (the pieces and completed maps of
// the four star maps, by Player field name), "govdeler" (per hull its flag "durum" and end date
// "bitis"), "haritaciSubay" (the officer's "seviye", "tecrube", "durum": 1 assignable, 2 on a
// mission, 3 loot ready, and the mission's star map "harita") and "kasa" (what the silver case
// gave that the client has no counter for). Every draw comes from one source seeded by the option
// loot.seed (default 21), so the same requests give the same rewards on every run.

namespace {

constexpr int32_t kCounterMax = std::numeric_limits<int32_t>::max();

// Adds to one of the account's counters (within 0 and the int32 maximum) and pushes the new value
// when the client has a push for it: gold, pearls, a counter of "sayaclar" or a depot cannon.
void credit(World& w, LocalServer& s, ConnectionId c, Account& a, std::string_view group, std::string_view key,
            int64_t amount) {
  if (group.empty()) {
    int32_t& money = key == "altin" ? a.altin : a.inci;
    money = static_cast<int32_t>(std::clamp<int64_t>(money + amount, 0, kCounterMax));
    w.push(s, c, key == "altin" ? "TargetSetOyuncuAltin" : "TargetSetOyuncuInci", {money});
    return;
  }
  json& held = value_of(a, group, key);
  held = std::clamp<int64_t>(held.get<int64_t>() + amount, 0, kCounterMax);
  if (const auto [push_group, push] = push_of(key); !push.empty() && push_group == group)
    w.push(s, c, push, {held.get<int32_t>()});
}

// The cauldron's 13 reward kinds by the reply's index: the counter each adds to (the last four
// are star-map pieces) and the roll from 0 to 99 below which it is drawn.
struct CauldronReward {
  std::string_view counter;
  int32_t amount;
  int32_t below;
};
constexpr std::array<CauldronReward, 13> kCauldronRewards = {{
    {"oyuncuBuyuKarisimi", 1, 15},   {"oyuncuAlevGulle", 10, 35}, {"oyuncuHavaiFisekGulle", 10, 50},
    {"oyuncuGumusZipkin", 3, 58},    {"oyuncuAltinZipkin", 1, 63}, {"oyuncuBarut", 1, 68},
    {"oyuncuKalkan", 1, 73},         {"oyuncuYildirimRoket", 1, 77}, {"oyuncuHizTasi", 1, 80},
    {"VegaHaritaParcasi", 1, 88},    {"SiriusHaritaParcasi", 1, 94}, {"CapellaHaritaParcasi", 1, 98},
    {"RegulusHaritaParcasi", 1, 100},
}};
constexpr size_t kFirstPieces = 9;
constexpr int32_t kRitualPearls = 100, kMaxRituals = 100;

// The star maps: their values under "yildizHaritalari" and the pieces that make one map.
struct StarMap {
  std::string_view pieces, maps;
  int32_t per_map;
};
constexpr std::array<StarMap, 4> kStarMaps = {{{"VegaHaritaParcasi", "VegaHaritasi", 20},
                                               {"SiriusHaritaParcasi", "SiriusHaritasi", 32},
                                               {"CapellaHaritaParcasi", "CapellaHaritasi", 48},
                                               {"RegulusHaritaParcasi", "RegulusHaritasi", 64}}};
constexpr std::string_view kMapsGroup = "yildizHaritalari";
constexpr std::array<std::string_view, 4> kHulls = {"Vega", "Sirius", "Capella", "Regulus"};

// The officer's loot, 14 counts by the reply's index: what each adds to (index 1 is the officer's
// own experience) and the range it is drawn from.
struct LootKind {
  std::string_view group, counter;
  int32_t low, high;
};
constexpr std::array<LootKind, 14> kOfficerLoot = {{
    {"", "altin", 2000, 6000},        {"", "", 2, 6},
    {"", "inci", 20, 80},             {"sayaclar", "oyuncuAlevGulle", 0, 40},
    {"sayaclar", "oyuncuHavaiFisekGulle", 0, 40}, {"sayaclar", "oyuncuGumusZipkin", 0, 5},
    {"sayaclar", "oyuncuAltinZipkin", 0, 2},      {"sayaclar", "oyuncuBarut", 0, 2},
    {"sayaclar", "oyuncuKalkan", 0, 2},           {"sayaclar", "oyuncuYildirimRoket", 0, 2},
    {"sayaclar", "oyuncuHizTasi", 0, 2},          {"sayaclar", "Kristal", 0, 10},
    {"sayaclar", "oyuncuEtkinlikOzu", 0, 20},     {"sayaclar", "oyuncuIsinlanmaTasi", 0, 1},
}};
constexpr std::string_view kOfficer = "haritaciSubay";
constexpr int32_t kAssignable = 1, kOnMission = 2, kLootReady = 3;

// The silver case's bands by roll (0 to 100): the last roll of each band and its items by code,
// with what each adds to ("kasa": kept, the client has no counter) and its amounts.
struct CaseItem {
  std::string_view group, counter;
  int32_t low, high;
};
struct CaseBand {
  int32_t last_roll;
  std::vector<CaseItem> items;
};
const std::vector<CaseBand>& case_bands() {
  static const std::vector<CaseBand> bands = {
      {57,
       {{"sayaclar", "oyuncuAltinZipkin", 1, 5}, {"sayaclar", "oyuncuBarut", 1, 3}, {"sayaclar", "oyuncuKalkan", 1, 3},
        {"sayaclar", "oyuncuYildirimRoket", 1, 3}, {"sayaclar", "oyuncuHizTasi", 1, 3},
        {"sayaclar", "oyuncuIsinlanmaTasi", 1, 2}}},
      {77,
       {{"sayaclar", "oyuncuHavaiFisekGulle", 50, 300}, {"sayaclar", "oyuncuAlevGulle", 50, 300},
        {"sayaclar", "oyuncuKabakGulle", 20, 100}}},
      {92, {{"", "altin", 1000, 20000}, {"", "inci", 100, 2000}, {"sayaclar", "oyuncuEtkinlikOzu", 100, 1500}}},
      {99, {{"kasa", "tahtaParcasi", 1, 50}, {"sayaclar", "Kristal", 100, 2000}}},
      {100, {{"toplar", "LC4Depo", 1, 1}}},
  };
  return bands;
}
constexpr int32_t kCaseTiles = 60;
constexpr int32_t kFirstWinningTile = 40, kLastWinningTile = 55;  // the strip travels a good way first

struct LootState {
  platform::SeededRandom random;
  double mission_seconds = 30;
};

void push_star_maps(World& w, LocalServer& s, ConnectionId c, Account& a) {
  std::vector<platform::net::NetValue> values;
  for (const StarMap& m : kStarMaps) {
    values.emplace_back(get(a, kMapsGroup, m.pieces));
    values.emplace_back(get(a, kMapsGroup, m.maps));
  }
  w.push(s, c, "TargetSetOyuncuVegaHaritaParcasi", std::move(values));
}

void push_hulls(World& w, LocalServer& s, const Request& r, Account& a) {
  for (std::string_view hull : kHulls) {
    const json hulls = a.data.value("govdeler", json::object());
    const json h = hulls.value(std::string(hull) + "Govdesi", json::object());
    w.reply(s, r, "TargetSetOyuncu" + std::string(hull) + "Govdesi", {h.value("durum", 0), text(h.value("bitis", ""))});
  }
}

// Pieces become maps: every full set of a kind's pieces is one more completed map.
void complete_maps(Account& a) {
  for (const StarMap& m : kStarMaps) {
    json& pieces = value_of(a, kMapsGroup, m.pieces);
    json& maps = value_of(a, kMapsGroup, m.maps);
    const int64_t made = pieces.get<int64_t>() / m.per_map;
    pieces = pieces.get<int64_t>() - made * m.per_map;
    maps = std::min<int64_t>(maps.get<int64_t>() + made, kCounterMax);
  }
}

// CmdRitueliBaslat(adet): spell mixes pay first, then 100 pearls a ritual; each ritual draws one
// reward. The counters and star maps are pushed, then the 13 totals.
void on_ritual(World& w, LocalServer& s, const Request& r, LootState& loot) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t n = arg_int(r, 0);
  json& mixes = value_of(*a, "sayaclar", "oyuncuBuyuKarisimi");
  const int64_t paid_by_mixes = std::min<int64_t>(n, mixes.get<int64_t>());
  const int64_t pearls = (n - paid_by_mixes) * kRitualPearls;
  if (n < 1 || n > kMaxRituals || pearls > a->inci) {
    platform::console::info("demo: rituals refused (" + std::to_string(n) + " rituals, " + std::to_string(a->inci) +
                            " pearls)");
    return;
  }
  mixes = mixes.get<int64_t>() - paid_by_mixes;
  a->inci = static_cast<int32_t>(a->inci - pearls);
  std::array<int32_t, 13> won{};
  for (int32_t i = 0; i < n; ++i) {
    const int32_t roll = loot.random.range(0, 99);
    size_t kind = 0;
    while (roll >= kCauldronRewards[kind].below) ++kind;
    won[kind] += kCauldronRewards[kind].amount;
  }
  for (size_t kind = 0; kind < won.size(); ++kind) {
    const std::string_view group = kind < kFirstPieces ? "sayaclar" : kMapsGroup;
    json& held = value_of(*a, group, kCauldronRewards[kind].counter);
    held = std::min<int64_t>(held.get<int64_t>() + won[kind], kCounterMax);
  }
  complete_maps(*a);
  w.reply(s, r, "TargetSetBuyuKarisimi", {get(*a, "sayaclar", "oyuncuBuyuKarisimi")});
  w.reply(s, r, "TargetSetOyuncuInci", {a->inci});
  for (size_t kind = 1; kind < kFirstPieces; ++kind)
    if (won[kind] > 0) w.reply(s, r, push_of(kCauldronRewards[kind].counter).second, {get(*a, "sayaclar", kCauldronRewards[kind].counter)});
  push_star_maps(w, s, r.connection, *a);
  w.reply(s, r, "TargetCmdRitueliBaslat", {platform::net::NetArray<int32_t>(std::vector<int32_t>(won.begin(), won.end()))});
}

// The time left of a mission as the officer's busy button shows it: "HH:MM:SS".
std::string time_left(double seconds) {
  const int64_t t = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                static_cast<long long>(t / 60 % 60), static_cast<long long>(t % 60));
  return buf;
}

json& officer(Account& a) {
  json& o = a.data[std::string(kOfficer)];
  if (!o.is_object()) o = json::object();
  for (const char* key : {"seviye", "tecrube", "durum"})
    if (!o.contains(key) || !o[key].is_number_integer()) o[key] = std::string_view(key) == "tecrube" ? 0 : 1;
  return o;
}

// A mission whose time has passed leaves loot ready.
void finish_mission(json& o, double now) {
  if (o["durum"] == kOnMission && now >= o.value("bitis", 0.0)) o["durum"] = kLootReady;
}

void on_officer_state(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  json& o = officer(*a);
  const double now = s.scene().time().time;
  finish_mission(o, now);
  w.reply(s, r, "TargetSetHaritaciSubayVerileri",
          {o["seviye"].get<int32_t>(), o["tecrube"].get<int32_t>(), o["durum"].get<int32_t>(),
           text(o["durum"] == kOnMission ? time_left(o.value("bitis", 0.0) - now) : "")});
}

// HaritaciSubayiGoreveGonder(gorevId): the officer sets out with one completed map of star map
// gorevId (1 Vega to 4 Regulus), only while it is assignable.
void on_send_officer(World& w, LocalServer& s, const Request& r, const LootState& loot) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t id = arg_int(r, 0);
  json& o = officer(*a);
  if (id < 1 || id > static_cast<int32_t>(kStarMaps.size()) || o["durum"] != kAssignable ||
      get(*a, kMapsGroup, kStarMaps[static_cast<size_t>(id - 1)].maps) < 1) {
    platform::console::info("demo: the officer cannot go on mission " + std::to_string(id));
    return;
  }
  json& maps = value_of(*a, kMapsGroup, kStarMaps[static_cast<size_t>(id - 1)].maps);
  maps = maps.get<int64_t>() - 1;
  o["durum"] = kOnMission;
  o["harita"] = id;
  o["bitis"] = s.scene().time().time + loot.mission_seconds;
  push_star_maps(w, s, r.connection, *a);
  w.reply(s, r, "TargetHaritaciSubayiGoreveGonder", {});
}

// HaritaciSubayGanimetiTopla: once the mission is over, the loot is drawn and credited, the
// officer learns (a level every level x 10 points) and is assignable again.
void on_collect_loot(World& w, LocalServer& s, const Request& r, LootState& loot) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  json& o = officer(*a);
  finish_mission(o, s.scene().time().time);
  if (o["durum"] != kLootReady) {
    platform::console::info("demo: no officer loot to collect");
    return;
  }
  std::vector<int32_t> counts;
  for (const LootKind& k : kOfficerLoot) counts.push_back(loot.random.range(k.low, k.high));
  for (size_t i = 0; i < kOfficerLoot.size(); ++i)
    if (i != 1 && counts[i] > 0) credit(w, s, r.connection, *a, kOfficerLoot[i].group, kOfficerLoot[i].counter, counts[i]);
  int64_t level = o["seviye"].get<int64_t>(), experience = o["tecrube"].get<int64_t>() + counts[1];
  while (experience >= level * 10) experience -= level++ * 10;
  o["seviye"] = level;
  o["tecrube"] = experience;
  o["durum"] = kAssignable;
  w.reply(s, r, "TargetHaritaciSubayGanimetiTopla",
          {o.value("harita", 0), platform::net::NetArray<int32_t>(std::move(counts))});
}

// GumusKasaAc: with a silver key, one key is taken and a seeded strip of 60 tiles comes back, then
// the prize's push; without one, the false reply.
void on_open_case(World& w, LocalServer& s, const Request& r, LootState& loot) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  using Ints = std::vector<int32_t>;
  json& keys = value_of(*a, "sayaclar", "oyuncuGumusAnahtar");
  if (keys.get<int64_t>() < 1) {
    const platform::net::NetArray<int32_t> none(Ints(kCaseTiles, 0));
    w.reply(s, r, "TargetGumusKasaAc", {false, none, none, none, none, int32_t{0}});
    return;
  }
  keys = keys.get<int64_t>() - 1;
  w.reply(s, r, "TargetSetOyuncuGumusAnahtar", {keys.get<int32_t>()});
  Ints rolls, frames, items, amounts;
  const std::vector<CaseBand>& bands = case_bands();
  for (int32_t i = 0; i < kCaseTiles; ++i) {
    const int32_t roll = loot.random.range(0, 100);
    size_t band = 0;
    while (roll > bands[band].last_roll) ++band;
    const int32_t code = loot.random.range(0, static_cast<int32_t>(bands[band].items.size()) - 1);
    const CaseItem& item = bands[band].items[static_cast<size_t>(code)];
    rolls.push_back(roll);
    frames.push_back(static_cast<int32_t>(band));
    items.push_back(code);
    amounts.push_back(loot.random.range(item.low, item.high));
  }
  const int32_t win = loot.random.range(kFirstWinningTile, kLastWinningTile);
  const size_t wi = static_cast<size_t>(win);
  const CaseItem& prize = bands[static_cast<size_t>(frames[wi])].items[static_cast<size_t>(items[wi])];
  const int32_t amount = amounts[wi];
  w.reply(s, r, "TargetGumusKasaAc",
          {true, platform::net::NetArray<int32_t>(std::move(rolls)), platform::net::NetArray<int32_t>(std::move(frames)),
           platform::net::NetArray<int32_t>(std::move(items)), platform::net::NetArray<int32_t>(std::move(amounts)), win});
  credit(w, s, r.connection, *a, prize.group, prize.counter, amount);
}

}  // namespace

void install_loot(World& w, LocalServer& s) {
  uint64_t seed = 21;
  if (const auto v = w.option("loot.seed")) {
    if (const auto n = platform::parse_int32(*v, false)) seed = static_cast<uint64_t>(*n);
    else platform::console::error("demo: loot.seed takes a whole number");
  }
  auto loot = std::make_shared<LootState>(LootState{platform::SeededRandom(seed)});
  if (const auto v = w.option("loot.mission_seconds")) {
    const auto n = platform::parse_int32(*v, false);
    if (n && *n <= 86400) loot->mission_seconds = *n;
    else platform::console::error("demo: loot.mission_seconds takes whole seconds from 0 to 86400");
  }
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    push_star_maps(w, s, r.connection, a);
    push_hulls(w, s, r, a);
  });
  w.handle(s, "CmdRitueliBaslat", [loot](World& w, LocalServer& s, const Request& r) { on_ritual(w, s, r, *loot); });
  w.handle(s, "HaritaciSubayVerileriniYukle", on_officer_state);
  w.handle(s, "HaritaciSubayiGoreveGonder",
           [loot](World& w, LocalServer& s, const Request& r) { on_send_officer(w, s, r, *loot); });
  w.handle(s, "HaritaciSubayGanimetiTopla",
           [loot](World& w, LocalServer& s, const Request& r) { on_collect_loot(w, s, r, *loot); });
  w.handle(s, "GumusKasaAc", [loot](World& w, LocalServer& s, const Request& r) { on_open_case(w, s, r, *loot); });
}

}  // namespace localserver::demo
