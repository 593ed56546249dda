/*
 * Flattens a template document, together with the templates it includes, into one list of objects
 * that refer to their parents by index. CompileObject, ReadObjectKeys and CompileInclude call each
 * other down the tree, sharing file, scope, depth and includeStack, which each include must put
 * back when it ends. Component fields become setters, and paths handed to AddPath wait until the
 * whole list exists, when ResolvePaths turns them into indices. Most problems are reported and
 * cost just the part they concern; only a refused root makes Compile fail.
 */
#include "engine/content/TemplateCompiler.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FileFieldRegistry.h"
#include "engine/content/JsonIn.h"
#include "engine/content/JsonParse.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::content {

namespace {

// These lists are text for messages. ReadObjectKeys tests the keys itself, so a new key has to be
// added in both places.
constexpr const char* objectKeys = "name, tag, layer, active, transform, components, children";
constexpr const char* includeKeys =
    "template, name, tag, layer, active, transform, components, children, overrides";

// Without a current world the default layers are used, so a template can be compiled before one
// exists. Names become numbers at compile time, by the layers in force then.
const Layers& CurrentLayers() {
    static const Layers defaults;
    World* w = World::Current();
    return w ? w->GetLayers() : defaults;
}

// Empty parts are kept: "a//b" gives three parts and "a/" gives two, the last one empty. Resolve
// skips them, but ReadOverrides counts them. The parts are views into path, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

} // namespace

TemplateCompiler::TemplateCompiler(ContentLibrary& lib, CompiledTemplate& o) : library(lib), out(o) {}
TemplateCompiler::~TemplateCompiler() = default;

bool TemplateCompiler::Compile(const nlohmann::json& doc, const std::string& name, const std::string& f) {
    file = f;
    // The template's own name goes on the stack first, so that an include leading back to it is
    // found as a cycle.
    includeStack.push_back(name);
    scope = 0;
    JsonIn root(&doc, *this, "");
    const int32_t index = CompileObject(root, -1);
    includeStack.pop_back();
    // Negative only when the root itself was refused. A child that fails is left out and the
    // compile still succeeds.
    if (index < 0) {
        out.objects.clear();
        return false;
    }
    // Has to wait for the full list: a path may name an object that comes later, or one that an
    // including entry adds or renames.
    ResolvePaths();
    return true;
}

// Uses the current file, so while CompileInclude has it switched, messages name the included file.
void TemplateCompiler::Report(Severity severity, const std::string& pointer, std::string_view message) {
    library.Report({severity, file, pointer, std::string(message)});
}

int32_t TemplateCompiler::CompileObject(const JsonIn& node, int32_t parent) {
    // Once the budget is spent, the remaining calls return without a word, so the error below
    // appears once and not for every object left.
    if (overBudget) return -1;
    // Each call costs one, so an include entry and the root it brings in cost two. This bounds
    // templates that include others many times over, which the cycle test does not catch.
    if (++expanded > MaxTemplateObjects) {
        overBudget = true;
        node.Error("the template grows to more than " + std::to_string(MaxTemplateObjects) +
                   " objects with the templates it includes (does one include others many times over?); "
                   "the rest of it is skipped");
        return -1;
    }
    if (!node.IsObject()) {
        node.Expected("an object (a template object has: " + std::string(objectKeys) + ")");
        return -1;
    }
    // Refused before anything is added to the list, so no half-read object stays behind.
    if (depth >= MaxObjectDepth) {
        node.Error("objects nest deeper than " + std::to_string(MaxObjectDepth) +
                   " levels, counting the templates included; this object and everything in it are skipped");
        return -1;
    }
    // An include entry and the root it includes are one object, at this depth.
    if (node.Member("template").GetKind() != JsonIn::Kind::Missing) return CompileInclude(node, parent);

    // An object enters the list before its children, so a parent's index is always lower than
    // theirs; Resolve relies on this. The index is kept rather than a reference, because the list
    // may move as it grows.
    const int32_t index = static_cast<int32_t>(out.objects.size());
    out.objects.emplace_back();
    out.objects[index].parent = parent;
    out.objects[index].name = "GameObject";
    // Raised only while the keys are read, since that is where the children are compiled.
    ++depth;
    ReadObjectKeys(node, index, false);
    --depth;
    return index;
}

