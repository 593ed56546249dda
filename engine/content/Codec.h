/*
 * Splits the work on a field into a slow part done once and a fast part done for a new object.
 * Read decodes JSON into Codec<F>::Stored, ReadMember keeps that value in a MemberSetter, and
 * Apply later puts it into a field through the type-free BoundSetter interface. Stored differs
 * from F where the final value depends on the instance: a handle keeps an object index, which
 * Apply looks up in the InstanceContext, and a described struct keeps a list of setters.
 * Containers and structs recurse into the codecs of their elements and members. Write goes from a
 * live field back to JSON.
 */
#pragma once
// Codec<F>: how one field type is read from content, stored pre-decoded in a compiled template,
// applied to a new object (no JSON involved), and written back. Field kinds:
//   bool, integers (Ranged ones too), float, double, std::string, enums (by name when described),
//   glm::vec2/3/4, glm::quat (Euler degrees [x, y, z]), engine::Color ([r, g, b, a] floats or "#RRGGBB[AA]"),
//   engine::Color32 ([r, g, b, a] bytes or "#RRGGBB[AA]"), std::vector and std::array of these,
//   Handle<GameObject | Transform | component> (a path inside the same template), TemplateRef
//   (a template name), T* with T a DataAsset (an asset name), and described plain structs.
#include "engine/content/Compiler.h"
#include "engine/content/JsonIn.h"
#include "engine/content/JsonOut.h"
#include "engine/content/Ranged.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::content {

/// What a setter needs while an instance is built: the new objects, by their index in the template.
struct InstanceContext {
    GameObject* const* objects = nullptr;
    size_t count = 0;
    // Index -1 stands for no object and gives null, as does an index past the end. A default
    // context has count 0 and so answers null to any index, which suits values that are applied
    // outside a template.
    [[nodiscard]] GameObject* At(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < count ? objects[index] : nullptr;
    }
};

/// One field's value, decoded once from content, set on every new instance.
class BoundSetter {
public:
    // Setters are owned as unique_ptr<BoundSetter>, so deletion has to reach the derived class to
    // free the value stored there.
    virtual ~BoundSetter() = default;
    /// `self` points at the registered (or described) type the setter was made for.
    virtual void Apply(void* self, const InstanceContext& ctx) const = 0;
};

template <class F, class Enable = void> struct Codec {
    // The condition depends on F, so it fails only when this primary template is instantiated,
    // that is, when no specialization matches the field type. A plain false could be rejected as
    // soon as the header is parsed.
    static_assert(sizeof(F) == 0, "This field type cannot be read from content; see engine/content/Codec.h");
};

/// Reads a JSON value into a value of a Codec's stored type.
template <class F> bool ReadValue(const JsonIn& in, typename Codec<F>::Stored& out) {
    return Codec<F>::Read(in, out);
}

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class E, size_t N> struct IsArray<std::array<E, N>> : std::true_type {};
template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type {};

// Components and data assets are kept out even when they are described: fields refer to them
// through Handle<T> or T*, so they must not match the codec that holds a struct by value.
template <class T>
inline constexpr bool IsPlainDescribed =
    std::is_class_v<T>&& boost::describe::has_describe_members<T>::value &&
    !std::is_base_of_v<Component, T> && !std::is_base_of_v<DataAsset, T>;

// On failure out is left as it was, and on success only the elements present in the JSON are
// written. Callers rely on both to keep their defaults.
bool ReadFloats(const JsonIn& in, float* out, size_t minCount, size_t maxCount, std::string_view what);
bool ReadHexColor(const JsonIn& in, uint8_t out[4]);
void WriteFloats(JsonOut& out, const float* values, size_t count);
void ReportEnum(const JsonIn& in, std::string_view enumName, const std::string& names);

} // namespace detail

// ------------------------------------------------------------------ scalars

template <> struct Codec<bool> {
    using Stored = bool;
    static bool Read(const JsonIn& in, bool& out) { return in.ReadBool(out); }
    static void Apply(bool& dst, const bool& v, const InstanceContext&) { dst = v; }
    static void Write(const bool& v, JsonOut& out) { out.Bool(v); }
};

