// The page's storage for the progress kept, and the browser's clock (page_store.cpp).
#pragma once

#include "core/progress.h"
#include "core/wall_time.h"

namespace ossiby {

IProgressStore& PageStore();
IWallClock& PageClock();

}  // namespace ossiby
