// 2D physics on Box2D: bodies with a velocity (and gravity where the scene sets it) collide
// with solid colliders; trigger contacts are found by the engine itself, for every pair of
// colliders of which at least one is a trigger, whatever moved them (a body, or a script
// setting positions). Events are collected during the step and handed to the engine after it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Component.h"
#include "Math.h"

class b2World;
class b2Body;
class b2Fixture;
class b2DynamicTree;

namespace umbral {

class Engine;
class Collider;
class PhysicsBody;
class SceneObject;

struct TriggerEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind;
    ObjectRef receiver;
    Contact other;
};

class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void setGravity(Vec2 g);
    [[nodiscard]] Vec2 gravity() const { return gravity_; }

    /// One fixed step: bodies move, trigger contacts are compared with the last step's.
    /// Returns the events in a fixed order (by pair, then by side); valid until the next step.
    const std::vector<TriggerEvent>& step(double dt) {
        // An empty world (no collider, gone or not, no body, no contact) has nothing to move,
        // compare or report, and nothing of it waits for a later step.
        if (colliders_.empty() && bodies_.empty() && pairs_.empty()) {
            ++steps_;
            events_.clear();
            return events_;
        }
        return stepWorld(dt);
    }

    /// Colliders and bodies join and leave the world through these (from their components).
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void addBody(PhysicsBody* b);
    void removeBody(PhysicsBody* b);

    /// Contacts currently touching (for tests and the state dump).
    [[nodiscard]] size_t contactCount() const { return pairs_.size(); }

private:
    // What a collider's trigger tests depend on: when none of it changed between two steps,
    // neither did its contacts with colliders that did not change either.
    struct Placement {
        float x = 0, y = 0, offsetX = 0, offsetY = 0, sizeX = 0, sizeY = 0, radius = 0;
        bool circle = false, trigger = false;
        bool operator==(const Placement&) const = default;
    };
    struct ColliderRec {
        // What every step reads first, in the first two cache lines.
        Collider* collider = nullptr;         // nullptr: it left, the entry goes at the next compaction
        const SceneObject* object = nullptr;  // the collider's object, which outlives it
        Placement placement;                  // at the last step, while live
        float box[4] = {0, 0, 0, 0};          // the exact box at the last step
        bool wasLive = false;                 // live at the last step
        bool hasBox = false;                  // live at the last step: box and fat hold
        bool queued = false;                  // in solidsToPlace_
        bool proxyInTriggers = false;         // which of the two trees holds the proxy
        uint32_t serial = 0;
        uint64_t changedAt = 0;  // the step at which it last changed
        int proxy = -1;          // in the tree of triggers or of solids, while live
        // The enlarged box the tree keeps for it, made by the tree's own rule: as long as the box
        // stays inside it the proxy need not move. Kept here, so that which pairs are looked at
        // does not depend on when a tree was brought up to date.
        float fat[4] = {0, 0, 0, 0};
        b2Body* ownBody = nullptr;  // static body for a solid collider without a physics body
        b2Fixture* fixture = nullptr;
        b2Body* fixtureBody = nullptr;
        float fixtureShape[5] = {0, 0, 0, 0, 0};  // what the fixture was built from
    };
    struct BodyRec {
        PhysicsBody* body = nullptr;  // nullptr: it left, the entry goes at the next compaction
        b2Body* b2 = nullptr;
        Vec3 lastPosition;  // where the world last put it, to notice a script's move
    };
    struct PairRec {
        uint32_t a, b;  // collider serials, a < b
        ObjectRef objA, objB;
        Ref<Collider> colA, colB;
        std::string tagA, tagB;
    };

    const std::vector<TriggerEvent>& stepWorld(double dt);
    void syncSolids();
    void readBack();
    void compact();
    void findContacts(uint32_t index);
    void placeProxy(ColliderRec& rec);
    void dropProxy(ColliderRec& rec);
    void placeQueuedSolids();
    void testPair(const ColliderRec& querying, const ColliderRec& other);
    bool changedNow(uint32_t serial) const;
    static bool live(const ColliderRec& rec);
    void updateFixture(ColliderRec& rec, bool live);
    PhysicsBody* bodyFor(const Collider& c) const;
    BodyRec* bodyRec(const PhysicsBody* b);

    Vec2 gravity_{0.0f, 0.0f};
    std::unique_ptr<b2World> world_;
    // Live colliders by their fat boxes, triggers and solids apart: a solid only ever meets
    // triggers, and the solids' tree is brought up to date only when a changed trigger asks.
    std::unique_ptr<b2DynamicTree> triggerTree_;
    std::unique_ptr<b2DynamicTree> solidTree_;
    std::vector<uint32_t> solidsToPlace_;
    // In order of joining (the order fixtures are made in); those that left stay as gaps
    // until they are the larger part, so leaving costs no shift of the rest.
    std::vector<ColliderRec> colliders_;
    size_t goneColliders_ = 0;
    std::unordered_map<const Collider*, uint32_t> colliderIndex_;
    std::unordered_map<uint32_t, uint32_t> serialIndex_;
    std::vector<BodyRec> bodies_;
    size_t goneBodies_ = 0;
    std::unordered_map<const PhysicsBody*, uint32_t> bodyIndex_;
    uint32_t nextSerial_ = 1;
    uint64_t steps_ = 0;
    std::map<uint64_t, PairRec> pairs_;  // touching at the last step, by pair key
    // Reused from step to step.
    std::vector<uint32_t> changed_;
    std::vector<uint64_t> found_;
    std::vector<TriggerEvent> events_;
};

}  // namespace umbral
