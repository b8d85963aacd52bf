#include "Physics.h"

#include <box2d/box2d.h>
#include <algorithm>

#include "Collider.h"
#include "Engine.h"
#include "PhysicsBody.h"
#include "SceneObject.h"

namespace umbral {

namespace {

// Shapes are built from the collider's fields at their world position each time they are
// tested, so a script that edits a size or moves an object is seen at the next step.
struct Shape {
    b2PolygonShape box;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& get() const { return isCircle ? static_cast<const b2Shape&>(circle) : box; }
};

Shape makeShape(const Collider& c, b2Vec2 centre) {
    Shape s;
    s.isCircle = c.isCircle();
    if (s.isCircle) {
        s.circle.m_radius = std::max(c.radius, 0.001f);
        s.circle.m_p = centre;
    } else {
        s.box.SetAsBox(std::max(c.size.x * 0.5f, 0.001f), std::max(c.size.y * 0.5f, 0.001f), centre, 0.0f);
    }
    return s;
}

b2AABB worldBox(const Collider& c, Vec3 p) {
    const float cx = p.x + c.offset.x, cy = p.y + c.offset.y;
    const float hx = c.isCircle() ? c.radius : c.size.x * 0.5f;
    const float hy = c.isCircle() ? c.radius : c.size.y * 0.5f;
    b2AABB box;
    box.lowerBound.Set(cx - hx, cy - hy);
    box.upperBound.Set(cx + hx, cy + hy);
    return box;
}

b2AABB toAABB(const float (&b)[4]) {
    b2AABB box;
    box.lowerBound.Set(b[0], b[1]);
    box.upperBound.Set(b[2], b[3]);
    return box;
}

// The tree's own rule for the box it keeps around a proxy that does not move on its own: the
// box grown by the margin when the proxy is made, and again when the box leaves it or the kept
// box has grown too large around it.
void fatBoxAtCreation(const float (&box)[4], float (&fat)[4]) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    const b2AABB b = toAABB(box);
    const b2Vec2 lo = b.lowerBound - r, hi = b.upperBound + r;
    fat[0] = lo.x;
    fat[1] = lo.y;
    fat[2] = hi.x;
    fat[3] = hi.y;
}

// True when the kept box changed.
bool fatBoxAfterMove(const float (&box)[4], float (&fat)[4]) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    const b2AABB b = toAABB(box);
    b2AABB grown;
    grown.lowerBound = b.lowerBound - r;
    grown.upperBound = b.upperBound + r;
    const b2AABB kept = toAABB(fat);
    if (kept.Contains(b)) {
        b2AABB huge;
        huge.lowerBound = grown.lowerBound - 4.0f * r;
        huge.upperBound = grown.upperBound + 4.0f * r;
        if (huge.Contains(kept)) return false;
    }
    fat[0] = grown.lowerBound.x;
    fat[1] = grown.lowerBound.y;
    fat[2] = grown.upperBound.x;
    fat[3] = grown.upperBound.y;
    return true;
}

b2BodyType bodyType(const std::string& t) {
    if (t == "static") return b2_staticBody;
    if (t == "kinematic") return b2_kinematicBody;
    return b2_dynamicBody;
}

}  // namespace

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      triggerTree_(std::make_unique<b2DynamicTree>()),
      solidTree_(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

void Physics::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(b2Vec2(g.x, g.y));
}

void Physics::addCollider(Collider* c) {
    if (colliderIndex_.count(c)) return;
    ColliderRec rec;
    rec.collider = c;
    rec.object = &c->object();
    rec.serial = nextSerial_++;
    const auto index = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(rec);
    colliderIndex_[c] = index;
    serialIndex_[rec.serial] = index;
}

void Physics::removeCollider(Collider* c) {
    auto found = colliderIndex_.find(c);
    if (found == colliderIndex_.end()) return;
    ColliderRec& rec = colliders_[found->second];
    dropProxy(rec);
    if (rec.fixture && rec.fixtureBody) rec.fixtureBody->DestroyFixture(rec.fixture);
    if (rec.ownBody) world_->DestroyBody(rec.ownBody);
    serialIndex_.erase(rec.serial);
    colliderIndex_.erase(found);
    rec = ColliderRec{};
    ++goneColliders_;
    // Its contacts stay in pairs_ until the next step reports them as ended.
}

