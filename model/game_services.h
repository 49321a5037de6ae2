#pragma once
// The services of the program that the game's components use: settings, secrets, the device,
// resources and the connection. The client program (or a test) owns them; the composition
// hands this struct to GameManager (GameManager::services) before the first frame, and components
// reach it through GameManager::gm. Every pointer may be null (a test that needs no settings
// passes none), so readers check before use.

#include <string>

namespace platform {
class CredentialStore;
class Device;
class PrefsStore;
class Resources;
namespace net {
class NetSession;
}
}  // namespace platform

struct GameServices {
  platform::PrefsStore* prefs = nullptr;
  platform::CredentialStore* credentials = nullptr;
  platform::Device* device = nullptr;
  const platform::Resources* resources = nullptr;
  // The client's connection, made by the client program (signin/client_network); none in tests
  // that run on a recording session or the loopback.
  platform::net::NetSession* session = nullptr;
  // The site's start page, opened by GameManager::OpenWebsite ("https://host/").
  std::string site_url;
};
