/*
 * Pushes events into SDL's queue, runs the application, and compares the story a component wrote
 * down with the expected one. A test sends its events first and then calls Story, which runs until
 * Witness finds no more input queued and quits. Events for later moments have to be sent from
 * inside the run, as through WhenPaused.
 */
#include <SDL.h>
#include <fmt/core.h>

#include "stage.h"

namespace engine {
namespace {

// As the first base of WindowEvents it picks the drivers before Stage's application starts.
struct DummyDisplay {
  DummyDisplay() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

// Tells what the game gets to see of the window's events.
struct Witness : Component {
  void OnFrame() override {
    const PointerState& pointer = Input::Pointer();
    const glm::ivec2 at = pointer.Position;
    if (pointer.WentDown || pointer.WentUp) {
      Story += fmt::format("{}-{}({},{}) ", Input::FirstTouch() ? "finger" : "mouse",
                           pointer.WentDown ? "down" : "up", at.x, at.y);
    }
    if (Input::BackWentDown()) Story += "back ";
    // Comes after the recording, so the last event of the queue is still written down before the
    // run ends.
    if (!Input::HasQueuedEvents()) Application::Quit();
  }
  void OnAppPause(bool paused) override {
    Story += paused ? "pause " : "resume ";
    // Called from within the run, as the test itself gets no turn until Run returns.
    if (WhenPaused && paused) WhenPaused();
  }

  std::string Story;
  std::function<void()> WhenPaused;
};

class WindowEvents : DummyDisplay, public Stage {
 protected:
  WindowEvents() : Stage(true) {}

  // SDL copies the event into its queue, so the address of a parameter will do.
  static void Send(SDL_Event event) { SDL_PushEvent(&event); }
  static void SendMouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    Send({.button = {.type = type,
                     .which = device,
                     .button = button,
                     .state = type == SDL_MOUSEBUTTONDOWN,
                     .x = x,
                     .y = y}});
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, with y counted from the
  // top.
  static void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
  }
  std::string Story() {
    EXPECT_EQ(_app.Run(), 0);
    return _witness.Story;
  }

  Witness& _witness = _canvas.Add<Witness>();
};

TEST_F(WindowEvents, TheMouseIsMappedThroughTheLetterbox) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
  _app.ShowFrame();
  SDL_SetWindowSize(window, 1000, 800);
  // Leaves no trace in the story, as the right button is not a press.
  SendMouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT);
  // The 200 x 400 picture is shown twice as large in the 1000 x 800 window, with bars of (1000 -
  // 400) / 2 = 300 pixels at the sides. So (300, 0) is the picture's top left, (0, 399), and (600,
  // 700) becomes (300 / 2, 399 - 700 / 2) = (150, 49).
  SendMouse(SDL_MOUSEBUTTONDOWN, 300, 0);
  SendMouse(SDL_MOUSEBUTTONUP, 600, 700);
  _camera.Background = Color::Hex(0x123456);
  EXPECT_EQ(Story(), "mouse-down(0,399) mouse-up(150,49) ");

  const auto* topRow = static_cast<const Pixel*>(SDL_GetWindowSurface(window)->pixels);
  // The picture spans the columns 300 to 699; the neighbors on either side belong to the black
  // bars.
  for (const int x : {299, 300, 699, 700})
    EXPECT_EQ(topRow[x] & 0xFFFFFF, x == 300 || x == 699 ? 0x123456u : 0) << x;
}

TEST_F(WindowEvents, OnlyTheFirstFingerCountsAndNeverAsTheMouse) {
  // SDL_TOUCH_MOUSEID marks mouse events that SDL makes out of touches. Counting them would report
  // the same touch twice.
  SendMouse(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID);
  // 0.25 of the width is 50, and 0.25 from the top is 400 - 100 = 300 from the bottom. Finger 8
  // comes and goes while this one is down, so neither of its events shows.
  SendFinger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
  SendFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  SendFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  SendFinger(SDL_FINGERUP, 7, 0.5f, 0.75f);
  SendMouse(SDL_MOUSEBUTTONUP, 100, 300, SDL_TOUCH_MOUSEID);
  EXPECT_EQ(Story(), "finger-down(50,300) finger-up(100,100) ");
}

TEST_F(WindowEvents, MinimisingPausesAndEscapeIsTheBackKey) {
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  // Restoring is sent during the pause, so the story proves that the pause ends and that the key
  // pressed after it arrives.
  _witness.WhenPaused = [] {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  };
  EXPECT_EQ(Story(), "pause resume back ");
}

}  // namespace
}  // namespace engine
