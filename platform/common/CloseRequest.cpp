/*
 * Settles a waiting close request by whichever comes first: a screen takes it, or one kind of
 * input is read twice with no asking in between.
 */
#include "platform/common/CloseRequest.h"

#include <cstddef>

namespace machine {
namespace {

void NoteAsked(CloseRequest* request) { request->askedSinceRead.fill(true); }

}  // namespace

// The screen on show gets a whole round of its loop to ask.
void CloseRequestArrived(CloseRequest* request) {
  request->waiting = true;
  NoteAsked(request);
}

bool CloseRequestWaits(CloseRequest* request) {
  NoteAsked(request);
  return request->waiting;
}

bool TakeCloseRequest(CloseRequest* request) {
  NoteAsked(request);
  bool waiting = request->waiting;
  request->waiting = false;
  return waiting;
}

bool DropUnaskedCloseRequest(CloseRequest* request, InputRead kind) {
  // Arrival marks both kinds as asked, so the next mouse read just clears its mark and a second
  // one drops the request.
  bool& asked = request->askedSinceRead[static_cast<std::size_t>(kind)];
  bool drop = request->waiting && !asked;
  asked = false;
  if (drop) request->waiting = false;
  return drop;
}

void ForgetCloseRequest(CloseRequest* request) { *request = CloseRequest{}; }

}  // namespace machine
