/*
 * Holds the list of fields that name files and checks their values during reading. Registration
 * fills one shared registry, a lookup by type finds the field, FileFieldScope marks it on the
 * compiler for as long as its value is read, and CheckFileName joins folder, value and extension
 * and reports problems.
 */
#include "engine/content/FileFieldRegistry.h"

#include "engine/content/Compiler.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonIn.h"
#include "engine/content/TypeRegistry.h"

namespace engine::content {

FileFieldRegistry& FileFieldRegistry::Get() {
    // Built on first call, so registrations run by static initializers in other source files work
    // in whatever order they come.
    static FileFieldRegistry registry;
    return registry;
}

void FileFieldRegistry::Add(FileField field) {
    fields.push_back(std::move(field));
}

const FileField* FileFieldRegistry::Find(std::type_index type, std::string_view field) const {
    for (const FileField& f : fields)
        if (f.type == type && f.field == field) return &f;
    return nullptr;
}

const FileField* FileFieldRegistry::Find(const TypeInfo& type, std::string_view field) const {
    if (fields.empty()) return nullptr;
    // Walking the lineage lets a derived type find a field registered on the base that declares
    // it.
    for (const std::type_index& t : type.lineage)
        if (const FileField* f = Find(t, field)) return f;
    return nullptr;
}

FileFieldScope::FileFieldScope(Compiler& c, const FileField* field) : compiler(c), previous(c.fileField) {
    compiler.fileField = field;
}

FileFieldScope::~FileFieldScope() {
    // Restoring the earlier value, not null, lets scopes nest.
    compiler.fileField = previous;
}

bool CheckFileName(const JsonIn& in, const FileField& field, const std::string& value) {
    if (value.empty()) return true; // no file
    const std::string relative = field.folder + value + field.extension;
    std::string why;
    // Both are needed: "coin/" with ".wav" joins to "coin/.wav", which passes as a path although
    // the value itself is refused.
    if (!IsSafeContentName(value, &why) || !IsSafeContentName(relative, &why)) {
        in.Error("\"" + value + "\" refused: " + why + "; the field keeps its default");
        return false;
    }
    const ContentLibrary& library = in.GetCompiler().Library();
    if (library.HasFile(relative, &why)) return true;
    // HasFile leaves the reason empty when the file is merely absent; that case is reported below
    // but keeps the value.
    if (!why.empty()) {
        in.Error("\"" + value + "\" refused: " + why + "; the field keeps its default");
        return false;
    }
    in.Error("no file " + library.DisplayPath(relative) + " (named by \"" + value +
             "\"); add it or fix the name");
    return true;
}

} // namespace engine::content
