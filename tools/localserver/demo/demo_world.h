#pragma once
// The demo world of naval-localserver: every client gets a "Player" object (the game's Player
// component, the ship template's networked part), the game manager is a networked scene object
// (so that its broadcasts reach the clients), and the world answers the requests of its parts
// from a small account list (account_store.h), with the value pushes the client expects. Every
// request it answers is printed as one line, "request <name> <arguments>", with passwords masked.
// The parts and their demo rules are in README.md beside this file.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tools/localserver/local_server.h"

namespace localserver::demo {

// The account list shipped beside the demo world.
std::filesystem::path default_accounts_file();

// Installs the player template, the call table, the game manager and every part's request
// handlers. options are the world's "--set key=value" pairs. False with the reason in error when
// the account list cannot be read.
bool install(LocalServer& server, const std::filesystem::path& accounts_file,
             const std::map<std::string, std::string, std::less<>>& options, std::string& error);

}  // namespace localserver::demo
