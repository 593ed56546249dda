#pragma once
// TemplateRef: a field naming a template ("templates/Gate"), resolved when the content holding it
// is read. Pools and spawners keep these and pass them to Instantiate.
#include <string>

namespace engine::content {

class Template;

struct TemplateRef {
    std::string name;               ///< as written in content; "" for none
    const Template* tmpl = nullptr; ///< owned by the ContentLibrary; null when unset or unknown

    [[nodiscard]] const Template* Get() const { return tmpl; }
    explicit operator bool() const { return tmpl != nullptr; }
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) {
        return a.tmpl == b.tmpl && a.name == b.name;
    }
};

} // namespace engine::content
