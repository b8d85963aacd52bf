/*
 * Keeps the scene's objects in numbered slots and drives their components through the game loop.
 * Handles carry a slot index and a generation, and resolve to null once the object is gone, so
 * code here looks handles up again instead of keeping pointers across frames. A frame advances the
 * clock, runs the due physics steps, then onFrame, delayed calls, routines, onLateFrame and onGui.
 * Requested destructions and scene loads wait for endFrame, which is what lets the passes walk
 * plain pointers. An std::exception from a component's event is logged with its class and object,
 * and the frame goes on.
 */
#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Button.h"
#include "ClassInfo.h"
#include "SaveWriter.h"
#include "ScenePieces.h"
#include "Untrusted.h"

namespace umbral {

// --- Handles -------------------------------------------------------------------------------

SceneObject* ObjectRef::get() const { return engine_ ? engine_->object(*this) : nullptr; }

// On an empty or stale handle this does nothing, and the two queries below answer false, so
// scripts can use a handle without testing it first.
void ObjectRef::setActive(bool active) const {
    if (SceneObject* o = get()) o->setActive(active);
}

bool ObjectRef::activeSelf() const {
    const SceneObject* o = get();
    return o && o->activeSelf();
}

bool ObjectRef::activeInHierarchy() const {
    const SceneObject* o = get();
    return o && o->activeInHierarchy();
}

// Works because a component's slot is its index in the object's list. Gives null when the object
// is gone or has no such slot.
Component* resolveComponent(const ObjectRef& object, uint16_t slot) {
    SceneObject* o = object.get();
    if (!o || slot >= o->components_.size()) return nullptr;
    return o->components_[slot].get();
}

// Unchecked: the object must still be in its slot. That holds during onRemove, but not in a
// component's destructor, because destroyNow empties the slot as it frees the object.
SceneObject& Component::object() const { return *object_.get(); }

// Runs in place of the usual destructor call followed by freeing, because where the memory goes
// back to is known only from the component's own fields.
void Component::operator delete(Component* c, std::destroying_delete_t) {
    if (!c->pooled_) {
        // The start of the complete object has to be found before the destructor runs;
        // dynamic_cast needs the object's type information, which is gone afterwards.
        void* whole = dynamic_cast<void*>(c);
        c->~Component();
        ::operator delete(whole);
        return;
    }
    // Engine and size are read out first, since the fields holding them end with the destructor.
    Engine* engine = c->engine_;
    const size_t size = c->class_->size;
    c->~Component();
    engine->componentPool_.release(c, size);
}

void Component::invoke(std::string_view method, double delay) const { engine_->schedule(*this, method, delay); }

void Component::invokeEvery(std::string_view method, double first, double interval) const {
    // A negative interval means "once" to the timer queue, so it is raised to 0 here, which
    // repeats the call once a frame.
    engine_->schedule(*this, method, first, interval < 0 ? 0 : interval);
}

void Component::startRoutine(Routine routine) const { engine_->startRoutine(*this, std::move(routine)); }

void Component::stopAllRoutines() const { engine_->stopRoutines(*this); }

// --- Construction --------------------------------------------------------------------------

Engine::Engine(const Registry& registry, EngineOptions options)
    : registry_(registry),
      options_(std::move(options)),
      pieceFiles_(std::make_unique<internal::PieceFiles>(options_.dataDir + "/pieces")),
      random_(options_.seed),
      storage_(options_.saveDir),
      saveWriter_(std::make_unique<SaveWriter>(storage_)),
      physics_(std::make_unique<Physics>()),
      review_(std::make_unique<DesktopReviewService>()),
      saveTransfer_(std::make_unique<FolderSaveTransfer>(storage_)) {}

// Routine frames go first, while the components their code works with still exist. The objects
// follow inside the destructor's body, so onRemove runs while the engine's own members, such as
// physics, are still there.
Engine::~Engine() {
    for (auto& r : routines_) r->handle.destroy();
    routines_.clear();
    // A copy, because destroyNow may prune the root lists while this loop is walking them.
    const std::vector<ObjectRef> all = [&] {
        std::vector<ObjectRef> v = roots_;
        v.insert(v.end(), templates_.begin(), templates_.end());
        return v;
    }();
    for (const ObjectRef& r : all)
        if (SceneObject* o = r.get()) destroyNow(*o);
}

// The only way from a handle to an object. Suppose slot 5 held generation 1 and was freed, which
// raised it to 2: an old handle (5, 1) gives null even when a new object lives in slot 5.
SceneObject* Engine::object(const ObjectRef& ref) const {
    if (ref.engine() != this || ref.index() >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.index()];
    return (s.generation == ref.generation()) ? s.object.get() : nullptr;
}

// Takes the most recently freed slot, or adds one. The object comes back with no parent, in no
// root list and not yet in the scene; callers must attach it, set inScene_ and call refreshActive,
// in that order.
SceneObject* Engine::newObject(std::string name) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only after the vector may have grown, since growth moves the slots. The objects
    // themselves sit behind unique_ptr and stay put.
    Slot& s = slots_[index];
    s.object = std::make_unique<SceneObject>(*this, ObjectRef(this, index, s.generation), std::move(name));
    ++liveObjects_;
    return s.object.get();
}

