#pragma once
// Template: an object tree read from content (a file under content/, or a JSON string), compiled
// once into a flat list of objects with their component factories and pre-bound field setters.
// Instantiate builds from that list and never touches JSON. Owned by the ContentLibrary that read
// it; valid as long as that library lives.
#include <memory>
#include <string>

namespace engine::content {

class ContentLibrary;
struct CompiledTemplate;

class Template {
public:
    Template(ContentLibrary& library, std::string name, std::string file);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// "templates/Gate", "levels/era0/level01", or the name given to a JSON string.
    [[nodiscard]] const std::string& Name() const { return name; }
    /// The file as shown in messages ("content/templates/Gate.json").
    [[nodiscard]] const std::string& File() const { return file; }
    /// Compiles on first use. Null when the file could not be read as a tree (reported).
    [[nodiscard]] const CompiledTemplate* Compiled() const;
    /// Number of objects an instance has (0 when it could not be read).
    [[nodiscard]] size_t ObjectCount() const;

private:
    friend class ContentLibrary;
    ContentLibrary* library;
    std::string name;
    std::string file;
    std::string sourceText; // for templates made from a string
    bool fromString = false;
    mutable bool compiling = false;
    mutable bool compiled = false;
    mutable std::unique_ptr<CompiledTemplate> data;
};

} // namespace engine::content
