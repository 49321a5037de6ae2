/*
 * Checks what a credential store from make_credential_store promises in two settings. With session
 * bus addresses that lead nowhere it must still return an object, quickly, that refuses to store.
 * Where libsecret is built in and the wrapper has started a keyring, the fixture opens a real
 * store and the tests take it through replacing, erasing and locking. Console output is captured
 * around the calls there, because secrets must not show up in the log.
 */
#include "platform/store/credential_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/device/console.h"

#ifdef NAVAL_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include "platform/store/libsecret_credential_store.h"
#endif

using platform::ConsoleCapture;
using platform::CredentialStore;

namespace {

// Sets a variable, or unsets it when the value is null, and puts the former state back at the end
// of the scope. An empty old_ means that the variable was not set, which is different from being
// set to an empty text. The name is kept as a pointer and must outlive the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since setenv and unsetenv may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(CredentialStoreFactory, WithoutAReachableSecretServiceNothingIsStored) {
  const char* addresses[] = {nullptr, "", "autolaunch:", "unix:path=/nonexistent/naval-test-bus"};
  for (const char* address : addresses) {
    SCOPED_TRACE(address ? address : "(unset)");
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", address);
    // Only the creation of the store is timed: a caller must not hang on a bus that does not
    // answer.
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<CredentialStore> store = platform::make_credential_store("naval-test");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->available());
    EXPECT_FALSE(store->store("password", "hunter2"));
    EXPECT_EQ(store->lookup("password"), std::nullopt);
    // Erasing succeeds although the store is unavailable, as no entry is left behind. With a
    // locked keyring, where the entry remains, the same call reports false.
    EXPECT_TRUE(store->erase("password"));
  }
}

TEST(CredentialStore, WipeSecretClearsTheText) {
  std::string secret = "a long secret that does not fit the small-string buffer";
  // Shrinking to 3 characters keeps the buffer with the old text behind the new end. A wipe that
  // covered only size() bytes would leave most of the secret in memory.
  secret.resize(3);
  platform::wipe_secret(secret);
  EXPECT_TRUE(secret.empty());
  // The old characters beyond the size are gone as well.
  EXPECT_EQ(std::string(secret.data(), secret.capacity()).find_first_not_of('\0'), std::string::npos);
}

#ifdef NAVAL_HAVE_LIBSECRET
// These run against a real Secret Service: a private session bus and keyring started by
// run_with_keyring.sh (the ctest entries platform_store_libsecret*), never the user's own keyring.
class LibsecretStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test touches the null store_.
    if (!std::getenv("NAVAL_TEST_KEYRING"))
      GTEST_SKIP() << "needs a private session bus and keyring: run through ctest entry "
                      "platform_store_libsecret (tests/platform/store/run_with_keyring.sh)";
    store_ = platform::make_credential_store("naval-test");
    ASSERT_TRUE(store_->available()) << "the keyring started by the wrapper should be usable";
  }
  std::unique_ptr<CredentialStore> store_;
};

TEST_F(LibsecretStore, StoresReplacesFindsAndErases) {
  ConsoleCapture capture;
  // The bytes are UTF-8 letters outside ASCII, followed by markup and quote characters, to show
  // that the text comes back unescaped and unchanged.
  const std::string secret = "p\xc3\xa4ss w\xc3\xb6rd <&> \"'";
  EXPECT_EQ(store_->lookup("password"), std::nullopt);
  ASSERT_TRUE(store_->store("password", secret));
  EXPECT_EQ(store_->lookup("password"), secret);

  ASSERT_TRUE(store_->store("password", "second"));
  EXPECT_EQ(store_->lookup("password"), "second");

  ASSERT_TRUE(store_->store("other", ""));
  // An empty secret is still an entry: lookup gives an empty text, not nullopt.
  EXPECT_EQ(store_->lookup("other"), "");
  EXPECT_EQ(store_->lookup("password"), "second");

  // Another service name is another entry.
  auto other_app = platform::make_credential_store("naval-test-other");
  EXPECT_EQ(other_app->lookup("password"), std::nullopt);
  ASSERT_TRUE(other_app->store("password", "theirs"));
  EXPECT_EQ(store_->lookup("password"), "second");

  EXPECT_TRUE(store_->erase("password"));
  EXPECT_EQ(store_->lookup("password"), std::nullopt);
  // Erasing an entry that is already gone counts as success.
  EXPECT_TRUE(store_->erase("password"));
  EXPECT_EQ(other_app->lookup("password"), "theirs");

  // None of the calls above may have written a secret to the console.
  for (const auto& line : capture.lines()) {
    EXPECT_EQ(line.text.find("second"), std::string::npos);
    EXPECT_EQ(line.text.find("theirs"), std::string::npos);
  }
}

// A locked keyring is never unlocked by asking the user: nothing is stored, read or removed.
TEST_F(LibsecretStore, LockedCollectionRefusesWithoutPrompting) {
  ASSERT_TRUE(store_->store("password", "before-lock"));
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  ASSERT_NE(service, nullptr);
  SecretCollection* collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
  ASSERT_NE(collection, nullptr);
  // The list borrows the collection without taking a reference. g_list_free therefore releases
  // just the list's nodes, and the collection is given back by its own g_object_unref at the end.
  GList* objects = g_list_append(nullptr, collection);
  // The call returns how many objects were locked, so 0 would mean that the rest of the test ran
  // against an open keyring.
  ASSERT_GT(secret_service_lock_sync(service, objects, nullptr, nullptr, &error), 0);
  g_list_free(objects);

  ConsoleCapture capture;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store_->available());
  EXPECT_FALSE(store_->store("password", "after-lock"));
  EXPECT_EQ(store_->lookup("password"), std::nullopt);
  EXPECT_FALSE(store_->erase("password")) << "the locked entry is still there";
  // The limit covers the four store calls together; one that waited for somebody to answer a
  // prompt would run past it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(capture.contains_part("locked"));
  for (const auto& line : capture.lines()) EXPECT_EQ(line.text.find("after-lock"), std::string::npos);

  g_object_unref(collection);
  g_object_unref(service);
}
#endif

}  // namespace
