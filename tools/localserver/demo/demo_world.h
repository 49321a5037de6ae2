#pragma once
// The demo world of naval-localserver: every client gets a "Player" object (the game's Player
// component, the ship template's networked part), and the world answers sign-in, registration,
// password recovery, the account pages, the referrer binding and the exit request from a small
// account list (account_store.h), with the value pushes the client expects after a login. Every
// request it answers is printed as one line, "request <name> <arguments>", with passwords masked.
// It holds no game rules beyond these answers.

#include <filesystem>
#include <memory>

#include "tools/localserver/local_server.h"

namespace localserver::demo {

// The account list shipped beside the demo world.
std::filesystem::path default_accounts_file();

// Installs the player template, the call table and the request handlers. False with the reason
// in error when the account list cannot be read.
bool install(LocalServer& server, const std::filesystem::path& accounts_file, std::string& error);

}  // namespace localserver::demo
