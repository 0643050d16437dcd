// The bank of named clips, and the fixed pool of voices that plays them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/audio/voice.h"

namespace Core {

class SoundPalette : public Component {
 public:
  struct SoundCategory {
    std::string name;
    std::vector<ClipRef> sounds;
  };

  // Set by the scene.
  int MaxChannels = 5;
  std::vector<ClipRef> Sounds;
  std::vector<Handle<Voice>> Channels;
  std::vector<SoundCategory> Categories;
  float VolumeMultiplier = 1;

  // The palette that was created last.
  static SoundPalette& Instance();
  static const std::map<std::string, ClipRef>& SoundTable() { return Instance()._soundTable; }
  static const std::map<std::string, SoundCategory>& CategoryTable() { return Instance()._categoryTable; }

  // `str` is "clip", "Category/clip" or "Category/Random". The answer is empty when there is no such sound or
  // no free voice; a name that the bank does not know is logged the first time it is asked for. Every sound
  // plays at its own pitch, whatever is asked.
  static Handle<Voice> PlaySound(const std::string& str, float volume, float pitch, Vec2 position = Vec2{0},
                                 float minDistance = 1);
  static Handle<Voice> PlaySound(ClipRef clip, float volume, float pitch, Vec2 position, float minDistance);
  // Fades out the voices that play the clip of a "Category/clip" name, in any category. Always answers empty.
  static Handle<Voice> StopSound(const std::string& nameOfMusicBackGround,
                                 bool isAllSoundSameCategory = false);
  // Fades out every effect, and leaves the music.
  static void StopSound();
  static void DownVolumeAndStop(Voice& src);

 protected:
  void OnCreate() override;

 private:
  void CreateChannels();
  void RegisterSounds();

  std::map<std::string, ClipRef> _soundTable;
  std::map<std::string, SoundCategory> _categoryTable;
  std::set<std::string, std::less<>> _unknownNames;
};

}  // namespace Core