// Prefers the pool and falls back to `make`, on the heap, for classes without `construct` or
// larger than kMaxBlock. In the fallback engine_ and class_ are still unset, so callers set them
// in either case. The component keeps a pointer to `cls`, which must outlive it.
std::unique_ptr<Component> Engine::makeComponent(const ClassInfo& cls) {
    if (!cls.construct || cls.size > ComponentPool::kMaxBlock) return cls.make();
    void* block = componentPool_.allocate(cls.size);
    Component* c = nullptr;
    try {
        c = cls.construct(block);
    } catch (...) {
        // No component exists yet to give the block back through its operator delete, so a
        // throwing constructor has to be handled here.
        componentPool_.release(block, cls.size);
        throw;
    }
    // These three fields must be set before the unique_ptr takes over, because operator delete
    // reads them to return the block to the pool.
    c->pooled_ = true;
    c->engine_ = this;
    c->class_ = &cls;
    return std::unique_ptr<Component>(c);
}

// Links the object in at the end of its parent's children, or of the templates or roots when the
// parent is empty or gone. It does not touch activation: refreshActive must follow.
void Engine::attach(SceneObject& obj, ObjectRef parent) {
    SceneObject* p = parent.get();
    if (p) {
        obj.parent_ = parent;
        p->children_.push_back(obj.self_);
    } else {
        obj.parent_ = {};
        if (obj.template_)
            templates_.push_back(obj.self_);
        else
            roots_.push_back(obj.self_);
    }
    sceneChanged();
}

// Destroyed roots leave stale handles in the lists, and this removes them in one sweep. The count
// avoids a scan when there is nothing to drop.
void Engine::dropStaleRoots() const {
    if (staleRoots_ == 0) return;
    auto stale = [](const ObjectRef& r) { return !r.get(); };
    std::erase_if(roots_, stale);
    std::erase_if(templates_, stale);
    staleRoots_ = 0;
}

// Takes the object out of the one list that holds it, chosen by the same parent and template tests
// as attach(). Its children stay attached to it.
void Engine::detach(SceneObject& obj) {
    auto drop = [&](std::vector<ObjectRef>& v) { std::erase(v, obj.self_); };
    if (SceneObject* p = obj.parent_.get())
        drop(p->children_);
    else if (obj.template_)
        drop(templates_);
    else
        drop(roots_);
    obj.parent_ = {};
    sceneChanged();
}

ObjectRef Engine::createObject(std::string name, ObjectRef parent) {
    SceneObject* o = newObject(std::move(name));
    attach(*o, parent);
    // Must come before refreshActive, which treats an object outside the scene as inactive and
    // would then create nothing.
    o->inScene_ = true;
    const SceneObject* p = parent.get();
    refreshActive(*o, p ? p->activeInHierarchy_ : true);
    return o->self_;
}

Component& Engine::addComponent(ObjectRef ref, const ClassInfo& cls) {
    SceneObject* o = ref.get();
    if (!o) throw std::logic_error("addComponent on a missing object");
    if (!cls.make) throw std::logic_error("class " + cls.name + " cannot be added to an object");
    // Slots are 16-bit, so the list has to stop growing before an index no longer fits.
    if (o->components_.size() >= UINT16_MAX) throw std::logic_error("too many components on " + o->path());
    auto c = makeComponent(cls);
    c->engine_ = this;
    c->object_ = ref;
    c->slot_ = static_cast<uint16_t>(o->components_.size());
    c->class_ = &cls;
    c->active_ = o->activeInHierarchy_;
    Component& out = *c;
    o->components_.push_back(std::move(c));
    sceneChanged();
    // On an active object onCreate has already run when this returns, so it sees the class's
    // defaults and not values the caller assigns to the returned component. On an inactive object
    // it waits for the first activation.
    if (o->activeInHierarchy_) createComponents(*o);
    return out;
}

// --- Activation ----------------------------------------------------------------------------

