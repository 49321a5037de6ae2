/*
 * Keeps secrets in the desktop's Secret Service through libsecret's blocking calls. Connecting
 * first checks over plain D-Bus that the service is running, and only then opens a libsecret
 * session, which the object holds with the service name for its lifetime. Storing looks up the
 * default collection afresh and writes there, while lookup and erase search by attributes and walk
 * the returned items. GLib references, lists and errors sit in small owners, so early returns
 * release them.
 */
#include "platform/store/libsecret_credential_store.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

#include "platform/device/console.h"

namespace platform {
namespace {

constexpr const char* kSecretsName = "org.freedesktop.secrets";
// The probe asks the bus itself whether the name is owned, starting waits for a service to come
// up, and the call timeout is set on the libsecret proxies.
constexpr int kProbeTimeoutMs = 500;
constexpr int kStartTimeoutMs = 2000;
constexpr int kCallTimeoutMs = 3000;

template <class T>
struct GObjectDeleter {
  void operator()(T* p) const { g_object_unref(p); }
};
template <class T>
using GRef = std::unique_ptr<T, GObjectDeleter<T>>;

// Owns the error of one GLib call. GLib expects the error pointer to be null on entry, so use a
// new holder for each call that can fail.
struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error) g_error_free(error);
  }
  GError** out() { return &error; }
  std::string text() const { return error ? error->message : "unknown error"; }
};

struct HashTableDeleter {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct ItemListDeleter {
  // Drops the reference held on each item as well as the list nodes.
  void operator()(GList* l) const { g_list_free_full(l, g_object_unref); }
};

const SecretSchema& schema() {
  static const SecretSchema s = [] {
    // Zero initialisation matters: the first attribute slot left with a null name ends the list
    // for libsecret.
    SecretSchema v{};
    v.name = "org.naval.Credential";
    v.flags = SECRET_SCHEMA_NONE;
    v.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    v.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return v;
  }();
  return s;
}

// Sends one method call to the bus daemon. The reply type is both what GDBus checks the answer
// against and what selects the decoding, so only "(b)" and "(u)" fit. On false, result is left
// untouched.
bool bus_call_bool(GDBusConnection* bus, const char* method, GVariant* args, const char* reply_type,
                   int timeout_ms, bool& result) {
  ErrorHolder e;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, args,
      G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NO_AUTO_START, timeout_ms, nullptr, e.out());
  if (!reply) return false;
  if (std::strcmp(reply_type, "(b)") == 0) {
    gboolean b = FALSE;
    g_variant_get(reply, "(b)", &b);
    result = b;
  } else {  // "(u)": StartServiceByName, 1 = started, 2 = already running
    guint32 u = 0;
    g_variant_get(reply, "(u)", &u);
    result = u == 1 || u == 2;
  }
  g_variant_unref(reply);
  return true;
}

// The session bus, only when its address is given: without one, GDBus would try to launch a
// bus, which can prompt or hang.
GDBusConnection* session_bus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address || std::strncmp(address, "autolaunch:", 11) == 0) return nullptr;
  ErrorHolder e;
  return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, e.out());
}

// True when some program owns the Secret Service name, starting an activatable one with a
// bounded wait.
bool secret_service_running(GDBusConnection* bus) {
  bool owned = false;
  // The floating variant from g_variant_new is consumed by the call, so it needs no unref here.
  if (!bus_call_bool(bus, "NameHasOwner", g_variant_new("(s)", kSecretsName), "(b)", kProbeTimeoutMs, owned))
    return false;
  if (owned) return true;
  bool started = false;
  return bus_call_bool(bus, "StartServiceByName", g_variant_new("(su)", kSecretsName, 0u), "(u)",
                       kStartTimeoutMs, started) &&
         started;
}

GHashTable* attributes(const std::string& service_name, const std::string& key) {
  // The null pointer ends the variable argument list. The caller owns the returned table.
  return secret_attributes_build(&schema(), "service", service_name.c_str(), "key", key.c_str(), nullptr);
}

}  // namespace

struct LibsecretCredentialStore::Impl {
  std::string service_name;
  GRef<SecretService> service;

