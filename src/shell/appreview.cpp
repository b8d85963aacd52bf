#include "shell/appreview.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo appreview::describe() { return Describe<appreview>("appreview").done(); }

void appreview::onStart() { startRoutine(RequestReview()); }

Routine appreview::RequestReview() {
    co_await waitSeconds(1.0);
    auto request = engine().review().requestReviewFlow();
    co_await waitUntil([request] { return request->done; });
    if (!request->value) co_return;  // the store said no: nothing to show, nothing to report
    reviewInfo = *request->value;
    auto launch = engine().review().launchReviewFlow(*reviewInfo);
    co_await waitUntil([launch] { return launch->done; });
    reviewInfo.reset();
}

}  // namespace umbral
