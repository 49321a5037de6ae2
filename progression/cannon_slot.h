#pragma once
// TopYuvasi: the component behind a cannon entry of the cannon panel and behind its transfer
// dialog. ToplariDiz sets an entry's topId; the dialog's component is the one the entries' and the
// dialog's controls call: the entry's control stores the direction (aktarilckYer: 1 to the ship,
// 0 to the depot) and opens the dialog for its type (PaneliAcKapa), the slider picks the amount,
// and the confirm control sends TopAktar(type, direction, amount) through my ship. The client
// moves no cannon itself: the lists change when the server's count pushes arrive.
//
// The slider's maximum follows my ship's counts: to the ship the smaller of the free slots and the
// type's depot count, to the depot the type's ship count. It is worked out whenever the dialog
// opens or closes and whenever the direction changes while it is open.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class Image;
class Label;
class Slider;
}  // namespace platform

class TopYuvasi final : public platform::ComponentOf<TopYuvasi> {
 public:
  int32_t aktarilMiktar = 0;  // the amount to move; follows the slider
  int32_t aktarilcakyer = 0;  // the direction: 1 to the ship, 0 to the depot
  int32_t topId = -1;         // the cannon type of the entry, or of the open dialog
  platform::Handle<platform::Slider> slider;
  platform::Handle<platform::Label> sliderValueText;
  platform::Handle<platform::Label> topunAdi;  // the dialog's title: the type's name
  platform::Handle<platform::GameObject> TopPanel;
  std::vector<std::string> topSprites;  // one picture per type, in type order
  platform::Handle<platform::Image> topImage;
  bool panelAcik = false;  // whether the dialog is shown

  // Stores the direction; with the dialog open the slider's maximum follows it at once.
  void aktarilckYer(int aktarilcakYer);
  // Opens the dialog when it is hidden, else closes it (by the dialog's own shown state), and sets
  // the type, its picture and name and the slider's maximum. A type outside 0 to 4, or one without
  // a picture, does nothing.
  void PaneliAcKapa(int topid);
  void ArttirSlider();
  void AzaltSlider();
  // The slider moved: the amount becomes its value, rounded half to even.
  void OnSliderValueChanged();
  void UpdateSliderValueText();
  // Sends TopAktar when the amount fits (to the ship: a free slot and at most the free slots; to
  // the depot: at most the ship's count of the type), then closes the dialog.
  void TopAktar();

  // Fields: the ten above (references optional: an entry's component holds its type only).
  // Handlers: the seven above.
  void describe(platform::Fields& f) override;

 private:
  void set_slider_maximum();
  void show_dialog(bool on);
  bool dialog_shown() const;
};
