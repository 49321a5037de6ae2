#include "platform/store/credential_store.h"

#include <string.h>

#ifdef NAVAL_HAVE_LIBSECRET
#include "platform/store/libsecret_credential_store.h"
#endif

namespace platform {

std::unique_ptr<CredentialStore> make_credential_store(std::string_view service_name) {
#ifdef NAVAL_HAVE_LIBSECRET
  if (auto store = LibsecretCredentialStore::connect(service_name)) return store;
#else
  (void)service_name;
#endif
  return std::make_unique<NoCredentialStore>();
}

void wipe_secret(std::string& secret) {
  // Clear the whole buffer, including characters beyond the size left by earlier contents.
  secret.resize(secret.capacity());
  explicit_bzero(secret.data(), secret.size());
  secret.clear();
}

}  // namespace platform