void Engine::refreshActive(SceneObject& obj, bool parentActive) {
    // All four must hold: switched on itself, under an active parent, placed in the scene and not
    // a template. An object switched on under an inactive parent therefore stays inactive.
    const bool now = obj.activeSelf_ && parentActive && obj.inScene_ && !obj.template_;
    if (now != obj.activeInHierarchy_) {
        obj.activeInHierarchy_ = now;
        // The components' copies of the flag are updated before any callback runs, so the passes
        // and the callbacks agree on the state.
        for (auto& c : obj.components_) c->active_ = now;
        if (now) {
            // onCreate comes before onActiveChanged(true), so a component is set up by the time it
            // hears that it is active. The loops go by index because a callback may add components
            // and move the list.
            createComponents(obj);
            for (size_t i = 0; i < obj.components_.size(); ++i) {
                Component& c = *obj.components_[i];
                if (c.created_) guarded(c, "onActiveChanged", [&] { c.onActiveChanged(true); });
            }
        } else {
            for (size_t i = 0; i < obj.components_.size(); ++i) {
                Component& c = *obj.components_[i];
                // Going inactive ends the component's routines for good: activating the object
                // again does not resume them.
                stopRoutines(c);
                if (c.created_) guarded(c, "onActiveChanged", [&] { c.onActiveChanged(false); });
            }
        }
    }
    // Callbacks may add, remove or move children, so a copy is walked and a child is skipped if it
    // is gone or now has another parent. The object's current flag is passed down rather than
    // `now`, as a callback may have changed it.
    const std::vector<ObjectRef> kids = obj.children_;
    for (const ObjectRef& k : kids)
        if (SceneObject* child = k.get(); child && child->parent_.get() == &obj)
            refreshActive(*child, obj.activeInHierarchy_);
}

void Engine::createComponents(SceneObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.created_) continue;
        // Set before the call, so that an onCreate which leads back here, for instance by adding a
        // component, does not create this one twice.
        c.created_ = true;
        // Queued before onCreate runs, so starts follow creation order: a component added inside
        // this onCreate is queued after this one.
        pendingStarts_.push_back(Ref<Component>(obj.self_, c.slot_));
        guarded(c, "onCreate", [&] { c.onCreate(); });
        // The remaining components stay uncreated, and the next activation picks them up here
        // because their created_ is still false.
        if (!obj.activeInHierarchy_) break;  // onCreate switched its own object off
    }
}

// --- Finding -------------------------------------------------------------------------------

namespace {
// Depth first in scene order (roots in order, then each object's children in order);
// `visit` returns true to stop the walk.
template <class F>
void walkScene(const std::vector<ObjectRef>& roots, F&& visit) {
    // An explicit stack, filled in reverse so that the first entry is popped first. For roots A
    // (children B, C) and D, it pushes D, A, then pops A and pushes C, B, giving A, B, C, D. It
    // holds plain pointers, so `visit` must not destroy objects.
    std::vector<const SceneObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (const SceneObject* o = it->get()) stack.push_back(o);
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (visit(*o)) return;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            if (const SceneObject* k = it->get()) stack.push_back(k);
    }
}
}  // namespace

// Rebuilds the flat component list and the four per-pass lists when the scene has changed, and
// otherwise returns the cached one. Inactive objects are included, because the passes test that
// when they call; templates are not, since the walk starts from the roots.
const std::vector<Component*>& Engine::sceneOrder() const {
    if (!orderDirty_) return order_;
    for (auto& list : handlers_) {
        // A pass further up the stack may be reading this list's array through a plain pointer.
        // Moving the vector aside keeps that array alive until the outermost pass ends; clearing
        // and refilling it would change entries under the reader.
        if (passDepth_ > 0) {
            retiredHandlers_.push_back(std::move(list));
            list = {};
        }
        list.clear();
    }
    order_.clear();
    walkScene(roots_, [&](const SceneObject& o) {
        for (const auto& c : o.components()) {
            order_.push_back(c.get());
            const ClassInfo& cls = *c->class_;
            if (cls.handlesStep) handlers_[kStepPass].push_back({c.get()});
            if (cls.handlesFrame) handlers_[kFramePass].push_back({c.get()});
            if (cls.handlesLateFrame) handlers_[kLateFramePass].push_back({c.get()});
            if (cls.handlesGui) handlers_[kGuiPass].push_back({c.get()});
        }
        return false;
    });
    orderDirty_ = false;
    return order_;
}

ObjectRef Engine::findWithTag(std::string_view tag) const {
    // Scripts look the game state up often: stop at the first match.
    ObjectRef found;
    walkScene(roots_, [&](const SceneObject& o) {
        // Inactive objects are passed over, so a tag is not found while its object is switched
        // off.
        if (o.activeInHierarchy() && o.tag() == tag) found = o.ref();
        return !found.isNone();
    });
    return found;
}

std::vector<ObjectRef> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<ObjectRef> out;
    walkScene(roots_, [&](const SceneObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(o.ref());
        return false;
    });
    return out;
}

