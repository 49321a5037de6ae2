#pragma once
// FiloAdasiOfisi: the office area of a fleet island, a trigger collider on its own object. When
// my ship sails in, the office's tower button (KuleButton, tagged "AdaOfisi"; a tap on it opens
// the tower panel) is shown if my fleet holds the island and I lead it or assist the leader; when
// my ship sails out the button is hidden. Other ships change nothing.
//
// The island owner table and its map labels follow the owner broadcast
// (ClienRpcFiloAdalariYukleEleDegistirenAda), always ten entries (ui::fleet::set_island_owners).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/call_events.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Player;

namespace platform {
class Fields;
}

class FiloAdasiOfisi final : public platform::ComponentOf<FiloAdasiOfisi> {
 public:
  platform::Handle<platform::GameObject> KuleButton;  // the world button that opens the tower panel
  int32_t AdaSahibiFiloId = -1;                       // the four below are the server's, unused here
  std::vector<int32_t> AdayaHasarVerenFiloIDler;
  std::vector<int32_t> AdayaHasarVerenFiloHasarlar;
  int32_t harita = 0;  // the island's map (scene setting)
  float enSonUyariYapilanSure = -300;

  // Fields: "KuleButton", "AdaSahibiFiloId", "AdayaHasarVerenFiloIDler",
  // "AdayaHasarVerenFiloHasarlar", "harita", "enSonUyariYapilanSure".
  void describe(platform::Fields& f) override;

  // A ship's object, or a collider child of it, entered or left the area.
  void entered(platform::GameObject& other);
  void left(platform::GameObject& other);

 protected:
  void awake() override;
};

namespace social {

// Whether the tower button opens for me at the island of map `harita`: the island's owner is my
// fleet (both tags non-empty and equal) and my role is 1 or 2. A player without a fleet (no tag,
// role -1) never qualifies, not even at an island without an owner.
bool office_opens_for(const std::vector<std::optional<std::string>>& owners, int32_t harita, const Player& me);

void ClienRpcFiloAdalariYukleEleDegistirenAda(const on::GameManager::ClienRpcFiloAdalariYukleEleDegistirenAda& e);

}  // namespace social
