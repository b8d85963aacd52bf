// The save record: a copy of the game state's saved fields, in the order they are stored in
// "Saved.dat". Members are matched to the game state (and to the file) by name.
#pragma once

#include <cstdint>

namespace umbral {

// A new member needs three edits: the declaration, a call in forEachMember and kMemberCount. The
// save code sees only what forEachMember passes, so a member left out there would be neither
// written nor read back.
struct DataSave {
    bool InicioJuego = false;
    bool Espanol = false;
    // The one member that does not start at false or zero: a default record has exactly one
    // language flag set.
    bool Ingles = true;
    bool Portugues = false;
    bool Extras = false;
    bool Coleccionable_1 = false;
    bool Coleccionable_2 = false;
    bool Coleccionable_3 = false;
    // Stored beside the three flags rather than counted from them; decoding does not compare the
    // two.
    std::int32_t numeroColeccionables = 0;
    bool ghost_Obtenido = false;
    bool ghost_ON = false;
    // The record holds no total of these five counters; the statistics screen adds up the game
    // state's counterparts itself.
    std::int32_t numeroMuertesBici = 0;
    std::int32_t numeroMuertesEd = 0;
    std::int32_t numeroMuertesGusano = 0;
    std::int32_t numeroMuertesNave = 0;
    std::int32_t numeroMuertesPronch = 0;
    // Three separate counters. Decoding sets no range, so a stored 75 minutes loads as 75 and is
    // not carried into the hours.
    std::int32_t horas = 0;
    std::int32_t minutos = 0;
    std::int32_t segundos = 0;
    // The 42 chapter markers.
    bool scena_1 = false;
    bool scena_2 = false;
    bool scena_3 = false;
    bool scena_4 = false;
    // A marker of its own, not derived from scena_4 and scena_5. The numbering also has gaps (no
    // scena_5_5, no scena_10), so the names cannot be generated from a range.
    bool scena_4y5 = false;
    bool scena_5 = false;
    bool scena_5_1 = false;
    bool scena_5_2_1 = false;
    bool scena_5_2_2 = false;
    bool scena_5_2_3 = false;
    bool scena_5_2_4 = false;
    bool scena_5_2_5 = false;
    bool scena_5_2_6 = false;
    bool scena_5_3 = false;
    bool scena_5_4 = false;
    bool scena_5_6 = false;
    bool scena_5_7 = false;
    bool scena_5_8 = false;
    bool scena_5_10 = false;
    bool scena_5_11 = false;
    bool scena_5_12 = false;
    bool scena_5_14 = false;
    bool scena_5_15 = false;
    bool scena_5_17 = false;
    bool scena_6 = false;
    bool scena_7 = false;
    bool scena_7y8 = false;
    bool scena_8 = false;
    bool scena_9 = false;
    bool scena_11 = false;
    bool scena_11y12 = false;
    bool scena_12 = false;
    bool scena_14 = false;
    bool scena_15 = false;
    bool scena_16 = false;
    bool scena_17 = false;
    bool scena_19 = false;
    bool scena_Alternative_1 = false;
    bool scena_Alternative_0_1 = false;
    bool scena_20 = false;
    bool scena_14_copia = false;
    bool scena_14y15 = false;
    // Committed ending points.
    std::int32_t final_0 = 0;
    std::int32_t final_1 = 0;
    std::int32_t final_2 = 0;

    // Must equal the number of calls in forEachMember: the save code sizes its name table with it
    // and fills that table one entry per call, with no bounds check. A file with another member
    // count is refused, so raising this to 65 would reject every 64-member save. The reader also
    // tracks seen members in a 64-bit mask, which is full at this count.
    static constexpr int kMemberCount = 64;

