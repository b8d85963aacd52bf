// Reading scene text into records (SceneRecords.h).
#include "SceneRecords.h"

#include <algorithm>

#include "ScenePieces.h"
#include "Untrusted.h"

namespace umbral::internal {

using nlohmann::json;

namespace {

// The include-only keys "piece", "overrides" and "add" are left out on purpose, so that noteKey()
// records them as unknown for a plain object. kPieceOrigin counts as known here; its presence is
// kept separately in originKey.
bool isObjectKey(std::string_view k) {
    return k == "name" || k == "tag" || k == "active" || k == "position" || k == "children" || k == "components" ||
           k == kPieceOrigin || k == "mountPoint";
}
bool isIncludeKey(std::string_view k) {
    return k == "piece" || k == "name" || k == "position" || k == "active" || k == "tag" || k == "overrides" ||
           k == "add";
}
bool isSceneKey(std::string_view k) {
    return k == "objects" || k == "templates" || k == "gravity" || k == "description" || k == "survivorsFrom";
}
bool isComponentKey(std::string_view k) { return k == "type" || k == "enabled" || k == "fields"; }

/// Keeps the first unknown key in the order a parsed document would list them (sorted).
void noteUnknown(std::optional<std::string>& first, const std::string& key) {
    if (!first || key < *first) first = key;
}

/// An object's key that neither an object nor an include knows is unknown to both; the keys
/// only one of them knows are told apart when the record is read as the other.
void noteKey(ObjectRecord& o, const std::string& k) {
    // "overrides" ends up in unknownKey alone, a made-up key such as "colour" in both, and
    // "components" in neither. That last kind is wrong only for an include, and includeEntry()
    // adds it when the record is read as one.
    if (isObjectKey(k)) return;
    noteUnknown(o.rareData().unknownKey, k);
    if (!isIncludeKey(k)) noteUnknown(o.rareData().unknownIncludeKey, k);
}

// Which of a record's keys a value belongs to.
enum class Slot : uint8_t {
    None,  // a key that takes no value of its own (unknown, or a description)
    Name,
    Tag,
    Active,
    Position,
    Components,
    Children,
    Piece,
    Overrides,
    Add,
    Origin,
    MountPoint,
    Type,
    Enabled,
    Fields,
    Objects,
    Templates,
    Gravity,
    SurvivorsFrom,
};

/// A JSON value built from the reader's events, for the parts kept as JSON: the same values,
/// kinds of numbers and last-of-a-key-wins as a parse into a document.
class Capture {
public:
    // The target doubles as the on/off state: begin() sets it, and the value that completes the
    // capture, a lone scalar or the close of the outermost container, clears it. The reader asks
    // this first in its event handlers, because everything inside a captured value belongs here.
    [[nodiscard]] bool active() const { return target_ != nullptr; }
    // Must be followed by the one value to capture. The target is emptied first, so what an
    // earlier duplicate key left there is gone. The target must stay where it is until the capture
    // ends; while it runs the reader adds no records, so the vectors that hold them do not
    // reallocate.
    void begin(json* target) {
        target_ = target;
        *target_ = json();
        stack_.clear();
    }
    void value(json&& v) {
        put(std::move(v));
        if (stack_.empty()) target_ = nullptr;
    }
    // The stack holds pointers to the containers still open. They stay valid because a parent
    // array grows only when its next element arrives, and by then the previous element has been
    // closed and popped.
    void open(json&& container) { stack_.push_back(put(std::move(container))); }
    // One string is enough for all levels, since put() uses a key before a nested one can arrive.
    // In {"a":{"b":1},"c":2} the "a" is used when its object opens, so "b" may overwrite it, and
    // "c" comes before its own value.
    void key(std::string& k) { key_ = std::move(k); }
    void close() {
        stack_.pop_back();
        if (stack_.empty()) target_ = nullptr;
    }

private:
    json* put(json&& v) {
        if (stack_.empty()) {
            *target_ = std::move(v);
            return target_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        // A repeated key finds its existing slot, and the assignment replaces the whole value:
        // {"a":{"x":1},"a":{"y":2}} ends with only "y" under "a".
        json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }

    json* target_ = nullptr;
    std::vector<json*> stack_;
    std::string key_;
};

// Takes the JSON parser's events and fills the records directly, with no document in between. An
// event goes to the first of three places that applies: the running capture, the value being
// skipped, or the frame on top of the stack. Each start event does exactly one of three things:
// opens a container in the capture, raises skip_, or pushes a frame. end() undoes the same one, so
// a new branch in a start handler must keep to this or the levels no longer match.
class SceneReader {
public:
    explicit SceneReader(SceneRecords& out) : out_(out) {}

