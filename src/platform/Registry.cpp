#include "Registry.h"

#include <cstring>
#include <stdexcept>

#include "Describe.h"

namespace umbral {

const FieldInfo* ClassInfo::findField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

namespace {
// Cheap, and enough to spread the few method names of a class: the length and the first,
// middle and last bytes. Names that share all four only probe further; the full compare
// decides.
inline uint32_t nameHash(std::string_view s) {
    const size_t n = s.size();
    if (n == 0) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const uint32_t first = b[0], middle = b[n / 2], last = b[n - 1];
    uint32_t h = static_cast<uint32_t>(n) ^ first << 8 ^ middle << 16 ^ last << 24;
    h *= 0x9E3779B1u;
    return h ^ (h >> 16);
}

inline uint64_t load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline uint32_t load4(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The same bytes, compared in words where they are long enough: a delayed call's name is
// checked every time it is scheduled, and a library call costs more than the compare.
inline bool sameName(const std::string& a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (load8(p + i) != load8(q + i)) return false;
        return load8(p + n - 8) == load8(q + n - 8);
    }
    if (n >= 4) return load4(p) == load4(q) && load4(p + n - 4) == load4(q + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// An entry of the method table: the hash's upper half beside the method's place plus one.
constexpr uint32_t kPlaceBits = 0xFFFF;
}  // namespace

const MethodInfo* ClassInfo::findMethod(std::string_view n) const {
    if (methodTable.empty()) {
        for (const auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
    const uint32_t h = nameHash(n);
    const uint32_t tag = h & ~kPlaceBits;
    const size_t mask = methodTable.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const uint32_t e = methodTable[i];
        if (e == 0) return nullptr;
        if ((e & ~kPlaceBits) != tag) continue;
        const MethodInfo& m = methods[(e & kPlaceBits) - 1];
        if (sameName(m.name, n)) return &m;
    }
}

void ClassInfo::indexMethods() {
    methodTable.clear();
    if (methods.empty()) return;
    if (methods.size() >= kPlaceBits) throw std::logic_error(name + " has too many methods");
    // At most half full, so a miss ends at an empty entry soon.
    size_t size = 4;
    while (size < methods.size() * 2) size *= 2;
    methodTable.assign(size, 0);
    for (size_t k = 0; k < methods.size(); ++k) {
        const uint32_t h = nameHash(methods[k].name);
        size_t i = h & (size - 1);
        bool seen = false;
        for (; methodTable[i] != 0; i = (i + 1) & (size - 1))
            if (methods[(methodTable[i] & kPlaceBits) - 1].name == methods[k].name) seen = true;
        // Two methods of one name: the first one wins, as it does in the list.
        if (!seen) methodTable[i] = (h & ~kPlaceBits) | static_cast<uint32_t>(k + 1);
    }
}

void Registry::addInfo(ClassInfo info) {
    if (byName_.count(info.name)) throw std::logic_error("component class registered twice: " + info.name);
    if (info.base) {
        const ClassInfo* base = find(*info.base);
        if (!base) throw std::logic_error("register the base class of " + info.name + " first");
        std::vector<FieldInfo> fields = base->fields;
        std::vector<MethodInfo> methods = base->methods;
        for (auto& f : info.fields) {
            if (base->findField(f.name)) throw std::logic_error(info.name + " declares its base's field " + f.name);
            fields.push_back(std::move(f));
        }
        for (auto& m : info.methods) {
            // A derived class may bind a method of the same name to its own override.
            std::erase_if(methods, [&](const MethodInfo& x) { return x.name == m.name; });
            methods.push_back(std::move(m));
        }
        info.fields = std::move(fields);
        info.methods = std::move(methods);
    }
    info.indexMethods();
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    byName_[owned->name] = owned.get();
    byType_[owned->type] = owned.get();
    classes_.push_back(std::move(owned));
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string Registry::typeName(const FieldInfo& field) const {
    std::string out = field.typePattern;
    const auto pos = out.find('%');
    if (pos == std::string::npos || !field.componentType) return out;
    const ClassInfo* target = find(*field.componentType);
    return out.replace(pos, 1, target ? target->name : "component");
}

}  // namespace umbral
