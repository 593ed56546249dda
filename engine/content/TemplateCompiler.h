#pragma once
// TemplateCompiler: turns a template's JSON (with the templates it includes) into a CompiledTemplate,
// reporting every problem and loading what it can. Private to engine/content.
#include "engine/content/CompiledTemplate.h"
#include "engine/content/Compiler.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine::content {

class ContentLibrary;

class TemplateCompiler final : public Compiler {
public:
    TemplateCompiler(ContentLibrary& library, CompiledTemplate& out);

    /// Compiles `doc`, the text of template `name` shown as `file`. False when there is no root.
    bool Compile(const nlohmann::json& doc, const std::string& name, const std::string& file);

    DataAsset* FindAsset(std::string_view name, bool (*isA)(const DataAsset*), std::string_view typeName,
                         const JsonIn& where) override;
    const Template* FindTemplate(std::string_view name, const JsonIn& where) override;
    void AddPath(PathRef& out, std::string_view path, const JsonIn& where,
                 const std::type_info* component) override;
    void Report(Severity severity, const std::string& pointer, std::string_view message) override;
    [[nodiscard]] bool AllowsPaths() const override { return true; }

private:
    struct PendingPath {
        PathRef* ref;
        std::string path;
        int32_t scope;
        std::string file;
        std::string pointer;
        const std::type_info* component;
    };

    int32_t CompileObject(const JsonIn& node, int32_t parent);
    int32_t CompileInclude(const JsonIn& node, int32_t parent);
    void ReadObjectKeys(const JsonIn& node, int32_t index, bool isInclude);
    void ReadTransform(const JsonIn& node, CompiledObject& object);
    void ReadComponent(const JsonIn& node, CompiledObject& object);
    void ReadFields(const JsonIn& node, const TypeInfo& type, CompiledComponent& component,
                    bool skipReserved);
    void ReadOverrides(const JsonIn& node, int32_t root);
    /// The object at `path` from `from` ("" or "." is `from`; ".." goes up), or -1.
    [[nodiscard]] int32_t Resolve(int32_t from, std::string_view path) const;
    void ResolvePaths();

    ContentLibrary& library;
    CompiledTemplate& out;
    std::string file;                      // the file being read now
    int32_t scope = 0;                     // the root paths are relative to, now
    std::vector<std::string> includeStack; // template names, outermost first
    std::vector<PendingPath> pending;
};

} // namespace engine::content