void Physics::addBody(PhysicsBody* b) {
    if (bodyRec(b)) return;
    b2BodyDef def;
    def.type = bodyType(b->type);
    const Vec3 p = b->object().position();
    def.position.Set(p.x, p.y);
    def.fixedRotation = true;
    def.gravityScale = b->gravityScale;
    def.linearVelocity.Set(b->velocity.x, b->velocity.y);
    BodyRec rec;
    rec.body = b;
    rec.b2 = world_->CreateBody(&def);
    rec.lastPosition = p;
    bodyIndex_[b] = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(rec);
}

void Physics::removeBody(PhysicsBody* b) {
    auto found = bodyIndex_.find(b);
    if (found == bodyIndex_.end()) return;
    BodyRec& rec = bodies_[found->second];
    // Fixtures of solid colliders on it go with the body; each knows its collider's serial.
    for (b2Fixture* f = rec.b2->GetFixtureList(); f; f = f->GetNext()) {
        auto s = serialIndex_.find(static_cast<uint32_t>(f->GetUserData().pointer));
        if (s == serialIndex_.end()) continue;
        ColliderRec& c = colliders_[s->second];
        if (c.fixtureBody == rec.b2) {
            c.fixture = nullptr;
            c.fixtureBody = nullptr;
        }
    }
    world_->DestroyBody(rec.b2);
    bodyIndex_.erase(found);
    rec = BodyRec{};
    ++goneBodies_;
}

Physics::BodyRec* Physics::bodyRec(const PhysicsBody* b) {
    auto found = bodyIndex_.find(b);
    return found == bodyIndex_.end() ? nullptr : &bodies_[found->second];
}

void Physics::compact() {
    if (goneColliders_ > 64 && goneColliders_ * 2 > colliders_.size()) {
        placeQueuedSolids();  // the queue names places in colliders_
        std::erase_if(colliders_, [](const ColliderRec& r) { return !r.collider; });
        colliderIndex_.clear();
        serialIndex_.clear();
        for (uint32_t i = 0; i < colliders_.size(); ++i) {
            colliderIndex_[colliders_[i].collider] = i;
            serialIndex_[colliders_[i].serial] = i;
        }
        goneColliders_ = 0;
    }
    if (goneBodies_ > 64 && goneBodies_ * 2 > bodies_.size()) {
        std::erase_if(bodies_, [](const BodyRec& r) { return !r.body; });
        bodyIndex_.clear();
        for (uint32_t i = 0; i < bodies_.size(); ++i) bodyIndex_[bodies_[i].body] = i;
        goneBodies_ = 0;
    }
}

bool Physics::live(const ColliderRec& rec) {
    return rec.collider->enabled && rec.object->activeInHierarchy() && !rec.object->isTemplate();
}

PhysicsBody* Physics::bodyFor(const Collider& c) const {
    auto* b = c.object().getComponent<PhysicsBody>();
    return (b && b->enabled && c.object().activeInHierarchy()) ? b : nullptr;
}

