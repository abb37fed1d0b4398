// The speaker.
namespace machine {

void SpeakerTone(int, double) {}

}  // namespace machine