// Descends one name at a time, taking the first match among equal names, and finds inactive
// objects too. "@templates/Door/Panel" loses its 11-character prefix, looks for "Door" among the
// templates and then "Panel" among its children. A missing name anywhere gives an empty handle.
ObjectRef Engine::findByPath(std::string_view path) const {
    const std::vector<ObjectRef>* level = &roots_;
    if (path.rfind("@templates/", 0) == 0) {
        level = &templates_;
        path.remove_prefix(11);
    }
    ObjectRef found;
    while (true) {
        const size_t cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        found = {};
        for (const ObjectRef& r : *level)
            if (const SceneObject* o = r.get(); o && o->name_ == name) {
                found = r;
                break;
            }
        if (found.isNone() || cut == std::string_view::npos) return found;
        level = &found.get()->children_;
        path.remove_prefix(cut + 1);
    }
}

// --- Cloning and destruction ---------------------------------------------------------------

ObjectRef Engine::copyTree(const SceneObject& original, ObjectRef parent, std::map<uint32_t, ObjectRef>& map) {
    // Copies the tree's shape and object settings but no components, and records original slot
    // index to copy in `map` for instantiate. The template mark is not carried over, so a clone of
    // a template is an ordinary object. The copies are not yet in the scene.
    SceneObject* o = newObject(original.name_);
    o->tag_ = original.tag_;
    o->activeSelf_ = original.activeSelf_;
    o->local_ = original.local_;
    if (SceneObject* p = parent.get()) {
        o->parent_ = parent;
        p->children_.push_back(o->self_);
    }
    map[original.self_.index()] = o->self_;
    for (const ObjectRef& k : original.children_)
        if (const SceneObject* child = k.get()) copyTree(*child, o->self_, map);
    return o->self_;
}

// Clones in stages: the tree, its components, their fields, then attachment, position and
// activation. The order matters because onCreate runs in the last stage and should find a complete
// object. A missing original gives an empty handle.
ObjectRef Engine::instantiate(ObjectRef originalRef, Vec3 position, ObjectRef parent) {
    const SceneObject* original = originalRef.get();
    if (!original) return {};
    std::map<uint32_t, ObjectRef> map;
    const ObjectRef root = copyTree(*original, {}, map);

    struct Mapper : RefMapper {
        const std::map<uint32_t, ObjectRef>* table;
        const Engine* engine;
        ObjectRef map(const ObjectRef& r) const override {
            // The table is keyed by slot index alone, so a stale reference whose slot now belongs
            // to an object in the tree would be mapped wrongly. Stale ones are returned unchanged
            // before the lookup.
            if (!engine->object(r)) return r;
            auto it = table->find(r.index());
            return it == table->end() ? r : it->second;
        }
    } mapper;
    mapper.table = &map;
    mapper.engine = this;

    // Components first on every copy, then fields, so references inside the tree resolve.
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    for (const auto& [index, copy] : map) pairs.push_back({slots_[index].object.get(), copy.get()});
    for (auto& [from, to] : pairs)
        for (const auto& c : from->components_) {
            auto made = makeComponent(*c->class_);
            made->engine_ = this;
            made->object_ = to->self_;
            // The same slot as the original, which Codec<Ref<T>>::copy depends on when it changes
            // only the object part of a reference.
            made->slot_ = c->slot_;
            made->class_ = c->class_;
            made->enabled = c->enabled;
            to->components_.push_back(std::move(made));
        }
    // Only described fields are carried over; other members of a component keep the values its
    // constructor gave them.
    for (auto& [from, to] : pairs)
        for (size_t i = 0; i < from->components_.size(); ++i)
            for (const FieldInfo& f : from->components_[i]->class_->fields)
                f.copy(*to->components_[i], *from->components_[i], mapper);

    SceneObject* r = root.get();
    attach(*r, parent);
    // Set after attaching and before activation, so onCreate sees both the parent and the final
    // position.
    r->setPosition(position);
    std::vector<SceneObject*> stack{r};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // The whole tree is marked before refreshActive runs, since that walks down the children
        // and leaves any unmarked one inactive.
        o->inScene_ = true;
        for (const ObjectRef& k : o->children_) stack.push_back(k.get());
    }
    const SceneObject* p = parent.get();
    refreshActive(*r, p ? p->activeInHierarchy_ : true);
    return root;
}

void Engine::destroy(ObjectRef ref, double delay) {
    SceneObject* o = ref.get();
    if (!o) return;
    // A delayed destruction travels in the timer queue as a call with no method, which
    // runTimersNow recognises and turns back into destroy(). The delay is in game time. Zero,
    // negative and NaN delays take the path below.
    if (delay > 0.0) {
        pushCall(*o, 0, nullptr, time_.now_ + delay, -1.0);
        return;
    }
    // Repeated requests for one object queue it once. The object itself stays usable until the end
    // of the frame.
    if (o->destroyRequested_) return;
    o->destroyRequested_ = true;
    toDestroy_.push_back(ref);
}

