#pragma once
// FiloAramaListeleme: the controls of an application row. When the row is made its accept and
// reject captions take their texts; the two buttons, bound in the row template, accept or reject
// the applicant named by the row's name label.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class Label;
}  // namespace platform

class FiloAramaListeleme final : public platform::ComponentOf<FiloAramaListeleme> {
 public:
  platform::Handle<platform::Label> OyuncuAd;  // the applicant's name
  platform::Handle<platform::Label> kabulText;
  platform::Handle<platform::Label> RedText;
  platform::Handle<platform::Label> profilText;

  void filoOyuncuBasvurusuKabulEt();
  void filoOyuncuBasvurusuRedEt();

  // Fields: "OyuncuAd", "kabulText", "RedText", "profilText"; handlers "filoOyuncuBasvurusuKabulEt",
  // "filoOyuncuBasvurusuRedEt".
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
};
