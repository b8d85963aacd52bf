// The save record: a copy of the game state's saved fields, in the order they are stored in
// "Saved.dat". Members are matched to the game state (and to the file) by name.
//
// The members are declared once, in UMBRAL_SAVED_FIELDS: the record's members, their order in
// the file, the copy to and from the game state (VerificarScene.cpp) and the C# record of the
// interoperability test (csharpDataSave in SaveFile.h) all come from it. A saved field is one
// line here, beside a game state field of the same name.
#pragma once

#include <cstdint>

namespace umbral {

// X(type, name, value of a fresh record), in record order.
#define UMBRAL_SAVED_FIELDS(X)               \
    X(bool, InicioJuego, false)              \
    X(bool, Espanol, false)                  \
    X(bool, Ingles, true)                    \
    X(bool, Portugues, false)                \
    X(bool, Extras, false)                   \
    X(bool, Coleccionable_1, false)          \
    X(bool, Coleccionable_2, false)          \
    X(bool, Coleccionable_3, false)          \
    X(std::int32_t, numeroColeccionables, 0) \
    X(bool, ghost_Obtenido, false)           \
    X(bool, ghost_ON, false)                 \
    X(std::int32_t, numeroMuertesBici, 0)    \
    X(std::int32_t, numeroMuertesEd, 0)      \
    X(std::int32_t, numeroMuertesGusano, 0)  \
    X(std::int32_t, numeroMuertesNave, 0)    \
    X(std::int32_t, numeroMuertesPronch, 0)  \
    X(std::int32_t, horas, 0)                \
    X(std::int32_t, minutos, 0)              \
    X(std::int32_t, segundos, 0)             \
    /* the 42 chapter markers */             \
    X(bool, scena_1, false)                  \
    X(bool, scena_2, false)                  \
    X(bool, scena_3, false)                  \
    X(bool, scena_4, false)                  \
    X(bool, scena_4y5, false)                \
    X(bool, scena_5, false)                  \
    X(bool, scena_5_1, false)                \
    X(bool, scena_5_2_1, false)              \
    X(bool, scena_5_2_2, false)              \
    X(bool, scena_5_2_3, false)              \
    X(bool, scena_5_2_4, false)              \
    X(bool, scena_5_2_5, false)              \
    X(bool, scena_5_2_6, false)              \
    X(bool, scena_5_3, false)                \
    X(bool, scena_5_4, false)                \
    X(bool, scena_5_6, false)                \
    X(bool, scena_5_7, false)                \
    X(bool, scena_5_8, false)                \
    X(bool, scena_5_10, false)               \
    X(bool, scena_5_11, false)               \
    X(bool, scena_5_12, false)               \
    X(bool, scena_5_14, false)               \
    X(bool, scena_5_15, false)               \
    X(bool, scena_5_17, false)               \
    X(bool, scena_6, false)                  \
    X(bool, scena_7, false)                  \
    X(bool, scena_7y8, false)                \
    X(bool, scena_8, false)                  \
    X(bool, scena_9, false)                  \
    X(bool, scena_11, false)                 \
    X(bool, scena_11y12, false)              \
    X(bool, scena_12, false)                 \
    X(bool, scena_14, false)                 \
    X(bool, scena_15, false)                 \
    X(bool, scena_16, false)                 \
    X(bool, scena_17, false)                 \
    X(bool, scena_19, false)                 \
    X(bool, scena_Alternative_1, false)      \
    X(bool, scena_Alternative_0_1, false)    \
    X(bool, scena_20, false)                 \
    X(bool, scena_14_copia, false)           \
    X(bool, scena_14y15, false)              \
    /* committed ending points */            \
    X(std::int32_t, final_0, 0)              \
    X(std::int32_t, final_1, 0)              \
    X(std::int32_t, final_2, 0)

struct DataSave {
#define UMBRAL_SAVED_MEMBER(type, name, fresh) type name = fresh;
    UMBRAL_SAVED_FIELDS(UMBRAL_SAVED_MEMBER)
#undef UMBRAL_SAVED_MEMBER

#define UMBRAL_SAVED_ONE(type, name, fresh) +1
    static constexpr int kMemberCount = 0 UMBRAL_SAVED_FIELDS(UMBRAL_SAVED_ONE);
#undef UMBRAL_SAVED_ONE

    /// Calls `f(name, member)` for every member in record order; `member` is a bool& or an
    /// std::int32_t& (const when `record` is const).
    template <class Record, class F>
    static void forEachMember(Record& record, F&& f) {
#define UMBRAL_SAVED_VISIT(type, name, fresh) f(#name, record.name);
        UMBRAL_SAVED_FIELDS(UMBRAL_SAVED_VISIT)
#undef UMBRAL_SAVED_VISIT
    }

    // Compares every declared member, so a new one is covered here without an edit, unlike in
    // forEachMember.
    bool operator==(const DataSave&) const = default;
};

}  // namespace umbral
