/*
 * Loads the demo accounts from JSON into memory, finds them by linear search and makes and
 * compares password hashes. A sign-in check hashes the typed password with the account's stored
 * salt and the store's iteration count, then passes the result to same_hash. The find methods and
 * add hand out pointers and references into the account vector, so a later add or load can
 * invalidate them.
 */
#include "tools/localserver/demo/account_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/text/utf.h"

namespace localserver::demo {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

// Writes lower-case digits, high half first; same_hash compares this text byte for byte, so the
// case is part of the stored format.
std::string to_hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Accepts both letter cases, and gives nullopt for an odd length or a character that is not a hex
// digit. An empty string is valid and gives no bytes. "1f" becomes 1 * 16 + 15 = 31.
std::optional<std::vector<unsigned char>> from_hex(std::string_view hex) {
  if (hex.size() % 2) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<unsigned char> out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return out;
}

bool same_text(std::string_view a, std::string_view b) { return platform::ascii_lower(a) == platform::ascii_lower(b); }

}  // namespace

bool AccountStore::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    // One count serves the whole file and must be the one its hashes were made with, since another
    // count gives different hashes for the same passwords.
    iterations_ = doc.value("iterations", kDefaultIterations);
    if (iterations_ < 1000) throw std::runtime_error("too few iterations");
    // Entries are collected apart and moved in only after the last one has been read, so a
    // malformed entry leaves the previous account list in place.
    std::vector<Account> loaded;
    for (const auto& a : doc.at("accounts")) {
      Account acc;
      acc.kullaniciAdi = a.at("kullaniciAdi").get<std::string>();
      acc.eposta = a.at("eposta").get<std::string>();
      acc.salt = a.at("salt").get<std::string>();
      acc.hash = a.at("hash").get<std::string>();
      acc.oyuncuId = a.at("oyuncuId").get<int32_t>();
      acc.kayitTarihi = a.value("kayitTarihi", "");
      acc.harita = a.value("harita", 1);
      // Without this key the default start position stays; an array with fewer than two numbers
      // throws and fails the load.
      if (auto k = a.find("konum"); k != a.end()) acc.konum = {k->at(0).get<float>(), k->at(1).get<float>()};
      acc.seviye = a.value("seviye", 1);
      acc.altin = a.value("altin", 0);
      acc.inci = a.value("inci", 0);
      acc.hbKitabi = a.value("hbKitabi", 0);
      acc.referansId = a.value("referansId", 0);
      acc.data = a;
      if (!from_hex(acc.salt) || !from_hex(acc.hash)) throw std::runtime_error("salt or hash of " + acc.kullaniciAdi + " is not hex");
      loaded.push_back(std::move(acc));
    }
    accounts_ = std::move(loaded);
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
    return false;
  }
  return true;
}

Account* AccountStore::find_by_name(std::string_view name) {
  for (Account& a : accounts_)
    if (same_text(a.kullaniciAdi, name)) return &a;
  return nullptr;
}

Account* AccountStore::find_by_mail(std::string_view mail) {
  for (Account& a : accounts_)
    if (same_text(a.eposta, mail)) return &a;
  return nullptr;
}

Account* AccountStore::find_by_id(int32_t oyuncuId) {
  for (Account& a : accounts_)
    if (a.oyuncuId == oyuncuId) return &a;
  return nullptr;
}

// An empty result means failure, either a salt that is not hex or an error from OpenSSL; same_hash
// refuses an empty hash, so a failure cannot match an account.
std::string AccountStore::hash_password(std::string_view password, std::string_view salt_hex, int iterations) {
  const auto salt = from_hex(salt_hex);
  if (!salt) return {};
  unsigned char out[kHashBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt->data(),
                        static_cast<int>(salt->size()), iterations, EVP_sha256(), sizeof out, out) != 1)
    return {};
  return to_hex(out, sizeof out);
}

PasswordHash AccountStore::hash_new_password(std::string_view password, int iterations) {
  unsigned char salt[kSaltBytes];
  RAND_bytes(salt, sizeof salt);
  PasswordHash h;
  h.salt = to_hex(salt, sizeof salt);
  // Takes the salt in its hex form because hash_password decodes it, so a new hash and a later
  // check both work from the same raw bytes.
  h.hash = hash_password(password, h.salt, iterations);
  return h;
}

bool AccountStore::same_hash(std::string_view made, std::string_view stored) {
  // The sizes must be equal before the comparison, which reads made.size() bytes from both sides.
  return !made.empty() && made.size() == stored.size() &&
         CRYPTO_memcmp(made.data(), stored.data(), made.size()) == 0;
}

void AccountStore::set_password(Account& account, PasswordHash password) {
  account.salt = std::move(password.salt);
  account.hash = std::move(password.hash);
}

// Does not check whether the name or mail is already taken; with duplicates the find methods
// return the earliest account.
Account& AccountStore::add(std::string name, PasswordHash password, std::string mail, std::string kayitTarihi) {
  // Ids start at 1001 in an empty store, and gaps are not refilled: 1001 and 1005 give 1006.
  int32_t next_id = 1001;
  for (const Account& a : accounts_) next_id = std::max(next_id, a.oyuncuId + 1);
  Account acc;
  acc.kullaniciAdi = std::move(name);
  acc.eposta = std::move(mail);
  acc.oyuncuId = next_id;
  acc.kayitTarihi = std::move(kayitTarihi);
  set_password(acc, std::move(password));
  accounts_.push_back(std::move(acc));
  return accounts_.back();
}

}  // namespace localserver::demo
