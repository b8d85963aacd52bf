#include "shell/appreview.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo appreview::describe() { return Describe<appreview>("appreview").done(); }

void appreview::onStart() { startRoutine(RequestReview()); }

Routine appreview::RequestReview() {
    co_await waitSeconds(1.0);
    // Polled frame by frame: a waiting condition that captures a shared pointer is destroyed
    // twice by our compiler's coroutine code.
    const auto request = engine().review().requestReviewFlow();
    while (!request->done) co_await nextFrame();
    if (!request->value) co_return;  // the store said no: nothing to show, nothing to report
    reviewInfo = *request->value;
    const auto launch = engine().review().launchReviewFlow(*reviewInfo);
    while (!launch->done) co_await nextFrame();
    reviewInfo.reset();
}

}  // namespace umbral
