// Decides, from the bus and the player's two switches, which sounds and which music play.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/audio/voice.h"

namespace Core {

struct BoardActionEvent;
struct GameStateEvent;
struct SoundActionEvent;
struct UIActionEvent;
struct UserDataActionEvent;

class SoundManager : public Component {
 public:
  // Set by the scene.
  Handle<Voice> _musicSource;

  // Always replaces the current music.
  static void PlayMusic(const std::string& nameMusic, bool isOverride);
  // Fades the music to silence. It runs on, and keeps its voice.
  static void PauseMusic();
  static void ResumeMusic();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static Voice* MusicVoice();

  void BoardActionHandle(const BoardActionEvent& event);
  void UIActionHandle(const UIActionEvent& event);
  void SoundActionHandle(const SoundActionEvent& event);
  void OnGameStateChange(const GameStateEvent& event);
  void OnUserDataActionHandler(const UserDataActionEvent& event);
};

}  // namespace Core