void Engine::keepAcrossLoads(ObjectRef ref) {
    SceneObject* o = ref.get();
    if (!o) return;
    while (SceneObject* p = o->parent_.get()) o = p;
    // The mark is put on the topmost ancestor, so keeping a child keeps the whole tree it belongs
    // to.
    o->keepAcrossLoads_ = true;
}

// Frees an object and its children at once, children first, so their onRemove still finds the
// parent. After this `obj` no longer exists. During frames it is reached through destroyAndLoad,
// when no pass is walking components.
void Engine::destroyNow(SceneObject& obj) {
    // Tells the children that this parent is going too, so they skip erasing themselves from its
    // list. Without it, freeing a parent with many children would search and shift that list for
    // each of them.
    obj.dying_ = true;
    const std::vector<ObjectRef> kids = obj.children_;
    for (const ObjectRef& k : kids)
        if (SceneObject* child = k.get()) destroyNow(*child);
    for (auto& c : obj.components_) {
        // A component whose object was never active has had no onCreate, so it gets no onRemove
        // either.
        if (c->created_) guarded(*c, "onRemove", [&] { c->onRemove(); });
        // The component is about to go: its routines' frames go first. Most objects have none,
        // and an unload must not walk every routine for each of them.
        if (obj.routineEntries_ == 0) continue;
        for (auto& r : routines_)
            if (!r->cancelled && r->object == obj.self_ && r->slot == c->slot_) {
                r->cancelled = true;
                // A routine that is executing cannot have its frame destroyed under it; it is only
                // cancelled, and dropEnded frees it later.
                if (!r->running) {
                    r->handle.destroy();
                    r->handle = {};
                }
            }
    }
    // Out of its parent's list, unless the parent goes too; a root's handle stays behind, stale.
    if (SceneObject* p = obj.parent_.get()) {
        if (!p->dying_) std::erase(p->children_, obj.self_);
    } else {
        ++staleRoots_;
    }
    obj.parent_ = {};
    sceneChanged();
    // The object's delayed calls stay in the queue and are now counted as stale, which
    // compactTimers uses to decide when a sweep pays off.
    staleTimers_ += obj.pendingTimers_;
    const uint32_t index = obj.self_.index();
    Slot& s = slots_[index];
    s.object.reset();
    // Raising the generation makes existing handles to this slot stale before the slot is reused.
    // Zero is skipped on wrap-around.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
    --liveObjects_;
    // Sweeps only when more than half of the entries are stale: with 100 entries, at the 51st.
    // Unloading many roots thus costs a few sweeps rather than one for each root.
    if (staleRoots_ * 2 > roots_.size() + templates_.size()) dropStaleRoots();
}

// --- Scheduling ----------------------------------------------------------------------------

namespace {
// A delayed call passes no text: one empty string for all of them rather than one made per call.
const std::string kNoText;
}  // namespace

void Engine::schedule(const Component& c, std::string_view method, double delay, double interval) {
    // The name is looked up now and the method pointer stored, so a wrong name is logged where it
    // is scheduled and nothing is queued.
    const MethodInfo* m = c.class_->findMethod(method);
    if (!m) {
        log_.write("no method '" + std::string(method) + "' on " + c.class_->name + " for a delayed call");
        return;
    }
    // A NaN would break the queue's order for every other call: it reads as "at once".
    if (!(delay > 0.0)) delay = 0.0;
    // NaN is turned into a repeat once a frame; a negative interval passes through and means a
    // single call.
    if (std::isnan(interval)) interval = 0.0;
    if (SceneObject* o = object(c.object_)) pushCall(*o, c.slot_, m, time_.now_ + delay, interval);
}

// Must stay the one place that queues calls: the object's count goes up here and down in
// runTimersNow, and destroyNow moves what is left to staleTimers_.
void Engine::pushCall(SceneObject& o, uint16_t slot, const MethodInfo* m, double due, double interval) {
    calls_.push(due, o.self_.index(), o.self_.generation(), slot, m, interval);
    ++o.pendingTimers_;
}

