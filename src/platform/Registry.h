// The catalogue of component classes that scene data can name. Built once from an explicit
// list (base classes first) and then only read; each engine is handed one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ClassInfo.h"

namespace umbral {

class Registry {
public:
    /// Adds a class by its own description (T::describe()). Throws std::logic_error on a
    /// duplicate name or when the base class has not been added yet.
    template <class T>
    void add() {
        addInfo(T::describe());
    }
    void addInfo(ClassInfo info);

    [[nodiscard]] const ClassInfo* find(std::string_view name) const;
    [[nodiscard]] const ClassInfo* find(std::type_index type) const;
    /// The class's exact name for a field's declared type ("list<TextLabel>", ...).
    [[nodiscard]] std::string typeName(const FieldInfo& field) const;
    /// Every class, in the order they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, const ClassInfo*, std::less<>> byName_;
    std::map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace umbral