  // The default collection when it exists and is unlocked; otherwise null with a reason.
  GRef<SecretCollection> usable_collection(std::string& why) {
    ErrorHolder e;
    GRef<SecretCollection> c(secret_collection_for_alias_sync(service.get(), SECRET_COLLECTION_DEFAULT,
                                                              SECRET_COLLECTION_NONE, nullptr, e.out()));
    if (!c) {
      // A null collection without an error means that the alias points to nothing, which is an
      // ordinary state and gets its own reason.
      why = e.error ? e.text() : "there is no default collection";
      return nullptr;
    }
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(c.get()), kCallTimeoutMs);
    if (secret_collection_get_locked(c.get())) {
      why = "the default collection is locked";
      return nullptr;
    }
    return c;
  }

  // Items under key, without unlocking anything; with their secrets when load_secrets is set.
  std::unique_ptr<GList, ItemListDeleter> search(std::string_view key, bool load_secrets) {
    std::unique_ptr<GHashTable, HashTableDeleter> attrs(attributes(service_name, std::string(key)));
    ErrorHolder e;
    // SECRET_SEARCH_ALL asks for every match instead of one. Leaving out SECRET_SEARCH_UNLOCK
    // keeps the search from prompting.
    const int flags = SECRET_SEARCH_ALL | (load_secrets ? SECRET_SEARCH_LOAD_SECRETS : 0);
    GList* items = secret_service_search_sync(service.get(), &schema(), attrs.get(),
                                              static_cast<SecretSearchFlags>(flags), nullptr, e.out());
    if (e.error) console::warning("credential store: search for \"" + std::string(key) + "\" failed: " + e.text());
    // A null list is how GLib represents an empty one, so after a failed search lookup simply
    // finds nothing.
    return std::unique_ptr<GList, ItemListDeleter>(items);
  }
};

LibsecretCredentialStore::LibsecretCredentialStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
LibsecretCredentialStore::~LibsecretCredentialStore() = default;

std::unique_ptr<LibsecretCredentialStore> LibsecretCredentialStore::connect(std::string_view service_name) {
  GRef<GDBusConnection> bus(session_bus());
  if (!bus || !secret_service_running(bus.get())) return nullptr;
  ErrorHolder e;
  // Opening the session here sets up the transfer of secrets before the first store or lookup
  // needs it.
  GRef<SecretService> service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, e.out()));
  if (!service) {
    console::warning("credential store: the secret service did not answer: " + e.text());
    return nullptr;
  }
  g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(service.get()), kCallTimeoutMs);
  auto impl = std::make_unique<Impl>();
  impl->service_name = std::string(service_name);
  impl->service = std::move(service);
  return std::unique_ptr<LibsecretCredentialStore>(new LibsecretCredentialStore(std::move(impl)));
}

bool LibsecretCredentialStore::available() const {
  std::string why;
  // Asked anew on each call, so the answer follows the user locking or unlocking the collection.
  return impl_->usable_collection(why) != nullptr;
}

bool LibsecretCredentialStore::store(std::string_view key, std::string_view secret) {
  std::string why;
  GRef<SecretCollection> collection = impl_->usable_collection(why);
  if (!collection) {
    console::warning("credential store: \"" + std::string(key) + "\" not stored: " + why);
    return false;
  }
  std::unique_ptr<GHashTable, HashTableDeleter> attrs(attributes(impl_->service_name, std::string(key)));
  // An empty view may have a null data pointer, hence the literal. The explicit length means the
  // secret needs no terminating zero.
  SecretValue* value = secret_value_new(secret.empty() ? "" : secret.data(), static_cast<gssize>(secret.size()),
                                        "text/plain");
  const std::string label = impl_->service_name + ": " + std::string(key);
  ErrorHolder e;
  // An item in this collection with the same attributes is updated, so storing a key again
  // replaces its secret. The object path ties the write to the collection just checked.
  const gboolean ok = secret_service_store_sync(impl_->service.get(), &schema(), attrs.get(),
                                                g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection.get())),
                                                label.c_str(), value, nullptr, e.out());
  secret_value_unref(value);
  if (!ok) console::warning("credential store: \"" + std::string(key) + "\" not stored: " + e.text());
  return ok;
}

std::optional<std::string> LibsecretCredentialStore::lookup(std::string_view key) {
  const auto items = impl_->search(key, /*load_secrets=*/true);
  for (GList* l = items.get(); l; l = l->next) {
    auto* item = static_cast<SecretItem*>(l->data);
    // The first unlocked item whose secret was loaded wins; others are passed over.
    if (secret_item_get_locked(item)) continue;
    SecretValue* value = secret_item_get_secret(item);
    if (!value) continue;
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    // Copy by length before the unref, which may free the buffer that data points into.
    std::optional<std::string> secret(std::in_place, data, length);
    secret_value_unref(value);
    return secret;
  }
  return std::nullopt;
}

bool LibsecretCredentialStore::erase(std::string_view key) {
  const auto items = impl_->search(key, /*load_secrets=*/false);
  bool left = false;
  for (GList* l = items.get(); l; l = l->next) {
    auto* item = static_cast<SecretItem*>(l->data);
    if (secret_item_get_locked(item)) {
      left = true;
      // One locked or failing item does not stop the loop: the remaining items are still deleted,
      // and the result is false because something stayed behind.
      continue;
    }
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(item), kCallTimeoutMs);
    ErrorHolder e;
    if (!secret_item_delete_sync(item, nullptr, e.out())) {
      console::warning("credential store: \"" + std::string(key) + "\" not removed: " + e.text());
      left = true;
    }
  }
  return !left;
}

}  // namespace platform
