#include "Registry.h"

#include <stdexcept>

#include "Describe.h"

namespace umbral {

const FieldInfo* ClassInfo::findField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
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
