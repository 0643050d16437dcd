#include "engine/platform/window.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl.h"
#include "engine/render/gpu_renderer.h"
#include "engine/render/surface_renderer.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

// Room for the title bar, which the desktop's usable area does not allow for.
constexpr int DecorationHeight = 48;
constexpr int SmallestHeight = 240;
// Monitors that do not know their size report nonsense.
constexpr float LowestDpi = 50, HighestDpi = 800;

void SetVideoHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#if defined(__linux__) && !defined(__ANDROID__)
  // Left to itself, SDL ends up with a driver that shows nothing, and Wayland complains on the way. A
  // driver named in SDL_VIDEODRIVER still outranks this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
#endif
  // The window's surface is the way out when there is no graphics card, so it must not lean on one.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Whether OpenGL draws on a graphics card here, asked in a process of its own, so that a software
// rasteriser and the compiler it brings, tens of megabytes, never load into the game's. None when it cannot
// be asked so, as when the display is open already: the child would share its connection.
std::optional<bool> AskWhetherThereIsACard() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
  int answer[2];
  if (pipe(answer) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    char hasCard = 0;
    SetVideoHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN))
        hasCard = GpuRenderer::TryCreate(*window) != nullptr;
    }
    [[maybe_unused]] const auto written = write(answer[1], &hasCard, 1);
    _exit(0);
  }
  close(answer[1]);
  char hasCard = 0;
  const bool isTold = child > 0 && read(answer[0], &hasCard, 1) == 1;
  close(answer[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!isTold) return std::nullopt;
  return hasCard != 0;
#else
  return std::nullopt;
#endif
}

// SDL's video part, for as long as this object lives.
class Video {
 public:
  Video() {
    SetVideoHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("open a display");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The largest rectangle of the screen's shape in the middle of `room`.
Rect Letterbox(Vec2 room) {
  const Vec2 screen = PerRun<Screen>().Size();
  const Vec2 size = glm::max(glm::round(screen * std::min(room.x / screen.x, room.y / screen.y)), Vec2{1});
  const Vec2 corner = glm::floor((room - size) / 2.f);
  return {corner, corner + size};
}

glm::ivec2 OpeningSize() {
  const Vec2 wanted = PerRun<Screen>().Size();
  SDL_Rect desktop;
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "dummy" ||
      SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return wanted;
  }
  return Letterbox(glm::min(wanted, Vec2{desktop.w, std::max(desktop.h - DecorationHeight, SmallestHeight)}))
      .Size();
}

}  // namespace

struct Window::State {
  // Asked before this process opens the display.
  std::optional<bool> HasCard = AskWhetherThereIsACard();
  engine::Video Video;
  sdl::Owned<SDL_Window> Handle;
  std::unique_ptr<engine::Renderer> Renderer;
  std::optional<SDL_FingerID> Finger;
  bool WantsToClose = false;
  bool IsHidden = false;

  Vec2 SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle.get(), &size.x, &size.y);
    return size;
  }

  Vec2 ToScreen(Vec2 point) const {
    const Rect view = Letterbox(SizeInPoints());
    return Vec2{point.x - view.Min.x, view.Max.y - point.y} / view.Size() * PerRun<Screen>().Size();
  }
  Vec2 MouseAt(int x, int y) const { return ToScreen(Vec2{x, y} + 0.5f); }

  void OnFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad moves the mouse; its fingers do not point at the window.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen(Vec2{event.x, event.y} * SizeInPoints());
    if (event.type == SDL_FINGERDOWN && !Finger) {
      Finger = event.fingerId;
      Input::Press(PointerDevice::Finger, position);
    } else if (event.type == SDL_FINGERMOTION && Finger == event.fingerId) {
      Input::Move(PointerDevice::Finger, position);
    } else if (event.type == SDL_FINGERUP && Finger == event.fingerId) {
      Finger.reset();
      Input::Release(PointerDevice::Finger, position);
    }
  }

  void OnMouseButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const auto report = event.state == SDL_PRESSED ? Input::Press : Input::Release;
    report(PointerDevice::Mouse, MouseAt(event.x, event.y));
  }

  void OnMouseMotion(const SDL_MouseMotionEvent& event) const {
    if (event.which != SDL_TOUCH_MOUSEID) Input::Move(PointerDevice::Mouse, MouseAt(event.x, event.y));
  }

  static void OnKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) Input::PressBack();
  }

  void OnWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: IsHidden = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: IsHidden = false; break;
      case SDL_WINDOWEVENT_EXPOSED: Renderer->ShowAllAgain(); break;
    }
  }
};

