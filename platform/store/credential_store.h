#pragma once
// Secrets (such as a remembered password) kept by the desktop's secret service, never in the
// settings file. Each entry is named by the application's service name and a key.
//
// Backends: the Secret Service over D-Bus (libsecret) and "none", which stores nothing and finds
// nothing. make_credential_store() picks the Secret Service when it answers quickly, else none;
// available() then tells whether its default collection can be used without asking the user
// (it exists and is unlocked). Secrets are never logged.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/secret.h"  // wipe_secret, for the secrets this store hands out

namespace platform {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // True when secrets can be stored and found.
  virtual bool available() const = 0;
  // Stores or replaces the secret under key. False when it was not stored.
  virtual bool store(std::string_view key, std::string_view secret) = 0;
  // The secret under key, or none when there is none or it cannot be read.
  virtual std::optional<std::string> lookup(std::string_view key) = 0;
  // Removes the secret under key. True when none is left under the key afterwards.
  virtual bool erase(std::string_view key) = 0;
};

// Stores nothing: store() answers false, lookup() none, erase() true.
class NoCredentialStore final : public CredentialStore {
 public:
  bool available() const override { return false; }
  bool store(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> lookup(std::string_view) override { return std::nullopt; }
  bool erase(std::string_view) override { return true; }
};

// The Secret Service backend when it is built in and reachable, else NoCredentialStore. The probe
// never starts a bus (no autolaunch) and gives up after a short time-out.
std::unique_ptr<CredentialStore> make_credential_store(std::string_view service_name);

}  // namespace platform
