// The progress view shown until the player closes it: forgetting what is
// kept, and choosing to practise the problems of its review.
#pragma once

#include <functional>
#include <vector>

#include "core/progress_view.h"
#include "core/review.h"
#include "core/window.h"

namespace ossiby {

// Shows the view of the store until the player closes it. "Forget all
// progress" asks first (No the default); Yes removes what is kept, says so
// in a box if that failed, and the view shows what is kept then. Reading the
// store and forgetting each run through guard, the default exception handler.
// With offerPractice, "Practise these again" is offered under a review that
// is not empty; the problems it was pressed for, none when the view was closed.
using TGuard = std::function<void(const std::function<void()>&)>;
std::vector<TPracticeProblem> RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock,
                                              const TGuard& guard, bool offerPractice);
// The same with the error box as its guard, for the view on its own.
void RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock);

}  // namespace ossiby
