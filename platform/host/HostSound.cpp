// The PC speaker (SpeakerTone) and the console bell (DosBell) as square
// waves queued on SDL audio. The device is opened when the first sound is
// made and never closed (closing it is slow and the process ends anyway);
// without an audio device sounds are silent.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/Machine.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"

namespace machine::host {
namespace {

constexpr int kSampleRate_hz = 44100;
constexpr Sint16 kAmplitude = 4000;
// The console bell: the BIOS beep's pitch, short enough not to hold
// anything up.
constexpr int kBellFrequency_hz = 896;
constexpr double kBellLength_s = 0.12;
// The speaker cannot sound frequencies below this (the timer's divisor).
constexpr int kLowestFrequency_hz = 19;

struct Audio {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  double phase = 0.0;      // position in the wave, in periods
  double queuedUntil_s = 0;  // monotonic time at which the queue runs dry
};
Audio g_audio;

bool OpenAudio() {
  if (g_audio.tried) return g_audio.device != 0;
  g_audio.tried = true;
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

// Queues a square wave of `frequency_hz` for `seconds`; returns the
// monotonic time at which it will have finished sounding.
double QueueTone(int frequency_hz, double seconds) {
  double now = MonotonicSeconds();
  double start = std::max(now, g_audio.queuedUntil_s);
  g_audio.queuedUntil_s = start + seconds;
  if (seconds <= 0 || !OpenAudio()) return g_audio.queuedUntil_s;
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

}  // namespace
}  // namespace machine::host

namespace machine {

void SpeakerTone(int frequency_hz, double ticks) {
  double end = host::QueueTone(frequency_hz, ticks / kTicksPerSecond);
  for (double now = host::MonotonicSeconds(); now < end;
       now = host::MonotonicSeconds())
    host::SleepUntilInputOr(end - now);
}

void DosBell() {
  if (host::State().mode == host::DisplayMode::Text) {
    host::TerminalBell();
    return;
  }
  host::QueueTone(host::kBellFrequency_hz, host::kBellLength_s);
}

}  // namespace machine
