// Ownership and error handling for SDL's objects. For the engine's source files only.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {

struct Release {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// Throws "cannot <action>", with SDL's reason.
[[noreturn]] inline void Fail(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <class T>
Owned<T> Own(T* object, const std::string& action) {
  if (!object) Fail(action);
  return Owned<T>(object);
}

}  // namespace engine::sdl