void Physics::updateFixture(ColliderRec& rec, bool isLive) {
    Collider& c = *rec.collider;
    const bool wantsFixture = isLive && !c.trigger;
    PhysicsBody* pb = wantsFixture ? bodyFor(c) : nullptr;
    b2Body* target = nullptr;
    if (wantsFixture) {
        if (pb) {
            if (auto* br = bodyRec(pb)) target = br->b2;
        }
        if (!target) {
            if (!rec.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                rec.ownBody = world_->CreateBody(&def);
            }
            const Vec3 p = c.object().position();
            if (rec.ownBody->GetPosition() != b2Vec2(p.x, p.y)) rec.ownBody->SetTransform(b2Vec2(p.x, p.y), 0.0f);
            target = rec.ownBody;
        }
    }
    if (!target) {
        if (rec.fixture && rec.fixtureBody) rec.fixtureBody->DestroyFixture(rec.fixture);
        rec.fixture = nullptr;
        rec.fixtureBody = nullptr;
        if (rec.ownBody) {
            world_->DestroyBody(rec.ownBody);
            rec.ownBody = nullptr;
        }
        return;
    }
    const Vec3 cp = c.object().position();
    const b2Vec2 bp = target->GetPosition();
    const b2Vec2 centre(cp.x + c.offset.x - bp.x, cp.y + c.offset.y - bp.y);
    const float shape[5] = {centre.x, centre.y, c.isCircle() ? -1.0f : c.size.x, c.size.y, c.radius};
    // Rebuild only when the body or the shape changed: a rebuilt fixture loses its contacts.
    if (rec.fixture && rec.fixtureBody == target && std::equal(shape, shape + 5, rec.fixtureShape)) return;
    if (rec.fixture && rec.fixtureBody) rec.fixtureBody->DestroyFixture(rec.fixture);
    if (target != rec.ownBody && rec.ownBody) {
        world_->DestroyBody(rec.ownBody);
        rec.ownBody = nullptr;
    }
    const Shape s = makeShape(c, centre);
    b2FixtureDef fd;
    fd.shape = &s.get();
    fd.density = 1.0f;
    fd.friction = 0.0f;
    fd.userData.pointer = rec.serial;
    rec.fixture = target->CreateFixture(&fd);
    rec.fixtureBody = target;
    std::copy(shape, shape + 5, rec.fixtureShape);
}

void Physics::syncSolids() {
    for (auto& br : bodies_) {
        if (!br.body) continue;
        PhysicsBody& b = *br.body;
        const bool on = b.enabled && b.object().activeInHierarchy() && !b.object().isTemplate();
        br.b2->SetEnabled(on);
        if (!on) continue;
        br.b2->SetType(bodyType(b.type));
        br.b2->SetGravityScale(b.gravityScale);
        const Vec3 p = b.object().position();
        if (!(p == br.lastPosition)) br.b2->SetTransform(b2Vec2(p.x, p.y), 0.0f);  // a script moved it
        br.b2->SetLinearVelocity(b2Vec2(b.velocity.x, b.velocity.y));
        br.b2->SetAwake(true);
    }
    for (auto& rec : colliders_) {
        if (!rec.collider) continue;
        const bool isLive = live(rec);
        if (!rec.collider->trigger || rec.fixture) updateFixture(rec, isLive);
    }
}

void Physics::readBack() {
    for (auto& br : bodies_) {
        if (!br.body) continue;
        PhysicsBody& b = *br.body;
        if (!br.b2->IsEnabled() || br.b2->GetType() == b2_staticBody) continue;
        const b2Vec2 p = br.b2->GetPosition();
        const b2Vec2 v = br.b2->GetLinearVelocity();
        Vec3 pos = b.object().position();
        pos.x = p.x;
        pos.y = p.y;
        b.object().setPosition(pos);
        br.lastPosition = b.object().position();
        b.velocity = {v.x, v.y};
    }
}

void Physics::testPair(const ColliderRec& querying, const ColliderRec& other) {
    const Collider& a = *querying.collider;
    const Collider& b = *other.collider;
    const Vec3 pa = a.object().position();
    const Vec3 pb = b.object().position();
    const Shape sa = makeShape(a, b2Vec2(pa.x + a.offset.x, pa.y + a.offset.y));
    const Shape sb = makeShape(b, b2Vec2(pb.x + b.offset.x, pb.y + b.offset.y));
    b2Transform id;
    id.SetIdentity();
    if (b2TestOverlap(&sa.get(), 0, &sb.get(), 0, id, id)) {
        const uint32_t lo = std::min(querying.serial, other.serial);
        const uint32_t hi = std::max(querying.serial, other.serial);
        found_.push_back((static_cast<uint64_t>(lo) << 32) | hi);
    }
}

void Physics::dropProxy(ColliderRec& rec) {
    if (rec.proxy < 0) return;
    (rec.proxyInTriggers ? *triggerTree_ : *solidTree_).DestroyProxy(rec.proxy);
    rec.proxy = -1;
}