const nlohmann::json* TemplateCompiler::IncludedDocument(const std::string& name, const std::string& shownAs,
                                                         const JsonIn& where) {
    // Each file is read and parsed once per compile, however often it is included; a file that fails
    // is reported once and stays failed.
    if (auto it = includeDocs.find(name); it != includeDocs.end()) return it->second.get();
    // The empty entry is made before the file is read. If reading or parsing fails it stays null,
    // which is how the failure is remembered.
    std::unique_ptr<nlohmann::json>& doc = includeDocs[name];
    std::string text, why;
    if (!library.ReadText(name + ".json", text, &why)) {
        if (!why.empty())
            where.Error("template \"" + name + "\" refused: " + why);
        else
            where.Error("unknown template \"" + name + "\" (no file " + shownAs + ")");
        return nullptr;
    }
    auto parsed = std::make_unique<nlohmann::json>();
    if (ParseJson(library, text, shownAs, *parsed)) doc = std::move(parsed);
    return doc.get();
}

// Serves plain objects and include entries. For an entry the object already holds what the
// included root set: name, tag, layer, active and transform values written here replace it, while
// components and children are added to it. A value that cannot be read leaves the earlier one in
// place.
void TemplateCompiler::ReadObjectKeys(const JsonIn& node, int32_t index, bool isInclude) {
    node.ForEachMember([&](std::string_view key, const JsonIn& value) {
        CompiledObject& o = out.objects[index]; // re-read: children below grow the list
        if (key == "name") {
            value.ReadString(o.name);
        } else if (key == "tag") {
            value.ReadString(o.tag);
        } else if (key == "active") {
            value.ReadBool(o.active);
        } else if (key == "layer") {
            if (value.IsString()) {
                std::string layerName;
                value.ReadString(layerName);
                const int layer = CurrentLayers().NameToLayer(layerName);
                if (layer < 0)
                    value.Error("unknown layer \"" + layerName +
                                "\"; name it in the project's layers or use 0..31");
                else
                    o.layer = layer;
            } else {
                int64_t layer = 0;
                if (value.ReadInt(layer, 0, Layers::Count - 1)) o.layer = static_cast<int>(layer);
            }
        } else if (key == "transform") {
            ReadTransform(value, o);
        } else if (key == "components") {
            // Returning leaves only this callback, so the object's other keys are still read.
            if (!value.IsArray()) return value.Expected("an array of components");
            for (size_t i = 0; i < value.Size(); ++i)
                ReadComponent(value.At(i), out.objects[index]);
        } else if (key == "children") {
            // The result of CompileObject is not needed: a child that fails has been reported, and
            // its siblings are still compiled.
            if (!value.IsArray()) return value.Expected("an array of objects");
            for (size_t i = 0; i < value.Size(); ++i)
                CompileObject(value.At(i), index);
        } else if (isInclude && (key == "template" || key == "overrides")) {
            // read by CompileInclude
        } else {
            value.Error("unknown key \"" + std::string(key) +
                        "\" (an object has: " + (isInclude ? includeKeys : objectKeys) + ")");
        }
    });
}

