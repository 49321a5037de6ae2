#pragma once
// The Secret Service backend of CredentialStore, built when libsecret is available
// (NAVAL_HAVE_LIBSECRET). Entries use the schema "org.naval.Credential" with the attributes
// "service" (the application's service name) and "key", in the default collection.
//
// No call may ask the user anything: a locked or missing default collection makes store() fail,
// and locked entries are neither read nor removed. D-Bus calls time out after a few seconds.

#include <memory>

#include "platform/store/credential_store.h"

namespace platform {

class LibsecretCredentialStore final : public CredentialStore {
 public:
  // Connects to the Secret Service; none when it is not reachable (see make_credential_store).
  static std::unique_ptr<LibsecretCredentialStore> connect(std::string_view service_name);
  ~LibsecretCredentialStore() override;

  bool available() const override;
  bool store(std::string_view key, std::string_view secret) override;
  std::optional<std::string> lookup(std::string_view key) override;
  bool erase(std::string_view key) override;

 private:
  struct Impl;
  explicit LibsecretCredentialStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
