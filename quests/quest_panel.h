#pragma once
// QuestManager: the controller of the daily-quest panel. It draws the quest pane (title, goal
// line, reward badges, story, and the one button that fits my ship's quest state: accept, cancel
// or claim), the HUD's quest tracker (title and goal line of the quest my ship holds), and the list
// of the quests offered today. Everything it shows comes from my ship's Player, which the server's
// pushes keep up to date; it sends the accept, cancel and claim requests and nothing else.
//
// It registers itself in QuestManager::questManager when it starts, so it lives on an object that
// is active when the scene loads. Pushes that arrive before that only store; the start draws the
// pane once from my ship's state.

#include <array>
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class Label;
}  // namespace platform

class QuestManager final : public platform::ComponentOf<QuestManager> {
 public:
  using Object = platform::Handle<platform::GameObject>;
  using Text = platform::Handle<platform::Label>;

  // The scene's quest-panel controller once it has started; none before, and once it is gone.
  static platform::Handle<QuestManager> questManager;

  // ---- the list: one entry per quest, with its title and sub-line ----
  Object GunlukSistemGemisiBatirmaGorev;
  Object GunlukDenizYaratigiBatirmaGorevi;
  Object GunlukPiriltiToplamaGorevi;
  Object GunlukBaronaHasarverGorevi;
  Text GunlukSistemGemisiBatirmaGorevMiniBasligiText;
  Text GunlukSistemGemisiBatirmaGorevMiniAciklamasiText;
  Text GunlukDenizYaratigiKesmeGorevMiniBasligiText;
  Text GunlukDenizYaratigiKesmeGorevMiniAciklamasiText;
  Text GunlukPiriltiToplamaGorevMiniBasligiText;
  Text GunlukPiriltiToplamaGorevMiniAciklamasiText;
  Text GunlukBaronaHasarverGorevMiniBasligiText;
  Text GunlukBaronaHasarverGorevMiniAciklamasiText;

  // ---- the pane ----
  Object GoreviKabulEtButton;
  Object GoreviIptalEtButton;
  Object GorevOdulunuAlButton;
  Text OdulunuAlButtonText;                            // the claim button's caption
  Text GunlukSistemGemisiBatirmaGorevBasligiText;      // pane title, for every quest
  Text GunlukSistemGemisiBatirmaGorevAciklamasiText;   // pane goal line, for every quest
  Text GorevHikayesiText;
  Text HedeflerText;
  // Reward badges; each has a child label "OdulMiktari" with the amount.
  Object AltinOdul;
  Object TecrubePuaniOdul;
  Object InciOdul;
  Object BuyuOdul;

  // ---- the HUD's tracker ----
  Text OyunIciGorevMiniBaslikText;
  Text OyunIciGorevMiniAciklamaText;

  // The quest the pane shows; 0 none. Set by the pane drawing only.
  int SeciliGorevId = 0;

  // Draws the pane for quest gorevId (1 to 4) as my ship's state says; a quest other than the held
  // one, or one without a version at my ship's level, leaves the pane as it was.
  void GorevBilgileriniGenislet(int gorevId);
  // Empties the pane and the tracker, hides the badges and the three buttons.
  void GorevAciklamaAlaniniResetle();
  // The buttons' requests.
  void GoreviKabulEt();
  void GoreviIptalEt();
  void OdulunuAl();
  // Draws the list of the quests offered to my ship today.
  void GorevPaneliniYukle();

  void describe(platform::Fields& f) override;

 protected:
  void start() override;

 private:
  enum class Button { Accept, Cancel, Claim, None };
  void show_only(Button b);

  std::array<Text, 4> badge_amounts_;  // the "OdulMiktari" label of each badge, found at start
};