Window::Window(const std::string& title) : _state(std::make_unique<State>()) {
  const glm::ivec2 size = OpeningSize();
  const auto open = [&] {
    // Hidden at first, since choosing a renderer may replace the system's window.
    return sdl::Own(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "open a window");
  };
  _state->Handle = open();
  if (_state->HasCard != false) _state->Renderer = GpuRenderer::TryCreate(*_state->Handle);
  if (!_state->Renderer) {
    Log::Info("There is no graphics card, so the engine draws the frames itself.");
    // Trying the card loaded a graphics library, tens of megabytes that the surface has no use for. A window
    // that never had it lets it go.
    if (SDL_GetWindowFlags(_state->Handle.get()) & SDL_WINDOW_OPENGL) {
      _state->Handle.reset();
      _state->Handle = open();
    }
    _state->Renderer = std::make_unique<SurfaceRenderer>(*_state->Handle);
  }
  SDL_Window* window = _state->Handle.get();
  SDL_ShowWindow(window);
  SDL_StopTextInput();

  Screen& screen = PerRun<Screen>();
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr);
  screen.Dpi = dpi >= LowestDpi && dpi <= HighestDpi ? dpi * screen.Width / View().Width : 0;
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& picture) {
  // The desktop wants the colour as it is, not multiplied by its alpha.
  Bitmap straight = picture;
  for (int y = 0; y < straight.Height(); ++y) {
    for (Pixel* pixel = straight.Row(y); pixel != straight.Row(y) + straight.Width(); ++pixel) {
      const Pixel alpha = *pixel >> 24;
      if (alpha == 0 || alpha == 255) continue;
      const auto channel = [&](int shift) {
        return std::min<Pixel>((*pixel >> shift & 0xFF) * 255 / alpha, 255);
      };
      *pixel = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
  const auto surface =
      sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(straight.Row(0), straight.Width(), straight.Height(), 32,
                                                  straight.Pitch(), SDL_PIXELFORMAT_ARGB8888),
               "make the window's icon");
  SDL_SetWindowIcon(_state->Handle.get(), surface.get());
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // SDL also turns SIGINT and SIGTERM into this.
      case SDL_QUIT: _state->WantsToClose = true; break;
      case SDL_APP_WILLENTERBACKGROUND: _state->IsHidden = true; break;
      case SDL_APP_DIDENTERFOREGROUND: _state->IsHidden = false; break;
      case SDL_WINDOWEVENT: _state->OnWindowChange(event.window); break;
      case SDL_KEYDOWN: State::OnKeyDown(event.key); break;
      case SDL_MOUSEMOTION: _state->OnMouseMotion(event.motion); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: _state->OnMouseButton(event.button); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: _state->OnFinger(event.tfinger); break;
    }
  }
}

bool Window::WantsToClose() const { return _state->WantsToClose; }

bool Window::IsHidden() const { return _state->IsHidden; }

PixelRect Window::View() const {
  const PixelRect area = _state->Renderer->Area();
  const Rect view = Letterbox({area.Width, area.Height});
  const glm::ivec2 corner = view.Min, size = view.Size();
  return {corner.x, corner.y, size.x, size.y};
}

void Window::Show(DrawList quads) { _state->Renderer->Show(std::move(quads)); }

}  // namespace engine
