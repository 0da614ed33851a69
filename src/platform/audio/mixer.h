#pragma once

#include "platform/audio/source.h"
#include "platform/audio/speakers.h"
#include "platform/scene/service.h"

namespace brindlemoor::audio {

/// A clip that a source began to play.
struct Played {
  std::string clip;
  float volume = 1;  ///< The source's volume times the one-shot's scale.
  bool loop = false;
  Ref<Source> source;
};

/// Knows what is sounding. It keeps time by the clips' lengths, so the game runs alike with and without speakers.
class Mixer : public scene::Service {
 public:
  /// Without speakers the game runs silent.
  void connect(std::unique_ptr<Speakers> output) { speakers = std::move(output); }
  /// Has a clip made in the background, so that it is there when it is first played.
  void prepare(const Clip& clip);
  /// Holds every sound where it is, while an ad is up or the game is in the background.
  void setSuspended(bool on);
  bool isSuspended() const { return suspended; }

  /// Told of every clip that starts.
  std::function<void(const Played&)> onPlay;

 private:
  friend class Source;

  struct Voice {
    VoiceId id;
    Ref<Source> source;
    Clip clip;
    float volumeScale;
    bool isMain;  ///< The source's own clip, not a one-shot.
    bool loop;
    float age = 0;
    bool sounding = false;  ///< The speakers have taken it.
  };

  void playMain(Source& source);
  void playOneShot(Source& source, const Clip& clip, float volumeScale);
  void stop(const Source& source);
  bool isPlaying(const Source& source) const;

  void onPhase(scene::Phase phase) override;
  void begin(Voice voice);
  void cutOff(const std::function<bool(const Voice&)>& which);
  void sound(Voice& voice);

  std::unique_ptr<Speakers> speakers;
  std::vector<Voice> voices;
  VoiceId lastId = 0;
  bool suspended = false;
};

}  // namespace brindlemoor::audio
