/*
 * Chooses the secret backend at run time: a null from connect() falls through to the store that
 * keeps nothing, so callers need no null check.
 */
#include "platform/store/credential_store.h"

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

}  // namespace platform
