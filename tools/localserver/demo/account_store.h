#pragma once
// The demo world's accounts: a small list kept in a JSON data file with salted password hashes
// (PBKDF2-HMAC-SHA256 from OpenSSL), never the passwords themselves. Registrations and changes
// made while the server runs stay in memory.
//
//   { "iterations": 60000,
//     "accounts": [ { "kullaniciAdi": "kaptan", "eposta": "kaptan@ornek.org",
//                     "salt": "<hex>", "hash": "<hex>", "oyuncuId": 1001, ... } ] }

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/math.h"

namespace localserver::demo {

struct Account {
  std::string kullaniciAdi;
  std::string eposta;
  std::string salt;  // hex
  std::string hash;  // hex
  int32_t oyuncuId = 0;
  std::string kayitTarihi;  // registration date as shown ("01.06.2024")
  int32_t harita = 1;
  platform::Vec2 konum{-55.5f, 116.1f};  // start position
  int32_t seviye = 1;
  int32_t altin = 0;
  int32_t inci = 0;
  int32_t hbKitabi = 0;
  int32_t referansId = 0;
  // The account's whole entry in the data file, for the parts of the world that keep values of
  // their own there (an object; {} for an account registered while the server runs).
  nlohmann::json data = nlohmann::json::object();
};

// A password's salted hash (hex), as an account keeps it.
struct PasswordHash {
  std::string salt;
  std::string hash;
};

class AccountStore {
 public:
  static constexpr int kDefaultIterations = 60000;

  // The hashing itself. It takes a while (tens of milliseconds) and touches no store, so it may
  // run on another thread than the store's.
  // The PBKDF2-HMAC-SHA256 hash of the password with the salt (hex in, hex out); empty when the
  // salt is not hex.
  static std::string hash_password(std::string_view password, std::string_view salt_hex, int iterations);
  // A fresh salt and the hash of the password with it.
  static PasswordHash hash_new_password(std::string_view password, int iterations);
  // Whether a hash made by hash_password is the stored one (in constant time).
  static bool same_hash(std::string_view made, std::string_view stored);

  // Reads the data file; false with the reason in error when it cannot be read or is malformed.
  bool load(const std::filesystem::path& file, std::string& error);

  Account* find_by_name(std::string_view name);  // user names compare without ASCII case
  Account* find_by_mail(std::string_view mail);  // so do e-mail addresses
  Account* find_by_id(int32_t oyuncuId);
  // A new account with the given password hash; its id follows the highest one.
  Account& add(std::string name, PasswordHash password, std::string mail, std::string kayitTarihi);
  void set_password(Account& account, PasswordHash password);

  int iterations() const { return iterations_; }
  const std::vector<Account>& accounts() const { return accounts_; }

 private:
  std::vector<Account> accounts_;
  int iterations_ = kDefaultIterations;
};

}  // namespace localserver::demo