// Parts that are not written keep their values, so an include entry that gives only a position
// keeps the included root's rotation and scale.
void TemplateCompiler::ReadTransform(const JsonIn& node, CompiledObject& o) {
    if (!node.IsObject()) return node.Expected("an object with position, rotation, scale");
    node.ForEachMember([&](std::string_view key, const JsonIn& value) {
        if (key == "position") {
            Codec<glm::vec3>::Read(value, o.position);
        } else if (key == "rotation") {
            Codec<glm::quat>::Read(value, o.rotation);
        } else if (key == "scale") {
            // A single number scales all three axes: 2 becomes (2, 2, 2).
            if (value.IsNumber()) {
                float s = 1;
                if (value.ReadFloat(s)) o.scale = glm::vec3(s);
            } else {
                Codec<glm::vec3>::Read(value, o.scale);
            }
        } else {
            value.Error("unknown key \"" + std::string(key) +
                        "\" (a transform has: position, rotation, scale)");
        }
    });
}

// Without a known component type there are no fields to match the keys against, so the whole
// component is dropped after one report.
void TemplateCompiler::ReadComponent(const JsonIn& node, CompiledObject& o) {
    if (!node.IsObject()) return node.Expected("a component object {\"type\": ..., fields}");
    std::string typeName;
    const JsonIn typeNode = node.Member("type");
    if (typeNode.GetKind() == JsonIn::Kind::Missing) return node.Error("a component needs \"type\"");
    if (!typeNode.ReadString(typeName)) return;
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != TypeKind::Component) {
        return typeNode.Error("unknown component type \"" + typeName +
                              "\" (known: " + TypeRegistry::Get().NameList(TypeKind::Component) + ")");
    }
    CompiledComponent c;
    c.type = type;
    const JsonIn enabled = node.Member("enabled");
    if (enabled.GetKind() != JsonIn::Kind::Missing) enabled.ReadBool(c.enabled);
    // Stored before its fields are read, so ReadFields adds the setters to the component in its
    // final list.
    o.components.push_back(std::move(c));
    ReadFields(node, *type, o.components.back(), true);
}

void TemplateCompiler::ReadFields(const JsonIn& node, const TypeInfo& type, CompiledComponent& c,
                                  bool skipReserved) {
    node.ForEachMember([&](std::string_view key, const JsonIn& value) {
        // ReadComponent has already handled these two keys; looked up as fields, they could be
        // reported as unknown.
        if (skipReserved && (key == "type" || key == "enabled")) return;
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            return value.Error("unknown field \"" + std::string(key) + "\" of " + type.name +
                               " (it has: " + type.FieldList() + ")");
        }
        // Lives to the end of this callback and so covers the read below, during which
        // JsonIn::ReadString consults the compiler's fileField.
        const FileFieldScope names(*this, FileFieldRegistry::Get().Find(type, key));
        // An empty setter is not stored, so the field is left as it was.
        if (auto setter = field->read(value)) c.setters.push_back(std::move(setter));
    });
}

// Compiles the included document as an object under parent, then applies the entry's own keys and
// last its overrides. The name is checked before any file is touched. Returns the index of the
// included root, or -1 when the include is skipped.
int32_t TemplateCompiler::CompileInclude(const JsonIn& node, int32_t parent) {
    const JsonIn nameNode = node.Member("template");
    std::string name;
    if (!nameNode.ReadString(name)) return -1;
    std::string why;
    if (!ContentLibrary::IsSafeName(name, &why)) {
        nameNode.Error("template name \"" + name + "\" refused: " + why);
        return -1;
    }
    // The stack holds only the templates open at this moment, so including one template twice side
    // by side is allowed. If A includes B and B includes A, the message reads "include cycle: A ->
    // B -> A".
    if (std::find(includeStack.begin(), includeStack.end(), name) != includeStack.end()) {
        std::string chain;
        for (const auto& n : includeStack)
            chain += n + " -> ";
        nameNode.Error("include cycle: " + chain + name + "; the include is skipped");
        return -1;
    }
    const std::string includedFile = library.DisplayPath(name + ".json");
    const nlohmann::json* doc = IncludedDocument(name, includedFile, nameNode);
    if (!doc) return -1;

    const std::string outerFile = file;
    const int32_t outerScope = scope;
    // The included root will be the next object added, even when that root is itself an include,
    // so its index is known before it is built and can serve as scope.
    const int32_t index = static_cast<int32_t>(out.objects.size());
    file = includedFile;
    scope = index;
    includeStack.push_back(name);
    const int32_t built = CompileObject(JsonIn(doc, *this, ""), parent);
    // The stack and file go back before the entry's own keys are read: those keys belong to the
    // outer file, and the entry's children may include the same template again.
    includeStack.pop_back();
    file = outerFile;
    if (built < 0) {
        scope = outerScope;
        return -1;
    }
    // The including entry's own keys win over the included root's; its paths are relative to the
    // included root, so a designer writes overrides as if editing the included file.
    scope = index;
    ++depth; // the entry's own children sit below the included root
    ReadObjectKeys(node, index, true);
    --depth;
    const JsonIn overrides = node.Member("overrides");
    // Read after the entry's own keys, so an override can also reach components and children that
    // the entry adds.
    if (overrides.GetKind() != JsonIn::Kind::Missing) ReadOverrides(overrides, index);
    scope = outerScope;
    return index;
}

