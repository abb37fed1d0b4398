// The PC speaker (SpeakerTone) as square waves queued on SDL audio, which
// the console bell (HostConsole.cpp) sounds on too. The device is opened
// when the first sound is made and kept for the session; without an audio
// device sounds are silent and last as long.
//
// A blocking tone lasts its length on the monotonic clock. Tones played
// back to back are laid end to end on one timeline, so that the few
// hundred microseconds a wake-up may be late never add up over a sweep.
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/HostSdl.h"

#include <vector>

#include "platform/Machine.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostSound.h"

namespace machine::host {
namespace {

constexpr int kSampleRate_hz = 44100;
constexpr Sint16 kAmplitude = 4000;
// The speaker cannot sound frequencies below this (the timer's divisor).
constexpr int kLowestFrequency_hz = 19;
// A tone that starts within this of the previous one's end follows it on
// the timeline; a later one starts now.
constexpr double kBackToBack_s = 0.05;

struct Audio {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  double phase = 0.0;        // position in the wave, in periods
  double queuedUntil_s = 0;  // monotonic time at which the queue runs dry
};
Audio g_audio;

// The audio libraries tell the terminal when there is no sound card
// (ALSA's "cannot find card" lines): their standard error goes to
// /dev/null while the device is looked for.
struct QuietStandardError {
  QuietStandardError() {
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    saved = dup(STDERR_FILENO);
    if (null >= 0 && saved >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  int saved = -1;
};

bool OpenAudio() {
  if (g_audio.tried) return g_audio.device != 0;
  g_audio.tried = true;
  QuietStandardError quiet;
  // SDL's audio brings its events with it, and with them its signal
  // handlers, where the session has its own (on X11 SDL starts here, for
  // the sound alone).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kSampleRate_hz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  g_audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (g_audio.device != 0) SDL_PauseAudioDevice(g_audio.device, 0);
  return g_audio.device != 0;
}

}  // namespace

double QueueTone(int frequency_hz, double seconds) {
  bool open = seconds > 0 && OpenAudio();  // opening is not the tone's time
  double now = MonotonicSeconds();
  double start = now - g_audio.queuedUntil_s < kBackToBack_s ? g_audio.queuedUntil_s : now;
  g_audio.queuedUntil_s = start + seconds;
  if (!open) return g_audio.queuedUntil_s;
  auto count = static_cast<std::size_t>(seconds * kSampleRate_hz);
  std::vector<Sint16> samples(count, 0);
  if (frequency_hz >= kLowestFrequency_hz) {
    double step = static_cast<double>(frequency_hz) / kSampleRate_hz;
    for (Sint16& s : samples) {
      s = g_audio.phase < 0.5 ? kAmplitude : static_cast<Sint16>(-kAmplitude);
      g_audio.phase += step;
      if (g_audio.phase >= 1.0) g_audio.phase -= 1.0;
    }
  }
  SDL_QueueAudio(g_audio.device, samples.data(),
                 static_cast<Uint32>(samples.size() * sizeof(Sint16)));
  return g_audio.queuedUntil_s;
}

void ClearSound() {
  if (g_audio.device != 0) SDL_ClearQueuedAudio(g_audio.device);
  g_audio.queuedUntil_s = 0;
}

}  // namespace machine::host

namespace machine {

void SpeakerTone(int frequency_hz, double ticks) {
  double end = host::QueueTone(frequency_hz, ticks / kTicksPerSecond);
  for (double now = host::MonotonicSeconds(); now < end; now = host::MonotonicSeconds())
    host::SleepUntilInputOr(end - now);
  // The launcher is busy sounding: its next polls must not idle-sleep.
  host::NoteBusy();
}

}  // namespace machine
