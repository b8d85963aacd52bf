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

b2AABB worldBox(const Collider& c) {
    const Vec3 p = c.object().position();
    const float cx = p.x + c.offset.x, cy = p.y + c.offset.y;
    const float hx = c.isCircle() ? c.radius : c.size.x * 0.5f;
    const float hy = c.isCircle() ? c.radius : c.size.y * 0.5f;
    b2AABB box;
    box.lowerBound.Set(cx - hx, cy - hy);
    box.upperBound.Set(cx + hx, cy + hy);
    return box;
}

b2BodyType bodyType(const std::string& t) {
    if (t == "static") return b2_staticBody;
    if (t == "kinematic") return b2_kinematicBody;
    return b2_dynamicBody;
}

}  // namespace

Physics::Physics() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), tree_(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

void Physics::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(b2Vec2(g.x, g.y));
}

void Physics::addCollider(Collider* c) {
    for (const auto& r : colliders_)
        if (r.collider == c) return;
    ColliderRec rec;
    rec.collider = c;
    rec.serial = nextSerial_++;
    colliders_.push_back(rec);
}

void Physics::removeCollider(Collider* c) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(), [c](const ColliderRec& r) { return r.collider == c; });
    if (it == colliders_.end()) return;
    if (it->proxy >= 0) tree_->DestroyProxy(it->proxy);
    if (it->fixture && it->fixtureBody) it->fixtureBody->DestroyFixture(it->fixture);
    if (it->ownBody) world_->DestroyBody(it->ownBody);
    colliders_.erase(it);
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
    bodies_.push_back(rec);
}

void Physics::removeBody(PhysicsBody* b) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [b](const BodyRec& r) { return r.body == b; });
    if (it == bodies_.end()) return;
    // Fixtures of solid colliders on it go with the body.
    for (auto& c : colliders_)
        if (c.fixtureBody == it->b2) {
            c.fixture = nullptr;
            c.fixtureBody = nullptr;
        }
    world_->DestroyBody(it->b2);
    bodies_.erase(it);
}

Physics::BodyRec* Physics::bodyRec(PhysicsBody* b) {
    for (auto& r : bodies_)
        if (r.body == b) return &r;
    return nullptr;
}

bool Physics::live(const Collider& c) const {
    const SceneObject& o = c.object();
    return c.enabled && o.activeInHierarchy() && !o.isTemplate();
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
    rec.fixture = target->CreateFixture(&fd);
    rec.fixtureBody = target;
    std::copy(shape, shape + 5, rec.fixtureShape);
}

void Physics::syncSolids() {
    for (auto& br : bodies_) {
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
        const bool isLive = live(*rec.collider);
        if (!rec.collider->trigger || rec.fixture) updateFixture(rec, isLive);
    }
}

void Physics::readBack() {
    for (auto& br : bodies_) {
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

std::vector<TriggerEvent> Physics::step(double dt) {
    if (!bodies_.empty()) {
        syncSolids();
        world_->Step(static_cast<float>(dt), 8, 3);
        readBack();
    }

    // Broad phase: every live collider sits in the tree at its current box.
    std::unordered_map<uint32_t, ColliderRec*> bySerial;
    bySerial.reserve(colliders_.size());
    for (auto& rec : colliders_) {
        if (!live(*rec.collider)) {
            if (rec.proxy >= 0) tree_->DestroyProxy(rec.proxy);
            rec.proxy = -1;
            continue;
        }
        bySerial[rec.serial] = &rec;
        const b2AABB box = worldBox(*rec.collider);
        if (rec.proxy < 0)
            rec.proxy = tree_->CreateProxy(box, reinterpret_cast<void*>(static_cast<uintptr_t>(rec.serial)));
        else
            tree_->MoveProxy(rec.proxy, box, b2Vec2(0.0f, 0.0f));
    }

    // Narrow phase, for every pair with at least one trigger.
    std::vector<uint64_t> touching;
    struct Query {
        b2DynamicTree* tree;
        const ColliderRec* self;
        const std::unordered_map<uint32_t, ColliderRec*>* bySerial;
        std::vector<uint64_t>* out;
        bool QueryCallback(int32 proxy) {
            const auto serial = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree->GetUserData(proxy)));
            if (serial == self->serial) return true;
            auto it = bySerial->find(serial);
            if (it == bySerial->end()) return true;
            const ColliderRec* other = it->second;
            const Collider& a = *self->collider;
            const Collider& b = *other->collider;
            if (&a.object() == &b.object()) return true;
            // Two triggers find each other twice; keep the pair once.
            if (b.trigger && other->serial < self->serial) return true;
            const Vec3 pa = a.object().position();
            const Vec3 pb = b.object().position();
            const Shape sa = makeShape(a, b2Vec2(pa.x + a.offset.x, pa.y + a.offset.y));
            const Shape sb = makeShape(b, b2Vec2(pb.x + b.offset.x, pb.y + b.offset.y));
            b2Transform id;
            id.SetIdentity();
            if (b2TestOverlap(&sa.get(), 0, &sb.get(), 0, id, id)) {
                const uint32_t lo = std::min(self->serial, other->serial);
                const uint32_t hi = std::max(self->serial, other->serial);
                out->push_back((static_cast<uint64_t>(lo) << 32) | hi);
            }
            return true;
        }
    };
    for (auto& [serial, rec] : bySerial) {
        if (!rec->collider->trigger) continue;
        Query q{tree_.get(), rec, &bySerial, &touching};
        tree_->Query(&q, worldBox(*rec->collider));
    }
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    // Compare with the last step, in pair order so the events come out the same every run.
    std::vector<uint64_t> keys = touching;
    for (const auto& [key, pair] : pairs_)
        if (!std::binary_search(touching.begin(), touching.end(), key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());

    std::vector<TriggerEvent> events;
    for (const uint64_t key : keys) {
        const bool now = std::binary_search(touching.begin(), touching.end(), key);
        auto it = pairs_.find(key);
        TriggerEvent::Kind kind;
        if (now && it == pairs_.end()) {
            const ColliderRec* ra = bySerial.at(static_cast<uint32_t>(key >> 32));
            const ColliderRec* rb = bySerial.at(static_cast<uint32_t>(key & 0xffffffffu));
            PairRec p;
            p.a = ra->serial;
            p.b = rb->serial;
            p.objA = ra->collider->objectRef();
            p.objB = rb->collider->objectRef();
            p.colA = ra->collider->selfRef<Collider>();
            p.colB = rb->collider->selfRef<Collider>();
            it = pairs_.emplace(key, std::move(p)).first;
            kind = TriggerEvent::Kind::Enter;
        } else if (now) {
            kind = TriggerEvent::Kind::Stay;
        } else {
            kind = TriggerEvent::Kind::Exit;
        }
        PairRec& p = it->second;
        if (now) {
            // Tags as they are at this contact; a leave reports the last ones seen.
            p.tagA = p.objA.get()->tag();
            p.tagB = p.objB.get()->tag();
        }
        events.push_back({kind, p.objA, Contact{p.tagB, p.objB, p.colB}});
        events.push_back({kind, p.objB, Contact{p.tagA, p.objA, p.colA}});
        if (!now) pairs_.erase(it);
    }
    return events;
}

}  // namespace umbral
