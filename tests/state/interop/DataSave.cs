// The save record as the runtime's binary formatter sees it: the members, their order and
// their defaults. Compiled with the interoperability helper (tests/state/interop/SaveInterop.cs)
// and with the save benchmark's reference (bench/save_reference.cs), so both speak one record.
using System;

[Serializable]
public class DataSave {
    public bool InicioJuego;
    public bool Espanol;
    public bool Ingles = true;
    public bool Portugues;
    public bool Extras;
    public bool Coleccionable_1;
    public bool Coleccionable_2;
    public bool Coleccionable_3;
    public int numeroColeccionables;
    public bool ghost_Obtenido;
    public bool ghost_ON;
    public int numeroMuertesBici;
    public int numeroMuertesEd;
    public int numeroMuertesGusano;
    public int numeroMuertesNave;
    public int numeroMuertesPronch;
    public int horas;
    public int minutos;
    public int segundos;
    public bool scena_1, scena_2, scena_3, scena_4, scena_4y5, scena_5, scena_5_1;
    public bool scena_5_2_1, scena_5_2_2, scena_5_2_3, scena_5_2_4, scena_5_2_5, scena_5_2_6;
    public bool scena_5_3, scena_5_4, scena_5_6, scena_5_7, scena_5_8, scena_5_10, scena_5_11;
    public bool scena_5_12, scena_5_14, scena_5_15, scena_5_17, scena_6, scena_7, scena_7y8;
    public bool scena_8, scena_9, scena_11, scena_11y12, scena_12, scena_14, scena_15, scena_16;
    public bool scena_17, scena_19, scena_Alternative_1, scena_Alternative_0_1, scena_20;
    public bool scena_14_copia, scena_14y15;
    public int final_0;
    public int final_1;
    public int final_2;
}