// Runs the delayed calls that are due. `limit` leaves out calls queued during this run, so one
// that reschedules itself with no delay runs once a frame instead of holding the loop forever.
void Engine::runTimersNow() {
    const uint64_t limit = calls_.nextSeq();  // calls scheduled from here on wait for the next frame
    CallQueue::Entry t;
    double interval;
    while (calls_.popDue(time_.now_ + kDueSlack, limit, t, interval)) {
        SceneObject* o = liveObject(t.index, t.generation);
        if (!o) {
            --staleTimers_;  // its object is gone: the call went with it
            continue;
        }
        --o->pendingTimers_;
        // No method means a delayed destruction, which now joins the queue for the end of the
        // frame.
        if (!t.method) {
            destroy(o->self_);
            continue;
        }
        const uint16_t slot = t.slot();
        if (slot >= o->components_.size()) continue;
        Component* c = o->components_[slot].get();
        if (!c) continue;
        // The next time counts from when the call was due, not from now, so repeats do not drift:
        // due at 1.0 every 0.5 and run at 1.02, it comes next at 1.5. It is queued before the
        // call, so an error in the method does not end the repetition.
        if (interval >= 0.0) pushCall(*o, slot, t.method, t.due() + interval, interval);
        // Neither `enabled` nor the object's activity is tested: a delayed call reaches a
        // switched-off component as long as its object exists.
        callMethod(*c, *t.method, kNoText);
    }
    calls_.endDispatch();
}

void Engine::compactTimers() {
    // Stale calls are otherwise dropped as they come due, so a sweep waits until there are at
    // least 1024 and they make up half the queue. With 1024 stale calls out of 3000 it still
    // waits.
    if (staleTimers_ < 1024 || staleTimers_ * 2 < calls_.size()) return;
    calls_.eraseIf([this](const CallQueue::Entry& e) { return !liveObject(e.index, e.generation); });
    staleTimers_ = 0;
}

void Engine::callMethod(Component& c, const MethodInfo& m, const std::string& arg) {
    guarded(c, m.name.c_str(), [&] { m.call(c, arg); });
}

void Engine::startRoutine(const Component& c, Routine routine) {
    // From here the handle is owned by this function, so an early return must destroy it or the
    // routine's frame leaks.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!c.object().activeInHierarchy()) {
        log_.write("a routine of " + c.class_->name + " on '" + c.object().path() +
                   "' cannot start: the object is off");
        h.destroy();
        return;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = h;
    entry->object = c.object_;
    entry->slot = c.slot_;
    // The entry lives on the heap, so this reference stays valid when the first step starts
    // further routines and the list grows.
    RoutineEntry& r = *entry;
    routines_.push_back(std::move(entry));
    ++c.object().routineEntries_;
    resume(r);
}

// Only marks the routines, so a component can stop itself from inside one: the running step
// continues to its next wait, and dropEnded frees the frame afterwards.
void Engine::stopRoutines(const Component& c) {
    if (const SceneObject* o = c.object_.get(); o && o->routineEntries_ == 0) return;
    for (auto& r : routines_)
        if (!r->cancelled && r->object == c.object_ && r->slot == c.slot_) r->cancelled = true;
}

void Engine::resume(RoutineEntry& r) {
    // While set, neither destroyNow nor dropEnded destroys this frame, which would pull the
    // executing code's own locals away.
    r.running = true;
    // Remembers the frame of this step so runRoutinesNow does not step the routine again in it. A
    // routine started in onFrame that waits one frame continues in the next frame.
    r.lastFrame = time_.frame_;
    r.handle.resume();
    r.running = false;
    auto& promise = r.handle.promise();
    if (r.handle.done()) {
        // An error inside the routine was stored in its promise instead of leaving resume(); it is
        // thrown again here only to read its message. The routine ends either way.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                log_.write("error in a routine: " + std::string(e.what()));
            } catch (...) {
                log_.write("error in a routine");
            }
        }
        r.cancelled = true;
        return;
    }
    // Counted in game time from this step, so the wait stretches when time is slowed and stands
    // still while the scale is 0.
    if (promise.wait.kind == RoutineWait::Kind::Seconds) r.due = time_.now_ + promise.wait.seconds;
}

void Engine::runRoutinesNow() {
    // Routines started during this loop have already had their first step and wait for the next
    // frame. Entries are reached by index because the list may grow meanwhile.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& r = *routines_[i];
        if (r.cancelled || r.lastFrame == time_.frame_) continue;
        if (!resolveComponent(r.object, r.slot)) {
            r.cancelled = true;
            continue;
        }
        const RoutineWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::Frame:
                ready = true;
                break;
            case RoutineWait::Kind::Seconds:
                // The small allowance keeps rounding in the summed clock from pushing a wait that
                // ends on this frame to the next one.
                ready = time_.now_ + kDueSlack >= r.due;
                break;
            case RoutineWait::Kind::None:
                ready = true;
                break;
        }
        if (ready) resume(r);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return dropEnded(*r); });
}

