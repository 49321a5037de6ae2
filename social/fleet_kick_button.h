#pragma once
// FilodanOyuncuAt: the kick control of a member row; its button, bound in the row template,
// removes the member named by the row's name label.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class Label;
}  // namespace platform

class FilodanOyuncuAt final : public platform::ComponentOf<FilodanOyuncuAt> {
 public:
  platform::Handle<platform::Label> OyuncuAd;  // the member's name
  platform::Handle<platform::Label> FilodanAtText;

  void FilodanAt();

  // Fields: "OyuncuAd", "FilodanAtText"; handler "FilodanAt".
  void describe(platform::Fields& f) override;
};