// Puts the proxy in the tree of its kind, holding at least the collider's fat box.
void Physics::placeProxy(ColliderRec& rec) {
    const bool trigger = rec.placement.trigger;
    if (rec.proxy >= 0 && rec.proxyInTriggers != trigger) dropProxy(rec);
    b2DynamicTree& tree = trigger ? *triggerTree_ : *solidTree_;
    const b2AABB fat = toAABB(rec.fat);
    if (rec.proxy < 0) {
        rec.proxy = tree.CreateProxy(fat, reinterpret_cast<void*>(static_cast<uintptr_t>(rec.serial)));
        rec.proxyInTriggers = trigger;
    } else {
        tree.MoveProxy(rec.proxy, fat, b2Vec2(0.0f, 0.0f));
    }
}

void Physics::placeQueuedSolids() {
    for (const uint32_t i : solidsToPlace_) {
        ColliderRec& rec = colliders_[i];
        if (!rec.queued) continue;
        rec.queued = false;
        if (rec.collider && rec.hasBox && !rec.placement.trigger) placeProxy(rec);
    }
    solidsToPlace_.clear();
}

bool Physics::changedNow(uint32_t serial) const {
    auto found = serialIndex_.find(serial);
    if (found == serialIndex_.end()) return true;  // it left
    const ColliderRec& rec = colliders_[found->second];
    return !rec.wasLive || rec.changedAt == steps_;
}

// Every pair of the changed collider colliders_[index] that the full test would look at: a
// trigger asks with its own box and meets every other collider whose fat box it touches, of two
// triggers only the one that joined first asks; the exact shapes decide. The trees only narrow
// down the candidates: the fat boxes kept here say which pairs are looked at.
void Physics::findContacts(uint32_t index) {
    const ColliderRec& self = colliders_[index];
    const Collider& mine = *self.collider;
    struct Query {
        Physics* physics;
        const ColliderRec* self;
        b2DynamicTree* tree;
        bool asking;  // self asks with its own box; otherwise triggers ask against self's fat box
        b2AABB selfBox, selfFat;
        bool QueryCallback(int32 proxy) {
            const auto serial = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree->GetUserData(proxy)));
            if (serial == self->serial) return true;
            auto it = physics->serialIndex_.find(serial);
            if (it == physics->serialIndex_.end()) return true;
            const ColliderRec& other = physics->colliders_[it->second];
            if (other.object == self->object) return true;
            if (asking) {
                if (other.placement.trigger && other.serial < self->serial) return true;  // the other one asks
                if (!b2TestOverlap(toAABB(other.fat), selfBox)) return true;
                physics->testPair(*self, other);
            } else {
                if (self->placement.trigger && other.serial > self->serial) return true;
                if (!b2TestOverlap(toAABB(other.box), selfFat)) return true;
                physics->testPair(other, *self);
            }
            return true;
        }
    };
    const b2AABB box = toAABB(self.box), fat = toAABB(self.fat);
    if (mine.trigger) {
        Query triggers{this, &self, triggerTree_.get(), true, box, fat};
        triggerTree_->Query(&triggers, box);
        Query solids{this, &self, solidTree_.get(), true, box, fat};
        solidTree_->Query(&solids, box);
    }
    Query asked{this, &self, triggerTree_.get(), false, box, fat};
    triggerTree_->Query(&asked, fat);
}