template <class F> struct Codec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
    using Stored = F;
    static bool Read(const JsonIn& in, F& out) {
        constexpr int64_t lo = static_cast<int64_t>(std::numeric_limits<F>::min());
        // The limits travel as int64_t. The maximum of uint64_t does not fit, so such a field
        // takes values up to the int64_t maximum; a uint8_t field gets the range 0 to 255.
        constexpr int64_t hi =
            std::numeric_limits<F>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                ? std::numeric_limits<int64_t>::max()
                : static_cast<int64_t>(std::numeric_limits<F>::max());
        int64_t v = 0;
        if (!in.ReadInt(v, lo, hi)) return false;
        out = static_cast<F>(v);
        return true;
    }
    static void Apply(F& dst, const F& v, const InstanceContext&) { dst = v; }
    static void Write(const F& v, JsonOut& out) { out.Int(static_cast<int64_t>(v)); }
};

template <class F> struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    using Stored = F;
    static bool Read(const JsonIn& in, F& out) {
        if constexpr (std::is_same_v<F, float>) {
            return in.ReadFloat(out);
        } else {
            double v = 0;
            if (!in.ReadDouble(v)) return false;
            out = static_cast<F>(v);
            return true;
        }
    }
    static void Apply(F& dst, const F& v, const InstanceContext&) { dst = v; }
    static void Write(const F& v, JsonOut& out) { out.Double(static_cast<double>(v)); }
};

template <class T, T Min, T Max> struct Codec<Ranged<T, Min, Max>> {
    using Stored = Ranged<T, Min, Max>;
    static bool Read(const JsonIn& in, Stored& out) {
        int64_t v = 0;
        // The limits are part of the type, so they are enforced while content is read and Apply
        // can copy the value without looking at it again. Ranged<int, 1, 8> passes 1 and 8 here.
        if (!in.ReadInt(v, static_cast<int64_t>(Min), static_cast<int64_t>(Max))) return false;
        out = static_cast<T>(v);
        return true;
    }
    static void Apply(Stored& dst, const Stored& v, const InstanceContext&) { dst = v; }
    static void Write(const Stored& v, JsonOut& out) { out.Int(static_cast<int64_t>(v.value)); }
};

template <> struct Codec<std::string> {
    using Stored = std::string;
    static bool Read(const JsonIn& in, std::string& out) { return in.ReadString(out); }
    static void Apply(std::string& dst, const std::string& v, const InstanceContext&) { dst = v; }
    static void Write(const std::string& v, JsonOut& out) { out.String(v); }
};

template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Stored = E;
    static bool Read(const JsonIn& in, E& out) {
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            std::string text;
            // A described enum is read by name alone: a number or an unlisted name falls through
            // to the report, which lists the names that would do.
            if (in.IsString() && in.ReadString(text)) {
                bool found = false;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                    // mp_for_each cannot be left early, so found turns the remaining rounds into
                    // no-ops and lets the first match win.
                    if (!found && text == d.name) {
                        out = d.value;
                        found = true;
                    }
                });
                if (found) return true;
            }
            std::string names;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                if (!names.empty()) names += ", ";
                names += d.name;
            });
            detail::ReportEnum(in, FullTypeName<E>(), names);
            return false;
        } else {
            using U = std::underlying_type_t<E>;
            U v{};
            // Without a description there are no names to compare, so the underlying integer is
            // read within its own limits. A number that matches no enumerator is accepted.
            if (!Codec<U>::Read(in, v)) return false;
            out = static_cast<E>(v);
            return true;
        }
    }
    static void Apply(E& dst, const E& v, const InstanceContext&) { dst = v; }
    static void Write(const E& v, JsonOut& out) {
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            const char* name = nullptr;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                // Enumerators may share a value; the first one described gives the name. A value
                // without a name is written as its number below.
                if (!name && v == d.value) name = d.name;
            });
            if (name) return out.String(name);
        }
        out.Int(static_cast<int64_t>(v));
    }
};

// ------------------------------------------------------------------ maths and colours

template <int N> struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    using Stored = V;
    static bool Read(const JsonIn& in, V& out) {
        // Needs no initial value: ReadFloats either fills all N elements, since the minimum and
        // maximum are both N, or fails, and then f is not used.
        float f[N];
        if (!detail::ReadFloats(in, f, N, N, N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]"))
            return false;
        for (int i = 0; i < N; ++i)
            out[i] = f[i];
        return true;
    }
    static void Apply(V& dst, const V& v, const InstanceContext&) { dst = v; }
    static void Write(const V& v, JsonOut& out) {
        float f[N];
        for (int i = 0; i < N; ++i)
            f[i] = v[i];
        detail::WriteFloats(out, f, N);
    }
};