    bool null() { return scalar(json(nullptr)); }
    bool boolean(bool v) { return scalar(json(v)); }
    bool number_integer(json::number_integer_t v) { return scalar(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return scalar(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return scalar(json(v)); }
    bool string(json::string_t& v) {
        // Inside a capture or a skipped value the top frame still carries the slot of the key that
        // led there, so it must not be consulted. Without this test, a string nested in a wrongly
        // typed "name" would be taken for the name itself.
        if (capture_.active() || skip_ > 0 || stack_.empty()) return scalar(json(std::move(v)));
        // Names, tags and types are most of a scene's strings: kept without a JSON node.
        Frame& f = top();
        if (f.kind == Kind::Object) {
            ObjectRecord& o = *f.object;
            if (f.slot == Slot::Name) {
                o.name = Given::Yes;
                o.nameText = std::move(v);
                return true;
            }
            if (f.slot == Slot::Tag) {
                o.tag = Given::Yes;
                o.tagText = std::move(v);
                return true;
            }
        } else if (f.kind == Kind::Component && f.slot == Slot::Type) {
            f.component->hasType = true;
            f.component->type = std::move(v);
            return true;
        }
        return scalar(json(std::move(v)));
    }
    bool binary(json::binary_t&) { return true; }  // not in JSON text

    bool start_object(std::size_t) {
        if (capture_.active()) return capture_.open(json::object()), true;
        if (skip_ > 0) return ++skip_, true;
        if (stack_.empty()) return push({Kind::Scene}), true;
        // The reference points into stack_ and dangles once push() makes the vector grow, so a
        // branch that pushes must not use f afterwards.
        Frame& f = top();
        switch (f.kind) {
            case Kind::Scene:
                return container(f, json::object());
            case Kind::Objects: {
                if (!roomForObject()) return ++skip_, true;
                // The frame keeps a pointer to the new element. The list gets its next element
                // only after this object has ended and its frame is popped, so the pointer holds
                // for the frame's life.
                f.list->emplace_back();
                return push({Kind::Object, Slot::None, nullptr, &f.list->back()}), true;
            }
            case Kind::Object:
                return container(f, json::object());
            case Kind::Components: {
                // Tested before appending, so a list of 65535 still takes one more and stops at
                // 65536. That extra record is what lets the builder see that the limit was passed.
                if (f.components->size() > kMaxComponents) return ++skip_, true;
                f.components->emplace_back();
                return push({Kind::Component, Slot::None, nullptr, nullptr, nullptr, &f.components->back()}), true;
            }
            case Kind::Component:
                if (f.slot == Slot::Fields) {
                    f.component->fields = Given::Yes;
                    capture_.begin(&f.component->fieldValues);
                    capture_.open(json::object());
                    return true;
                }
                return container(f, json::object());
            case Kind::Position:
                // A position starts as Yes when its array opens and can only fall to Other from
                // there, so one bad element settles it whatever numbers follow.
                f.object->position = Given::Other;
                return ++skip_, true;
        }
        return true;
    }

    bool start_array(std::size_t) {
        if (capture_.active()) return capture_.open(json::array()), true;
        if (skip_ > 0) return ++skip_, true;
        if (stack_.empty()) {
            // A scene text whose root is an array or a scalar is only marked as no object. The
            // skip then runs to the matching bracket, so no frame is ever pushed and the key
            // handler never meets an empty stack.
            out_.isObject = false;
            return ++skip_, true;
        }
        Frame& f = top();
        switch (f.kind) {
            case Kind::Scene:
                if (f.slot == Slot::Objects || f.slot == Slot::Templates) {
                    const bool objects = f.slot == Slot::Objects;
                    (objects ? out_.objects : out_.templates) = Given::Yes;
                    auto& list = objects ? out_.objectList : out_.templateList;
                    // A second "objects" or "templates" array replaces the first, so its records
                    // and their count both start over. section_ stays set for the nested
                    // "children" lists, which are counted against the same section.
                    list.clear();
                    section_ = objects ? 0 : 1;
                    kept_[section_] = 0;
                    return push({Kind::Objects, Slot::None, &list}), true;
                }
                return container(f, json::array());
            case Kind::Objects: {
                if (!roomForObject()) return ++skip_, true;
                ObjectRecord& o = f.list->emplace_back();
                // An element that is not an object still gets a record, with its JSON in value, so
                // the elements after it keep their index in the list.
                o.isObject = false;
                capture_.begin(&o.rareData().value);
                capture_.open(json::array());
                return true;
            }
            case Kind::Object: {
                ObjectRecord& o = *f.object;
                if (f.slot == Slot::Position) {
                    o.position = Given::Yes;
                    o.positionCount = 0;
                    return push({Kind::Position, Slot::None, nullptr, &o}), true;
                }
                if (f.slot == Slot::Components) {
                    o.components = Given::Yes;
                    o.componentList.clear();
                    return push({Kind::Components, Slot::None, nullptr, nullptr, &o.componentList}), true;
                }
                if (f.slot == Slot::Children) {
                    o.children = Given::Yes;
                    // Pushes the same kind of frame as the scene's own lists, so nesting is
                    // handled by stack_ and not by recursion. objectSlot() has already emptied the
                    // child list when the key was read.
                    return push({Kind::Objects, Slot::None, &o.childList}), true;
                }
                return container(f, json::array());
            }
            case Kind::Components:
                // The element keeps its place as a record marked as no object, but its content is
                // passed over.
                if (f.components->size() <= kMaxComponents) f.components->emplace_back().isObject = false;
                return ++skip_, true;
            case Kind::Component:
                return container(f, json::array());
            case Kind::Position:
                f.object->position = Given::Other;
                return ++skip_, true;
        }
        return true;
    }

    bool key(json::string_t& k) {
        if (capture_.active()) return capture_.key(k), true;
        if (skip_ > 0) return true;
        Frame& f = top();
        switch (f.kind) {
            case Kind::Scene:
                // The slot stays in this frame until its next key, so it still applies when the
                // value's first event arrives. Nested records have frames, and so slots, of their
                // own.
                f.slot = sceneSlot(k);
                if (!isSceneKey(k)) noteUnknown(out_.unknownKey, k);
                break;
            case Kind::Object:
                f.slot = objectSlot(*f.object, k);
                break;
            case Kind::Component:
                f.slot = componentSlot(*f.component, k);
                break;
            default:
                break;
        }
        return true;
    }

    bool end_object() { return end(); }
    bool end_array() {
        // The skip_ test matters because the Position frame is still on top when an array nested
        // in it closes. In [1,[2],3] the inner bracket only lowers skip_, and the count is judged
        // at the outer one. A count of 1 or 4 turns the position into Other.
        if (!capture_.active() && skip_ == 0 && !stack_.empty() && top().kind == Kind::Position) {
            ObjectRecord& o = *top().object;
            if (o.positionCount < 2 || o.positionCount > 3) o.position = Given::Other;
        }
        return end();
    }

    // A template so that the exception keeps its concrete type: throwing through a reference to a
    // base class would copy only the base part.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

private:
    enum class Kind : uint8_t { Scene, Objects, Object, Components, Component, Position };
    // Which pointer is set depends on kind: list for Objects, object for Object and Position,
    // components for Components, component for Component, and none for Scene. The pushes fill the
    // members by position, so their order here must not change. Only Scene, Object and Component
    // frames use slot.
    struct Frame {
        Kind kind;
        Slot slot = Slot::None;
        std::vector<ObjectRecord>* list = nullptr;
        ObjectRecord* object = nullptr;
        std::vector<ComponentRecord>* components = nullptr;
        ComponentRecord* component = nullptr;
    };

    // One more than a load takes, counted over a list of the scene and all under it: the
    // resolver walks the objects' list first, then the templates', and stops at that many.
    static constexpr size_t kMaxKept = kMaxSceneObjects + 1;
    static constexpr size_t kMaxComponents = UINT16_MAX;  // one more is refused by the builder

    // Must be called once before each record is added to an object list, at whatever depth, since
    // objectSlot() later subtracts by counting the records actually held. An object refused here
    // is skipped whole, so its children are not counted either.
    bool roomForObject() {
        if (kept_[section_] >= kMaxKept) return false;
        ++kept_[section_];
        return true;
    }
    // Counts the list and everything below it: two objects, one of them with three children, give
    // 5.
    static size_t treeSize(const std::vector<ObjectRecord>& list) {
        size_t n = list.size();
        for (const ObjectRecord& o : list) n += treeSize(o.childList);
        return n;
    }

    Frame& top() { return stack_.back(); }
    void push(Frame f) { stack_.push_back(f); }

    bool end() {
        if (capture_.active()) return capture_.close(), true;
        if (skip_ > 0) return --skip_, true;
        stack_.pop_back();
        return true;
    }

    /// Where a value goes that is not a record's own: kept as JSON, noted as the wrong kind,
    /// or passed over.
    json* keep(Frame& f) {
        if (f.kind == Kind::Scene) {
            if (f.slot == Slot::Gravity) return &out_.gravity.emplace();
            if (f.slot == Slot::SurvivorsFrom) return &out_.survivorsFrom.emplace();
            if (f.slot == Slot::Objects) out_.objects = Given::Other;
            if (f.slot == Slot::Templates) out_.templates = Given::Other;
            return nullptr;
        }
        if (f.kind == Kind::Object) {
            ObjectRecord& o = *f.object;
            switch (f.slot) {
                case Slot::Name:
                    o.name = Given::Other;
                    return &o.rareData().name;
                case Slot::Tag:
                    o.tag = Given::Other;
                    return &o.rareData().tag;
                case Slot::Active:
                    o.active = Given::Other;
                    return &o.rareData().active;
                case Slot::Position:
                    o.position = Given::Other;
                    return nullptr;
                case Slot::Components:
                    o.components = Given::Other;
                    return nullptr;
                case Slot::Children:
                    o.children = Given::Other;
                    return nullptr;
                case Slot::Piece:
                    // Kept whatever its kind, with no state set: objectSlot() has already marked
                    // the record as an include because the key was there.
                    return &o.rareData().piece;
                case Slot::Overrides:
                    return &o.rareData().overrides.emplace();
                case Slot::Add:
                    return &o.rareData().add.emplace();
                default:
                    return nullptr;
            }
        }
        if (f.kind == Kind::Component) {
            ComponentRecord& c = *f.component;
            if (f.slot == Slot::Enabled) c.enabled = Given::Other;
            if (f.slot == Slot::Fields) c.fields = Given::Other;
            return nullptr;
        }
        return nullptr;
    }

    // Handles an array or object that gets no frame of its own. Either way exactly one level is
    // opened, in the capture or in skip_, for end() to close.
    bool container(Frame& f, json&& empty) {
        if (json* target = keep(f)) {
            capture_.begin(target);
            capture_.open(std::move(empty));
        } else {
            ++skip_;
        }
        return true;
    }

    bool scalar(json&& v) {
        if (capture_.active()) return capture_.value(std::move(v)), true;
        if (skip_ > 0) return true;
        if (stack_.empty()) {
            out_.isObject = false;
            return true;
        }
        Frame& f = top();
        switch (f.kind) {
            case Kind::Objects: {
                if (!roomForObject()) return true;
                ObjectRecord& o = f.list->emplace_back();
                o.isObject = false;
                o.rareData().value = std::move(v);
                return true;
            }
            case Kind::Components:
                if (f.components->size() <= kMaxComponents) f.components->emplace_back().isObject = false;
                return true;
            case Kind::Position: {
                ObjectRecord& o = *f.object;
                // The kind is tested before the next line moves the value away.
                if (!v.is_number()) o.position = Given::Other;
                if (o.positionCount < 3) o.positionValues[o.positionCount] = std::move(v);
                // The count stops at 255 because it is a single byte. If it wrapped, an array of
                // 258 numbers would end with a count of 2 and pass the check in end_array().
                if (o.positionCount < 255) ++o.positionCount;
                return true;
            }
            case Kind::Object:
                if (f.slot == Slot::Active && v.is_boolean()) {
                    f.object->active = Given::Yes;
                    f.object->activeValue = v.get<bool>();
                    return true;
                }
                // Only true changes anything. For false or another kind, the Other that
                // objectSlot() set with the key stays.
                if (f.slot == Slot::MountPoint && v.is_boolean() && v.get<bool>()) {
                    f.object->rareData().mountPoint = Given::Yes;
                    return true;
                }
                if (f.slot == Slot::Origin && v.is_string()) {
                    f.object->rareData().origin = v.get<std::string>();
                    return true;
                }
                break;
            case Kind::Component:
                if (f.slot == Slot::Enabled && v.is_boolean()) {
                    f.component->enabled = Given::Yes;
                    f.component->enabledValue = v.get<bool>();
                    return true;
                }
                // Strings for "type" were taken in string(), so what arrives here is of another
                // kind and leaves the component without a type.
                if (f.slot == Slot::Type) f.component->hasType = false;
                break;
            default:
                break;
        }
        if (json* target = keep(f)) *target = std::move(v);
        return true;
    }

    static Slot sceneSlot(std::string_view k) {
        if (k == "objects") return Slot::Objects;
        if (k == "templates") return Slot::Templates;
        if (k == "gravity") return Slot::Gravity;
        if (k == "survivorsFrom") return Slot::SurvivorsFrom;
        return Slot::None;
    }

    /// The slot of an object's key, its earlier value forgotten (the last of a key counts).
    Slot objectSlot(ObjectRecord& o, const std::string& k) {
        // Runs before the resets below, and what it notes is not undone when a key repeats. The
        // resets need not clear the JSON kept for a wrongly typed name, tag or active value,
        // because includeEntry() reads it only while the state is Other.
        noteKey(o, k);
        if (k == "name") {
            o.name = Given::No;
            o.nameText.clear();
            return Slot::Name;
        }
        if (k == "tag") {
            o.tag = Given::No;
            o.tagText.clear();
            return Slot::Tag;
        }
        if (k == "active") {
            o.active = Given::No;
            o.activeValue = true;
            return Slot::Active;
        }
        if (k == "position") {
            o.position = Given::No;
            o.positionCount = 0;
            return Slot::Position;
        }
        if (k == "components") {
            o.components = Given::No;
            o.componentList.clear();
            return Slot::Components;
        }
        if (k == "children") {
            o.children = Given::No;
            // Gives back the places of the list about to be dropped, so it must come before the
            // clear. With 10 records kept and 4 of them under the earlier "children", the count
            // returns to 6.
            kept_[section_] -= treeSize(o.childList);  // the last "children" counts
            o.childList.clear();
            return Slot::Children;
        }
        if (k == "piece") {
            o.rareData().include = true;
            return Slot::Piece;
        }
        if (k == "overrides") return Slot::Overrides;
        if (k == "add") return Slot::Add;
        if (k == kPieceOrigin) {
            // Set for the key's mere presence; origin itself is filled only if the value is a
            // string.
            o.originKey = true;
            o.rareData().origin.reset();
            return Slot::Origin;
        }
        if (k == "mountPoint") {
            // Starts as Other, so that any value but true counts as wrong, including false.
            o.rareData().mountPoint = Given::Other;
            return Slot::MountPoint;
        }
        return Slot::None;
    }

    static Slot componentSlot(ComponentRecord& c, const std::string& k) {
        if (!isComponentKey(k)) noteUnknown(c.unknownKey, k);
        if (k == "type") {
            c.hasType = false;
            c.type.clear();
            return Slot::Type;
        }
        if (k == "enabled") {
            c.enabled = Given::No;
            c.enabledValue = true;
            return Slot::Enabled;
        }
        if (k == "fields") {
            c.fields = Given::No;
            c.fieldValues = json();
            return Slot::Fields;
        }
        return Slot::None;
    }

    SceneRecords& out_;
    std::vector<Frame> stack_;
    Capture capture_;
    int skip_ = 0;                     // levels inside a value that is passed over
    size_t section_ = 0;               // the scene's list being read: 0 objects, 1 templates
    std::array<size_t, 2> kept_ = {};  // records kept in each, all levels
};

// The counterpart of the reader's Component frame for a component that already exists as JSON; the
// two must agree on what is Yes and what is Other. It moves "fields" out of j, so the caller's
// value is used up.
ComponentRecord componentRecord(json&& j) {
    ComponentRecord c;
    if (!j.is_object()) {
        c.isObject = false;
        return c;
    }
    for (auto&& [k, v] : j.items()) {
        if (!isComponentKey(k)) noteUnknown(c.unknownKey, k);
        if (k == "type" && v.is_string()) {
            c.hasType = true;
            c.type = v.get<std::string>();
        } else if (k == "enabled") {
            c.enabled = v.is_boolean() ? Given::Yes : Given::Other;
            if (v.is_boolean()) c.enabledValue = v.get<bool>();
        } else if (k == "fields") {
            c.fields = v.is_object() ? Given::Yes : Given::Other;
            if (v.is_object()) c.fieldValues = std::move(v);
        }
    }
    return c;
}

}  // namespace

SceneRecords readSceneRecords(std::string_view text) {
    SceneRecords out;
    SceneReader reader(out);
    // The reader writes into out by reference, so the records are complete only once the parse has
    // run to its end.
    parseJsonWith(text, reader);
    return out;
}

// Makes the same record as SceneReader, but from a JSON value already in memory, calling itself
// for the children. Duplicate keys cannot occur in a parsed object, so nothing needs resetting,
// and a rule changed in the reader must be changed here too. The reader's caps on objects and
// components are not applied here.
ObjectRecord objectRecord(json&& j) {
    ObjectRecord o;
    if (!j.is_object()) {
        o.isObject = false;
        o.rareData().value = std::move(j);
        return o;
    }
    for (auto&& [k, v] : j.items()) {
        noteKey(o, k);
        if (k == "name") {
            o.name = v.is_string() ? Given::Yes : Given::Other;
            if (v.is_string())
                o.nameText = v.get<std::string>();
            else
                o.rareData().name = std::move(v);
        } else if (k == "tag") {
            o.tag = v.is_string() ? Given::Yes : Given::Other;
            if (v.is_string())
                o.tagText = v.get<std::string>();
            else
                o.rareData().tag = std::move(v);
        } else if (k == "active") {
            o.active = v.is_boolean() ? Given::Yes : Given::Other;
            if (v.is_boolean())
                o.activeValue = v.get<bool>();
            else
                o.rareData().active = std::move(v);
        } else if (k == "position") {
            // The same rule as the reader's: two or three elements, all numbers. Otherwise only
            // the state is set and the values are dropped.
            const bool fits = v.is_array() && v.size() >= 2 && v.size() <= 3 &&
                              std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
            o.position = fits ? Given::Yes : Given::Other;
            if (fits) {
                o.positionCount = static_cast<uint8_t>(v.size());
                for (size_t i = 0; i < v.size(); ++i) o.positionValues[i] = std::move(v[i]);
            }
        } else if (k == "components") {
            o.components = v.is_array() ? Given::Yes : Given::Other;
            if (v.is_array()) {
                o.componentList.reserve(v.size());
                for (json& c : v) o.componentList.push_back(componentRecord(std::move(c)));
            }
        } else if (k == "children") {
            o.children = v.is_array() ? Given::Yes : Given::Other;
            if (v.is_array()) {
                o.childList.reserve(v.size());
                for (json& c : v) o.childList.push_back(objectRecord(std::move(c)));
            }
        } else if (k == "piece") {
            o.rareData().include = true;
            o.rareData().piece = std::move(v);
        } else if (k == "overrides") {
            o.rareData().overrides = std::move(v);
        } else if (k == "add") {
            o.rareData().add = std::move(v);
        } else if (k == kPieceOrigin) {
            o.originKey = true;
            if (v.is_string()) o.rareData().origin = v.get<std::string>();
        } else if (k == "mountPoint") {
            o.rareData().mountPoint = v.is_boolean() && v.get<bool>() ? Given::Yes : Given::Other;
        }
    }
    return o;
}

// Turns the record back into the JSON of an include, the reverse of objectRecord(). It reads rare
// without a test, so it is for records that have that part, as a "piece" key ensures. Keys that
// were not given are left out, and a wrongly typed name, tag or active value goes back in as it
// was, so that its error can still be found.
json ObjectRecord::includeEntry() const {
    json e = json::object();
    e["piece"] = rare->piece;
    if (name != Given::No) e["name"] = name == Given::Yes ? json(nameText) : rare->name;
    if (tag != Given::No) e["tag"] = tag == Given::Yes ? json(tagText) : rare->tag;
    if (active != Given::No) e["active"] = active == Given::Yes ? json(activeValue) : rare->active;
    if (position == Given::Yes) {
        json& p = e["position"] = json::array();
        for (size_t i = 0; i < positionCount; ++i) p.push_back(positionValues[i]);
    } else if (position == Given::Other)
        e["position"] = nullptr;  // only its being wrong shows, in the piece's object
    if (rare->overrides) e["overrides"] = *rare->overrides;
    if (rare->add) e["add"] = *rare->add;
    // The include is refused at its first unknown key: that one stands for all.
    std::optional<std::string> unknown = rare->unknownIncludeKey;
    // These keys are known to an object, so noteKey() did not record them as unknown to an
    // include. They compete here for the first place: with "components" and "zeta" present,
    // "components" wins. kPieceOrigin starts with a control character and so sorts before
    // printable keys.
    if (components != Given::No) noteUnknown(unknown, "components");
    if (children != Given::No) noteUnknown(unknown, "children");
    if (originKey) noteUnknown(unknown, kPieceOrigin);
    if (rare->mountPoint != Given::No) noteUnknown(unknown, "mountPoint");
    // Only the key matters, so null will do as its value. It cannot overwrite an entry written
    // above, because none of the candidates is a key an include knows.
    if (unknown) e[*unknown] = nullptr;
    return e;
}

}  // namespace umbral::internal