const std::vector<TriggerEvent>& Physics::stepWorld(double dt) {
    compact();
    if (bodies_.size() > goneBodies_) {
        syncSolids();
        world_->Step(static_cast<float>(dt), 8, 3);
        readBack();
    }

    // Broad phase: every live collider sits in the tree at its current box; what changed since
    // the last step is noted, as only its pairs can start or end touching.
    ++steps_;
    changed_.clear();
    bool triggerChanged = false;
    const auto count = static_cast<uint32_t>(colliders_.size());
    for (uint32_t i = 0; i < count; ++i) {
        // A step touches every collider, its entry and its object: ask for them ahead, as
        // they are seldom still in the nearest cache after a frame's passes.
        if (i + 8 < count) {
            const char* ahead = reinterpret_cast<const char*>(&colliders_[i + 8]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + 4 < count) {
            const ColliderRec& ahead = colliders_[i + 4];
            __builtin_prefetch(ahead.collider);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.collider) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.object) + 64);
        }
        ColliderRec& rec = colliders_[i];
        if (!rec.collider) continue;
        const Collider& c = *rec.collider;
        if (!live(rec)) {
            dropProxy(rec);
            rec.hasBox = false;
            if (rec.wasLive) {
                rec.wasLive = false;
                rec.changedAt = steps_;
            }
            continue;
        }
        const Vec3 p = rec.object->position();
        const Placement now{p.x, p.y, c.offset.x, c.offset.y, c.size.x, c.size.y, c.radius, c.isCircle(), c.trigger};
        const b2AABB box = worldBox(c, p);
        const float boxArray[4] = {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
        bool place = false;
        if (!rec.hasBox) {
            fatBoxAtCreation(boxArray, rec.fat);
            rec.hasBox = true;
            place = true;
        } else if (!std::equal(boxArray, boxArray + 4, rec.box)) {
            place = fatBoxAfterMove(boxArray, rec.fat);
        }
        std::copy(boxArray, boxArray + 4, rec.box);
        if (!rec.wasLive || !(now == rec.placement)) {
            rec.changedAt = steps_;
            changed_.push_back(i);
            if (now.trigger) triggerChanged = true;
            if (now.trigger != rec.placement.trigger) place = true;
        }
        rec.wasLive = true;
        rec.placement = now;
        if (!place) continue;
        if (now.trigger) {
            placeProxy(rec);
            continue;
        }
        // The triggers' tree holds exactly the live triggers; a solid may wait for its place.
        if (rec.proxyInTriggers) dropProxy(rec);
        if (!rec.queued) {
            rec.queued = true;
            solidsToPlace_.push_back(i);
        }
    }
    // Only a trigger that changed looks into the solids' tree.
    if (triggerChanged) placeQueuedSolids();

    // Narrow phase, for the pairs of what changed (with at least one trigger).
    found_.clear();
    for (const uint32_t i : changed_) findContacts(i);
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

    // Merge with the last step's contacts, in pair order so the events come out the same
    // every run: a pair of two unchanged colliders is as it was.
    events_.clear();
    auto emit = [&](TriggerEvent::Kind kind, PairRec& p, bool now) {
        if (now) {
            // Tags as they are at this contact; a leave reports the last ones seen.
            p.tagA = p.objA.get()->tag();
            p.tagB = p.objB.get()->tag();
        }
        events_.push_back({kind, p.objA, Contact{p.tagB, p.objB, p.colB}});
        events_.push_back({kind, p.objB, Contact{p.tagA, p.objA, p.colA}});
    };
    auto pit = pairs_.begin();
    size_t fi = 0;
    while (pit != pairs_.end() || fi < found_.size()) {
        if (fi < found_.size() && (pit == pairs_.end() || found_[fi] < pit->first)) {
            const uint64_t key = found_[fi++];
            const ColliderRec& ra = colliders_[serialIndex_.at(static_cast<uint32_t>(key >> 32))];
            const ColliderRec& rb = colliders_[serialIndex_.at(static_cast<uint32_t>(key & 0xffffffffu))];
            PairRec p;
            p.a = ra.serial;
            p.b = rb.serial;
            p.objA = ra.collider->objectRef();
            p.objB = rb.collider->objectRef();
            p.colA = ra.collider->selfRef<Collider>();
            p.colB = rb.collider->selfRef<Collider>();
            auto it = pairs_.emplace_hint(pit, key, std::move(p));
            emit(TriggerEvent::Kind::Enter, it->second, true);
            continue;
        }
        bool now;
        if (fi < found_.size() && found_[fi] == pit->first) {
            now = true;
            ++fi;
        } else {
            now = !changedNow(pit->second.a) && !changedNow(pit->second.b);
        }
        emit(now ? TriggerEvent::Kind::Stay : TriggerEvent::Kind::Exit, pit->second, now);
        pit = now ? std::next(pit) : pairs_.erase(pit);
    }
    return events_;
}

}  // namespace umbral