void TemplateCompiler::ReadOverrides(const JsonIn& node, int32_t root) {
    if (!node.IsObject()) return node.Expected("an object of \"[Child/Path/]components/Type/field\": value");
    node.ForEachMember([&](std::string_view key, const JsonIn& value) {
        const std::vector<std::string_view> parts = Split(key);
        // For "Door/Hinge/components/Spinner/speed" n is 5: parts[2] must be "components", the
        // first two parts form the path "Door/Hinge", and the last two are the type and the field.
        // With only three parts the path is empty and means the included root.
        const size_t n = parts.size();
        if (n < 3 || parts[n - 3] != "components") {
            return value.Error("override \"" + std::string(key) +
                               "\" should read \"[Child/Path/]components/Type/field\"");
        }
        std::string objectPath;
        for (size_t i = 0; i + 3 < n; ++i) {
            if (i) objectPath += '/';
            objectPath += parts[i];
        }
        // Searches the list as built so far, which already holds the included tree and the entry's
        // children.
        const int32_t target = Resolve(root, objectPath);
        if (target < 0)
            return value.Error("override \"" + std::string(key) + "\": no object \"" + objectPath + "\"");
        CompiledObject& o = out.objects[target];
        CompiledComponent* component = nullptr;
        // The loop does not stop at a match, so of several components of this type the last one
        // takes the override.
        for (auto& c : o.components)
            if (c.type->name == parts[n - 2]) component = &c;
        if (!component) {
            return value.Error("override \"" + std::string(key) + "\": object \"" + o.name +
                               "\" has no component " + std::string(parts[n - 2]));
        }
        const FieldInfo* field = component->type->FindField(parts[n - 1]);
        if (!field) {
            return value.Error("override \"" + std::string(key) + "\": unknown field \"" +
                               std::string(parts[n - 1]) + "\" of " + component->type->name +
                               " (it has: " + component->type->FieldList() + ")");
        }
        // Appended, not replaced: setters read earlier may hold paths still waiting to resolve.
        const FileFieldScope names(*this, FileFieldRegistry::Get().Find(*component->type, parts[n - 1]));
        if (auto setter = field->read(value)) component->setters.push_back(std::move(setter));
    });
}

DataAsset* TemplateCompiler::FindAsset(std::string_view name, bool (*isA)(const DataAsset*),
                                       std::string_view typeName, const JsonIn& where) {
    // Remembers a name match of the wrong type. The search goes on, since another asset may share
    // the name and fit; found only decides which message is given.
    DataAsset* found = nullptr;
    for (DataAsset* a : library.AllAssets())
        if (a->GetName() == name) {
            if (isA(a)) return a;
            found = a;
        }
    if (found)
        where.Error("asset \"" + std::string(name) + "\" is not a " + std::string(typeName));
    else
        where.Error("unknown asset \"" + std::string(name) + "\" (expected the name of a " +
                    std::string(typeName) + ")");
    return nullptr;
}

