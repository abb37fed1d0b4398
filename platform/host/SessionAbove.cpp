/*
 * Keeps one process-wide record of the session's callbacks, replaced whole at each registration.
 */
#include "platform/host/SessionAbove.h"

#include <utility>

namespace machine::host {
namespace {

SessionAbove g_above;

}  // namespace

void UseSessionAbove(SessionAbove above) { g_above = std::move(above); }

const SessionAbove& Above() { return g_above; }

}  // namespace machine::host
