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
#include "platform/device/console.h"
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

void install_economy(World& w, LocalServer& s) {
  auto prices = std::make_shared<const Prices>(load_prices());
  w.after_login.push_back(push_counters);
  w.handle(s, "SunucuyaSatinAlmaIstegiYolla",
           [prices](World& w, LocalServer& s, const Request& r) { on_buy(w, s, r, *prices); });
  w.handle(s, "TopAktar", on_move);
  install_markets(w, s);
}

}  // namespace localserver::demo