// Serves as the test for erase_if but also does the cleanup: it destroys the frame if destroyNow
// has not, and lowers the object's routine count if the object still exists. A running routine is
// kept until a later sweep.
bool Engine::dropEnded(RoutineEntry& r) {
    if (!r.cancelled || r.running) return false;
    if (r.handle) r.handle.destroy();
    if (SceneObject* o = r.object.get()) --o->routineEntries_;
    return true;
}

// --- The frame -----------------------------------------------------------------------------

template <class F>
void Engine::guarded(Component& c, const char* event, F&& f) {
    // Catches std::exception and its descendants; anything else thrown passes through. The
    // component must still exist after a failure, because the report names its class and object.
    try {
        f();
    } catch (const std::exception& e) {
        reportError(c, event, e);
    }
}

// Calls onStart in rounds, so components created by an onStart are started in the same call. Those
// that are inactive or disabled stay queued for later. It ends with a round that starts nothing
// and adds nothing.
void Engine::runStartsNow() {
    bool progress = true;
    while (progress && !pendingStarts_.empty()) {
        progress = false;
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        std::vector<Ref<Component>> keep;
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (!c || c->started_) continue;
            const SceneObject& o = c->object();
            if (!o.activeInHierarchy_ || !c->enabled) {
                keep.push_back(ref);
                continue;
            }
            // Set before the call, so a component counts as started even if its onStart throws,
            // and is not tried again.
            c->started_ = true;
            progress = true;
            guarded(*c, "onStart", [&] { c->onStart(); });
        }
        // Those held back go ahead of those added during the round, which keeps the queue in
        // creation order.
        keep.insert(keep.end(), pendingStarts_.begin(), pendingStarts_.end());
        if (!pendingStarts_.empty()) progress = true;
        pendingStarts_ = std::move(keep);
    }
}

template <class F>
void Engine::forEachLive(Pass pass, const char* event, F&& f) {
    (void)sceneOrder();
    // Objects and components are freed only at the end of the frame, so the array's pointers
    // hold for the whole pass.
    const Handler* handlers = handlers_[pass].data();
    // Array and length are fixed at the start, so components added during the pass wait for the
    // next one.
    const size_t n = handlers_[pass].size();
    if (n == 0) return;
    // Makes sceneOrder() set the current lists aside instead of reusing them if a handler changes
    // the scene and asks for the order again.
    ++passDepth_;
    // Components lie wherever they were made: ask for them a few entries ahead, so a large
    // scene does not wait on memory at every one.
    constexpr size_t kAhead = 8;
    size_t i = 0;
    // One try around the whole walk rather than one per call: a handler that throws is logged
    // and the walk goes on with the next one.
    while (i < n) {
        try {
            for (; i < n; ++i) {
                if (i + kAhead < n) __builtin_prefetch(handlers[i + kAhead].component);
                Component* c = handlers[i].component;
                // Tested right before the call, so a component switched off by an earlier handler
                // in this pass is already skipped.
                if (c->started_ && c->enabled && c->active_) f(*c);
            }
        } catch (const std::exception& e) {
            reportError(*handlers[i].component, event, e);
            // When a handler throws, `i` still points at it; stepping past it lets the outer loop
            // resume with the next component instead of calling the same one forever.
            ++i;
        }
    }
    if (--passDepth_ == 0) retiredHandlers_.clear();
}

// One physics step: pending starts, so a component starts before its first onStep, then onStep,
// then the physics, whose contacts are delivered last and so reflect the movement of this step.
void Engine::runStep() {
    time_.inStep_ = true;
    runStarts();
    forEachLive(kStepPass, "onStep", [](Component& c) { c.onStep(); });
    const std::vector<TriggerEvent>& events = physics_->step(Time::kStep);
    if (!events.empty()) deliver(events);
    time_.inStep_ = false;
}

void Engine::deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        SceneObject* o = e.receiver.get();
        if (!o) continue;
        // A leave reaches a switched-off object too: that is how it hears about its own switch-off.
        const bool isExit = e.kind == TriggerEvent::Kind::Exit;
        if (!isExit && !o->activeInHierarchy_) continue;
        const size_t n = o->components_.size();
        // The receiver is looked up again for each component and the count is fixed beforehand, so
        // components added by a handler do not get this event.
        for (size_t i = 0; i < n && e.receiver.get(); ++i) {
            Component& c = *o->components_[i];
            if (!c.enabled || !c.created_) continue;
            switch (e.kind) {
                case TriggerEvent::Kind::Enter:
                    guarded(c, "onTriggerEnter", [&] { c.onTriggerEnter(e.other); });
                    break;
                case TriggerEvent::Kind::Stay:
                    guarded(c, "onTriggerStay", [&] { c.onTriggerStay(e.other); });
                    break;
                case TriggerEvent::Kind::Exit:
                    guarded(c, "onTriggerExit", [&] { c.onTriggerExit(e.other); });
                    break;
            }
        }
    }
}