template <> struct Codec<glm::quat> {
    using Stored = glm::quat;
    static bool Read(const JsonIn& in, glm::quat& out) {
        float f[3];
        if (!detail::ReadFloats(in, f, 3, 3, "Euler degrees [x, y, z]")) return false;
        // Converted while reading, so an instance just copies a finished quaternion.
        out = EulerToQuat({f[0], f[1], f[2]});
        return true;
    }
    static void Apply(glm::quat& dst, const glm::quat& v, const InstanceContext&) { dst = v; }
    static void Write(const glm::quat& v, JsonOut& out) {
        // The angles are worked out again from the quaternion. They can differ from those in
        // content and still describe the same rotation.
        const glm::vec3 e = QuatToEuler(v);
        // Passing &e.x as an array relies on x, y and z lying next to each other in glm::vec3.
        detail::WriteFloats(out, &e.x, 3);
    }
};

template <> struct Codec<Color> {
    using Stored = Color;
    static bool Read(const JsonIn& in, Color& out) {
        if (in.IsString()) {
            uint8_t b[4];
            if (!detail::ReadHexColor(in, b)) return false;
            out = Color32{b[0], b[1], b[2], b[3]}.ToColor();
            return true;
        }
        // Alpha may be left out: [1, 0, 0] overwrites the first three elements and f[3] stays 1,
        // which is opaque.
        float f[4] = {1, 1, 1, 1};
        if (!detail::ReadFloats(in, f, 3, 4, "a colour [r, g, b, a] (0..1) or \"#RRGGBB\"")) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void Apply(Color& dst, const Color& v, const InstanceContext&) { dst = v; }
    // Treats the colour as four floats in a row, so r, g, b and a must stay adjacent and in this
    // order in Color.
    static void Write(const Color& v, JsonOut& out) { detail::WriteFloats(out, &v.r, 4); }
};

template <> struct Codec<Color32> {
    using Stored = Color32;
    static bool Read(const JsonIn& in, Color32& out) {
        // The fourth byte is the default alpha: [255, 0, 0] fills b[0] to b[2] and leaves b[3] at
        // 255.
        uint8_t b[4] = {255, 255, 255, 255};
        if (in.IsString()) {
            if (!detail::ReadHexColor(in, b)) return false;
        } else {
            if (!in.IsArray() || in.Size() < 3 || in.Size() > 4) {
                in.Expected("a colour [r, g, b, a] (0..255) or \"#RRGGBB\"");
                return false;
            }
            for (size_t i = 0; i < in.Size(); ++i) {
                int64_t v = 0;
                if (!in.At(i).ReadInt(v, 0, 255)) return false;
                b[i] = static_cast<uint8_t>(v);
            }
        }
        // Assigned only after all elements have been read, so a bad third element does not leave a
        // half-changed colour in out.
        out = {b[0], b[1], b[2], b[3]};
        return true;
    }
    static void Apply(Color32& dst, const Color32& v, const InstanceContext&) { dst = v; }
    static void Write(const Color32& v, JsonOut& out) {
        out.Array();
        for (uint8_t c : {v.r, v.g, v.b, v.a})
            out.Append().Int(c);
    }
};

// ------------------------------------------------------------------ containers

template <class E, class A> struct Codec<std::vector<E, A>> {
    using ES = typename Codec<E>::Stored;
    using Stored = std::vector<ES>;
    // Fails only when the value is not an array. A bad element does not shift the others: [1, "x",
    // 3] read as integers gives 1, 0, 3.
    static bool Read(const JsonIn& in, Stored& out) {
        if (!in.IsArray()) {
            in.Expected("an array");
            return false;
        }
        // Sized once: path readers keep pointers to the elements.
        out.resize(in.Size());
        for (size_t i = 0; i < out.size(); ++i)
            Codec<E>::Read(in.At(i), out[i]); // a bad element keeps its default
        return true;
    }
    // Replaces the whole vector, including elements the owner put there by default; nothing is
    // merged.
    static void Apply(std::vector<E, A>& dst, const Stored& v, const InstanceContext& ctx) {
        // Elements stored in their own type are copied in one go. Handles and described structs
        // have another stored form and need Apply with the context, one by one.
        if constexpr (std::is_same_v<ES, E> && std::is_copy_assignable_v<E>) {
            dst.assign(v.begin(), v.end());
        } else {
            // Clearing before resizing makes all elements new. Without it a struct element would
            // keep old values in the fields that content did not name.
            dst.clear();
            dst.resize(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                Codec<E>::Apply(dst[i], v[i], ctx);
        }
    }
    static void Write(const std::vector<E, A>& v, JsonOut& out) {
        out.Array(); // an empty vector still writes as []
        for (const E& e : v) {
            // Write takes a JsonOut by non-const reference, which cannot bind to the temporary
            // that Append returns, so the element needs a name.
            JsonOut el = out.Append();
            Codec<E>::Write(e, el);
        }
    }
};

template <class E, size_t N> struct Codec<std::array<E, N>> {
    using ES = typename Codec<E>::Stored;
    using Stored = std::array<ES, N>;
    static bool Read(const JsonIn& in, Stored& out) {
        // Fewer than N elements are accepted, and the rest of out keeps its defaults; only a
        // longer array is refused.
        if (!in.IsArray() || in.Size() > N) {
            in.Expected("an array of at most " + std::to_string(N));
            return false;
        }
        for (size_t i = 0; i < in.Size(); ++i)
            Codec<E>::Read(in.At(i), out[i]);
        return true;
    }
    static void Apply(std::array<E, N>& dst, const Stored& v, const InstanceContext& ctx) {
        // Runs over all N elements, not just those given. With std::array<int, 4> and content [5,
        // 6] the result is 5, 6, 0, 0, whatever the owner had there; a described struct that was
        // not given has no setters and so keeps the owner's value.
        for (size_t i = 0; i < N; ++i)
            Codec<E>::Apply(dst[i], v[i], ctx);
    }
    static void Write(const std::array<E, N>& v, JsonOut& out) {
        out.Array();
        for (const E& e : v) {
            JsonOut el = out.Append();
            Codec<E>::Write(e, el);
        }
    }
};

// ------------------------------------------------------------------ references

template <class T> struct Codec<Handle<T>> {
    using Stored = PathRef;
    static bool Read(const JsonIn& in, PathRef& out) {
        // Null succeeds and leaves the index at -1, so a setter is still made and its Apply clears
        // the handle, even if the owner had set one.
        if (in.IsNull()) return true;
        if (!in.GetCompiler().AllowsPaths()) {
            in.Error("an object path means something only inside a template");
            return false;
        }
        std::string path;
        if (!in.ReadString(path)) return false;
        // A GameObject or Transform can be had from any target object, so no type is passed. For
        // another T the typeid lets the target be checked for that component.
        constexpr bool plain = std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>;
        // The index is not known yet. AddPath keeps a reference to out and fills it in when the
        // tree is complete, so out must not move after this call.
        in.GetCompiler().AddPath(out, path, in, plain ? nullptr : &typeid(T));
        return true;
    }
    static void Apply(Handle<T>& dst, const PathRef& ref, const InstanceContext& ctx) {
        // The index is turned into a pointer per instance, which is why two instances of a
        // template get handles to their own objects.
        GameObject* go = ctx.At(ref.object);
        if (!go) return dst.Reset();
        if constexpr (std::is_same_v<T, GameObject>)
            dst = Handle<T>(go);
        else if constexpr (std::is_same_v<T, Transform>)
            dst = Handle<T>(&go->GetTransform());
        else
            dst = Handle<T>(go->template GetComponent<T>());
    }
    static void Write(const Handle<T>& h, JsonOut& out) {
        T* t = h.Get();
        if (!t) return out.Null();
        // A handle to a component is written as the path of its object too; which component is
        // meant follows from the field's type.
        out.String(t->GetTransform().Path());
    }
};

template <> struct Codec<TemplateRef> {
    using Stored = TemplateRef;
    static bool Read(const JsonIn& in, TemplateRef& out) {
        if (in.IsNull()) return true;
        if (!in.ReadString(out.name)) return false;
        // An empty name means no template and is not looked up. If the lookup fails, the read
        // still succeeds with the name kept and tmpl null.
        if (!out.name.empty()) out.tmpl = in.GetCompiler().FindTemplate(out.name, in);
        return true;
    }
    static void Apply(TemplateRef& dst, const TemplateRef& v, const InstanceContext&) { dst = v; }
    static void Write(const TemplateRef& v, JsonOut& out) {
        if (v.name.empty())
            out.Null();
        else
            out.String(v.name);
    }
};

template <class T> struct Codec<T*, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    using Stored = T*;
    static bool Read(const JsonIn& in, T*& out) {
        if (in.IsNull()) return true;
        std::string name;
        if (!in.ReadString(name)) return false;
        // The lambda captures nothing, so it converts to the plain function pointer that FindAsset
        // takes. It carries the test for T into code that knows only DataAsset.
        DataAsset* found = in.GetCompiler().FindAsset(
            name, [](const DataAsset* a) { return dynamic_cast<const T*>(a) != nullptr; }, FullTypeName<T>(),
            in);
        out = found ? dynamic_cast<T*>(found) : nullptr;
        // A name that is not found fails the read, so no setter is made and the field keeps its
        // default. An explicit null succeeded earlier and sets the field to null.
        return out != nullptr;
    }
    // Copies the pointer, not the asset: instances share one object and do not own it.
    static void Apply(T*& dst, T* const& v, const InstanceContext&) { dst = v; }
    static void Write(T* const& v, JsonOut& out) {
        if (!v)
            out.Null();
        else
            out.String(v->GetName());
    }
};

// ------------------------------------------------------------------ described structs and members

template <class T, class F> class MemberSetter final : public BoundSetter {
public:
    explicit MemberSetter(F T::*m) : member(m) {}
    void Apply(void* self, const InstanceContext& ctx) const override {
        Codec<F>::Apply(static_cast<T*>(self)->*member, value, ctx);
    }
    F T::*member;
    typename Codec<F>::Stored value{};
};

template <class T, class D> std::unique_ptr<BoundSetter> ReadMember(const JsonIn& in) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
    // The setter is on the heap before Read runs because AddPath may keep the address of a PathRef
    // inside value. Moving the unique_ptr afterwards does not move that value; reading into a
    // local and moving it in would leave a dangling reference.
    auto setter = std::make_unique<MemberSetter<T, F>>(static_cast<F T::*>(D::pointer));
    // Null tells the caller to add no setter, so the field stays as the object's constructor left
    // it.
    if (!Codec<F>::Read(in, setter->value)) return nullptr;
    return setter;
}