    /// Calls `f(name, member)` for every member in record order; `member` is a bool& or an
    /// std::int32_t& (const when `record` is const).
    template <class Record, class F>
    static void forEachMember(Record& record, F&& f) {
        // The call order is the order in which names and values are written. Reordering keeps old
        // files readable, since the full reader matches by name, but renaming a string makes them
        // fail as an unknown member. The save code stores a bool in one byte and treats anything
        // else as a four-byte integer: 52 bools and 12 integers give 100 value bytes.
        f("InicioJuego", record.InicioJuego);
        f("Espanol", record.Espanol);
        f("Ingles", record.Ingles);
        f("Portugues", record.Portugues);
        f("Extras", record.Extras);
        f("Coleccionable_1", record.Coleccionable_1);
        f("Coleccionable_2", record.Coleccionable_2);
        f("Coleccionable_3", record.Coleccionable_3);
        // The first integer: it starts at value offset 8, after eight one-byte bools.
        f("numeroColeccionables", record.numeroColeccionables);
        f("ghost_Obtenido", record.ghost_Obtenido);
        f("ghost_ON", record.ghost_ON);
        f("numeroMuertesBici", record.numeroMuertesBici);
        f("numeroMuertesEd", record.numeroMuertesEd);
        f("numeroMuertesGusano", record.numeroMuertesGusano);
        f("numeroMuertesNave", record.numeroMuertesNave);
        f("numeroMuertesPronch", record.numeroMuertesPronch);
        f("horas", record.horas);
        f("minutos", record.minutos);
        f("segundos", record.segundos);
        // Value offset 46: 10 bools, then 9 integers of four bytes, come before it. The 42 markers
        // fill offsets 46 to 87.
        f("scena_1", record.scena_1);
        f("scena_2", record.scena_2);
        f("scena_3", record.scena_3);
        f("scena_4", record.scena_4);
        f("scena_4y5", record.scena_4y5);
        f("scena_5", record.scena_5);
        f("scena_5_1", record.scena_5_1);
        f("scena_5_2_1", record.scena_5_2_1);
        f("scena_5_2_2", record.scena_5_2_2);
        f("scena_5_2_3", record.scena_5_2_3);
        f("scena_5_2_4", record.scena_5_2_4);
        f("scena_5_2_5", record.scena_5_2_5);
        f("scena_5_2_6", record.scena_5_2_6);
        f("scena_5_3", record.scena_5_3);
        f("scena_5_4", record.scena_5_4);
        f("scena_5_6", record.scena_5_6);
        f("scena_5_7", record.scena_5_7);
        f("scena_5_8", record.scena_5_8);
        f("scena_5_10", record.scena_5_10);
        f("scena_5_11", record.scena_5_11);
        f("scena_5_12", record.scena_5_12);
        f("scena_5_14", record.scena_5_14);
        f("scena_5_15", record.scena_5_15);
        f("scena_5_17", record.scena_5_17);
        f("scena_6", record.scena_6);
        f("scena_7", record.scena_7);
        f("scena_7y8", record.scena_7y8);
        f("scena_8", record.scena_8);
        f("scena_9", record.scena_9);
        f("scena_11", record.scena_11);
        f("scena_11y12", record.scena_11y12);
        f("scena_12", record.scena_12);
        f("scena_14", record.scena_14);
        f("scena_15", record.scena_15);
        f("scena_16", record.scena_16);
        f("scena_17", record.scena_17);
        f("scena_19", record.scena_19);
        f("scena_Alternative_1", record.scena_Alternative_1);
        f("scena_Alternative_0_1", record.scena_Alternative_0_1);
        f("scena_20", record.scena_20);
        f("scena_14_copia", record.scena_14_copia);
        f("scena_14y15", record.scena_14y15);
        // Committed points only: the pending counters that FinalesScript raises (final_0_ and its
        // siblings) have no place in the record.
        f("final_0", record.final_0);
        f("final_1", record.final_1);
        f("final_2", record.final_2);
    }

    // Compares every declared member, so a new one is covered here without an edit, unlike in
    // forEachMember.
    bool operator==(const DataSave&) const = default;
};

}  // namespace umbral
