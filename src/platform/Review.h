// The store's in-app review prompt, seen as two asynchronous steps: a request that yields
// review information or an error, then a launch that takes that information. Results arrive
// on a later frame (the engine polls the service once a frame).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace umbral {

/// What a successful request hands to the launch.
struct ReviewInfo {
    std::string token;
};

/// An operation that completes later; check done() once a frame.
template <class T>
struct Pending {
    bool done = false;
    std::optional<T> value;  // set on success
    std::string error;       // set on failure
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    /// Starts a request for a review flow.
    virtual std::shared_ptr<Pending<ReviewInfo>> requestReviewFlow() = 0;
    /// Starts the review flow with the information of a successful request.
    virtual std::shared_ptr<Pending<bool>> launchReviewFlow(const ReviewInfo& info) = 0;
    /// Completes what is due; called by the engine once a frame.
    virtual void poll() {}
};

/// The desktop has no store: every request fails with "unavailable" on the next poll.
class DesktopReviewService : public ReviewService {
public:
    std::shared_ptr<Pending<ReviewInfo>> requestReviewFlow() override;
    std::shared_ptr<Pending<bool>> launchReviewFlow(const ReviewInfo& info) override;
    // Polled every frame and almost never asked anything: the check stays here.
    void poll() override {
        if (!requests_.empty() || !launches_.empty()) answerAll();
    }

private:
    void answerAll();
    std::vector<std::shared_ptr<Pending<ReviewInfo>>> requests_;
    std::vector<std::shared_ptr<Pending<bool>>> launches_;
};

/// For tests: answers requests as told, after `framesToAnswer` polls, and records launches.
class FakeReviewService : public ReviewService {
public:
    bool grant = true;
    int framesToAnswer = 1;
    std::vector<std::string> launched;  // tokens of launched flows

    std::shared_ptr<Pending<ReviewInfo>> requestReviewFlow() override;
    std::shared_ptr<Pending<bool>> launchReviewFlow(const ReviewInfo& info) override;
    void poll() override;
    [[nodiscard]] int requests() const { return requestCount_; }

private:
    struct Waiting {
        int frames;
        std::shared_ptr<Pending<ReviewInfo>> request;
        std::shared_ptr<Pending<bool>> launch;
    };
    std::vector<Waiting> waiting_;
    int requestCount_ = 0;
};

}  // namespace umbral
