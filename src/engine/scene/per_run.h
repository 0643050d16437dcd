// State that lasts for one run of the application, in place of statics that would leak into the next.
#pragma once

namespace engine {

namespace detail {
void AtEndOfRun(void (*reset)());
}

// The run's one T, made on first use. Main thread only.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

// Destroys all per-run state, newest first. The application does so after its scene is gone.
void EndRun();

}  // namespace engine
