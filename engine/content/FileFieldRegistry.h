#pragma once
// Fields whose text names a file of the content folder (an image path, a sound's stem). Their values
// are checked as content is read: a name that would leave the folder is refused (the field keeps its
// default) and a file that is not there is reported, so `--validate-content` catches both.
//
//   // Image.cpp, beside ENGINE_REGISTER_COMPONENT(Image)
//   ENGINE_CONTENT_FILE_FIELD(Image, sprite, "", "")              // "icons/a.png" is content/icons/a.png
//   ENGINE_CONTENT_FILE_FIELD(AudioSource, clip, "sounds/", ".wav") // "coin" is content/sounds/coin.wav
#include "engine/content/Reflect.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine::content {

class Compiler;
class JsonIn;
struct TypeInfo;

/// One field that names a file: the file is folder + value + extension, relative to the content folder.
struct FileField {
    std::type_index type = typeid(void); ///< the class that declares the field
    std::string field;
    std::string folder;
    std::string extension;
};

class FileFieldRegistry {
public:
    [[nodiscard]] static FileFieldRegistry& Get();
    void Add(FileField field);
    /// The file field `field` of `type`, or null.
    [[nodiscard]] const FileField* Find(std::type_index type, std::string_view field) const;
    /// As above, for a registered type or any of its described bases.
    [[nodiscard]] const FileField* Find(const TypeInfo& type, std::string_view field) const;

private:
    std::vector<FileField> fields;
};

/// Marks `compiler` as reading `field` (null: a field that names no file) until it goes out of scope;
/// JsonIn::ReadString then checks every string it reads as a file name.
class FileFieldScope {
public:
    FileFieldScope(Compiler& compiler, const FileField* field);
    ~FileFieldScope();
    FileFieldScope(const FileFieldScope&) = delete;
    FileFieldScope& operator=(const FileFieldScope&) = delete;

private:
    Compiler& compiler;
    const FileField* previous;
};

/// Checks `value`, read at `in` for `field`: false (reported) when the name is refused; a missing
/// file is reported and the value kept.
bool CheckFileName(const JsonIn& in, const FileField& field, const std::string& value);

template <class T, class F>
bool RegisterFileField(F T::*, std::string_view field, std::string_view folder, std::string_view extension) {
    static_assert(std::is_same_v<F, std::string> || std::is_same_v<F, std::vector<std::string>>,
                  "ENGINE_CONTENT_FILE_FIELD: a file field is a std::string or a std::vector<std::string>");
    FileFieldRegistry::Get().Add(
        {typeid(T), std::string(field), std::string(folder), std::string(extension)});
    return true;
}

} // namespace engine::content

#define ENGINE_CONTENT_FILE_FIELD(Type, field, folder, extension)                                            \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engineFileField_, __LINE__) =                      \
        ::engine::content::RegisterFileField(&Type::field, #field, folder, extension);
