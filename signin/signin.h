#pragma once
// Sign-in and the account: the user agreement, the login and remember-me, registration and
// password recovery, the account pages, leaving the game, and the client's connection to the
// server (signin/client_network.h, made by the client program).
//
// install() registers the component types ("AccountManager", "KullaniciSozlesmesi"), the handlers
// the login and account screens bind on MenuManager and GameManager, and the bodies of the
// server's answers.

namespace model {
class Installer;
}

namespace signin {

void install(model::Installer& in);

}  // namespace signin
