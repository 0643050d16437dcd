/*
 * Resolves a sound's name to a clip and plays it on the first free voice of a fixed pool. OnCreate
 * makes this palette the current one, fills the pool and builds the two tables, so it has to run
 * before the static methods are used. Playing by name goes through FindClip to the overload that
 * takes a clip. Stopping is a fade that ends in Stop, and the voice counts as busy until then. The
 * looping flag is what tells music from effects.
 */
#include "audio/sound_palette.h"

#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"

namespace Core {
namespace {

constexpr float FadeOutSeconds = 1.25f;
constexpr float ChannelMinDistance = 15;

struct LatestPalette {
  Handle<SoundPalette> Palette;
};

struct SplitName {
  std::string Category;
  std::string Clip;
};

// Whatever follows a second "/" is dropped.
std::optional<SplitName> Split(const std::string& name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string rest = name.substr(slash + 1);
  // "UI/move/extra" gives "UI" and "move". Without a second "/", find answers npos and substr
  // keeps the whole rest.
  return SplitName{name.substr(0, slash), rest.substr(0, rest.find('/'))};
}

// "Random" in a known category is settled by that category alone, and is null if it has no clips.
// Any other name, with or without "/", must equal a key of the sound table.
ClipRef FindClip(const std::string& name) {
  if (const auto split = Split(name); split && split->Clip == "Random") {
    const auto category = SoundPalette::CategoryTable().find(split->Category);
    if (category != SoundPalette::CategoryTable().end()) {
      const std::vector<ClipRef>& clips = category->second.sounds;
      return clips.empty() ? nullptr : clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))];
    }
  }
  const auto found = SoundPalette::SoundTable().find(name);
  return found == SoundPalette::SoundTable().end() ? nullptr : found->second;
}

// A category without clips is known, though it plays nothing.
bool IsKnown(const std::string& name) {
  const auto split = Split(name);
  return split && split->Clip == "Random" && SoundPalette::CategoryTable().contains(split->Category);
}

// A fade ends by stopping its voice, so the voice stays taken until then, even when its clip is over.
bool IsFree(const Voice& voice) { return !voice.IsPlaying() && !Tweens::IsTweening(voice); }

}  // namespace

SoundPalette& SoundPalette::Instance() {
  return Require(PerRun<LatestPalette>().Palette, "the sound palette");
}

void SoundPalette::OnCreate() {
  PerRun<LatestPalette>().Palette = this;
  // Voices set by the scene are used as they are, and MaxChannels then follows their number: with
  // 3 of them, 5 becomes 3.
  if (Channels.empty()) CreateChannels();
  MaxChannels = static_cast<int>(Channels.size());
  RegisterSounds();
}

void SoundPalette::CreateChannels() {
  for (int i = 0; i < MaxChannels; ++i) {
    auto& voice = Node().AddChild("_SoundPalette_Channel_" + std::to_string(i)).Add<Voice>();
    voice.DopplerLevel = 0;
    voice.MinDistance = ChannelMinDistance;
    Channels.emplace_back(voice);
  }
}

void SoundPalette::RegisterSounds() {
  // emplace keeps the first of two clips with the same name.
  for (const ClipRef& clip : Sounds) _soundTable.emplace(Require(clip, "a sound").Name(), clip);
  for (const SoundCategory& category : Categories) {
    _categoryTable.emplace(category.name, category);
    for (const ClipRef& clip : category.sounds) {
      const std::string plainKey = category.name + "/" + Require(clip, "a sound").Name();
      std::string key = plainKey;
      // Three clips named "click" in category "UI" become "UI/click", "UI/click1" and "UI/click2",
      // so each keeps a key of its own.
      for (int suffix = 1; _soundTable.contains(key); ++suffix) key = plainKey + std::to_string(suffix);
      _soundTable.emplace(key, clip);
    }
  }
}

Handle<Voice> SoundPalette::PlaySound(const std::string& str, float volume, float pitch, Vec2 position,
                                      float minDistance) {
  ClipRef clip = FindClip(str);
  // A misspelt name in the code would otherwise go unheard and unseen.
  if (!clip && !str.empty() && !IsKnown(str) && Instance()._unknownNames.insert(str).second)
    engine::Log::Warning("There is no sound \"" + str + "\"");
  return PlaySound(std::move(clip), volume, pitch, position, minDistance);
}

Handle<Voice> SoundPalette::PlaySound(ClipRef clip, float volume, float /*pitch*/, Vec2 position,
                                      float minDistance) {
  if (!clip) return {};
  for (const Handle<Voice>& voice : Instance().Channels) {
    // A running sound is never cut off for a new one; when all voices are busy, the new one is
    // dropped.
    if (!IsFree(*voice)) continue;
    voice->Node().SetWorldPosition(position);
    voice->Pitch = 1;
    voice->Clip = std::move(clip);
    // Set for each sound, since a fade may have left the voice at 0.
    voice->SetVolume(Instance().VolumeMultiplier * volume);
    voice->MinDistance = minDistance;
    // The voice may have carried music before. Left looping, an effect would repeat, and
    // StopSound() would spare it as music.
    voice->SetLooping(false);
    voice->Play();
    return voice;
  }
  return {};
}

Handle<Voice> SoundPalette::StopSound(const std::string& nameOfMusicBackGround,
                                      bool /*isAllSoundSameCategory*/) {
  // A name without "/" stops nothing. "UI/coin_earn" fades each playing voice whose clip is named
  // "coin_earn".
  if (const auto split = Split(nameOfMusicBackGround)) {
    for (const Handle<Voice>& voice : Instance().Channels)
      if (voice->IsPlaying() && voice->Clip->Name() == split->Clip) DownVolumeAndStop(*voice);
  }
  return {};
}

void SoundPalette::StopSound() {
  // Only music loops.
  for (const Handle<Voice>& voice : Instance().Channels)
    if (voice->IsPlaying() && !voice->IsLooping()) DownVolumeAndStop(*voice);
}

void SoundPalette::DownVolumeAndStop(Voice& src) {
  // IsFree holds the voice back while this fade runs, so the Stop at its end does not cut off a
  // later sound.
  src.FadeTo(0, FadeOutSeconds).Ease(Easing::Linear).OnComplete([voice = Handle(src)] { voice->Stop(); });
}

}  // namespace Core
