#pragma once
// Fleet diplomacy: the war, ally and neutral buttons of the diplomacy tab (each sends the short
// name typed in its field, unchecked), the server's war and alliance broadcasts (a fixed Turkish
// notice on the client whose player belongs to the declaring fleet), and the enemy and ally list
// pushes, which the model stores on my ship (name plates colour fleet tags by them) and which
// rebuild the tab's two lists.

#include <cstdint>
#include <string>

#include "model/call_events.h"

namespace platform {
class GameObject;
}
class GameManager;
class MenuManager;

namespace social {

// ---- handlers of MenuManager, each given the input field of the other fleet's short name ----
void FiloyaSavasAc(MenuManager& mm, platform::GameObject* savasAcilacakFilonunKisaltmasi);
void FiloyaDostAc(MenuManager& mm, platform::GameObject* dostAcilacakFilonunKisaltmasi);
void FiloyuTarafsizOlarakIsaretle(MenuManager& mm, platform::GameObject* tarafsizOlarakIsaretlenecekFiloKisaltmasi);

// ---- GameManager's row builders: one row under the list's content ----
void AddItemsDusmanFilolar(GameManager& gm, const std::string& dusmanFiloAdi, int32_t dusmanFiloUyeSayisi);
void AddItemsDostFilolar(GameManager& gm, const std::string& dostFiloAdi, int32_t dostFiloUyeSayisi);

// ---- broadcasts and pushes ----
void ClientRpcFiloyaSavasAc(const on::Player::ClientRpcFiloyaSavasAc& e);
void ClientRpcFiloylaDostOl(const on::Player::ClientRpcFiloylaDostOl& e);
void TargetDusmanFilolariYukle(const on::Player::TargetDusmanFilolariYukle& e);
void TargetDostFilolariYukle(const on::Player::TargetDostFilolariYukle& e);

}  // namespace social
