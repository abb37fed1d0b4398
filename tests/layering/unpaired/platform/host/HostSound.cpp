// The speaker, and the console's bell beside it.
namespace machine {

void SpeakerTone(int, double) {}

void DosBell() {}

}  // namespace machine
