// A request to close the window (the desktop's close button) and where it
// is answered. The screens that can leave at once (the main screen, the
// end-of-session dialog, the switched-off screen, the blank screen, the
// wrong-password alarm) ask for a request in every round of their loops.
// Every other screen never asks: a request made there is dropped with the
// bell once that screen has read the same input twice without asking, so
// that it cannot end the session later on a screen the user reaches
// afterwards. Both machines keep one of these.
#pragma once

#include <array>

namespace machine {

enum class InputRead { Mouse, Key, Count };

struct CloseRequest {
  bool waiting = false;
  // Per kind of input read: whether the launcher asked for a request since
  // its last read of that kind. A screen that asks reads and asks in turn.
  std::array<bool, static_cast<int>(InputRead::Count)> askedSinceRead{};
};

// The desktop asked to close. A second request while one waits is the same
// request. The screen on show gets one round of its loop to ask.
void CloseRequestArrived(CloseRequest* request);

// Whether a request waits, without taking it; counts as asking.
bool CloseRequestWaits(CloseRequest* request);

// True once per request; counts as asking.
bool TakeCloseRequest(CloseRequest* request);

// The launcher reads input of `kind`. True when a waiting request is
// dropped now (the machine rings the bell): the screen reading did not ask
// for it since its previous read of that kind, nor did one arrive since.
bool DropUnaskedCloseRequest(CloseRequest* request, InputRead kind);

// A new run of the launcher: a request from the previous run is not kept.
void ForgetCloseRequest(CloseRequest* request);

}  // namespace machine
