#pragma once
// Compiler: what field readers may ask of the content being read. One lives for the reading of one
// file (and the templates it includes); its implementation is in Template.cpp.
#include "engine/content/Problem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
class DataAsset;
}

namespace engine::content {

class ContentLibrary;
class JsonIn;
class Template;
struct FileField;

/// A reference to an object of the template being read, by its index in the built tree; -1 is none.
struct PathRef {
    int32_t object = -1;
};

class Compiler {
public:
    virtual ~Compiler() = default;
    /// The data asset of this name whose type passes `isA`; reports and returns null otherwise.
    virtual DataAsset* FindAsset(std::string_view name, bool (*isA)(const DataAsset*),
                                 std::string_view typeName, const JsonIn& where) = 0;
    /// The template of this name; reports and returns null when there is no such file.
    virtual const Template* FindTemplate(std::string_view name, const JsonIn& where) = 0;
    /// Records a path to resolve once the whole tree is known; `out` must stay where it is.
    /// `componentCheck` (may be null) tells whether the target object has the wanted component.
    virtual void AddPath(PathRef& out, std::string_view path, const JsonIn& where,
                         const std::type_info* component) = 0;
    /// Records a problem at `pointer` of the file being read.
    virtual void Report(Severity severity, const std::string& pointer, std::string_view message) = 0;
    /// False while reading data assets, where object paths mean nothing.
    [[nodiscard]] virtual bool AllowsPaths() const = 0;
    /// The library being read; file names are checked against its folder.
    [[nodiscard]] virtual const ContentLibrary& Library() const = 0;

    /// The field being read when it names a file (set by FileFieldScope), else null.
    const FileField* fileField = nullptr;
};

} // namespace engine::content
