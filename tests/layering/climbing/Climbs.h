// A room's header that reaches a back end by climbing out of its folder.
#pragma once

#include "../../../platform/host/HostState.h"
