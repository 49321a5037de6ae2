#pragma once
// Registers the client core's component types for scene files ("Player", "AccountManager",
// "KullaniciSozlesmesi"), installs the client's handlers of the sign-in and account answers
// (core/signin_handlers.h), and adds the sign-in, account and exit handlers to the scene
// descriptions of GameManager and MenuManager. Calling it again changes nothing.

namespace platform {
class ComponentRegistry;
}

void register_core_components(platform::ComponentRegistry& registry);
