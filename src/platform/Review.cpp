/*
 * Answers review requests through shared Pending objects: the service keeps one pointer, the
 * caller gets another, and a later poll fills in the result and sets done last. The desktop
 * service fails whatever it holds with "unavailable". The fake counts polls down, then grants or
 * refuses a request and lets a launch succeed.
 */
#include "Review.h"

namespace umbral {

std::shared_ptr<Pending<ReviewInfo>> DesktopReviewService::requestReviewFlow() {
    auto p = std::make_shared<Pending<ReviewInfo>>();
    requests_.push_back(p);
    return p;
}

std::shared_ptr<Pending<bool>> DesktopReviewService::launchReviewFlow(const ReviewInfo&) {
    auto p = std::make_shared<Pending<bool>>();
    launches_.push_back(p);
    return p;
}

void DesktopReviewService::answerAll() {
    for (auto& r : requests_) {
        r->error = "unavailable";
        r->done = true;
    }
    for (auto& l : launches_) {
        l->error = "unavailable";
        l->done = true;
    }
    requests_.clear();
    launches_.clear();
}

std::shared_ptr<Pending<ReviewInfo>> FakeReviewService::requestReviewFlow() {
    ++requestCount_;
    auto p = std::make_shared<Pending<ReviewInfo>>();
    waiting_.push_back({framesToAnswer, p, nullptr});
    return p;
}

std::shared_ptr<Pending<bool>> FakeReviewService::launchReviewFlow(const ReviewInfo& info) {
    launched.push_back(info.token);
    auto p = std::make_shared<Pending<bool>>();
    waiting_.push_back({framesToAnswer, nullptr, p});
    return p;
}

void FakeReviewService::poll() {
    for (auto& w : waiting_) {
        // With framesToAnswer at 2, the first poll leaves 1 and the second answers; 0 answers on
        // the first poll, just as 1 does.
        if (--w.frames > 0) continue;
        if (w.request) {
            if (grant)
                w.request->value = ReviewInfo{"review-" + std::to_string(requestCount_)};
            else
                w.request->error = "refused";
            w.request->done = true;
        }
        if (w.launch) {
            w.launch->value = true;
            w.launch->done = true;
        }
    }
    std::erase_if(waiting_, [](const Waiting& w) { return w.frames <= 0; });
}

}  // namespace umbral
