// Watches the back key.
#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Core {

class EscapeHandler : public Component {
 public:
  using OnEscapeHandling = std::function<void()>;

  // The handler that was enabled last.
  static Handle<EscapeHandler> Instance();

  OnEscapeHandling EscapeHandling;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Core
