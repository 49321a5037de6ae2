// Once the login reply has been handled, no copy of the password is left anywhere in the client's
// memory: the process's writable memory (heap, data, anonymous mappings; not this thread's stack,
// where the test keeps its own copy) is searched for it, byte for byte.

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/secret.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

struct Mapping {
  uintptr_t begin = 0, end = 0;
  std::string name;
};

// The writable mappings of this process, without the main thread's stack and the kernel's pages;
// the sanitiser's shadow memory (huge, and never a copy of anything) is left out by its size.
std::vector<Mapping> writable_mappings() {
  std::vector<Mapping> out;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream in(line);
    std::string range, perms, offset, dev, inode, name;
    in >> range >> perms >> offset >> dev >> inode;
    std::getline(in >> std::ws, name);
    if (perms.size() < 2 || perms[0] != 'r' || perms[1] != 'w') continue;
    if (name == "[stack]" || name == "[vvar]" || name == "[vsyscall]") continue;
    Mapping m;
    m.begin = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
    m.end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
    m.name = name;
    if (m.end - m.begin > (uintptr_t{1} << 32)) continue;
    out.push_back(m);
  }
  return out;
}

// Where the needle stands in the writable memory (read through /proc/self/mem, so that pages the
// sanitiser has poisoned read too).
std::vector<std::string> places_of_text(std::string_view needle) {
  std::vector<std::string> found;
  const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  if (mem < 0) return {"cannot open /proc/self/mem"};
  constexpr size_t kChunk = 1 << 20;
  std::vector<char> buf(kChunk + needle.size());
  for (const Mapping& m : writable_mappings()) {
    for (uintptr_t at = m.begin; at < m.end; at += kChunk) {
      const size_t want = std::min<uintptr_t>(kChunk + needle.size() - 1, m.end - at);
      const ssize_t got = ::pread(mem, buf.data(), want, static_cast<off_t>(at));
      if (got <= 0) continue;
      for (const char* p = buf.data(); (p = static_cast<const char*>(
                                             memmem(p, buf.data() + got - p, needle.data(), needle.size())));
           ++p) {
        const uintptr_t where = at + static_cast<uintptr_t>(p - buf.data());
        // The search's own buffer holds what it read last.
        if (where >= reinterpret_cast<uintptr_t>(buf.data()) &&
            where < reinterpret_cast<uintptr_t>(buf.data() + buf.size()))
          continue;
        std::ostringstream o;
        o << std::hex << where << " in " << (m.name.empty() ? "an anonymous mapping" : m.name);
        found.push_back(o.str());
      }
    }
  }
  ::close(mem);
  return found;
}

// Where the password, or all of it but its first or its last character, stands: a string cleared
// without being wiped keeps its old characters behind a terminator.
std::vector<std::string> places_of(std::string_view password) {
  std::vector<std::string> found = places_of_text(password.substr(1));
  for (std::string& p : places_of_text(password.substr(0, password.size() - 1))) found.push_back(std::move(p));
  return found;
}

TEST(SigninMemory, NoCopyOfThePasswordStaysOnceTheLoginReplyIsHandled) {
  SigninFixture f;
  // The test's own copy lives on its stack; the client gets it one typed character at a time, as
  // a player types it.
  char password[] = "Qz7-kP2m-xw9";
  f.retype(f.login("GirisYapKullaniciAdiInputField"), "kaptan");
  f.ui.click(f.login("GirisYapSifreInputField"));
  for (size_t i = 0; password[i]; ++i) f.ui.type(std::string_view(&password[i], 1));
  ASSERT_EQ(f.menu().GirisYapSifreInputField->text(), std::string_view(password));
  f.ui.click(f.login("GirisYapButton"));
  ASSERT_EQ(f.session.count("KullaniciGiris"), 1);
  // What the recording session kept of the request is the test's, not the client's.
  for (auto& call : f.session.sent)
    for (auto& v : call.args)
      if (auto* s = std::get_if<platform::net::NetString>(&v); s && *s) platform::wipe_secret(**s);

  ASSERT_FALSE(places_of(password).empty()) << "the search finds the password while the client holds it";
  f.login_reply(true, {-55.5f, 116.1f}, 3);
  ASSERT_TRUE(f.gm().OyunaGirisYapildimi);
  const std::vector<std::string> places = places_of(password);
  for (const std::string& p : places) ADD_FAILURE() << "a copy of the password at " << p;
}

}  // namespace
}  // namespace signin_test