void Engine::runFrame(double unscaledDelta) {
    if (fatal_) return;
    review_->poll();
    runStarts();

    time_.unscaledDelta_ = unscaledDelta;
    time_.unscaledNow_ += unscaledDelta;
    // With a scale of 0 the game clock stands still: no physics steps and no progress for delays,
    // while onFrame, onLateFrame and onGui still run.
    time_.frameDelta_ = unscaledDelta * time_.scale_;
    time_.now_ += time_.frameDelta_;

    time_.accumulator_ += time_.frameDelta_;
    int steps = 0;
    // Frame time is saved up and spent in fixed steps. If a step were 0.02, a frame of 0.05 would
    // run two and leave 0.01 for the next frame. The allowance lets a step run when rounding
    // leaves the sum a hair short.
    while (time_.accumulator_ + kDueSlack >= Time::kStep) {
        if (steps == Time::kMaxStepsPerFrame) {
            time_.accumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        time_.accumulator_ -= Time::kStep;
        runStep();
        ++steps;
    }
    // That allowance can leave the remainder slightly below zero, which is not carried over.
    if (time_.accumulator_ < 0.0) time_.accumulator_ = 0.0;

    // Run again because the steps may have created components, which must start before their first
    // onFrame. Frames without a step rely on the call further up.
    runStarts();
    forEachLive(kFramePass, "onFrame", [](Component& c) { c.onFrame(); });
    runTimers();
    runRoutines();
    forEachLive(kLateFramePass, "onLateFrame", [](Component& c) { c.onLateFrame(); });
    gui_.clear();
    forEachLive(kGuiPass, "onGui", [this](Component& c) { c.onGui(gui_); });
    endFrame();
}

void Engine::endFrame() {
    // Most frames destroy nothing and load nothing: the check stays here, the work out of line.
    if (!toDestroy_.empty() || requestedScene_)
        destroyAndLoad();
    else
        compactTimers();
    // After the destructions, so entries whose frames destroyNow already freed leave the list
    // before the next frame looks at it.
    if (!routines_.empty())
        std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return dropEnded(*r); });
    input_.endFrame();
    // Last, so that routine steps taken anywhere in this frame carry its number.
    ++time_.frame_;
}

// Alternates between destroying and loading, because a loaded scene may at once request another.
// The limit of 64 rounds keeps scenes that load each other from blocking the frame; a request
// still open then waits for the next endFrame.
void Engine::destroyAndLoad() {
    for (int round = 0; round < 64; ++round) {
        // An onRemove may ask for more destructions, so this repeats until none are left. An
        // object in the batch may already have gone with its parent, and its handle then gives
        // null.
        while (!toDestroy_.empty()) {
            std::vector<ObjectRef> batch;
            batch.swap(toDestroy_);
            for (const ObjectRef& r : batch)
                if (SceneObject* o = r.get()) destroyNow(*o);
        }
        compactTimers();
        if (!requestedScene_) break;
        // Copied and cleared before loading, so a request made during the load is kept for the
        // next round instead of being wiped.
        const std::string name = *requestedScene_;
        requestedScene_.reset();
        performLoad(name);
        if (fatal_) break;
    }
}

// --- Input ---------------------------------------------------------------------------------

namespace {
// The button a pointer event may act on: active object, component enabled, and interactable. The
// pointer functions below return whether there was one, which tells the caller if the event was
// taken, not whether any action ran.
Button* liveButton(ObjectRef ref) {
    SceneObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    auto* b = o->getComponent<Button>();
    return (b && b->enabled && b->interactable) ? b : nullptr;
}
}  // namespace

bool Engine::pointerPress(ObjectRef ref) {
    Button* b = liveButton(ref);
    if (b) b->run(b->onPress);
    return b != nullptr;
}

bool Engine::pointerRelease(ObjectRef ref) {
    Button* b = liveButton(ref);
    if (b) b->run(b->onRelease);
    return b != nullptr;
}

bool Engine::pointerClick(ObjectRef ref) {
    Button* b = liveButton(ref);
    if (b) b->run(b->onClick);
    return b != nullptr;
}

// --- Platform parts ------------------------------------------------------------------------

bool Engine::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.write("refused to open an address that is not http or https: " + printable(url));
        return false;
    }
    // Recorded whether or not there is a web part to open it; without one the call counts as a
    // success.
    openedUrls_.push_back(url);
    return web_ ? web_->open(url) : true;
}

// Reads the object's path, so it must be called while the component's object still exists.
void Engine::reportError(const Component& c, const char* event, const std::exception& e) {
    log_.write("error in " + c.class_->name + "." + event + " on '" + c.object().path() + "': " + e.what());
}

}  // namespace umbral