template <class T, class D> void WriteMember(const void* self, JsonOut& out) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
    Codec<F>::Write(static_cast<const T*>(self)->*static_cast<F T::*>(D::pointer), out);
}

/// The fields of a described plain struct that content gave, as setters.
struct StructValue {
    std::vector<std::unique_ptr<BoundSetter>> setters;
    StructValue() = default;
    // Declaring the moves removes the copies. This matters for type traits: std::vector claims to
    // be copyable even when its elements are not, and StructValue would otherwise claim the same.
    StructValue(StructValue&&) = default;
    StructValue& operator=(StructValue&&) = default;
};

namespace detail {
// One row for a field, with its types hidden behind two function pointers, so that ReadStruct can
// be an ordinary function working on a table.
struct StructField {
    const char* name;
    std::unique_ptr<BoundSetter> (*read)(const JsonIn&);
    void (*write)(const void*, JsonOut&);
};
bool ReadStruct(const JsonIn& in, StructValue& out, const StructField* fields, size_t count,
                std::string_view typeName, const std::type_info& type);

// Described bases are visited first, so their fields come before those of S. ReadStruct depends on
// this order when a derived field has the same name as a base one.
template <class S> void CollectStructFields(std::vector<StructField>& out) {
    if constexpr (boost::describe::has_describe_bases<S>::value)
        boost::mp11::mp_for_each<boost::describe::describe_bases<S, boost::describe::mod_any_access>>(
            [&](auto base) {
                using B = typename decltype(base)::type;
                if constexpr (boost::describe::has_describe_members<B>::value) CollectStructFields<B>(out);
            });
    boost::mp11::mp_for_each<boost::describe::describe_members<S, boost::describe::mod_any_access>>(
        [&](auto d) {
            using D = decltype(d);
            out.push_back({D::name, &ReadMember<S, D>, &WriteMember<S, D>});
        });
}
template <class S> const std::vector<StructField>& StructFields() {
    // Built on the first call for S and not changed afterwards, so the pointer that Read hands to
    // ReadStruct stays valid. Initialization of a local static is thread-safe.
    static const std::vector<StructField> fields = [] {
        std::vector<StructField> f;
        CollectStructFields<S>(f);
        return f;
    }();
    return fields;
}
} // namespace detail

template <class S> struct Codec<S, std::enable_if_t<detail::IsPlainDescribed<S>>> {
    using Stored = StructValue;
    static bool Read(const JsonIn& in, StructValue& out) {
        const auto& fields = detail::StructFields<S>();
        return detail::ReadStruct(in, out, fields.data(), fields.size(), FullTypeName<S>(), typeid(S));
    }
    static void Apply(S& dst, const StructValue& v, const InstanceContext& ctx) {
        // On top of the value the owner starts with: content names only what differs.
        for (const auto& s : v.setters)
            s->Apply(&dst, ctx);
    }
    static void Write(const S& v, JsonOut& out) {
        out.Object();
        // Writes all described fields, also those still at their defaults, whereas Read accepts an
        // object that names just a few.
        for (const auto& f : detail::StructFields<S>()) {
            JsonOut m = out.Member(f.name);
            f.write(&v, m);
        }
    }
};

} // namespace engine::content