const Template* TemplateCompiler::FindTemplate(std::string_view name, const JsonIn& where) {
    std::string why;
    if (!ContentLibrary::IsSafeName(name, &why)) {
        where.Error("template name \"" + std::string(name) + "\" refused: " + why);
        return nullptr;
    }
    // Unlike an include, a reference does not expand the other template here, so a template may
    // refer to itself.
    if (Template* t = library.Shell(name, &why)) return t;
    if (!why.empty())
        where.Error("template \"" + std::string(name) + "\" refused: " + why);
    else
        where.Error("unknown template \"" + std::string(name) + "\" (no file " +
                    library.DisplayPath(std::string(name) + ".json") + ")");
    return nullptr;
}

void TemplateCompiler::AddPath(PathRef& ref, std::string_view path, const JsonIn& where,
                               const std::type_info* component) {
    // Scope, file and pointer are stored now because they will have changed by the time the path
    // is resolved. The address of ref is kept, so ref must not move or be destroyed before
    // ResolvePaths.
    pending.push_back({&ref, std::string(path), scope, file, where.Pointer(), component});
}

// Walks from one object along a path and returns an index, or -1. With 0 Gate, 1 Left, 2 Bolt
// under Left and 3 Right, "Left/Bolt" from 0 goes to 1 and then 2, and "../Right" from 1 goes to 0
// and then 3. Climbing above the root gives -1.
int32_t TemplateCompiler::Resolve(int32_t from, std::string_view path) const {
    int32_t at = from;
    if (path.empty() || path == ".") return at;
    for (std::string_view part : Split(path)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = out.objects[at].parent;
            if (at < 0) return -1;
            continue;
        }
        int32_t next = -1;
        // Children come after their parent in the list, so the search can start just behind it.
        // Among siblings of one name the first is taken.
        for (size_t i = static_cast<size_t>(at) + 1; i < out.objects.size(); ++i)
            if (out.objects[i].parent == at && out.objects[i].name == part) {
                next = static_cast<int32_t>(i);
                break;
            }
        if (next < 0) return -1;
        at = next;
    }
    return at;
}

// Each path starts at the scope it was stored with, the root of the template it belongs to, not at
// the object that holds the field. Names are compared in their final form, after include entries
// have renamed their roots.
void TemplateCompiler::ResolvePaths() {
    for (const PendingPath& p : pending) {
        const int32_t target = Resolve(p.scope, p.path);
        if (target < 0) {
            // Lists only the direct children of the starting object, to help correct the path in
            // the message.
            std::string children;
            for (size_t i = static_cast<size_t>(p.scope) + 1; i < out.objects.size(); ++i)
                if (out.objects[i].parent == p.scope)
                    children += (children.empty() ? "" : ", ") + out.objects[i].name;
            library.Report({Severity::Error, p.file, p.pointer,
                            "path \"" + p.path + "\" not found from \"" + out.objects[p.scope].name +
                                "\" (its children: " + (children.empty() ? "none" : children) +
                                "); the reference stays empty"});
            continue;
        }
        p.ref->object = target;
        // No check is needed when no component type was asked for, or when the plain Component
        // base was. Otherwise a match anywhere in a type's lineage counts. A miss is only a
        // warning, and the object index stays set.
        if (p.component && *p.component != typeid(Component)) {
            bool has = false;
            for (const auto& c : out.objects[target].components)
                for (const auto& t : c.type->lineage)
                    has = has || t == std::type_index(*p.component);
            if (!has) {
                library.Report({Severity::Warning, p.file, p.pointer,
                                "path \"" + p.path + "\": object \"" + out.objects[target].name +
                                    "\" has no " + DemangledName(p.component->name()) +
                                    " component; the reference will be empty"});
            }
        }
    }
    // The entries hold addresses of refs owned elsewhere, so none are kept once they are resolved.
    pending.clear();
}

} // namespace engine::content
