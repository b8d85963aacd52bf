// Test helpers for the save file: the record's members written out by hand (the order and
// types files must have), records with every member away from its default, and a builder for
// hand-made files, sound or damaged.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/DataSave.h"

namespace umbral::test {

enum class Kind : std::uint8_t { Bool = 1, Int32 = 8 };  // the primitive type codes in the file

struct MemberInfo {
    const char* name;
    Kind kind;
};

inline const std::vector<MemberInfo>& recordMembers() {
    static const std::vector<MemberInfo> members = {
        {"InicioJuego", Kind::Bool},
        {"Espanol", Kind::Bool},
        {"Ingles", Kind::Bool},
        {"Portugues", Kind::Bool},
        {"Extras", Kind::Bool},
        {"Coleccionable_1", Kind::Bool},
        {"Coleccionable_2", Kind::Bool},
        {"Coleccionable_3", Kind::Bool},
        {"numeroColeccionables", Kind::Int32},
        {"ghost_Obtenido", Kind::Bool},
        {"ghost_ON", Kind::Bool},
        {"numeroMuertesBici", Kind::Int32},
        {"numeroMuertesEd", Kind::Int32},
        {"numeroMuertesGusano", Kind::Int32},
        {"numeroMuertesNave", Kind::Int32},
        {"numeroMuertesPronch", Kind::Int32},
        {"horas", Kind::Int32},
        {"minutos", Kind::Int32},
        {"segundos", Kind::Int32},
        {"scena_1", Kind::Bool},
        {"scena_2", Kind::Bool},
        {"scena_3", Kind::Bool},
        {"scena_4", Kind::Bool},
        {"scena_4y5", Kind::Bool},
        {"scena_5", Kind::Bool},
        {"scena_5_1", Kind::Bool},
        {"scena_5_2_1", Kind::Bool},
        {"scena_5_2_2", Kind::Bool},
        {"scena_5_2_3", Kind::Bool},
        {"scena_5_2_4", Kind::Bool},
        {"scena_5_2_5", Kind::Bool},
        {"scena_5_2_6", Kind::Bool},
        {"scena_5_3", Kind::Bool},
        {"scena_5_4", Kind::Bool},
        {"scena_5_6", Kind::Bool},
        {"scena_5_7", Kind::Bool},
        {"scena_5_8", Kind::Bool},
        {"scena_5_10", Kind::Bool},
        {"scena_5_11", Kind::Bool},
        {"scena_5_12", Kind::Bool},
        {"scena_5_14", Kind::Bool},
        {"scena_5_15", Kind::Bool},
        {"scena_5_17", Kind::Bool},
        {"scena_6", Kind::Bool},
        {"scena_7", Kind::Bool},
        {"scena_7y8", Kind::Bool},
        {"scena_8", Kind::Bool},
        {"scena_9", Kind::Bool},
        {"scena_11", Kind::Bool},
        {"scena_11y12", Kind::Bool},
        {"scena_12", Kind::Bool},
        {"scena_14", Kind::Bool},
        {"scena_15", Kind::Bool},
        {"scena_16", Kind::Bool},
        {"scena_17", Kind::Bool},
        {"scena_19", Kind::Bool},
        {"scena_Alternative_1", Kind::Bool},
        {"scena_Alternative_0_1", Kind::Bool},
        {"scena_20", Kind::Bool},
        {"scena_14_copia", Kind::Bool},
        {"scena_14y15", Kind::Bool},
        {"final_0", Kind::Int32},
        {"final_1", Kind::Int32},
        {"final_2", Kind::Int32},
    };
    return members;
}

/// A record whose members all differ from a fresh one's and, for the ints, from one another.
/// `flip` swaps every bool, so two patterns together catch any bool landing in another's place.
inline DataSave patternRecord(bool flip = false, std::int32_t base = 0) {
    DataSave r;
    int i = 0;
    DataSave::forEachMember(r, [&](const char*, auto& member) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, bool>)
            member = ((i % 2) == 0) != flip;
        else
            member = base + (i % 3 == 0 ? -(i * 1000003) : i * 7919 + 1);
        ++i;
    });
    return r;
}

inline void putInt32(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

/// A length prefix in 7-bit groups, then the bytes.
inline void putString(std::string& out, const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (n);
    out += s;
}

/// A hand-made save file: by default a sound one holding `values`, member for member as the
/// game writes it; every part can be changed to make it odd or damaged.
struct FileBuilder {
    struct Member {
        std::string name;
        std::uint8_t binaryType = 0;
        std::uint8_t primitive = 1;
        std::string value;  // the value's bytes
    };

    std::int32_t rootId = 1, headerId = -1, major = 1, minor = 0;
    std::uint8_t libraryType = 12;
    std::int32_t libraryId = 2;
    std::string libraryName = "Some.Library, Version=1.0.0.0";
    std::uint8_t classType = 5;
    std::int32_t objectId = 1;
    std::string className = "DataSave";
    std::optional<std::int32_t> memberCount;  // the members' number unless set
    std::vector<Member> members;
    std::optional<std::int32_t> classLibraryId;  // libraryId unless set
    std::uint8_t end = 11;
    std::string trailing;

    explicit FileBuilder(const DataSave& values = DataSave{}) {
        std::vector<std::string> bytes;
        DataSave::forEachMember(values, [&](const char*, const auto& member) {
            std::string b;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>)
                b.push_back(member ? 1 : 0);
            else
                putInt32(b, member);
            bytes.push_back(b);
        });
        for (std::size_t i = 0; i < recordMembers().size(); ++i)
            members.push_back(
                {recordMembers()[i].name, 0, static_cast<std::uint8_t>(recordMembers()[i].kind), bytes[i]});
    }

    [[nodiscard]] std::string bytes() const {
        std::string out;
        out.push_back(0);
        putInt32(out, rootId);
        putInt32(out, headerId);
        putInt32(out, major);
        putInt32(out, minor);
        out.push_back(static_cast<char>(libraryType));
        putInt32(out, libraryId);
        putString(out, libraryName);
        out.push_back(static_cast<char>(classType));
        putInt32(out, objectId);
        putString(out, className);
        putInt32(out, memberCount.value_or(static_cast<std::int32_t>(members.size())));
        for (const auto& m : members) putString(out, m.name);
        for (const auto& m : members) out.push_back(static_cast<char>(m.binaryType));
        for (const auto& m : members) out.push_back(static_cast<char>(m.primitive));
        putInt32(out, classLibraryId.value_or(libraryId));
        for (const auto& m : members) out += m.value;
        out.push_back(static_cast<char>(end));
        return out + trailing;
    }

    Member& member(const std::string& name) {
        for (auto& m : members)
            if (m.name == name) return m;
        throw std::runtime_error("no member " + name);
    }
};

/// A shell command's exit status and its output (standard error included).
struct Outcome {
    int status = -1;
    std::string out;
};

inline Outcome run(const std::string& command) {
    Outcome r;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    r.status = ::pclose(p);
    return r;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace umbral::test
